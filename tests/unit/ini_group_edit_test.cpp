// A group of assignments and a batch of reads are each one pass over the
// file; they must give exactly what one assignment or one read at a time
// gives. The one-at-a-time editor here is the definition: it rescans the text
// from the top for every key, as the simplest reading of the rules does.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "os/ini_text.h"

namespace {

using platform::ini::Assignment;
using platform::ini::KeyName;

namespace reference {

// Skipped at the start of a text, or a header on the first line would not begin with its bracket.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// CR and LF are not blanks here, since they end a line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool Same(std::string_view a, std::string_view b) {
  // Letters compare without regard to case. The cast matters for Shift-JIS bytes: std::tolower is
  // undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Where a key stands in the text, as byte offsets. The value's offsets count only with key_found,
// and append_at only with section_found.
struct Place {
  bool section_found = false;
  bool key_found = false;
  std::size_t value_begin = 0;  // after "="
  std::size_t value_end = 0;
  // The start of the line after the header or after the section's last assignment, where a new key
  // goes.
  std::size_t append_at = 0;
};

// Each line from its start: content end and next line's start.
Place Locate(const std::string& text, std::string_view section, std::string_view key) {
  Place place;
  std::size_t pos = text.starts_with(kBom) ? kBom.size() : 0;
  while (pos < text.size()) {
    std::size_t content_end = text.find_first_of("\r\n", pos);
    if (content_end == std::string::npos) content_end = text.size();
    std::size_t next = content_end;
    // CR LF counts as one line end, a lone CR or LF as one too.
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    std::string_view content(text.data() + pos, content_end - pos);
    const std::size_t lead = content.find_first_not_of(" \t");
    content = lead == std::string_view::npos ? std::string_view() : content.substr(lead);
    // Offset in the whole text of the first character that is no blank, needed because content
    // loses its indent above.
    const std::size_t content_begin = pos + (lead == std::string_view::npos ? 0 : lead);
    // A header needs a [ in front and a ] somewhere after it. The name runs to the last ], so
    // [a]b] is the section a]b, and a ] that is the second byte of a Shift-JIS character does not
    // cut the name short. [A]x=3 is thus a header of A and no assignment.
    if (!content.empty() && content.front() == '[' &&
        content.rfind(']') != std::string_view::npos) {
      // The next header ends the search, so a second section of the same name is not looked at.
      if (place.section_found) break;
      place.section_found = Same(Trim(content.substr(1, content.rfind(']') - 1)), section);
      place.append_at = next;
    } else if (place.section_found && !content.empty() && content.front() != ';' &&
               content.front() != '[' && content.find('=') != std::string_view::npos) {
      // The first = splits the line; further ones belong to the value.
      const std::size_t equals = content.find('=');
      if (Same(Trim(content.substr(0, equals)), key)) {
        place.key_found = true;
        place.value_begin = content_begin + equals + 1;
        place.value_end = content_end;
        // The first of two equal keys wins.
        return place;
      }
      // Comments, blank lines and lines without = do not move this, so a new key lands above those
      // that close the section.
      place.append_at = next;
    }
    pos = next;
  }
  return place;
}

std::optional<std::string> Find(const std::string& text, std::string_view section,
                                std::string_view key) {
  const Place place = Locate(text, section, key);
  if (!place.key_found) return std::nullopt;
  std::string_view value =
      Trim(std::string_view(text).substr(place.value_begin, place.value_end - place.value_begin));
  // Takes off one pair of equal quotes. The size check keeps a value that is a single quote
  // character as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.front() == value.back()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::string Encode(std::string_view value) {
  std::string encoded(value);
  // A line end inside the value would start a new line of the file, so a LF b is written as a, a
  // space and b.
  std::replace_if(
      encoded.begin(), encoded.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  const bool quoted = encoded.size() >= 2 && (encoded.front() == '"' || encoded.front() == '\'') &&
                      encoded.front() == encoded.back();
  // Quotes are added where Find would otherwise change the value: it trims outer blanks and strips
  // one pair of quotes. So "q" is stored as ""q"" and reads back as "q".
  if (Trim(encoded).size() != encoded.size() || quoted) encoded = '"' + encoded + '"';
  return encoded;
}

// The first line end in the text decides for the whole file; a text without one gets the library's
// line end for new files.
std::string Eol(const std::string& text) {
  const std::size_t first = text.find_first_of("\r\n");
  if (first == std::string::npos) return std::string(platform::ini::kNewFileLineEnd);
  if (text[first] == '\n') return "\n";
  return text.compare(first, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

// A line ended by a lone CR and put before an LF ends with CR LF.
void Insert(std::string& text, std::size_t at, std::string lines, const std::string& eol) {
  const std::string_view body =
      std::string_view(text).substr(text.starts_with(kBom) ? kBom.size() : 0);
  // A last line without a line end is closed first, or the new line would run on from it. body
  // leaves out the byte-order mark, so a file holding just that mark gets no empty first line.
  if (at == text.size() && !body.empty() && body.back() != '\n' && body.back() != '\r') {
    lines.insert(0, eol);
  }
  // Here an empty line ended by LF follows. Without the extra LF, the new CR and that LF would
  // read as one CR LF and the empty line would be gone.
  if (at < text.size() && text[at] == '\n' && lines.ends_with('\r')) lines += '\n';
  text.insert(at, lines);
}

std::string Apply(std::string text, const std::vector<Assignment>& assignments) {
  for (const Assignment& assignment : assignments) {
    // Searched afresh in the text as edited so far, so a later assignment finds a section or key
    // that an earlier one added, and the last value for a key stays.
    const Place place = Locate(text, assignment.section, assignment.key);
    const std::string value = Encode(assignment.value);
    if (place.key_found) {
      // Blanks after the = are kept and those after the old value go with it: "X = 2 " set to v
      // becomes "X = v".
      std::size_t begin = place.value_begin;
      while (begin < place.value_end && IsBlank(text[begin])) ++begin;
      text.replace(begin, place.value_end - begin, value);
      continue;
    }
    // Taken anew each time, because an earlier insertion may have given the text its first line
    // end.
    const std::string eol = Eol(text);
    std::string line = std::string(assignment.key) + "=" + value + eol;
    if (place.section_found) {
      Insert(text, place.append_at, line, eol);
    } else {
      // A missing section is added at the very end, header and key together.
      std::string header = "[";
      header.append(assignment.section).append("]").append(eol).append(line);
      Insert(text, text.size(), header, eol);
    }
  }
  return text;
}

}  // namespace reference

// Hand-edited files built from the pieces that make reading and editing
// hard: duplicate and differently cased names, comments, blank and odd lines,
// a missing last line end, a byte-order mark, each file's own line end and
// now and then another, and section names holding "]" (ゾ in Shift-JIS is
// 83 5D).
class RandomIni {
 public:
  explicit RandomIni(unsigned seed) : random_(seed) {}

  std::string Text() {
    static const char* const kLines[] = {
        "[A]",       "[a]",     " [ B ] ", "[C]",         "[other]",    "[bad",  "x=1",
        "X = 2 ",    "y=\"q\"", "z=",      "; x=comment", "",           "   ",   "noequals",
        " y = 'w' ", "x=dup",   "=empty",  "[A]x=3",      "[\x83\x5D]", "[a]b]", "[\x83\x5D] ;c"};
    static const char* const kEols[] = {"\n", "\r\n", "\r"};
    // About one text in four starts with a byte-order mark.
    std::string text = Pick(4) == 0 ? "\xEF\xBB\xBF" : "";
    const char* const file_eol = kEols[Pick(std::size(kEols))];
    // From 0 to 8 lines, so empty texts occur too.
    const int lines = Pick(9);
    for (int i = 0; i < lines; ++i) {
      text += kLines[Pick(std::size(kLines))];
      const char* const eol = Pick(4) == 0 ? kEols[Pick(std::size(kEols))] : file_eol;
      // The last line goes without its line end one time in three.
      if (i + 1 < lines || Pick(3) != 0) text += eol;
    }
    return text;
  }

  std::vector<Assignment> Assignments() {
    // D and e head no section in kLines, and w is no key there, so sections and keys have to be
    // added as well as changed.
    static const char* const kSections[] = {"A", "a", "B", "C", "D", "e", "\x83\x5D", "a]b"};
    static const char* const kKeys[] = {"x", "X", "y", "z", "w"};
    static const char* const kValues[] = {"v", " sp", "", "\"q\"", "a\nb", "long value"};
    std::vector<Assignment> assignments(Pick(6));
    for (Assignment& assignment : assignments) {
      assignment = {kSections[Pick(std::size(kSections))], kKeys[Pick(std::size(kKeys))],
                    kValues[Pick(std::size(kValues))]};
    }
    return assignments;
  }

 private:
  int Pick(std::size_t n) {
    // The distribution includes both bounds, hence n - 1; n must not be 0.
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_));
  }

  std::mt19937 random_;
};

// PrintToString escapes CR, LF and other control bytes, which would be lost in a plain failure
// message.
std::string Shown(const std::string& text) { return testing::PrintToString(text); }

std::string Shown(const std::vector<Assignment>& assignments) {
  std::string shown;
  for (const Assignment& a : assignments) {
    shown.append("[").append(a.section).append("] ").append(a.key).append("=");
    shown.append(testing::PrintToString(std::string(a.value))).append("; ");
  }
  return shown;
}

TEST(IniGroupEdit, AGroupGivesWhatItsAssignmentsOneAtATimeGive) {
  // A fixed seed makes a failing round come back on the next run.
  RandomIni random(20261219);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = random.Text();
    const std::vector<Assignment> assignments = random.Assignments();

    const std::string grouped = platform::ini::ApplyAssignments(text, assignments);

    // ASSERT stops at the first difference and shows the text and assignments that led to it.
    ASSERT_EQ(grouped, reference::Apply(text, assignments))
        << "text " << Shown(text) << "\nassignments " << Shown(assignments);
  }
}

TEST(IniGroupEdit, ABatchOfReadsGivesWhatOneReadAtATimeGives) {
  RandomIni random(19122026);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = random.Text();
    std::vector<KeyName> keys;
    for (const Assignment& assignment : random.Assignments()) {
      // Only the names are used, the values being of no use for a read. A batch can ask for the
      // same key twice, or be empty.
      keys.push_back({assignment.section, assignment.key});
    }

    const std::vector<std::optional<std::string_view>> values =
        platform::ini::FindValues(text, keys);

    // Checked first because the loop below indexes values by the positions in keys.
    ASSERT_EQ(values.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::optional<std::string> expected =
          reference::Find(text, keys[i].section, keys[i].key);
      // Compared as optionals, so a missing key, nullopt, differs from a line such as z=, which
      // gives an empty string.
      ASSERT_EQ(values[i] ? std::optional<std::string>(*values[i]) : std::nullopt, expected)
          << "text " << Shown(text) << "\nkey [" << keys[i].section << "] " << keys[i].key;
    }
  }
}

}  // namespace
