/*
 * Checks how INI text held in memory is read with FindValue and rewritten with ApplyAssignments;
 * no file is touched. Reading is table-driven: a case gives a text, a section and a key, and
 * expects a value or none. Writing goes through the Apply helper, and the complete resulting text
 * is compared, so a change to an unrelated byte fails too. Several tests pass written text back to
 * FindValue, because the two functions must agree on which duplicate counts, where a section name
 * ends and when quotes are stripped.
 */
#include "os/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using platform::ini::ApplyAssignments;
using platform::ini::Assignment;
using platform::ini::FindValue;

// Line end expected when the text has none to imitate, as with an empty text, a lone "[s]" or a
// bare byte order mark. Where the text already has a line end, the expected results spell out that
// style instead.
const std::string kEol(platform::ini::kNewFileLineEnd);

// One lookup and its outcome. In expected, nullopt means that the key is not found, while "" means
// that it is found with an empty value. The text is a std::string so that it can hold NUL bytes.
struct ReadCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of a dump of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FindValueTest : public testing::TestWithParam<ReadCase> {};

TEST_P(FindValueTest, ReadsHandEditedFilesAsWindowsDoes) {
  const ReadCase& c = GetParam();
  const std::optional<std::string_view> value = FindValue(c.text, c.section, c.key);
  // ASSERT rather than EXPECT: on a mismatch the test stops here, so *c.expected below is never
  // reached while it is empty.
  ASSERT_EQ(value.has_value(), c.expected.has_value());
  if (value) {
    EXPECT_EQ(std::string(*value), *c.expected);
  }
}

