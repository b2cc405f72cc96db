/*
 * Checks what a drop of links or files does to the link slots and what it reports back. A test
 * builds DroppedData and calls the fixture's Drop, which hands ApplyDrop the slots to change in
 * place and a reader over FakeFiles. No report means that the drop went through with nothing to
 * tell; otherwise the report holds a Japanese message and a flag that is set for refusals. Slots
 * are numbered from 1 in drops but from 0 in the vector, so slot 5 is slots_[4]. Refused and
 * failing drops must leave the slots as they were.
 */
#include "window/link_drop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os/file_exception.h"
#include "settings/settings_record.h"
#include "support/link_printer.h"

namespace {

using orlenta::DroppedData;
using orlenta::DropReport;
using orlenta::kBesideTheSlots;
using orlenta::Link;
using orlenta::SlotTexts;

// Holds three links, which is where the counts in the reports come from.
constexpr char kBookmarks[] =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
    "<DT><A HREF=\"https://a.example/\">A</A>\n<DT><A HREF=\"https://b.example/\">B</A>\n"
    "<DT><A HREF=\"https://c.example/\">C</A>\n</DL>\n";
// Says that 3 links were added and 0 were left out for lack of an empty slot.
constexpr char kReport3And0[] = "3件のリンクを追加しました。0件は空きがないため追加していません。";

// Says that the file at this path could not be read as a bookmarks file, and asks for one exported
// from a browser.
std::string NotBookmarksText(const std::string& path) {
  return path +
         " はブックマークのファイルとして読めませんでした。\n"
         "ブラウザから書き出したブックマークのファイルをドロップしてください。";
}

// Local files by path; a missing one cannot be opened. A file given by its
// size is kBookmarks followed by blanks up to that size, made only as far as
// it is read. Records each read of a whole file.
class FakeFiles {
 public:
  explicit FakeFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}

  void AddBookmarksOfSize(const std::string& path, std::size_t size) { sizes_[path] = size; }

  // The returned reader keeps a pointer to this object and must not outlive it.
  orlenta::FileReader Reader() {
    return [this](const std::string& path, std::size_t limit) {
      // A limit beyond the size limit marks a read of the whole file: the one extra byte tells a
      // file that is too big from one exactly at the limit. Smaller limits are first looks and are
      // not recorded.
      if (limit > orlenta::kBookmarksFileSizeLimit) whole_reads_.push_back(path);
      if (const auto sized = sizes_.find(path); sized != sizes_.end()) {
        std::string text(kBookmarks);
        text.resize(std::min(limit, sized->second), ' ');
        return text;
      }
      const auto found = files_.find(path);
      // Paths in neither map, such as /locked.html and /folder, end here.
      if (found == files_.end()) throw CFileException(CFileException::accessDenied, path);
      return found->second.substr(0, limit);
    };
  }
  const std::vector<std::string>& whole_reads() const { return whole_reads_; }

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, std::size_t> sizes_;
  std::vector<std::string> whole_reads_;
};

class ApplyDropTest : public testing::Test {
 protected:
  // Slot 1 is full and slot 3 has a name but no URL. Both count as taken when bookmarks are filled
  // in, so the first free indexes are 1, 3 and 4.
  ApplyDropTest() : slots_(orlenta::kLinkSlotCount) {
    slots_[0] = {"https://home.example/", "ホーム"};
    slots_[2] = {"", "名前だけ"};
  }

  std::optional<DropReport> Drop(int slot, DroppedData dropped) {
    return orlenta::ApplyDrop(slot, dropped, slots_, files_.Reader());
  }

  std::vector<SlotTexts> slots_;
  FakeFiles files_{{{"/b.html", kBookmarks},
                    {"/c.html", kBookmarks},
                    {"/page.html", "<html><a href=\"x\">x</a></html>"},
                    {"/news.desktop", "[Desktop Entry]\nType=Link\nName=News\nURL=https://n/\n"},
                    {"/app.desktop", "[Desktop Entry]\nType=Application\nExec=app\n"},
                    {"/script.desktop", "[Desktop Entry]\nType=Link\nURL= DATA:text/html,x\n"}}};
};

