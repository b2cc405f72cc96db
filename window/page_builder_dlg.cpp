/*
 * Runs the settings dialog: it loads the stored settings, holds them in m_record while the user
 * edits, and writes them back. OnCreate loads them before OnInitDialog has the base push the
 * record into the controls; after that, UpdateData(true) pulls the edits into the record ahead of
 * each save. A tab change saves the page just left, while a close or the session's end saves all
 * groups. The check boxes are set once from m_storedState and read directly from the controls when
 * needed.
 */
#include "window/page_builder_dlg.h"

#include <utility>

#include "framework/message_box.h"
#include "framework/win_app.h"
#include "links/dropped_data.h"
#include "res/dialog_102.h"
#include "res/pictures.h"
#include "res/resource_ids.h"
#include "settings/settings_store.h"
#include "window/page_layout.h"

namespace ids = orlenta::res;

namespace {

constexpr char kLinkTabText[] = "        リンク先設定画面        ";
constexpr char kDetailTabText[] = "          詳細設定画面          ";
// Follows the reason in the box of a close that could not save.
constexpr char kCloseWithoutSaving[] = "設定を保存できませんでした。\nこのまま終了しますか？";

constexpr int kWindowWidth = 350;
constexpr int kWindowHeight = 400;
constexpr int kSizeMin = 1;
constexpr int kSizeMax = 7;

static_assert(ids::kLinkRowCount == orlenta::kLinkSlotCount, "one row of edits per link slot");

}  // namespace

CPageBuilderDlg::CPageBuilderDlg(orlenta::OutputFolderRules output_folder, CDialog* parent)
    : CDialog(orlenta::res::Dialog102(), parent), m_outputFolder(std::move(output_folder)) {}

CPageBuilderDlg::~CPageBuilderDlg() = default;

const platform::MessageMap& CPageBuilderDlg::GetMessageMap() const {
  using Self = CPageBuilderDlg;
  // Built on the first call and shared by later ones; the entries name member functions, not an
  // instance, so sharing works.
  static const platform::MessageMap map = {
      platform::OnMessage(WM_PAINT, &Self::OnPaint),
      platform::OnNotify(TCN_SELCHANGE, ids::IDC_TAB, &Self::OnSelchangeTab),
      platform::OnMessage(WM_CREATE, &Self::OnCreate),
      platform::OnCommand(ids::IDC_HOVER_BUTTON, BN_CLICKED, &Self::OnHoverColor),
      platform::OnCommand(ids::IDC_BACKCOLOR_BUTTON, BN_CLICKED, &Self::OnBackColor),
      platform::OnCommand(ids::IDC_LINK_BUTTON, BN_CLICKED, &Self::OnLinkColor),
      platform::OnCommand(ids::IDC_VISITED_BUTTON, BN_CLICKED, &Self::OnVisitedColor),
      platform::OnCommand(ids::IDC_ACTIVE_BUTTON, BN_CLICKED, &Self::OnActiveColor),
      platform::OnMessage(WM_CLOSE, &Self::OnClose),
      platform::OnMessage(WM_ENDSESSION, &Self::OnEndSession),
      platform::OnCommand(ids::IDC_GENERATE, BN_CLICKED, &Self::OnGenerate),
      platform::OnCommand(ids::IDC_EXPORT_BUTTON, BN_CLICKED, &Self::OnExportBookmarks),
      platform::OnCommand(ids::IDC_FOLDER_BUTTON, BN_CLICKED, &Self::OnChooseFolder),
      platform::OnMessage(WM_DRAWITEM, &Self::OnDrawItem),
      platform::OnMessage(WM_MOUSEMOVE, &Self::OnMouseMove),
      platform::OnMessage(WM_LBUTTONDOWN, &Self::OnLButtonDown),
      platform::OnMessage(WM_SETCURSOR, &Self::OnSetCursor),
      platform::OnCommand(ids::IDC_FONT_BUTTON, BN_CLICKED, &Self::OnFontButton),
      platform::OnCommand(ids::IDC_HOME_PAGE_LABEL, BN_CLICKED, &Self::OnHomePageLabel),
      platform::OnCommand(ids::IDC_MAIL_LABEL, BN_CLICKED, &Self::OnMailLabel),
      platform::OnMessage(WM_VSCROLL, &Self::OnVScroll),
  };
  return map;
}

platform::ProfileFile CPageBuilderDlg::Profile() const { return AfxGetApp()->Profile(); }

