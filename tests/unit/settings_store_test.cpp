/*
 * Checks how settings pass between memory and the INI file. The fixture reads them all through
 * ReadStoredSettings, while the write functions cover the links, the styles, the font face, or all
 * that a close saves. Tests compare whole records after a round trip, the order of the keys in the
 * file, or its exact bytes. The later tests follow the keys for new tabs, favicons and icons: a
 * read reports which of them the file has, and the caller hands that report to the next
 * WriteAllGroups.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "build_config.h"
#include "os/program_text.h"
#include "support/ini_keys.h"
#include "support/temp_dir.h"

namespace {

using orlenta::SettingsRecord;
using testing_support::KeysInFileOrder;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Handed to each read as the save folder to use when the file names none, so the expected value
// does not depend on the machine.
constexpr char kDefaultFolder[] = "/home/u/Desktop/";

// Builds names in the form KeysInFileOrder returns: a count of 2 with prefix "URL-" gives
// "section/URL-1" and "section/URL-2". Keys count from 1 and the record's arrays from 0, so
// urls[0] belongs to URL-1.
std::vector<std::string> Keys(const std::string& section, const std::string& prefix, int count) {
  std::vector<std::string> keys;
  for (int n = 1; n <= count; ++n) keys.push_back(section + "/" + prefix + std::to_string(n));
  return keys;
}

// A record of values that are easy to damage on the way to the file and back: quotes and markup in
// the URLs, a blank at the end of the names, empty fields, and a colour that is none.
SettingsRecord FilledRecord() {
  SettingsRecord record;
  record.font_size = -3;
  for (int i = 0; i < orlenta::kLinkSlotCount; ++i) {
    record.urls[i] = "https://example.org/" + std::to_string(i) + "?q=\"<&>\"";
    record.names[i] = "リンク" + std::to_string(i) + " ";
  }
  // The last slot gets 4095 bytes, the most a profile string read returns. One byte more would
  // come back cut and break the round trip.
  record.urls[12] = std::string(4095, 'u');
  record.names[3] = "";
  record.hover_color = "123456";
  record.back_color = "not a colour";
  record.link_color = "0A80F0";
  record.visited_color = "";
  record.active_color = "010203";
  record.save_folder = "/srv/ページ/";
  return record;
}

class SettingsStoreTest : public testing::Test {
 protected:
  testing_support::TempDir dir_;
  // Built from dir_, which therefore has to be declared before it.
  platform::ProfileFile profile_{dir_.File("orlenta.ini")};

  // Asks for the settings anew on each call, so a test sees what the latest write left; a result
  // held in a variable stays as it was.
  orlenta::StoredSettings Stored() const {
    return orlenta::ReadStoredSettings(profile_, kDefaultFolder);
  }
  SettingsRecord Load() const { return Stored().record; }
};

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaultsAndCreatesNoFile) {
  // The slots after the first are not set below: without a file they must equal those of a fresh
  // SettingsRecord.
  SettingsRecord expected;
  expected.font_size = 5;
  expected.urls[0] = orlenta::build::kHomePageUrl;
  // The program's own texts, as the code page holds them.
  expected.names[0] = platform::ProgramTextOf("製作者サイト");
  expected.hover_color = "FF0000";
  expected.back_color = "FFFFFF";
  expected.link_color = "0000FF";
  expected.visited_color = "00FFFF";
  expected.active_color = "000000";
  expected.save_folder = kDefaultFolder;

  const orlenta::StoredSettings stored = Stored();
  EXPECT_EQ(stored.record, expected);
  EXPECT_EQ(stored.state, orlenta::PageState{});
  EXPECT_EQ(stored.added_keys, orlenta::AddedKeys{});
  EXPECT_EQ(stored.font_face, platform::ProgramTextOf("ＭＳ 明朝"));
  EXPECT_EQ(orlenta::ReadFontFace(profile_), stored.font_face);
  // Stands after both ways of reading, the full one and ReadFontFace, so it covers the two.
  EXPECT_FALSE(std::filesystem::exists(profile_.path()));
}

TEST_F(SettingsStoreTest, PresentEmptyKeysReadEmptyNotAsTheirDefault) {
  // These three keys have defaults of their own, as the first-run test shows, so a read that took
  // an empty value for a missing key would be caught.
  WriteBytes(profile_.path(),
             "[KOBARRA ORLENTA-ADDRESS]\nURL-1=\n[KOBARRA ORLENTA-NICKNAME]\nNAME-1=\n"
             "[KOBARRA ORLENTA-FONT]\nFONT-TYPE=\n");
  const orlenta::StoredSettings stored = Stored();
  EXPECT_EQ(stored.record.urls[0], "");
  EXPECT_EQ(stored.record.names[0], "");
  EXPECT_EQ(stored.font_face, "");
  EXPECT_EQ(orlenta::ReadFontFace(profile_), "");
}

TEST_F(SettingsStoreTest, BothGroupsRoundTripEveryField) {
  const SettingsRecord saved = FilledRecord();
  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, saved));
  ASSERT_FALSE(orlenta::WriteStyleGroup(profile_, saved));
  // Equality covers the whole record. A field that neither group wrote would come back as its
  // default, and the second write must also leave the first one's keys alone.
  EXPECT_EQ(Load(), saved);
}

TEST_F(SettingsStoreTest, LinkGroupWritesTheUrlsThenTheNamesAndNothingElse) {
  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, FilledRecord()));

  // The file starts out missing, so the order of its keys is the order in which the group added
  // them. The literal 13 pins the number of slots apart from kLinkSlotCount.
  std::vector<std::string> expected = Keys("KOBARRA ORLENTA-ADDRESS", "URL-", 13);
  const auto names = Keys("KOBARRA ORLENTA-NICKNAME", "NAME-", 13);
  expected.insert(expected.end(), names.begin(), names.end());
  EXPECT_EQ(KeysInFileOrder(ReadBytes(profile_.path())), expected);
}

TEST_F(SettingsStoreTest, StyleGroupWritesColoursFolderAndSizeAndNothingElse) {
  ASSERT_FALSE(orlenta::WriteStyleGroup(profile_, FilledRecord()));

  // FONT-TYPE and STYLE_CHECK are absent although their sections are written: the font face and
  // the page flags are saved by other calls.
  const std::vector<std::string> expected = {
      "KOBARRA ORLENTA-COLOR/HOVER",   "KOBARRA ORLENTA-COLOR/BACKCOLOR",
      "KOBARRA ORLENTA-COLOR/LINK",    "KOBARRA ORLENTA-COLOR/VISITED",
      "KOBARRA ORLENTA-COLOR/ACTIVE",  "KOBARRA ORLENTA-STATE/SAVE_FOLDER",
      "KOBARRA ORLENTA-FONT/FONT-SIZE"};
  EXPECT_EQ(KeysInFileOrder(ReadBytes(profile_.path())), expected);
  EXPECT_NE(ReadBytes(profile_.path()).find("FONT-SIZE=-3"), std::string::npos);
}

TEST_F(SettingsStoreTest, SavingKeepsWhatAHandEditedFileAddedAndTheOtherKeys) {
  // The font section is already there with FONT-TYPE in it, so the style group has to add
  // FONT-SIZE to a section that also holds a line without "=".
  const std::string hand_edited =
      "; written by hand\r\n"
      "[OTHER TOOL]\r\nkey=value with  blanks\r\n"
      "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAGothic\r\nnot a key line\r\n";
  WriteBytes(profile_.path(), hand_edited);

  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, FilledRecord()));
  ASSERT_FALSE(orlenta::WriteStyleGroup(profile_, FilledRecord()));

  const std::string text = ReadBytes(profile_.path());
  // The searched texts include their CRLF, so changed line ends would fail as well as lost lines.
  for (const char* line : {"; written by hand\r\n", "[OTHER TOOL]\r\nkey=value with  blanks\r\n",
                           "FONT-TYPE=IPAGothic\r\n", "not a key line\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(orlenta::ReadFontFace(profile_), "IPAGothic");
}

TEST_F(SettingsStoreTest, LoadingAppliesNoRangeOrValidation) {
  // The values reach the record as they stand, so code that uses them has to cope with a size like
  // 12, a colour name in place of hex digits, and a folder without a separator at its end.
  WriteBytes(profile_.path(),
             "[KOBARRA ORLENTA-FONT]\nFONT-SIZE=12\n[KOBARRA ORLENTA-COLOR]\nLINK=blue\n"
             "[KOBARRA ORLENTA-STATE]\nSAVE_FOLDER=C:\\temp\n");
  const SettingsRecord record = Load();
  EXPECT_EQ(record.font_size, 12);
  EXPECT_EQ(record.link_color, "blue");
  EXPECT_EQ(record.save_folder, "C:\\temp");
}

// A folder that runs on past a NUL byte would be cut there when the page is
// opened, and the page would land on the file before it.
TEST_F(SettingsStoreTest, AFolderEndsAtANulByteInTheFile) {
  using namespace std::string_literals;
  // The s suffix keeps the text behind the NUL. Without it the string would end there, and the
  // file would never hold the case under test.
  WriteBytes(profile_.path(), "[KOBARRA ORLENTA-STATE]\nSAVE_FOLDER=/home/u/notes.txt\0/\n"s);
  EXPECT_EQ(Load().save_folder, "/home/u/notes.txt");
}

TEST_F(SettingsStoreTest, StyleSheetFlagCountsAnyNonZeroAndIsWrittenAsOneOrZero) {
  WriteBytes(profile_.path(), "[KOBARRA ORLENTA-STATE]\nSTYLE_CHECK=7\n");
  EXPECT_TRUE(Stored().state.style_sheet);

  // A flag is kept as a bool, so the 7 from the file is not preserved and the next save turns it
  // into 1.
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), {.style_sheet = true}));
  EXPECT_NE(ReadBytes(profile_.path()).find("STYLE_CHECK=1"), std::string::npos);
  // Unlike the added keys further down, STYLE_CHECK is written even when it is off, as 0.
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), {}));
  EXPECT_NE(ReadBytes(profile_.path()).find("STYLE_CHECK=0"), std::string::npos);
  EXPECT_FALSE(Stored().state.style_sheet);
}

// A close is one update of the file, with the bytes the two groups and the
// flag would leave written one after the other.
TEST_F(SettingsStoreTest, AllGroupsWriteWhatTheGroupsAndTheFlagWriteOneByOne) {
  // Holds what could make the two ways differ: a byte order mark right before a header, a URL-1 in
  // a foreign section, a section name in lower case, blanks around "=", and a last line without a
  // line end.
  const std::string hand_edited =
      "\xEF\xBB\xBF[OTHER TOOL]\r\nURL-1=theirs\r\n"
      "[kobarra orlenta-state]\r\nSTYLE_CHECK = 1 \r\n; a note\r\n"
      "[KOBARRA ORLENTA-FONT]\r\nFONT-TYPE=IPAGothic";
  WriteBytes(profile_.path(), hand_edited);
  ASSERT_FALSE(orlenta::WriteLinkGroup(profile_, FilledRecord()));
  ASSERT_FALSE(orlenta::WriteStyleGroup(profile_, FilledRecord()));
  const platform::ProfileEntry flag{"KOBARRA ORLENTA-STATE", "STYLE_CHECK", "0"};
  ASSERT_FALSE(profile_.WriteProfileGroup({&flag, 1}));
  const std::string one_by_one = ReadBytes(profile_.path());
  // Puts the starting bytes back, so that both ways begin from the same file.
  WriteBytes(profile_.path(), hand_edited);

  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), {}));

  EXPECT_EQ(ReadBytes(profile_.path()), one_by_one);
}

// A tiny PNG, as a bookmarks file carries it.
constexpr char kIcon[] =
    "data:image/"
    "png;base64,"
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg"
    "==";

// A file that never used the options is a file of the design: a close that
// leaves them off adds nothing, byte for byte.
TEST_F(SettingsStoreTest, ACloseWithTheOptionsOffLeavesAFileThatNeverUsedThemAsItWas) {
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), {.style_sheet = true}));
  const std::string design_file = ReadBytes(profile_.path());

  const orlenta::StoredSettings stored = Stored();
  EXPECT_EQ(stored.added_keys, orlenta::AddedKeys{});
  // Hands back exactly what was read, the report of added keys included, as a close without
  // changes would.
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, stored.record, stored.state, stored.added_keys));

  EXPECT_EQ(ReadBytes(profile_.path()), design_file);
  EXPECT_EQ(design_file.find("ICONS"), std::string::npos);
}

// One close: state is what it saves, and stored_keys is what an earlier read is taken to have
// found in the file.
struct AddedKeyCase {
  const char* name;
  orlenta::PageState state;
  orlenta::AddedKeys stored_keys;
  // The keys beyond the design's the close writes, in file order.
  std::vector<std::string> added;
};

// Picks out the keys beyond the design's and keeps their file order. The two flags are known by
// the end of their names, the icons by their section; STYLE_CHECK belongs to the design and is
// passed over.
std::vector<std::string> AddedKeysIn(const std::string& text) {
  std::vector<std::string> added;
  for (const std::string& key : KeysInFileOrder(text)) {
    if (key.ends_with("NEWTAB_CHECK") || key.ends_with("FAVICON_CHECK") ||
        key.starts_with("KOBARRA ORLENTA-ICONS/")) {
      added.push_back(key);
    }
  }
  return added;
}

// Slots count from 1, like the keys: slot 5 sets icons[4], which is stored as ICON-5. The state is
// taken by value and returned, so calls can be nested to set several icons.
orlenta::PageState WithIcon(int slot, orlenta::PageState state = {}) {
  state.icons[slot - 1] = kIcon;
  return state;
}

// Marks the icon key of a slot as found in the file, with slots counted from 1 as in WithIcon.
orlenta::AddedKeys WithIconKey(int slot) {
  orlenta::AddedKeys keys;
  keys.icons[slot - 1] = true;
  return keys;
}

class AddedKeysTest : public SettingsStoreTest, public testing::WithParamInterface<AddedKeyCase> {};

TEST_P(AddedKeysTest, ACloseWritesAnAddedKeyOnlyWhileItKeepsSomethingOrTheFileHadIt) {
  const AddedKeyCase& c = GetParam();
  // The file does not exist yet, so a key for an option that is off can come from stored_keys
  // alone: the write goes by that argument, not by what it finds in the file.
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), c.state, c.stored_keys));
  EXPECT_EQ(AddedKeysIn(ReadBytes(profile_.path())), c.added);
}

// Flags and icons differ once they are off: a flag whose key was stored keeps its key, while an
// icon that is gone has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddedKeysTest,
    testing::Values(
        AddedKeyCase{"AllOffNeverUsed", {}, {}, {}},
        AddedKeyCase{"NewTabOn", {.new_tab = true}, {}, {"KOBARRA ORLENTA-STATE/NEWTAB_CHECK"}},
        AddedKeyCase{
            "NewTabOffButStored", {}, {.new_tab = true}, {"KOBARRA ORLENTA-STATE/NEWTAB_CHECK"}},
        AddedKeyCase{"FaviconsOn", {.favicons = true}, {}, {"KOBARRA ORLENTA-STATE/FAVICON_CHECK"}},
        AddedKeyCase{"FaviconsOffButStored",
                     {},
                     {.favicons = true},
                     {"KOBARRA ORLENTA-STATE/FAVICON_CHECK"}},
        AddedKeyCase{"AnIconOfSlotFive", WithIcon(5), {}, {"KOBARRA ORLENTA-ICONS/ICON-5"}},
        // A gone icon's key is taken out, never written empty.
        AddedKeyCase{"AnIconGoneFromAStoredKey", {}, WithIconKey(7), {}}),
    [](const testing::TestParamInfo<AddedKeyCase>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, OptionsAndIconsRoundTripThroughAClose) {
  orlenta::PageState state = WithIcon(2, {.style_sheet = false, .new_tab = true, .favicons = true});
  // Index 12 is the last slot and shows up below as ICON-13.
  state.icons[12] = kIcon;
  // No added keys are passed, as for a file that never had them: what is switched on is written
  // all the same.
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), state));

  const orlenta::StoredSettings stored = Stored();
  EXPECT_EQ(stored.state, state);
  orlenta::AddedKeys expected_keys{.new_tab = true, .favicons = true};
  expected_keys.icons[1] = expected_keys.icons[12] = true;
  EXPECT_EQ(stored.added_keys, expected_keys);
  EXPECT_EQ(AddedKeysIn(ReadBytes(profile_.path())),
            (std::vector<std::string>{
                "KOBARRA ORLENTA-STATE/NEWTAB_CHECK", "KOBARRA ORLENTA-STATE/FAVICON_CHECK",
                "KOBARRA ORLENTA-ICONS/ICON-2", "KOBARRA ORLENTA-ICONS/ICON-13"}));
}

// An icon that goes takes its key out, and its section stays.
TEST_F(SettingsStoreTest, AnIconThatGoesTakesItsKeyOut) {
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, FilledRecord(), WithIcon(4, WithIcon(9))));
  orlenta::StoredSettings stored = Stored();
  // Clears slot 4 in the state alone. Its mark in added_keys stays set from the read, and an empty
  // icon with a set mark is what has the key taken out.
  stored.state.icons[3].clear();
  ASSERT_FALSE(orlenta::WriteAllGroups(profile_, stored.record, stored.state, stored.added_keys));
  EXPECT_EQ(AddedKeysIn(ReadBytes(profile_.path())),
            (std::vector<std::string>{"KOBARRA ORLENTA-ICONS/ICON-9"}));
  // A fresh read must no longer report the key, or later closes would go on treating it as stored.
  EXPECT_FALSE(Stored().added_keys.icons[3]);
}

TEST_F(SettingsStoreTest, NewTabAndFaviconFlagsCountAnyNonZero) {
  WriteBytes(profile_.path(), "[KOBARRA ORLENTA-STATE]\nNEWTAB_CHECK=2\nFAVICON_CHECK=0\n");
  const orlenta::StoredSettings stored = Stored();
  EXPECT_TRUE(stored.state.new_tab);
  EXPECT_FALSE(stored.state.favicons);
  // The key is present though its value is 0. The report is about presence, the state about the
  // value.
  EXPECT_TRUE(stored.added_keys.favicons);
}

TEST_F(SettingsStoreTest, FontFaceIsWrittenAtOnceAndReadBack) {
  // The face has its own write because it is no part of SettingsRecord, and neither the link group
  // nor the style group saves it.
  ASSERT_FALSE(orlenta::WriteFontFace(profile_, "Noto Sans CJK JP"));
  EXPECT_EQ(orlenta::ReadFontFace(profile_), "Noto Sans CJK JP");
}

}  // namespace
