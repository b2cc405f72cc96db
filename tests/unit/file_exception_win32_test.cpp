// Causes of real Windows file failures, from GetLastError().
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "os/file.h"
#include "os/file_exception.h"
#include "support/ansi_files_win32.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytesA;
using testing_support::WriteBytesA;

// Each test prepares a path in a fresh folder and asks CauseOfOpening what a real open of it
// reports.
class WindowsOpenErrorTest : public testing::Test {
 protected:
  // The cause of opening `path` for a new page, or none when it opened.
  static CFileException::Cause CauseOfOpening(const std::string& path) {
    try {
      // The file is an unnamed temporary, closed again at the end of this statement, so a
      // successful open leaves no handle behind. modeCreate makes a missing file, which is why a
      // missing name alone is no failure here.
      CStdioFile(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
      return CFileException::none;
    } catch (const CFileException& error) {
      // Checked here so that each failing open in these tests also proves that the exception
      // carries the path as it was given.
      EXPECT_EQ(error.m_strFileName, path);
      return error.m_cause;
    }
  }

  std::string Page() const { return dir_.File("desk.htm"); }

  testing_support::TempDir dir_;
};

TEST_F(WindowsOpenErrorTest, AMissingFolderIsABadPath) {
  // The file could be created, but its folder is not there: Windows tells a missing path from a
  // missing file.
  EXPECT_EQ(CauseOfOpening(dir_.File("missing\\desk.htm")), CFileException::badPath);
}

TEST_F(WindowsOpenErrorTest, ANameWithACharacterWindowsRefusesIsABadPath) {
  // Windows does not allow < and > in file names.
  EXPECT_EQ(CauseOfOpening(dir_.File("desk<1>.htm")), CFileException::badPath);
}

TEST_F(WindowsOpenErrorTest, AFolderInThePlaceOfThePageIsAccessDenied) {
  // A folder now has the very name that the page would get.
  ASSERT_TRUE(::CreateDirectoryA(Page().c_str(), nullptr));
  EXPECT_EQ(CauseOfOpening(Page()), CFileException::accessDenied);
}

TEST_F(WindowsOpenErrorTest, APageAnotherProgramHoldsIsASharingViolationAndKeepsItsBytes) {
  ASSERT_TRUE(WriteBytesA(Page(), "old page"));
  // Share mode 0 refuses other opens for as long as this handle lives. It has to be closed before
  // the bytes are read back below, or that read would be refused as well.
  const HANDLE held = ::CreateFileA(Page().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CauseOfOpening(Page()), CFileException::sharingViolation);
  ::CloseHandle(held);
  // The failed open asked for modeCreate, which empties an existing file; the old bytes show that
  // the refusal came first.
  EXPECT_EQ(ReadBytesA(Page()), "old page");
}

// A Windows error number and the cause expected for it from both mappings.
struct SystemErrorCause {
  DWORD error;
  CFileException::Cause cause;
};

// Errors the tests cannot bring about on a working disk.
constexpr SystemErrorCause kUnprovokedErrors[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
    {ERROR_NOT_ENOUGH_MEMORY, CFileException::generic},
    {ERROR_SUCCESS, CFileException::generic},
};

TEST(WindowsErrorCause, OpensAndSavesReadTheSameTable) {
  for (const SystemErrorCause& row : kUnprovokedErrors) {
    // The table keeps the DWORD of GetLastError(), while the mappings are called with an int;
    // these small numbers fit both.
    const int error = static_cast<int>(row.error);
    EXPECT_EQ(CFileException::OpenErrorToCause(error), row.cause) << "error " << row.error;
    EXPECT_EQ(CFileException::WriteErrorToCause(error), row.cause) << "error " << row.error;
  }
}

// The wait on the settings lock that timed out, which no open reports.
TEST(WindowsErrorCause, ALockWaitThatTimedOutIsALockViolationOfASave) {
  // The one number in these tests on which the two mappings differ: a save waits for the lock, so
  // a timeout means lockViolation there, while for an open it is just an unlisted error.
  EXPECT_EQ(CFileException::WriteErrorToCause(WAIT_TIMEOUT), CFileException::lockViolation);
  EXPECT_EQ(CFileException::OpenErrorToCause(WAIT_TIMEOUT), CFileException::generic);
}

}  // namespace
