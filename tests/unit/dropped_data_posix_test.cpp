// Local files dropped on POSIX: a "file:" URI's path is the file's path.
#include <gtest/gtest.h>

#include <optional>

#include "dropped_data_cases.h"

namespace {

using orlenta::Link;
using testing_support::DropCase;
using testing_support::FileUriCase;
using testing_support::LocalPathOfFileUriTest;
using testing_support::ReadDroppedDataTest;
using testing_support::Utf16;

// These cases run the test defined in dropped_data_test.cpp, so both have to be in one program.
// The query and fragment are cut before escapes are decoded: "a%23b?x#y" loses "?x#y" and only
// then becomes "a#b", keeping its "#". Escapes that are not two hex digits, such as "%zz" or a
// final "%2", stay as written. A NUL refuses the whole URI, since it would cut the path short.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPathOfFileUriTest,
    testing::Values(FileUriCase{"EmptyHost", "file:///home/u/bookmarks.html",
                                "/home/u/bookmarks.html"},
                    FileUriCase{"Localhost", "FILE://LocalHost/tmp/a", "/tmp/a"},
                    FileUriCase{"NoAuthority", "file:/tmp/a", "/tmp/a"},
                    FileUriCase{"PercentEscapesDecoded",
                                "file:///home/u/%E3%83%96%E3%83%83%E3%82%AF%20mark%zz%2",
                                "/home/u/ブック mark%zz%2"},
                    FileUriCase{"QueryAndFragmentLeftOut", "file:///tmp/a%23b?x#y", "/tmp/a#b"},
                    FileUriCase{"OtherHost", "file://server/share/a", std::nullopt},
                    FileUriCase{"RelativePath", "file:a", std::nullopt},
                    FileUriCase{"NulByteRefused", "file:///tmp/a%00.html", std::nullopt},
                    FileUriCase{"OtherScheme", "https://a.example/a", std::nullopt}),
    [](const testing::TestParamInfo<FileUriCase>& info) { return info.param.name; });

// A dropped file is reported twice, as a path and as a link with no title. All files are listed,
// but the link is the first one's, still escaped.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadDroppedDataTest,
    testing::Values(DropCase{"FilesFromAFileManager",
                             {{"text/uri-list",
                               "file:///home/u/a.html\r\nfile:///home/u/b%20c.url\r\n"}},
                             {"/home/u/a.html", "/home/u/b c.url"},
                             Link{"file:///home/u/a.html", ""}},
                    DropCase{"FilesFromAQtProgramAsMozUrl",
                             {{"text/x-moz-url", Utf16(u"file:///home/u/a.html\n")}},
                             {"/home/u/a.html"},
                             Link{"file:///home/u/a.html", ""}}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