// Runs in both directions: UpdateData(true) fills the record from the edits, UpdateData(false) the
// edits from the record. A field added here takes part in both.
void CPageBuilderDlg::DoDataExchange(CDataExchange* exchange) {
  DDX_Text(exchange, ids::IDC_SIZE_EDIT, m_record.font_size);
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    DDX_Text(exchange, ids::UrlEditId(slot), m_record.urls[slot - 1]);
  }
  // Only when reading the edits, and only after the loop above, so that the icons are matched
  // against the complete set of new URLs.
  if (exchange->m_bSaveAndValidate) m_slotIcons.Follow(m_record.urls);
  for (int slot = 1; slot <= orlenta::kLinkSlotCount; ++slot) {
    DDX_Text(exchange, ids::NameEditId(slot), m_record.names[slot - 1]);
  }
  DDX_Text(exchange, ids::IDC_HOVER_CODE, m_record.hover_color);
  DDX_Text(exchange, ids::IDC_BACKCOLOR_CODE, m_record.back_color);
  DDX_Text(exchange, ids::IDC_LINK_CODE, m_record.link_color);
  DDX_Text(exchange, ids::IDC_VISITED_CODE, m_record.visited_color);
  DDX_Text(exchange, ids::IDC_ACTIVE_CODE, m_record.active_color);
  DDX_Text(exchange, ids::IDC_FOLDER_EDIT, m_record.save_folder);
}

int CPageBuilderDlg::OnCreate(LPCREATESTRUCT /*create*/) {
  // Default handling comes first: -1 from it means the window could not be created, and passing
  // that on skips the load.
  if (Default() == -1) return -1;
  LoadSettings();
  return 0;
}

bool CPageBuilderDlg::OnInitDialog() {
  // The base pushes the record into the controls, once: nothing below
  // changes it, and the check boxes are no part of the exchange.
  CDialog::OnInitDialog();
  SetIcon(orlenta::res::kIcon128);
  SetOuterSize(kWindowWidth, kWindowHeight);

  CTabCtrl tab(GetDlgItem(ids::IDC_TAB));
  tab.InsertItem(0, kLinkTabText);
  tab.InsertItem(1, kDetailTabText);

  CreateLinkLabelFonts();

  LayOutControls();
  // SetChecked never clears a box, so a stored false leaves it as the dialog created it.
  SetChecked(ids::IDC_STYLE_CHECK, m_storedState.style_sheet);
  SetChecked(ids::IDC_NEWTAB_CHECK, m_storedState.new_tab);
  SetChecked(ids::IDC_FAVICON_CHECK, m_storedState.favicons);
  AcceptDrops({std::string(orlenta::kUriListFormat), std::string(orlenta::kMozUrlFormat),
               std::string(orlenta::kHtmlFormat)});
  return true;
}

// The hover look underlines the normal one.
void CPageBuilderDlg::CreateLinkLabelFonts() {
  LOGFONT font;
  font.lfHeight = 14;
  font.lfWeight = FW_BOLD;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfPitchAndFamily = FF_MODERN;
  font.lfFaceName = "Impact";
  m_normalFont.CreateFontIndirect(font);
  // The same description is reused, so the normal font has to be created before the underline is
  // set.
  font.lfUnderline = true;
  m_hoverFont.CreateFontIndirect(font);
}

// The detail page is hidden first: a hidden control's place is needed only
// once it shows, so the window system may leave the move until then.
void CPageBuilderDlg::LayOutControls() {
  ShowControls(orlenta::kDetailPage, SW_HIDE);
  for (const orlenta::ControlPlacement& place : orlenta::kInitialLayout) {
    GetDlgItem(place.id).MoveWindow(place.x, place.y, place.width, place.height, true);
  }
}

void CPageBuilderDlg::ShowControls(std::span<const int> controls, int show_command) {
  for (const int id : controls) GetDlgItem(id).ShowWindow(show_command);
}

void CPageBuilderDlg::OnPaint() {
  // The mask keeps the low 16 bits: a font size of 3 stays 3, while 65539 becomes 3 as well.
  CSpinButtonCtrl spin(GetDlgItem(ids::IDC_SIZE_SPIN));
  // The up-down control takes a 16-bit position.
  spin.SetPos(static_cast<std::int16_t>(m_record.font_size & 0xFFFF));
  spin.SetRange(kSizeMin, kSizeMax);
  Default();
}