// Slot 1 already has a name, which outlives the new link's title; slot 5 is empty and takes the
// title as well.
TEST_F(ApplyDropTest, ALinkOnASlotGoesIntoItKeepingAName) {
  EXPECT_EQ(Drop(1, {{}, Link{"https://new/", "New"}}), std::nullopt);
  EXPECT_EQ(Drop(5, {{}, Link{"https://five/", "Five"}}), std::nullopt);
  EXPECT_EQ(slots_[0], (SlotTexts{"https://new/", "ホーム"}));
  EXPECT_EQ(slots_[4], (SlotTexts{"https://five/", "Five"}));
  EXPECT_TRUE(files_.whole_reads().empty());
}

// The slot under the pointer does not matter for a bookmarks file: dropped on the full slot 1, it
// still goes to the empty ones. The file URI that comes along is not used.
TEST_F(ApplyDropTest, BookmarksFilesAnywhereFillTheEmptySlotsInOrder) {
  for (const int slot : {kBesideTheSlots, 1}) {
    SCOPED_TRACE(slot);
    std::vector<SlotTexts> before = slots_;
    EXPECT_EQ(Drop(slot, {{"/b.html"}, Link{"file:///b.html", ""}}), DropReport{kReport3And0});
    EXPECT_EQ(slots_[0], before[0]);
    EXPECT_EQ(slots_[1], (SlotTexts{"https://a.example/", "A"}));
    EXPECT_EQ(slots_[2], before[2]);
    EXPECT_EQ(slots_[3], (SlotTexts{"https://b.example/", "B"}));
    EXPECT_EQ(slots_[4], (SlotTexts{"https://c.example/", "C"}));
    // Without this the second pass would find indexes 1, 3 and 4 already filled.
    slots_ = before;
  }
}

TEST_F(ApplyDropTest, SeveralBookmarksFilesCountWhatDidNotFit) {
  // Leaves just indexes 1, 3 and 4 empty, so of the six links in the two files three fit and three
  // do not.
  for (int i = 5; i < orlenta::kLinkSlotCount; ++i) slots_[i] = {"u", ""};
  EXPECT_EQ(Drop(kBesideTheSlots, {{"/b.html", "/c.html"}, {}}),
            DropReport{"3件のリンクを追加しました。3件は空きがないため追加していません。"});
}

// /b.html is good and comes first, yet none of its links may be added: the slots change only once
// the whole drop is accepted. /page.html is turned down after a limited read, so it is missing
// from whole_reads.
TEST_F(ApplyDropTest, AnyOtherFileAmongBookmarksChangesNothingAndIsNotReadWhole) {
  const std::vector<SlotTexts> before = slots_;
  EXPECT_EQ(Drop(kBesideTheSlots, {{"/b.html", "/page.html"}, {}}),
            (DropReport{NotBookmarksText("/page.html"), true}));
  EXPECT_EQ(slots_, before);
  EXPECT_EQ(files_.whole_reads(), std::vector<std::string>{"/b.html"});
}

// The file is read no further than one byte beyond the limit.
TEST_F(ApplyDropTest, ABookmarksFileBeyondTheSizeLimitIsRefusedWithAWarning) {
  constexpr std::size_t kLimit = orlenta::kBookmarksFileSizeLimit;
  files_.AddBookmarksOfSize("/at-limit.html", kLimit);
  // Nominally 2^40 bytes, but the fake reader builds no more than the limit it is asked for.
  files_.AddBookmarksOfSize("/huge.html", std::size_t{1} << 40);
  const std::vector<SlotTexts> before = slots_;
  EXPECT_EQ(Drop(kBesideTheSlots, {{"/b.html", "/huge.html"}, {}}),
            (DropReport{"/huge.html は大きすぎるため読み込みませんでした。\n"
                        "ブックマークのファイルは 256 MB までです。",
                        true}));
  EXPECT_EQ(slots_, before);
  // A file of exactly the limit is still accepted.
  EXPECT_EQ(Drop(1, {{"/at-limit.html"}, {}}), DropReport{kReport3And0});
}

