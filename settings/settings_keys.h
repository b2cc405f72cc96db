/*
 * Spells the sections, keys and default values of the settings file, for reading and writing
 * alike. Keys that exist once per slot are built from the slot number, the others are fixed
 * strings. A changed spelling would make the store miss values already saved under the old one and
 * fall back to the defaults.
 */
#pragma once

#include <string>

namespace orlenta::keys {

inline constexpr char kAddressSection[] = "KOBARRA ORLENTA-ADDRESS";
inline constexpr char kNicknameSection[] = "KOBARRA ORLENTA-NICKNAME";
inline constexpr char kColorSection[] = "KOBARRA ORLENTA-COLOR";
inline constexpr char kStateSection[] = "KOBARRA ORLENTA-STATE";
inline constexpr char kFontSection[] = "KOBARRA ORLENTA-FONT";
// The slots' icons, beside the design's five sections.
inline constexpr char kIconSection[] = "KOBARRA ORLENTA-ICONS";

inline constexpr char kHover[] = "HOVER";
inline constexpr char kBackColor[] = "BACKCOLOR";
inline constexpr char kLink[] = "LINK";
inline constexpr char kVisited[] = "VISITED";
inline constexpr char kActive[] = "ACTIVE";
inline constexpr char kSaveFolder[] = "SAVE_FOLDER";
inline constexpr char kStyleCheck[] = "STYLE_CHECK";
inline constexpr char kNewTabCheck[] = "NEWTAB_CHECK";
inline constexpr char kFaviconCheck[] = "FAVICON_CHECK";
inline constexpr char kFontType[] = "FONT-TYPE";
inline constexpr char kFontSize[] = "FONT-SIZE";

// Slot n (1 to 13): "URL-n" and "NAME-n".
inline std::string UrlKey(int slot) { return "URL-" + std::to_string(slot); }
// Slots count from 1 here and from 0 in the record's arrays, so NAME-1 belongs to index 0.
inline std::string NameKey(int slot) { return "NAME-" + std::to_string(slot); }
// Slot n's icon: "ICON-n".
inline std::string IconKey(int slot) { return "ICON-" + std::to_string(slot); }

// Only slot 1 has a default name; the store gives the other slots an empty one.
inline constexpr char kDefaultName1[] = "製作者サイト";
// The colours are six hexadecimal digits with no leading "#".
inline constexpr char kDefaultHover[] = "FF0000";
inline constexpr char kDefaultBackColor[] = "FFFFFF";
inline constexpr char kDefaultLink[] = "0000FF";
inline constexpr char kDefaultVisited[] = "00FFFF";
inline constexpr char kDefaultActive[] = "000000";
inline constexpr char kDefaultFontType[] = "ＭＳ 明朝";
inline constexpr char kDefaultFontTypeLatin[] = "MS Mincho";
inline constexpr int kDefaultFontSize = 5;
inline constexpr int kDefaultStyleCheck = 0;

}  // namespace orlenta::keys
