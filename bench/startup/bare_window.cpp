// The yardstick for orlenta's start-up: the same 61 controls of dialog 102 as
// stock Qt widgets in a stock dialog, with no framework layer, settings file
// or translations. Its own application name gives it its own WM_CLASS. Like
// orlenta it opens on the link page, so that both draw the same controls.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <algorithm>
#include <string_view>

#include "res/dialog_102.h"
#include "res/pictures.h"
#include "window/page_layout.h"

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap IconPixmap() {
  const platform::Picture& picture = orlenta::res::kIcon128.size32;
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.PixelAt(x, y));
  }
  return QPixmap::fromImage(image);
}

QWidget* CreateWidget(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::kTab: {
      auto* tabs = new QTabBar(parent);
      tabs->addTab(QStringLiteral("Links"));
      tabs->addTab(QStringLiteral("Details"));
      return tabs;
    }
    case ControlKind::kGroupBox:
      return new QGroupBox(Utf8(control.text), parent);
    case ControlKind::kEdit:
      return new QLineEdit(parent);
    case ControlKind::kLabel:
      return new QLabel(Utf8(control.text), parent);
    case ControlKind::kIcon: {
      auto* label = new QLabel(parent);
      label->setPixmap(IconPixmap());
      return label;
    }
    case ControlKind::kUpDown:
      return new QSpinBox(parent);
    case ControlKind::kCheckBox:
      return new QCheckBox(Utf8(control.text), parent);
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton: {
      auto* button = new QPushButton(Utf8(control.text), parent);
      button->setDefault(control.kind == ControlKind::kDefaultPushButton);
      return button;
    }
    case ControlKind::kOwnerDrawButton:
      break;
  }
  return new QWidget(parent);
}

// Dialog units to pixels at a fixed scale: the layout does not matter here.
QRect PixelsOf(const platform::DialogUnitRect& rect) {
  return QRect(rect.x * 3 / 2, rect.y * 3 / 2, rect.width * 3 / 2, rect.height * 3 / 2);
}

bool OnDetailPage(const ControlTemplate& control) {
  return std::ranges::find(orlenta::kDetailPage, control.id) != orlenta::kDetailPage.end();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orlenta-bare"));
  const platform::DialogTemplate& dialog_template = orlenta::res::Dialog102();
  QDialog window;
  window.setWindowTitle(Utf8(dialog_template.caption));
  window.setFixedSize(PixelsOf(dialog_template.rect).size());
  for (const ControlTemplate& control : dialog_template.controls) {
    QWidget* widget = CreateWidget(control, &window);
    widget->setGeometry(PixelsOf(control.rect));
    widget->setHidden(OnDetailPage(control));
  }
  window.show();
  return application.exec();
}
