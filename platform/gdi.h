#pragma once

#include <string>

// A font description, as the program asks for one.
struct LOGFONT {
  int lfHeight = 0;
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = 0;
  int lfOutPrecision = 0;
  int lfClipPrecision = 0;
  int lfQuality = 0;
  int lfPitchAndFamily = 0;
  std::string lfFaceName;
};

inline constexpr int FW_BOLD = 700;
inline constexpr int SHIFTJIS_CHARSET = 128;
inline constexpr int FF_MODERN = 0x30;

// A font object: empty until created. The toolkit realises the description
// when the font is drawn with, substituting a face that is missing.
class CFont {
 public:
  bool CreateFontIndirect(const LOGFONT& description) {
    description_ = description;
    created_ = true;
    return true;
  }
  bool IsCreated() const { return created_; }
  const LOGFONT& Description() const { return description_; }

 private:
  LOGFONT description_;
  bool created_ = false;
};
