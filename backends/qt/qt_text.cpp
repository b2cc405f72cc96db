#include "backends/qt/qt_text.h"

#include <algorithm>

namespace platform::qt {
namespace {

constexpr char32_t kStandInBase = 0xEF00;

bool IsStandIn(char32_t c) { return c >= kStandInBase + 0x80 && c <= kStandInBase + 0xFF; }

QChar StandInFor(char byte) { return QChar(kStandInBase + static_cast<unsigned char>(byte)); }

struct Character {
  std::size_t length;  // 0: no well-formed character starts here
  char32_t code_point;
};

// The well-formed UTF-8 character at the start of `bytes`. The range of the
// second byte rules out overlong forms, surrogates and code points past
// U+10FFFF.
Character FirstCharacter(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t code_point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {length, code_point};
}

}  // namespace

QString ToQString(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t run = 0;  // start of the well-formed text not yet added
  std::size_t at = 0;
  const auto add_run = [&] {
    text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(at - run));
  };
  while (at < bytes.size()) {
    const Character character = FirstCharacter(bytes.substr(at));
    if (character.length != 0 && !IsStandIn(character.code_point)) {
      at += character.length;
      continue;
    }
    // A well-formed stand-in is shown byte by byte too, so that it comes
    // back as its own bytes and not as the byte it stands for.
    add_run();
    const std::size_t length = std::max<std::size_t>(character.length, 1);
    for (const char byte : bytes.substr(at, length)) text += StandInFor(byte);
    at += length;
    run = at;
  }
  add_run();
  return text;
}

std::string ToBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  qsizetype run = 0;
  const auto add_run = [&](qsizetype end) {
    bytes += QStringView(text).sliced(run, end - run).toUtf8().toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsStandIn(text[i].unicode())) continue;
    add_run(i);
    bytes += static_cast<char>(text[i].unicode() - kStandInBase);
    run = i + 1;
  }
  add_run(text.size());
  return bytes;
}

}  // namespace platform::qt
