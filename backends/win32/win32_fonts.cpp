/*
 * Converts a font description to the system's LOGFONTA and back, field by field. The face name is
 * the one field measured on the way out, because LOGFONTA holds it in a fixed array.
 */
#include "backends/win32/win32_fonts.h"

#include <string_view>

#include "os/multibyte.h"

namespace platform::win32 {

LOGFONTA LogFontOf(const FontDescription& font) {
  LOGFONTA system{};
  system.lfHeight = font.lfHeight;
  system.lfWidth = font.lfWidth;
  system.lfEscapement = font.lfEscapement;
  system.lfOrientation = font.lfOrientation;
  system.lfWeight = font.lfWeight;
  system.lfItalic = font.lfItalic;
  system.lfUnderline = font.lfUnderline;
  system.lfStrikeOut = font.lfStrikeOut;
  system.lfCharSet = static_cast<BYTE>(font.lfCharSet);
  system.lfOutPrecision = static_cast<BYTE>(font.lfOutPrecision);
  system.lfClipPrecision = static_cast<BYTE>(font.lfClipPrecision);
  system.lfQuality = static_cast<BYTE>(font.lfQuality);
  system.lfPitchAndFamily = static_cast<BYTE>(font.lfPitchAndFamily);

  const std::string_view face = font.lfFaceName;
  const CodePage code_page = AnsiCodePage();
  // Counts the bytes of whole characters, stopping short of LF_FACESIZE, 32, to leave room for the
  // closing zero. Of a face in two-byte characters, 15 fit in 30 bytes; the sixteenth would reach
  // 32 and is left out.
  std::size_t fits = 0;
  while (fits < face.size()) {
    const std::size_t next = fits + CharacterLengthAt(face, fits, code_page);
    if (next >= LF_FACESIZE) break;
    fits = next;
  }
  // The copy adds no terminator; the zero-initialised structure already holds it.
  face.copy(system.lfFaceName, fits);
  return system;
}

void CopyChosenFont(const LOGFONTA& chosen, FontDescription& font) {
  font.lfHeight = chosen.lfHeight;
  font.lfWidth = chosen.lfWidth;
  font.lfEscapement = chosen.lfEscapement;
  font.lfOrientation = chosen.lfOrientation;
  font.lfWeight = chosen.lfWeight;
  // Any nonzero byte counts as set.
  font.lfItalic = chosen.lfItalic != 0;
  font.lfUnderline = chosen.lfUnderline != 0;
  font.lfStrikeOut = chosen.lfStrikeOut != 0;
  font.lfCharSet = chosen.lfCharSet;
  font.lfOutPrecision = chosen.lfOutPrecision;
  font.lfClipPrecision = chosen.lfClipPrecision;
  font.lfQuality = chosen.lfQuality;
  font.lfPitchAndFamily = chosen.lfPitchAndFamily;
  font.lfFaceName = chosen.lfFaceName;
}

}  // namespace platform::win32
