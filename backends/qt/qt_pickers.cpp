// The colour and font pickers, the folder browser, the save dialog and the
// shell's "open".
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QUrl>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_dc.h"
#include "backends/qt/qt_text.h"
#include "os/ui_text.h"

namespace platform::qt {
namespace {

QRgb RgbOf(COLORREF color) { return QColorOf(color).rgb(); }

COLORREF ColorRefOf(const QColor& color) {
  return RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
             static_cast<std::uint8_t>(color.blue()));
}

// Strike-out and underline would be dropped with everything but the face; the
// system's picker offers no effects unless asked to. Their place stays, as in
// the system's: the sample beside them takes its height from their rows.
void HideEffects(QFontDialog& picker) {
  for (QGroupBox* group : picker.findChildren<QGroupBox*>()) {
    if (group->findChildren<QCheckBox*>().isEmpty()) continue;
    QSizePolicy keeps_its_place = group->sizePolicy();
    keeps_its_place.setRetainSizeWhenHidden(true);
    group->setSizePolicy(keeps_its_place);
    group->hide();
  }
}

// The toolkit's translations leave the type column's own names in English.
class TranslatedItemTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return ToQString(platform::UiText("ドライブ"));
    if (info.isDir()) return ToQString(platform::UiText("フォルダ"));
    return QFileIconProvider::type(info);
  }
};

// Where the browser opens: the top of the user's namespace, which on Linux is
// the desktop folder, or the home folder when there is none.
QString NamespaceTop(const QString& desktop, const QString& home) {
  return QFileInfo(desktop).isDir() ? desktop : home;
}

}  // namespace

std::optional<COLORREF> QtBackend::ChooseColor(DialogHost* owner, COLORREF initial,
                                               std::array<COLORREF, 16>& custom_colors) {
  // The toolkit's own custom colours stand in for ours during the pick only.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, RgbOf(custom_colors[i]));
  QColorDialog picker(QColorOf(initial), WindowOf(owner));
  picker.setOption(QColorDialog::DontUseNativeDialog);
  const bool picked = picker.exec() == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) custom_colors[i] = ColorRefOf(QColorDialog::customColor(i));
  if (!picked) return std::nullopt;
  return ColorRefOf(picker.selectedColor());
}

bool QtBackend::ChooseFont(DialogHost* owner, FontDescription& font, int /*size_min*/,
                           int /*size_max*/) {
  // The picker lists installed families only: it starts on the one that
  // stands in for the face, "IPAMincho" for "ＭＳ 明朝".
  const QFont stand_in = QFontOf(font);
  QFontDialog picker(stand_in, WindowOf(owner));
  picker.setOption(QFontDialog::DontUseNativeDialog);
  HideEffects(picker);
  if (picker.exec() != QDialog::Accepted) return false;
  const QFont chosen = picker.selectedFont();
  // Confirming the stand-in is no choice of another face: the stored name,
  // which the page hands to the browser, stays.
  if (chosen.family() != stand_in.family()) font.lfFaceName = ToBytes(chosen.family());
  font.lfHeight = chosen.pixelSize() > 0 ? chosen.pixelSize() : chosen.pointSize();
  font.lfWeight = chosen.weight();
  font.lfItalic = chosen.italic();
  return true;
}

std::string QtBackend::BrowseForFolder(DialogHost* owner, std::string_view title) {
  // Made first, so that the browser's file gatherer is done before it goes.
  TranslatedItemTypes item_types;
  QFileDialog browser(WindowOf(owner), ToQString(title),
                      NamespaceTop(ToQString(DesktopFolder()), ToQString(home_folder_)));
  browser.setFileMode(QFileDialog::Directory);
  browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  browser.setIconProvider(&item_types);
  // Modal, unlike the system's ownerless browser: with the main window live
  // under it, a second browser or a generation could start from there.
  if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty()) return {};
  return ToBytes(browser.selectedFiles().front());
}

std::string QtBackend::ChooseSaveFile(DialogHost* owner, const SaveFileRequest& request) {
  TranslatedItemTypes item_types;
  QFileDialog chooser(WindowOf(owner), ToQString(request.title),
                      NamespaceTop(ToQString(DesktopFolder()), ToQString(home_folder_)));
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setFileMode(QFileDialog::AnyFile);
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setIconProvider(&item_types);
  chooser.setNameFilter(ToQString(request.type_name) + " (" + ToQString(request.patterns) + ")");
  chooser.setDefaultSuffix(ToQString(request.extension));
  chooser.selectFile(ToQString(request.proposed_name));
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  return ToBytes(chooser.selectedFiles().front());
}

void QtBackend::ShellOpen(std::string_view target) {
  QDesktopServices::openUrl(QUrl(ToQString(target)));
}

}  // namespace platform::qt