// Blanks around a value go first, then one pair of matching quotes, and blanks inside the quotes
// survive: A= " x " gives " x " with its blanks. A lone quote is no pair and stays. Texts with NUL
// bytes need the s suffix, since a plain literal converted to std::string would end at the first
// NUL. Case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindValueTest,
    testing::Values(
        ReadCase{"EmptyText", "", "s", "A", std::nullopt},
        ReadCase{"MissingSection", "[t]\nA=1\n", "s", "A", std::nullopt},
        ReadCase{"MissingKey", "[s]\nB=1\n", "s", "A", std::nullopt},
        ReadCase{"KeyOfAnotherSection", "[t]\nA=1\n[s]\nB=2\n", "s", "A", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "A=1\n[s]\n", "s", "A", std::nullopt},
        ReadCase{"EmptyValueIsAValue", "[s]\nA=\n", "s", "A", ""},
        ReadCase{"NamesIgnoreAsciiCase", "[Kobarra Orlenta-State]\nSave_Folder=x\n",
                 "KOBARRA ORLENTA-STATE", "SAVE_FOLDER", "x"},
        ReadCase{"BlanksAroundNamesAndEquals", " \t[ s\t]  \n\t A \t= \t v w \t\n", "s", "A",
                 "v w"},
        ReadCase{"DoubleQuotesRemoved", "[s]\nA= \" x \" \n", "s", "A", " x "},
        ReadCase{"SingleQuotesRemoved", "[s]\nA='x'\n", "s", "A", "x"},
        ReadCase{"OnlyOnePairOfQuotesRemoved", "[s]\nA=\"\"x\"\"\n", "s", "A", "\"x\""},
        ReadCase{"MismatchedQuotesKept", "[s]\nA=\"x'\n", "s", "A", "\"x'"},
        ReadCase{"LoneQuoteKept", "[s]\nA=\"\n", "s", "A", "\""},
        ReadCase{"ValueMayHoldEquals", "[s]\nA=b=c\n", "s", "A", "b=c"},
        ReadCase{"SemicolonInsideValueKept", "[s]\nA=1 ;note\n", "s", "A", "1 ;note"},
        ReadCase{"CommentLineIsNoKey", "[s]\n  ;A=1\nA=2\n", "s", "A", "2"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[s]\nA\n", "s", "A", std::nullopt},
        ReadCase{"UnclosedHeaderIsNoSection", "[s\nA=1\n", "s", "A", std::nullopt},
        // ゾ in Shift-JIS is 83 5D: its trail byte is "]".
        ReadCase{"ShiftJisTrailBracketInSectionName", "[\x83\x5D]\r\nA=1\r\n", "\x83\x5D", "A",
                 "1"},
        ReadCase{"SectionNameEndsAtTheLastBracket", "[a]b]\nA=1\n", "a]b", "A", "1"},
        ReadCase{"SectionNameIsNotCutAtTheFirstBracket", "[a]b]\nA=1\n", "a", "A", std::nullopt},
        ReadCase{"TextAfterTheLastBracketIgnored", "[s] ;x\nA=1\n", "s", "A", "1"},
        ReadCase{"FirstDuplicateKeyWins", "[s]\nA=1\nA=2\n", "s", "A", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[s]\nA=1\n[S]\nA=2\n", "s", "A", "1"},
        ReadCase{"LaterDuplicateSectionIsNotSearched", "[s]\nA=1\n[s]\nB=2\n", "s", "B",
                 std::nullopt},
        ReadCase{"CrLfLineEnds", "[s]\r\nA=1\r\nB=2\r\n", "s", "A", "1"},
        ReadCase{"CrLineEnds", "[s]\rA=1\rB=2\r", "s", "B", "2"},
        ReadCase{"MixedLineEnds", "[s]\nA=1\r\nB=2\rC=3", "s", "C", "3"},
        ReadCase{"NoFinalLineEnd", "[s]\nA=1", "s", "A", "1"},
        ReadCase{"Utf8ByteOrderMarkSkipped", "\xEF\xBB\xBF[s]\nA=1\n", "s", "A", "1"},
        ReadCase{"NulBytesAreOrdinaryBytes", "[s]\n\0\0\nA=x\0y\n\0=z\nB=2\n"s, "s", "B", "2"},
        ReadCase{"NulBytesInsideValueKept", "[s]\nA=x\0y\n"s, "s", "A", "x\0y"s},
        ReadCase{"Utf8ValuePassesThrough", "[s]\nF=ＭＳ 明朝\n", "s", "F", "ＭＳ 明朝"},
        // ＭＳ 明朝 and 表 (whose trail byte is a backslash) in Shift-JIS.
        ReadCase{"ShiftJisValuePassesThrough", "[s]\nF=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\x95\x5C\n",
                 "s", "F", "\x82\x6C\x82\x72 \x96\xBE\x92\xA9\x95\x5C"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Puts A behind two lines of more than 8 MB (8 << 20 is 8388608 bytes), so finding it means
// getting past both. The first has no "=" and is no key; the second is the value of L.
TEST(FindValue, ReadsPastLinesOfSeveralMegabytes) {
  const std::string huge(8 << 20, 'x');
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    const std::string text = "[s]" + eol + "junk" + huge + eol + "L=" + huge + eol + "A=1" + eol;
    EXPECT_EQ(FindValue(text, "s", "A"), "1") << "line end " << testing::PrintToString(eol);
    // Comparing sizes keeps a failure message down to two numbers instead of megabytes of text.
    EXPECT_EQ(FindValue(text, "s", "L")->size(), huge.size());
  }
}

// Fixes the parameter types, so that the tests can write a group of assignments as a braced list.
std::string Apply(const std::string& text, const std::vector<Assignment>& assignments) {
  return ApplyAssignments(text, assignments);
}

// With no text to start from, the header is written before the key, both ended by kEol.
TEST(ApplyAssignments, CreatesTheFileText) {
  EXPECT_EQ(Apply("", {{"s", "A", "1"}}), "[s]" + kEol + "A=1" + kEol);
}

// Setting an empty value is not a removal: the line stays as "A=", and reading it gives "" rather
// than nothing. Taking a key out needs the remove flag, see Removal.
TEST(ApplyAssignments, EmptyValueStaysAKey) {
  EXPECT_EQ(Apply("[s]\nA=old\n", {{"s", "A", ""}}), "[s]\nA=\n");
  EXPECT_EQ(Apply("", {{"s", "A", ""}}), "[s]" + kEol + "A=" + kEol);
}

// The section and key are matched without regard to case, so "s" and "KEY" reach [S] and key.
TEST(ApplyAssignments, UpdateRewritesOnlyTheValueOfThatLine) {
  // The key keeps its spelling and the blanks before the value; the old
  // value's quotes and trailing blanks go with it.
  EXPECT_EQ(Apply("[S]\r\n  key = \"old\"  \r\nB=2\r\n", {{"s", "KEY", "new"}}),
            "[S]\r\n  key = new\r\nB=2\r\n");
}

// Reading takes the first duplicate, so the write has to change that one; a new value in a later
// duplicate would never be read back.
TEST(ApplyAssignments, UpdatesOnlyTheFirstOfDuplicates) {
  EXPECT_EQ(Apply("[s]\nA=1\nA=2\n[s]\nA=3\n", {{"s", "A", "9"}}), "[s]\nA=9\nA=2\n[s]\nA=3\n");
}

// A text before and after a single assignment.
struct PlacementCase {
  const char* name;
  std::string before;
  Assignment assignment;
  std::string after;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PutsNewLinesWhereTheyBelong) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(Apply(c.before, {c.assignment}), c.after);
}

// A new key goes behind the last key of the first section with its name, not at the section's end,
// so comments that lead up to the next header stay with that header. Without a key to follow, it
// goes right below the header. A new section goes to the end of the text. The first line end found
// sets the style: "; x\r\n" makes the added line end in CR LF although the lines next to it end in
// LF. A last line without a line end gets one first, or "B=2" and "A=1" would run together.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    testing::Values(
        PlacementCase{"NewKeyAfterLastKeyOfItsSection",
                      "[s]\nA=1\n; about t\n\n[t]\nB=2\n",
                      {"s", "C", "3"},
                      "[s]\nA=1\nC=3\n; about t\n\n[t]\nB=2\n"},
        PlacementCase{"NewKeyAfterHeaderOfEmptySection",
                      "[s]\n; none yet\n[t]\n",
                      {"s", "C", "3"},
                      "[s]\nC=3\n; none yet\n[t]\n"},
        PlacementCase{"NewKeyGoesToFirstOfDuplicateSections",
                      "[s]\nA=1\n[s]\nC=2\n",
                      {"S", "C", "3"},
                      "[s]\nA=1\nC=3\n[s]\nC=2\n"},
        PlacementCase{"NewSectionAtTheEnd",
                      "[t]\nB=2\n; tail\n",
                      {"s", "A", "1"},
                      "[t]\nB=2\n; tail\n[s]\nA=1\n"},
        PlacementCase{"CrLfFileGetsCrLfLines",
                      "[t]\r\nB=2\r\n",
                      {"s", "A", "1"},
                      "[t]\r\nB=2\r\n[s]\r\nA=1\r\n"},
        PlacementCase{"CrFileGetsCrLines", "[t]\rB=2\r", {"t", "A", "1"}, "[t]\rB=2\rA=1\r"},
        // A lone CR there would join the LF of the empty line into one line end.
        PlacementCase{"CrLineBeforeAnLfEndsWithCrLf",
                      "[t]\rB=2\n\n[u]\r",
                      {"t", "A", "1"},
                      "[t]\rB=2\nA=1\r\n\n[u]\r"},
        PlacementCase{"NewKeyInASectionNamedWithATrailBracket",
                      "[\x83\x5D]\r\nB=2\r\n[t]\r\n",
                      {"\x83\x5D", "A", "1"},
                      "[\x83\x5D]\r\nB=2\r\nA=1\r\n[t]\r\n"},
        PlacementCase{"FirstLineEndSetsTheStyle",
                      "; x\r\n[t]\nB=2\n",
                      {"t", "A", "1"},
                      "; x\r\n[t]\nB=2\nA=1\r\n"},
        PlacementCase{
            "KeyAfterLastLineWithoutLineEnd", "[t]\nB=2", {"t", "A", "1"}, "[t]\nB=2\nA=1\n"},
        PlacementCase{"SectionAfterLastLineWithoutLineEnd",
                      "[t]\r\nB=2",
                      {"s", "A", "1"},
                      "[t]\r\nB=2\r\n[s]\r\nA=1\r\n"},
        PlacementCase{"KeyAfterLoneHeaderWithoutLineEnd",
                      "[s]",
                      {"s", "A", "1"},
                      "[s]" + kEol + "A=1" + kEol},
        PlacementCase{"ByteOrderMarkKeptInFront",
                      "\xEF\xBB\xBF",
                      {"s", "A", "1"},
                      "\xEF\xBB\xBF[s]" + kEol + "A=1" + kEol}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(ApplyAssignments, AWriteFindsTheSectionAnEarlierWriteAdded) {
  // ゾ and ゾゾ in Shift-JIS, whose trail bytes are "]", and a plain "]".
  for (const std::string section : {"\x83\x5D", "\x83\x5D\x83\x5D", "a]b"}) {
    // For "a]b" this writes the header "[a]b]".
    const std::string first = Apply("", {{section, "A", "1"}});
    // Both assignments must find that header again by its last bracket. If the name were cut at
    // the first one, the section would look missing and a second copy would be appended.
    EXPECT_EQ(Apply(first, {{section, "A", "2"}, {section, "B", "3"}}),
              "[" + section + "]" + kEol + "A=2" + kEol + "B=3" + kEol)
        << testing::PrintToString(section);
  }
}

// Each CR and each LF turns into one blank, so CR LF leaves two: "x\r\n[s]" becomes "x  [s]". The
// value thus stays on one line and cannot bring in headers or keys of its own: B still reads as 2
// and C does not exist.
TEST(ApplyAssignments, LineEndsInsideAValueBecomeBlanks) {
  const std::string text = Apply("[s]\nB=2\n", {{"s", "A", "x\r\n[s]\r\nB=evil\nC=1\rD"}});
  EXPECT_EQ(text, "[s]\nB=2\nA=x  [s]  B=evil C=1 D\n");
  EXPECT_EQ(FindValue(text, "s", "B"), "2");
  EXPECT_EQ(FindValue(text, "s", "C"), std::nullopt);
}

TEST(ApplyAssignments, ValuesReadBackAsWritten) {
  // Values that reading would trim or unquote are quoted on the way out.
  const std::string values[] = {"",   "plain", " lead", "trail\t", "\"q\"", "'q'",
                                "\"", "\"a'",  " ",     "\"\"",    "a\0b"s};
  // Written bare, " lead" would come back as "lead", and a value with its own quotes would come
  // back without them. An added outer pair solves both, since reading strips exactly one pair.
  for (const std::string& value : values) {
    const std::string text = Apply("", {{"s", "A", value}});
    EXPECT_EQ(FindValue(text, "s", "A"), value) << testing::PrintToString(text);
  }
}

// Later assignments see the result of earlier ones: A goes from 1 to 2 to 4, and the second write
// to t finds the section that the first one added instead of adding another.
TEST(ApplyAssignments, AppliesAGroupInOrder) {
  const std::string text =
      Apply("[s]\nA=1\n", {{"s", "A", "2"}, {"t", "B", "3"}, {"s", "A", "4"}, {"t", "B", "5"}});
  EXPECT_EQ(text, "[s]\nA=4\n[t]\nB=5\n");
}

// Holds a group rather than a single assignment, so that removals can be mixed with writes.
struct RemovalCase {
  const char* name;
  std::string before;
  std::vector<Assignment> group;
  std::string after;
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemovalTest : public testing::TestWithParam<RemovalCase> {};

// A removal takes the key's whole line out, its line end too, and touches
// nothing else; a missing key or section stays missing.
TEST_P(RemovalTest, TakesOutTheKeysLineAlone) {
  EXPECT_EQ(Apply(GetParam().before, GetParam().group), GetParam().after);
}

// Names the fields in order to skip the value, which a removal does not need; remove is what sets
// it apart from writing an empty value.
Assignment Removal(const char* section, const char* key) {
  return {.section = section, .key = key, .remove = true};
}

// The header stays even when its last key goes. Removing a final line that has no line end leaves
// the one before it intact: "A=1\nB=2" becomes "A=1\n". In the mixed group, B is gone by the time
// C is added, so C lands directly behind A.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalTest,
    testing::Values(
        RemovalCase{"AMiddleKey",
                    "[s]\r\nA=1\r\nB=2\r\nC=3\r\n",
                    {Removal("s", "B")},
                    "[s]\r\nA=1\r\nC=3\r\n"},
        RemovalCase{"TheLastKeyLeavesTheSection",
                    "[s]\nA=1\n[t]\nX=9\n",
                    {Removal("s", "A")},
                    "[s]\n[t]\nX=9\n"},
        RemovalCase{
            "ALastLineWithoutItsLineEnd", "[s]\nA=1\nB=2", {Removal("s", "b")}, "[s]\nA=1\n"},
        RemovalCase{
            "BlanksAndAnyCase", "[S]\n  key = v \nB=2\n", {Removal("s", "KEY")}, "[S]\nB=2\n"},
        // Else the next duplicate would read as the key.
        RemovalCase{"EveryDuplicateInTheSection",
                    "[s]\nA=1\nB=2\na = 3\n",
                    {Removal("s", "A")},
                    "[s]\nB=2\n"},
        RemovalCase{"NotInALaterSectionOfTheSameName",
                    "[s]\nA=1\n[t]\nA=2\n[s]\nA=3\n",
                    {Removal("s", "A")},
                    "[s]\n[t]\nA=2\n[s]\nA=3\n"},
        RemovalCase{"AMissingKeyStaysMissing", "[s]\nA=1\n", {Removal("s", "B")}, "[s]\nA=1\n"},
        RemovalCase{"AMissingSectionIsNotAdded", "[s]\nA=1\n", {Removal("t", "A")}, "[s]\nA=1\n"},
        RemovalCase{"BesideAssignmentsOfTheSameSection",
                    "[s]\nA=1\nB=2\n",
                    {{"s", "A", "7"}, Removal("s", "B"), {"s", "C", "3"}},
                    "[s]\nA=7\nC=3\n"}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

}  // namespace