bool CPageBuilderDlg::PreTranslateMessage(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.key == VK_RETURN) {
    // Enter opens a focused link, as it does in a browser; anywhere else it
    // generates.
    if (LinkLabelFor(message.control_id) != nullptr) {
      OpenLinkLabel(message.control_id);
    } else {
      OnGenerate();
    }
    // True marks the key as handled; passed on, Enter could also press the dialog's default
    // button.
    return true;
  }
  // Swallowed, because a dialog takes Escape as Cancel and would close.
  if (message.message == WM_KEYDOWN && message.key == VK_ESCAPE) return true;
  return CDialog::PreTranslateMessage(message);
}

void CPageBuilderDlg::OnClose() {
  // The settings of this run would be gone without a word. The user asked for
  // the close and may fix the cause and close again, so the window stays
  // unless they choose to go.
  if (const std::error_code error = SaveSettings()) {
    const CFileException failure = CFileException::OfSettingsSave(error, Profile().path());
    // "No" is the default button, so pressing Enter without reading keeps the window and its
    // settings.
    if (AfxMessageBox(failure.GetErrorMessage() + "\n\n" + kCloseWithoutSaving,
                      MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES) {
      return;
    }
  }
  Default();
}

void CPageBuilderDlg::OnEndSession() {
  // Nobody is left to answer a box: what cannot be saved is lost either way.
  SaveSettings();
  // Comes after the save, which still has to read the controls.
  EndDialog(IDCANCEL);
}

// The edits reach the record through the exchange, but the check boxes and icons do not belong to
// it and are gathered separately. m_addedKeys is handed back as LoadSettings received it.
std::error_code CPageBuilderDlg::SaveSettings() {
  UpdateData(true);
  return orlenta::WriteAllGroups(Profile(), m_record, CheckedPageOptions(), m_addedKeys);
}

bool CPageBuilderDlg::IsChecked(int id) {
  // Anything but unchecked counts, so a box in the indeterminate state reads as checked.
  return CButton(GetDlgItem(id)).GetCheck() != BST_UNCHECKED;
}

void CPageBuilderDlg::SetChecked(int id, bool checked) {
  if (checked) CButton(GetDlgItem(id)).SetCheck(BST_CHECKED);
}

// Used by both the save and the generate command, so each sees the boxes as they are at that
// moment, not as loaded.
orlenta::PageOptions CPageBuilderDlg::CheckedPageOptions() {
  return {.style_sheet = IsChecked(ids::IDC_STYLE_CHECK),
          .new_tab = IsChecked(ids::IDC_NEWTAB_CHECK),
          .favicons = IsChecked(ids::IDC_FAVICON_CHECK),
          .icons = m_slotIcons.icons()};
}

void CPageBuilderDlg::OnSelchangeTab(NMHDR* /*header*/, LRESULT* result) {
  // The notification arrives after the selection has changed, so index 0 means the detail page was
  // just left and its style group is the one to save. The error codes of these saves are not used;
  // the close writes all groups again and asks the user if that fails.
  if (CTabCtrl(GetDlgItem(ids::IDC_TAB)).GetCurSel() == 0) {
    SaveStyleGroup();
    ShowControls(orlenta::kDetailPage, SW_HIDE);
    ShowControls(orlenta::kLinkPage, SW_SHOW);
  } else {
    SaveLinkGroup();
    ShowControls(orlenta::kLinkPage, SW_HIDE);
    ShowControls(orlenta::kDetailPage, SW_SHOW);
    // The font face is not among the exchanged fields, so it is read from the profile each time
    // the detail page appears.
    ShowFontFace(orlenta::ReadFontFace(Profile()));
  }
  *result = 0;
}

void CPageBuilderDlg::LoadSettings() {
  orlenta::StoredSettings stored =
      orlenta::ReadStoredSettings(Profile(), m_outputFolder.default_folder);
  m_record = std::move(stored.record);
  // Has to stand between the two moves: it needs the URLs already in m_record and the icons still
  // in stored.state.
  m_slotIcons.Load(stored.state.icons, m_record.urls);
  m_storedState = std::move(stored.state);
  m_addedKeys = stored.added_keys;
}

// Pulls in the edits of both pages but writes only the link group. The icons are not passed along;
// they are written by SaveSettings.
std::error_code CPageBuilderDlg::SaveLinkGroup() {
  UpdateData(true);
  return orlenta::WriteLinkGroup(Profile(), m_record);
}

std::error_code CPageBuilderDlg::SaveStyleGroup() {
  UpdateData(true);
  return orlenta::WriteStyleGroup(Profile(), m_record);
}