// Beside the slots there is no slot to receive a single link, so even a link shortcut, which works
// on a slot, is refused here.
TEST_F(ApplyDropTest, AnyOtherFileBesideTheSlotsIsRefusedWithAWarning) {
  const std::vector<SlotTexts> before = slots_;
  for (const char* path : {"/page.html", "/news.desktop"}) {
    EXPECT_EQ(Drop(kBesideTheSlots, {{path}, Link{std::string("file://") + path, ""}}),
              (DropReport{NotBookmarksText(path), true}));
  }
  EXPECT_EQ(slots_, before);
}

// Only the shortcut with Type=Link is replaced by its URL and Name. The application shortcut and
// the web page are stored as the URI of the file itself.
TEST_F(ApplyDropTest, AShortcutOnASlotGivesItsLinkAnyOtherFileItsUri) {
  EXPECT_EQ(Drop(2, {{"/news.desktop"}, Link{"file:///news.desktop", ""}}), std::nullopt);
  EXPECT_EQ(Drop(4, {{"/app.desktop"}, Link{"file:///app.desktop", ""}}), std::nullopt);
  EXPECT_EQ(Drop(5, {{"/page.html"}, Link{"file:///page.html", ""}}), std::nullopt);
  EXPECT_EQ(slots_[1], (SlotTexts{"https://n/", "News"}));
  EXPECT_EQ(slots_[3], (SlotTexts{"file:///app.desktop", ""}));
  EXPECT_EQ(slots_[4], (SlotTexts{"file:///page.html", ""}));
}

// The error must come through with a readable file in front of the locked one too, so no slot may
// be filled before the last file has been read.
TEST_F(ApplyDropTest, AFileThatCannotBeReadThrowsItsFileErrorAndChangesNothing) {
  const std::vector<SlotTexts> before = slots_;
  EXPECT_THROW(Drop(kBesideTheSlots, {{"/locked.html"}, {}}), CFileException);
  EXPECT_THROW(Drop(kBesideTheSlots, {{"/b.html", "/locked.html"}, {}}), CFileException);
  EXPECT_THROW(Drop(1, {{"/b.html", "/locked.html"}, {}}), CFileException);
  EXPECT_EQ(slots_, before);
}

// The scheme is recognized behind a character reference (&#x6A; is "j") and, in the shortcut,
// behind a blank and in capitals.
TEST_F(ApplyDropTest, AScriptLinkOrShortcutIsRefusedAndChangesNothing) {
  const std::vector<SlotTexts> before = slots_;
  const DropReport refused{
      "スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。", true};
  EXPECT_EQ(Drop(1, {{}, Link{"javascript:alert(1)", "x"}}), refused);
  EXPECT_EQ(Drop(2, {{}, Link{"&#x6A;avascript:alert(1)", "x"}}), refused);
  EXPECT_EQ(Drop(4, {{"/script.desktop"}, Link{"file:///script.desktop", ""}}), refused);
  EXPECT_EQ(slots_, before);
}

// The fake reader throws for /folder, yet a single item on a slot still ends up as its URI instead
// of an error.
TEST_F(ApplyDropTest, AFolderOnASlotGivesItsUri) {
  EXPECT_EQ(Drop(2, {{"/folder"}, Link{"file:///folder", ""}}), std::nullopt);
  EXPECT_EQ(slots_[1], (SlotTexts{"file:///folder", ""}));
}

// Without files a drop needs a slot to go to; with files it is taken in either place. A drop with
// neither a link nor files is not taken even on a slot.
TEST(TakesDrop, LinksOnlyOnASlotFilesAnywhere) {
  const DroppedData link{{}, Link{"https://a/", ""}};
  const DroppedData file{{"/a.html"}, Link{"file:///a.html", ""}};
  EXPECT_TRUE(orlenta::TakesDrop(3, link));
  EXPECT_FALSE(orlenta::TakesDrop(kBesideTheSlots, link));
  EXPECT_TRUE(orlenta::TakesDrop(kBesideTheSlots, file));
  EXPECT_TRUE(orlenta::TakesDrop(3, file));
  EXPECT_FALSE(orlenta::TakesDrop(3, DroppedData{}));
}

}  // namespace
