#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include "gui/main_window_fixture.h"
#include "os/ui_text.h"
#include "res/dialog_102.h"
#include "res/resource_ids.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using platform::ControlKind;

// Set before the window's fixture is made, which takes the template then.
struct EnglishLanguage {
  EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kEnglish); }
  ~EnglishLanguage() { platform::SetUiLanguage(platform::UiLanguage::kJapanese); }
};

class EnglishWindowTest : private EnglishLanguage, public MainWindowTest {};

bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}

// The width a control's text needs, with the font the window gives it, and
// the width it has for its text.
struct TextFit {
  int needed = 0;
  int room = 0;
};

TextFit FitOf(QWidget* widget, const QString& text) {
  const QFontMetrics metrics = widget->fontMetrics();
  const int advance = metrics.horizontalAdvance(text);
  const QStyle* style = widget->style();
  if (qobject_cast<QCheckBox*>(widget) != nullptr) {
    return {advance + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget),
            widget->width()};
  }
  if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    return {advance + 2 * margin, widget->width()};
  }
  if (qobject_cast<QGroupBox*>(widget) != nullptr) {
    // The title sits indented by a character's width on the frame.
    return {advance + 2 * metrics.averageCharWidth(), widget->width()};
  }
  return {advance, widget->contentsRect().width()};
}

// The design sized each control for its Japanese text; the English one must
// show whole in the same rectangle.
TEST_F(EnglishWindowTest, EveryTextFitsItsControlInTheWindowsFont) {
  ASSERT_TRUE(Open());
  int measured = 0;
  for (const auto& control : ids::Dialog102().controls) {
    if (control.text.empty() || control.kind == ControlKind::kOwnerDrawButton ||
        control.kind == ControlKind::kTab || control.id == ids::IDC_SEPARATOR) {
      continue;
    }
    const QString text = QString::fromUtf8(control.text.data(), qsizetype(control.text.size()));
    const TextFit fit = FitOf(Control(control.id), text);
    EXPECT_LE(fit.needed, fit.room) << "control " << control.id << ": " << text.toStdString();
    ++measured;
  }
  EXPECT_GE(measured, 15);
}

// The Japanese tabs' blanks widen them to fill the row, and the tests click
// the detail tab where it lies.
TEST_F(EnglishWindowTest, BothTabsShowWithinTheTabRowAsWideAsTheJapaneseOnes) {
  ASSERT_TRUE(Open());
  ASSERT_EQ(TabBar()->count(), 2);
  EXPECT_LE(TabBar()->tabRect(1).right(), TabBar()->width());
  const QFontMetrics metrics = TabBar()->fontMetrics();
  const char* japanese[] = {"        リンク先設定画面        ", "          詳細設定画面          "};
  for (const int tab : {0, 1}) {
    const QString english = TabBar()->tabText(tab);
    EXPECT_FALSE(HasJapanese(english)) << english.toStdString();
    const int designed = metrics.horizontalAdvance(QString::fromUtf8(japanese[tab]));
    EXPECT_NEAR(metrics.horizontalAdvance(english), designed, designed / 10)
        << english.toStdString();
  }
}

void CollectJapanese(QAccessibleInterface* node, QStringList& found) {
  if (node == nullptr) return;
  const QObject* object = node->object();
  const bool is_edit = node->role() == QAccessible::EditableText;
  const bool is_font_button =
      object != nullptr && object->objectName() == QString::number(ids::IDC_FONT_BUTTON);
  // An edit holds the user's links; the font button shows the stored face.
  if (!is_edit && !is_font_button) {
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
      if (HasJapanese(node->text(kind))) found << node->text(kind);
    }
  }
  for (int i = 0; i < node->childCount(); ++i) CollectJapanese(node->child(i), found);
}

TEST_F(EnglishWindowTest, NoJapaneseIsLeftForAScreenReaderOnEitherPage) {
  ASSERT_TRUE(Open());
  for (const int page : {0, 1}) {
    ClickTab(page);
    QStringList found;
    CollectJapanese(QAccessible::queryAccessibleInterface(window()), found);
    EXPECT_TRUE(found.isEmpty()) << "page " << page << ": " << found.join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace window_test
