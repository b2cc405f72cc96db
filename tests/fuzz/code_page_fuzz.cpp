// Any bytes, in each code page: walks by characters end at the text's end,
// a character is never split or taken for a separator inside another, and
// the conversions of UTF-8 text give UTF-8 that comes back as it went in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "os/multibyte.h"
#include "os/program_text.h"
#include "utf8_code_points.h"

namespace {

using fuzz_support::Require;
using platform::CodePage;

bool IsUtf8(std::string_view text) { return fuzz_support::CodePointsOf(text).has_value(); }

std::vector<std::size_t> CharacterLengths(std::string_view text, CodePage code_page) {
  std::vector<std::size_t> lengths;
  for (std::size_t at = 0; at < text.size(); at += lengths.back()) {
    lengths.push_back(platform::CharacterLengthAt(text, at, code_page));
    Require(lengths.back() >= 1 && lengths.back() <= (code_page == CodePage::kUtf8 ? 4 : 2) &&
            at + lengths.back() <= text.size());
  }
  return lengths;
}

void RequireCharacterRules(std::string_view text, CodePage code_page) {
  const std::vector<std::size_t> lengths = CharacterLengths(text, code_page);

  // Each character lands whole at the mirrored place; well-formed text
  // comes back from a second reversal.
  const std::string reversed = platform::ReverseCharacters(text, code_page);
  Require(reversed.size() == text.size());
  for (std::size_t at = 0; const std::size_t length : lengths) {
    Require(reversed.compare(text.size() - at - length, length, text, at, length) == 0);
    at += length;
  }
  if (code_page == CodePage::kUtf8 && IsUtf8(text)) {
    Require(platform::ReverseCharacters(reversed, code_page) == text);
  }

  // Lowering keeps each character's place and length, and lowers once.
  const std::string lowered = platform::LowerCharacters(text, code_page);
  Require(lowered.size() == text.size() && CharacterLengths(lowered, code_page) == lengths);
  Require(platform::LowerCharacters(lowered, code_page) == lowered);
  std::size_t at = 0;
  for (const std::size_t length : lengths) {
    if (length == 1) {
      const char c = text[at];
      Require(lowered[at] == (c >= 'A' && c <= 'Z' ? c + 32 : c));
    }
    at += length;
  }
  if (code_page == CodePage::kUtf8) Require(IsUtf8(lowered) == IsUtf8(text));

  // The file name starts after a separator standing alone, and holds none.
  const std::size_t start = platform::FileNameStart(text, code_page);
  Require(start <= text.size());
  if (start > 0) {
    const char separator = text[start - 1];
    Require(separator == '/' || separator == '\\');
    Require(platform::EndsWithSingleByte(text.substr(0, start), separator, code_page));
  }
  Require(platform::FileNameStart(text.substr(start), code_page) == 0);
}

// On this system the code page is UTF-8: text from outside enters unchanged.
void RequireProgramTextRoundTrips(std::string_view utf8) {
  if (platform::AnsiCodePage() != CodePage::kUtf8 || !IsUtf8(utf8)) return;
  const std::string text = platform::ProgramTextOf(utf8);
  Require(IsUtf8(text) && platform::Utf8OfProgramText(text) == utf8);
  Require(IsUtf8(platform::ProgramHtmlOf(utf8)) && IsUtf8(platform::ProgramUrlOf(utf8)));
  Require(platform::ExactProgramTextOf(utf8) == std::string(utf8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RequireCharacterRules(text, CodePage::kUtf8);
  RequireCharacterRules(text, CodePage::kShiftJis);
  RequireProgramTextRoundTrips(text);
  return 0;
}
