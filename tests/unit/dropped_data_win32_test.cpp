// Local files dropped on Windows: a "file:" URI names a file from its drive
// letter, and its path is written with "\", in UTF-8 still.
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

// A path needs a letter, a colon and a slash: "C:a" and "C:" are refused, because Windows would
// resolve them against the drive's current folder. The letter's case is kept. Slashes are turned
// into "\" after the escapes are decoded, so "%2F" ends up as a separator as well. As on POSIX,
// broken escapes stay and the query is cut before decoding.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPathOfFileUriTest,
    testing::Values(FileUriCase{"EmptyHost", "file:///C:/Users/u/a%20b.html",
                                "C:\\Users\\u\\a b.html"},
                    FileUriCase{"LowerCaseDrive", "file:///d:/a", "d:\\a"},
                    FileUriCase{"Localhost", "FILE://LocalHost/C:/a", "C:\\a"},
                    FileUriCase{"NoAuthority", "file:/C:/a", "C:\\a"},
                    FileUriCase{"PercentEscapesDecoded", "file:///C:/Users/u/%E3%83%96%2F%zz%2",
                                "C:\\Users\\u\\ブ\\%zz%2"},
                    FileUriCase{"QueryAndFragmentLeftOut", "file:///C:/a%23b?x#y", "C:\\a#b"},
                    FileUriCase{"NoDriveLetter", "file:///a", std::nullopt},
                    FileUriCase{"DriveWithoutItsRoot", "file:///C:a", std::nullopt},
                    FileUriCase{"DriveAlone", "file:///C:", std::nullopt},
                    FileUriCase{"NoLetterBeforeTheColon", "file:///1:/a", std::nullopt},
                    FileUriCase{"OtherHost", "file://server/C:/a", std::nullopt},
                    FileUriCase{"NulByteRefused", "file:///C:/a%00.html", std::nullopt},
                    FileUriCase{"OtherScheme", "https://a.example/C:/a", std::nullopt}),
    [](const testing::TestParamInfo<FileUriCase>& info) { return info.param.name; });

// The path is decoded and the link is not: "%E5%A4%A9%E6%B0%97.url" is listed as "天気.url", while a
// link keeps its URI as it was sent. In the last case the URI names no drive, so no file is
// listed, but the link is still given; a caller cannot take a "file:" link as proof that there is
// a file.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadDroppedDataTest,
    testing::Values(
        DropCase{"FilesFromExplorer",
                 {{"text/uri-list",
                   "file:///C:/Users/u/a.html\r\nfile:///C:/Users/u/%E5%A4%A9%E6%B0%97.url\r\n"}},
                 {"C:\\Users\\u\\a.html", "C:\\Users\\u\\天気.url"},
                 Link{"file:///C:/Users/u/a.html", ""}},
        DropCase{"FileAsMozUrl",
                 {{"text/x-moz-url", Utf16(u"file:///C:/a.html\n")}},
                 {"C:\\a.html"},
                 Link{"file:///C:/a.html", ""}},
        DropCase{"PathWithoutADriveIsNoFile",
                 {{"text/uri-list", "file:///home/u/a.html"}},
                 {},
                 Link{"file:///home/u/a.html", ""}}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
