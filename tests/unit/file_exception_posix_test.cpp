// The errno numbers of POSIX file failures and their causes.
#include <gtest/gtest.h>

#include <cerrno>

#include "os/file_exception.h"

namespace {

// One row of a table: a system error number and the cause it must turn into.
struct SystemError {
  int system_error;
  CFileException::Cause cause;
};

// Several numbers share one cause. A missing file, ENOENT, counts as badPath here and not as
// fileNotFound. ENOMEM, EEXIST and 0 stand for reasons without a cause of their own, which end as
// generic.
constexpr SystemError kOpenErrors[] = {
    {ENOENT, CFileException::badPath},
    {ENOTDIR, CFileException::badPath},
    {ENAMETOOLONG, CFileException::badPath},
    {EINVAL, CFileException::badPath},
    {ELOOP, CFileException::badPath},
    {EACCES, CFileException::accessDenied},
    {EPERM, CFileException::accessDenied},
    {EROFS, CFileException::accessDenied},
    {EISDIR, CFileException::accessDenied},
    {EMFILE, CFileException::tooManyOpenFiles},
    {ENFILE, CFileException::tooManyOpenFiles},
    {ENOSPC, CFileException::diskFull},
    {EDQUOT, CFileException::diskFull},
    {EIO, CFileException::hardIO},
    {ETXTBSY, CFileException::sharingViolation},
    {EBUSY, CFileException::sharingViolation},
    {ENOMEM, CFileException::generic},
    {EEXIST, CFileException::generic},
    {0, CFileException::generic},
};

TEST(OpenErrorToCause, MapsTheSystemReasonToItsCause) {
  // EXPECT_EQ lets the loop go on after a wrong row, and the number printed with it tells which
  // row failed.
  for (const SystemError& row : kOpenErrors) {
    EXPECT_EQ(CFileException::OpenErrorToCause(row.system_error), row.cause)
        << "errno " << row.system_error;
  }
}

// A save fails while it writes, flushes or renames, where a reason that an
// open gives for a bad name means something else.
constexpr SystemError kWriteErrors[] = {
    {EFBIG, CFileException::diskFull},       {ENOSPC, CFileException::diskFull},
    {EDQUOT, CFileException::diskFull},      {EINVAL, CFileException::generic},
    {ENOLCK, CFileException::lockViolation}, {EBADF, CFileException::invalidFile},
    {EIO, CFileException::hardIO},           {EACCES, CFileException::accessDenied},
    {EROFS, CFileException::accessDenied},   {ENOTDIR, CFileException::badPath},
    {ENOENT, CFileException::badPath},       {EMFILE, CFileException::tooManyOpenFiles},
    {EXDEV, CFileException::generic},        {EWOULDBLOCK, CFileException::lockViolation},
};

TEST(WriteErrorToCause, MapsTheSystemReasonToItsCause) {
  // EINVAL shows why there are two tables: from an open it is badPath, from a write generic.
  // ENOENT, EACCES, ENOSPC and EIO, among others, give the same cause in both, so a change to one
  // mapping must not be copied blindly into the other.
  for (const SystemError& row : kWriteErrors) {
    EXPECT_EQ(CFileException::WriteErrorToCause(row.system_error), row.cause)
        << "errno " << row.system_error;
  }
}

}  // namespace
