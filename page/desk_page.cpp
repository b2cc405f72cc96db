#include "page/desk_page.h"

#include <cstddef>
#include <initializer_list>

#include "page/link_icon_source.h"

namespace orlenta {
namespace {

// One piece of the page is its parts joined and written with one WriteString;
// a piece that ends a line carries CR LF, whatever the platform.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string piece;
  for (std::string_view part : parts) piece.append(part);
  return piece;
}

void Text(CStdioFile& page, std::initializer_list<std::string_view> parts) {
  page.WriteString(Join(parts));
}

void Line(CStdioFile& page, std::initializer_list<std::string_view> parts) {
  page.WriteString(Join(parts).append("\r\n"));
}

void LinkRule(CStdioFile& page, std::string_view state, std::string_view color_code) {
  Line(page, {"A:", state, " { text-decoration:none;color:#", color_code, "}"});
}

// The hover rule and the ends of the comment and the style element run on
// into the "</HEAD>" line that follows.
void WriteStyleSheet(CStdioFile& page, const SettingsRecord& record) {
  Line(page, {R"(<STYLE TYPE="text/css">)"});
  Line(page, {"<!--"});
  LinkRule(page, "link", record.link_color);
  LinkRule(page, "visited", record.visited_color);
  LinkRule(page, "active", record.active_color);
  Text(page, {"A:hover {text-decoration: none; font-weight: bold;"});
  Text(page, {"letter-spacing:0px;background-color: #", record.back_color, ";color:", "#",
              record.hover_color, "}"});
  Text(page, {"-->"});
  Text(page, {"</STYLE>"});
}

// A slot without a display name shows its URL as the link text.
void FillEmptyNames(SettingsRecord& record) {
  for (std::size_t slot = 0; slot < record.names.size(); ++slot) {
    if (record.names[slot].empty()) record.names[slot] = record.urls[slot];
  }
}

// Before the link's text, inside the link, so that it opens the link too;
// the link's text stays as it was.
std::string IconTag(std::string_view url, std::string_view own_icon) {
  const std::string source = LinkIconSource(url, own_icon);
  if (source.empty()) return source;
  return Join({R"(<IMG SRC=")", source, R"(" WIDTH="16" HEIGHT="16" ALT="" )",
               R"(STYLE="border:0;margin-right:4px;vertical-align:middle">)"});
}

// The table, its row and its cell stay open to the end of the page.
void WriteBody(CStdioFile& page, const SettingsRecord& record, const PageOptions& options,
               std::string_view font_face) {
  const std::string_view target = options.new_tab ? "_blank" : "_self";
  Line(page, {"</HEAD>"});
  Line(page, {"<BODY BGCOLOR=#", record.back_color, " LINK=#", record.link_color, " VLINK=#",
              record.visited_color, " ALINK=#", record.active_color, ">"});
  Line(page, {R"(<TABLE BORDER="0" CELLSPACING="0" CELLPADDING="0" WIDTH="100%" RULES="none">)"});
  Line(page, {R"(<TR><TD></TD><TD ALIGN="right"><FONT FACE=")", font_face, R"(" SIZE=)",
              FontSizeText(record.font_size), ">"});
  for (std::size_t slot = 0; slot < record.urls.size(); ++slot) {
    const std::string icon =
        options.favicons ? IconTag(record.urls[slot], options.icons[slot]) : std::string();
    Line(page, {R"(<A HREF=")", record.urls[slot], R"(" TARGET=")", target, R"(">)", icon,
                record.names[slot], "</A><BR><BR>"});
  }
  Line(page, {"</FONT></BODY></HTML>"});
}

}  // namespace

std::string DeskPagePath(std::string_view output_folder) {
  return std::string(output_folder).append("desk.htm");
}

std::string FontSizeText(std::int32_t font_size) {
  return font_size >= 1 && font_size <= 7 ? std::to_string(font_size) : std::string();
}

CStdioFile OpenDeskPage(std::string_view output_folder) {
  return CStdioFile(DeskPagePath(output_folder),
                    CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
}

void WriteDeskPage(CStdioFile& page, const PageInputs& inputs) {
  Line(page, {"<HTML><HEAD><TITLE>Orlenta V1.00</TITLE>"});
  if (inputs.options.style_sheet) WriteStyleSheet(page, inputs.record);
  FillEmptyNames(inputs.record);
  WriteBody(page, inputs.record, inputs.options, inputs.font_face);
}

}  // namespace orlenta
