#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::html {

struct Attribute {
  std::string_view name;
  // As written: quotes removed, character references not yet decoded.
  std::string_view raw_value;
};

struct Token {
  enum class Kind { kText, kStartTag, kEndTag, kComment, kDeclaration };
  Kind kind = Kind::kText;
  // Text: as written, references not decoded. Tags: the name as written.
  // Comments and declarations ("<!DOCTYPE ...>"): what stands between the
  // delimiters.
  std::string_view text;
  // Of a start tag; valid until the next token is read.
  std::span<const Attribute> attributes;
};

// Splits markup into text, tags, comments and declarations as HTML's
// tokenizer does outside script and style elements. A "<" that starts no
// tag is text. Markup that ends inside a tag, a quoted value, a comment or a
// declaration is malformed: scanning stops there and failed() says so.
class Scanner {
 public:
  explicit Scanner(std::string_view markup) : markup_(markup) {}

  // The next token; false at the end of the markup or when it is malformed.
  bool Next(Token& token);
  bool failed() const { return failed_; }

 private:
  bool ReadTag(Token& token, bool end_tag);
  bool ReadDelimited(Token& token, Token::Kind kind, std::string_view open, std::string_view close);
  bool Fail();

  std::string_view markup_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::vector<Attribute> attributes_;
};

// Whether the tag or attribute name is `lower_case`, ignoring ASCII case.
bool NameIs(std::string_view name, std::string_view lower_case);

// The value of the first attribute of that name, references decoded; an
// attribute written without a value has the empty value.
std::optional<std::string> AttributeValue(std::span<const Attribute> attributes,
                                          std::string_view lower_case_name);

}  // namespace orlenta::html
