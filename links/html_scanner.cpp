/*
 * Cuts markup into tokens with one forward position. Next looks at the character at pos_ and hands
 * tags to ReadTag and comments or declarations to ReadDelimited; both move pos_ past what they
 * read only when it is complete, and otherwise end in Fail. Token texts, attribute names and raw
 * values are views into the markup, which must outlive them. The attributes themselves lie in the
 * scanner's own vector, which the next tag overwrites. References stay undecoded until
 * AttributeValue is asked for a value.
 */
#include "links/html_scanner.h"

#include "links/html_text.h"

namespace orlenta::html {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Ends tag names and attribute names alike; the "=" that also ends an attribute name is tested in
// ReadTag, because a tag name may hold one.
bool EndsName(char c) { return IsAsciiWhitespace(c) || c == '/' || c == '>'; }

}  // namespace

// Moving to the end makes later calls of Next return false as well, so a caller's loop stops and
// failed() tells a malformed end from a plain one. The readers return this result directly.
bool Scanner::Fail() {
  failed_ = true;
  pos_ = markup_.size();
  return false;
}

bool Scanner::Next(Token& token) {
  while (pos_ < markup_.size()) {
    token.attributes = {};
    if (markup_[pos_] != '<') {
      const std::size_t end = std::min(markup_.find('<', pos_), markup_.size());
      token.kind = Token::Kind::kText;
      token.text = markup_.substr(pos_, end - pos_);
      pos_ = end;
      return true;
    }
    const std::string_view rest = markup_.substr(pos_);
    // "<!--" must be tested before "<!", which it also starts with; otherwise a comment would end
    // at its first ">".
    if (rest.starts_with("<!--")) return ReadDelimited(token, Token::Kind::kComment, "<!--", "-->");
    if (rest.starts_with("<!")) return ReadDelimited(token, Token::Kind::kDeclaration, "<!", ">");
    // Processing instructions and "</" without a name are bogus comments.
    if (rest.starts_with("<?")) return ReadDelimited(token, Token::Kind::kComment, "<?", ">");
    if (rest.starts_with("</")) {
      if (rest.size() > 2 && IsAsciiLetter(rest[2])) return ReadTag(token, true);
      return ReadDelimited(token, Token::Kind::kComment, "</", ">");
    }
    if (rest.size() > 1 && IsAsciiLetter(rest[1])) return ReadTag(token, false);
    // A "<" that opens nothing becomes a text token of its own: "a < b" arrives as "a ", "<" and "
    // b", so a caller that wants the whole text must join neighbouring tokens.
    token.kind = Token::Kind::kText;
    token.text = rest.substr(0, 1);
    ++pos_;
    return true;
  }
  return false;
}

bool Scanner::ReadDelimited(Token& token, Token::Kind kind, std::string_view open,
                            std::string_view close) {
  const std::size_t start = pos_ + open.size();
  const std::size_t end = markup_.find(close, start);
  if (end == std::string_view::npos) return Fail();
  token.kind = kind;
  token.text = markup_.substr(start, end - start);
  pos_ = end + close.size();
  return true;
}

bool Scanner::ReadTag(Token& token, bool end_tag) {
  std::size_t pos = pos_ + (end_tag ? 2 : 1);
  const std::size_t name_start = pos;
  while (pos < markup_.size() && !EndsName(markup_[pos])) ++pos;
  // The token is filled in before the tag is known to be complete, so its contents count only when
  // Next returns true.
  token.kind = end_tag ? Token::Kind::kEndTag : Token::Kind::kStartTag;
  token.text = markup_.substr(name_start, pos - name_start);
  attributes_.clear();

  const auto skip_blanks = [&] {
    while (pos < markup_.size() && IsAsciiWhitespace(markup_[pos])) ++pos;
  };
  while (true) {
    while (pos < markup_.size() && (IsAsciiWhitespace(markup_[pos]) || markup_[pos] == '/')) ++pos;
    if (pos == markup_.size()) return Fail();
    if (markup_[pos] == '>') break;

    // The character here is no blank, "/" or ">", so stepping past it always makes progress and
    // the loop ends.
    const std::size_t attribute_start = pos;
    // A name may begin with "=", as HTML reads it; it ends at "=" after that.
    ++pos;
    while (pos < markup_.size() && !EndsName(markup_[pos]) && markup_[pos] != '=') ++pos;
    Attribute attribute{markup_.substr(attribute_start, pos - attribute_start), {}};
    skip_blanks();
    if (pos < markup_.size() && markup_[pos] == '=') {
      ++pos;
      skip_blanks();
      if (pos == markup_.size()) return Fail();
      const char quote = markup_[pos];
      if (quote == '"' || quote == '\'') {
        // The search is for the same quote alone, so a ">" or the other kind of quote inside the
        // value does not end it.
        const std::size_t close = markup_.find(quote, pos + 1);
        if (close == std::string_view::npos) return Fail();
        attribute.raw_value = markup_.substr(pos + 1, close - pos - 1);
        pos = close + 1;
      } else {
        const std::size_t value_start = pos;
        while (pos < markup_.size() && !IsAsciiWhitespace(markup_[pos]) && markup_[pos] != '>') {
          ++pos;
        }
        attribute.raw_value = markup_.substr(value_start, pos - value_start);
      }
    }
    attributes_.push_back(attribute);
  }
  pos_ = pos + 1;
  // An end tag's attributes mean nothing.
  if (!end_tag) token.attributes = attributes_;
  return true;
}

bool NameIs(std::string_view name, std::string_view lower_case) {
  return EqualsIgnoringAsciiCase(name, lower_case);
}

std::optional<std::string> AttributeValue(std::span<const Attribute> attributes,
                                          std::string_view lower_case_name) {
  for (const Attribute& attribute : attributes) {
    if (NameIs(attribute.name, lower_case_name)) {
      return DecodeCharacterReferences(attribute.raw_value);
    }
  }
  return std::nullopt;
}

}  // namespace orlenta::html
