/*
 * Tests the text helpers for HTML and the scanner that splits markup into tokens. Tables of named
 * cases drive DecodeCharacterReferences, CollapseWhitespace and Utf16ToUtf8, and input and result
 * are compared byte for byte. The scanner tests mostly go through Tokens, which runs a Scanner to
 * its end and flattens the tokens into strings, so that a whole scan compares with one list.
 */
#include "links/html_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/html_scanner.h"
#include "links/unicode.h"

namespace {

using namespace std::string_literals;

// Shared by the reference and white space tests. The strings are std::string, so a case can hold
// NUL bytes when its literal has the s suffix.
struct TextCase {
  const char* name;
  std::string input;
  std::string expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class DecodeReferencesTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecodeReferencesTest, GivesTheCharactersAsABrowserShowsThem) {
  EXPECT_EQ(orlenta::html::DecodeCharacterReferences(GetParam().input), GetParam().expected);
}

// A named reference needs its semicolon, so a query such as ?a=1&copy=2 keeps its text, while a
// numeric one ends at the first character that is no digit: &#65B gives A and then B. Zero,
// surrogates and numbers above 0x10FFFF become U+FFFD. The twenty nines exceed 64 bits, so a
// number that wrapped around could pass for a valid character.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeReferencesTest,
    testing::Values(TextCase{"PlainTextUnchanged", "Mail & more", "Mail & more"},
                    TextCase{"TheFiveThatBrowsersWrite", "&amp;&lt;&gt;&quot;&#39;", "&<>\"'"},
                    TextCase{"Apostrophe", "It&apos;s", "It's"},
                    TextCase{"LatinAndSymbolEntities", "caf&eacute; &copy; &hellip; &euro;",
                             "café © … €"},
                    TextCase{"Html5NamesThatCanHideAScheme", "&colon;&Tab;&NewLine;", ":\t\n"},
                    TextCase{"NamesAreCaseSensitive", "&Eacute;&eacute;&AMP;", "Éé&AMP;"},
                    TextCase{"UnknownNameKept", "&bogus; &", "&bogus; &"},
                    TextCase{"NamedNeedsItsSemicolon", "?a=1&copy=2&amp", "?a=1&copy=2&amp"},
                    TextCase{"Decimal", "&#26085;&#26412;", "日本"},
                    TextCase{"HexInEitherCase", "&#x65E5;&#X672c;", "日本"},
                    TextCase{"NumericWithoutSemicolon", "&#65B", "AB"},
                    TextCase{"OutsideTheBasicPlane", "&#x1F516;", "\xF0\x9F\x94\x96"},
                    TextCase{"ZeroIsReplaced", "&#0;", "\xEF\xBF\xBD"},
                    TextCase{"SurrogateIsReplaced", "&#xD800;", "\xEF\xBF\xBD"},
                    TextCase{"BeyondUnicodeIsReplaced", "&#x110000;&#99999999999999999999;",
                             "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    TextCase{"HashWithoutDigitsKept", "&#; &#x;", "&#; &#x;"},
                    TextCase{"ReferenceAtTheEnd", "a&lt", "a&lt"},
                    TextCase{"OtherBytesPassThrough", "\x82\xA0\0&amp;"s, "\x82\xA0\0&"s}),
    CaseName);

class CollapseWhitespaceTest : public testing::TestWithParam<TextCase> {};

// Runs of ASCII white space, form feed included, shrink to one space, and those at either end go
// altogether.
TEST_P(CollapseWhitespaceTest, LeavesOneLine) {
  EXPECT_EQ(orlenta::html::CollapseWhitespace(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollapseWhitespaceTest,
                         testing::Values(TextCase{"Empty", "", ""},
                                         TextCase{"OnlyBlanks", " \t\r\n ", ""},
                                         TextCase{"EndsTrimmed", "  a b  ", "a b"},
                                         TextCase{"RunsBecomeOneSpace", "a \r\n\t\f b", "a b"},
                                         // U+3000 and U+00A0 are no ASCII white space.
                                         TextCase{"WideAndNoBreakSpacesKept",
                                                  "a\xE3\x80\x80\xC2\xA0 b",
                                                  "a\xE3\x80\x80\xC2\xA0 b"}),
                         CaseName);

struct Utf16Case {
  const char* name;
  std::string bytes;
  orlenta::ByteOrder order;
  std::string expected;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Test, GivesUtf8) {
  EXPECT_EQ(orlenta::Utf16ToUtf8(GetParam().bytes, GetParam().order), GetParam().expected);
}

using orlenta::ByteOrder;
// The surrogate pair is D83D DD16: 0x10000 + 0x3D * 0x400 + 0x116 = 0x1F516, four bytes in UTF-8.
// A half without its partner, or a last byte without its second, becomes one U+FFFD, and the units
// around it survive. The literal of the lone low surrogate is split because a hex escape would
// otherwise take the following a as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Test,
    testing::Values(Utf16Case{"AsciiLittleEndian", "h\0t\0"s, ByteOrder::kLittleEndian, "ht"},
                    Utf16Case{"AsciiBigEndian", "\0h\0t"s, ByteOrder::kBigEndian, "ht"},
                    Utf16Case{"Japanese", "\xE5\x65\x2C\x67"s, ByteOrder::kLittleEndian, "日本"},
                    Utf16Case{"SurrogatePair", "\x3D\xD8\x16\xDD"s, ByteOrder::kLittleEndian,
                              "\xF0\x9F\x94\x96"},
                    Utf16Case{"LoneHighSurrogateAtTheEnd", "a\0\x3D\xD8"s, ByteOrder::kLittleEndian,
                              "a\xEF\xBF\xBD"},
                    Utf16Case{"LoneLowSurrogate",
                              "\x16\xDD"
                              "a\0"s,
                              ByteOrder::kLittleEndian,
                              "\xEF\xBF\xBD"
                              "a"},
                    Utf16Case{"OddLastByte", "a\0b"s, ByteOrder::kLittleEndian, "a\xEF\xBF\xBD"}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return info.param.name; });

// Each token as kind letter and text: T text, S start tag, E end tag,
// C comment, D declaration; a start tag's attributes follow as name=value.
std::vector<std::string> Tokens(std::string_view markup, bool* failed = nullptr) {
  using Kind = orlenta::html::Token::Kind;
  orlenta::html::Scanner scanner(markup);
  orlenta::html::Token token;
  std::vector<std::string> tokens;
  // Next returns false both at the end of the markup and where it is cut off; failed(), read after
  // the loop, tells the two apart.
  while (scanner.Next(token)) {
    const char kind = token.kind == Kind::kText       ? 'T'
                      : token.kind == Kind::kStartTag ? 'S'
                      : token.kind == Kind::kEndTag   ? 'E'
                      : token.kind == Kind::kComment  ? 'C'
                                                      : 'D';
    // Text is copied out of the token, which the next call of Next fills again.
    std::string text = std::string(1, kind) + ":" + std::string(token.text);
    for (const auto& attribute : token.attributes) {
      // raw_value is the value as written, with references not yet decoded; AttributeValue does
      // the decoding.
      text.append(" ").append(attribute.name).append("=").append(attribute.raw_value);
    }
    tokens.push_back(text);
  }
  if (failed != nullptr) *failed = scanner.failed();
  return tokens;
}

using TokenList = std::vector<std::string>;

TEST(HtmlScanner, SplitsTextTagsCommentsAndDeclarations) {
  // The tag inside the comment stays part of the comment's text, blanks included.
  EXPECT_EQ(Tokens("<!DOCTYPE x>a<!-- <A HREF=no> -->b</DL><p>"),
            (TokenList{"D:DOCTYPE x", "T:a", "C: <A HREF=no> ", "T:b", "E:DL", "S:p"}));
}

TEST(HtmlScanner, ReadsQuotedUnquotedAndBareAttributes) {
  // A > inside quotes does not end the tag, and the other kind of quote is plain text there. An
  // unquoted value may hold a slash, blanks may stand before the =, and the slash before the
  // closing > is no attribute.
  EXPECT_EQ(Tokens(R"(<A HREF="a>b" id='c"d' x=e/f checked  =g / >)"),
            (TokenList{R"(S:A HREF=a>b id=c"d x=e/f checked=g)"}));
}

TEST(HtmlScanner, TakesALessThanThatStartsNoTagAsText) {
  // Such a < comes as a text token of its own, so one stretch of text can arrive in several tokens
  // and a reader has to join them.
  EXPECT_EQ(Tokens("1 < 2 <3"), (TokenList{"T:1 ", "T:<", "T: 2 ", "T:<", "T:3"}));
}

TEST(HtmlScanner, ReadsBogusCommentsAndSelfClosingTags) {
  // After <? or after </ and a blank, what follows up to the next > is a comment.
  EXPECT_EQ(Tokens("<?xml v?></ x><br/>"), (TokenList{"C:xml v?", "C: x", "S:br"}));
}

TEST(HtmlScanner, DropsTheAttributesOfAnEndTag) {
  EXPECT_EQ(Tokens("</A x=1>"), (TokenList{"E:A"}));
}

TEST(HtmlScanner, FailsOnMarkupThatIsCutOff) {
  // The cuts fall inside a quoted value, a tag name, a comment, a declaration, before a value and
  // in an end tag. The first markup has whole text before the cut, so a failure can follow tokens
  // already given.
  for (const char* markup :
       {"a<A HREF=\"x>", "<A HREF='x", "<A", "<!-- x", "<!DOCTYPE", "<A x=", "</A"}) {
    bool failed = false;
    Tokens(markup, &failed);
    EXPECT_TRUE(failed) << markup;
  }
  // Starts as true, so that the check below proves that Tokens wrote false.
  bool failed = true;
  Tokens("<A>", &failed);
  EXPECT_FALSE(failed);
}

TEST(HtmlScanner, AttributeValuesAreFoundByNameInAnyCaseAndDecoded) {
  orlenta::html::Scanner scanner(R"(<a Href="x?a=1&amp;b=2" href="second" title>)");
  orlenta::html::Token token;
  ASSERT_TRUE(scanner.Next(token));
  // Of two attributes with the same name the first wins, and &amp; in its value is decoded.
  EXPECT_EQ(orlenta::html::AttributeValue(token.attributes, "href"), "x?a=1&b=2");
  // An attribute without a value gives an empty string, and one that is absent gives nullopt, so a
  // caller can tell them apart.
  EXPECT_EQ(orlenta::html::AttributeValue(token.attributes, "title"), "");
  EXPECT_EQ(orlenta::html::AttributeValue(token.attributes, "icon"), std::nullopt);
}

}  // namespace
