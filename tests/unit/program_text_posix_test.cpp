// On POSIX the program's strings are UTF-8, as what comes from outside is:
// every byte stays as it is.
#include "os/program_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramTextOnPosix, TextUrlsAndPathsKeepEveryByte) {
  for (const std::string utf8 : {"https://例え.jp/天気?q=é", "/home/u/café〜.html", "a\xff"}) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(platform::ProgramTextOf(utf8), utf8);
    EXPECT_EQ(platform::ProgramUrlOf(utf8), utf8);
    EXPECT_EQ(platform::ExactProgramTextOf(utf8), utf8);
    EXPECT_EQ(platform::Utf8OfProgramText(utf8), utf8);
  }
}

}  // namespace
