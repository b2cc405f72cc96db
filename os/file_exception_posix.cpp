#include <cerrno>

#include "os/file_exception.h"

CFileException::Cause CFileException::OpenErrorToCause(int system_error) {
  switch (system_error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
      return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return accessDenied;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
      return diskFull;
    case EIO:
      return hardIO;
    case ETXTBSY:
    case EBUSY:
      return sharingViolation;
    default:
      return generic;
  }
}

CFileException::Cause CFileException::WriteErrorToCause(int system_error) {
  switch (system_error) {
    case EFBIG:
      return diskFull;
    case ENOLCK:
    // The settings lock another copy of the program kept too long.
    case EWOULDBLOCK:
      return lockViolation;
    case EBADF:
      return invalidFile;
    // A refused flush or rename; the path itself was fine.
    case EINVAL:
      return generic;
    default:
      return OpenErrorToCause(system_error);
  }
}
