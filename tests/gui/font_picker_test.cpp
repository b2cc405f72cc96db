// The real font picker of the backend, offscreen: where it starts and what
// confirming it stores. Needs the IPA fonts that scripts/install-deps.sh installs.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <string>

#include "backends/qt/qt_text.h"
#include "gui/main_window_fixture.h"
#include "gui/real_dialogs.h"
#include "res/resource_ids.h"
#include "support/case_name.h"
#include "support/settings_file.h"

namespace window_test {
namespace {

namespace ids = orlenta::res;
using testing::HasSubstr;
using testing_support::ReadBytes;

constexpr char kFontSection[] = "KOBARRA ORLENTA-FONT";

// The field that shows the sample text: the one edit inside a group box.
const QLineEdit* SampleField(const QFontDialog& picker) {
  for (const QGroupBox* group : picker.findChildren<QGroupBox*>()) {
    if (const auto* field = group->findChild<QLineEdit*>()) return field;
  }
  return nullptr;
}

class FontPickerTest : public MainWindowTest {
 protected:
  void OpenOnTheDetailPage(const std::string& font_section) {
    WriteSettings(PageFolderSettings() + "[KOBARRA ORLENTA-FONT]\r\n" + font_section);
    ASSERT_TRUE(Open());
    ClickTab(1);
  }
  // Opens the picker and hands it to `use`, which closes it.
  void Pick(std::function<void(QFontDialog& picker)> use) {
    dialogs_.Then([use](QWidget& modal) {
      auto* picker = qobject_cast<QFontDialog*>(&modal);
      ASSERT_NE(picker, nullptr) << modal.windowTitle().toStdString() << " is no font picker";
      use(*picker);
    });
    ClickButton(ids::IDC_FONT_BUTTON);
    EXPECT_TRUE(dialogs_.AllHandled());
  }
  // The face as the file, the font button and the next page show it.
  void ExpectFaceEverywhere(const std::string& face) {
    EXPECT_EQ(StoredValue(app_.m_pszProfileName, kFontSection, "FONT-TYPE"), face);
    EXPECT_EQ(platform::qt::ToBytes(ControlAs<QAbstractButton>(ids::IDC_FONT_BUTTON)->text()),
              face);
    dialogs_.Then(AnswerBox(QMessageBox::Yes));
    dialogs_.Then(AnswerBox(QMessageBox::Ok));
    ClickButton(ids::IDC_GENERATE);
    EXPECT_THAT(ReadBytes(PagePath()), HasSubstr("<FONT FACE=\"" + face + "\" SIZE=5>"));
  }

  RealDialogs dialogs_;
};

// A stored face, the family the picker starts on, and what OK at once leaves
// in the file.
struct StoredFace {
  const char* name;
  const char* font_section;
  const char* start_family;  // none: whatever installed family draws the face
  const char* kept_face;
};

const StoredFace kStoredFaces[] = {
    {"NoFaceStored", "", "IPAMincho", "ＭＳ 明朝"},
    {"WindowsFace", "FONT-TYPE=ＭＳ ゴシック\r\n", "IPAGothic", "ＭＳ ゴシック"},
    {"InstalledFace", "FONT-TYPE=IPAPGothic\r\n", "IPAPGothic", "IPAPGothic"},
    {"InstalledFaceInOtherCase", "FONT-TYPE=ipagothic\r\n", "IPAGothic", "ipagothic"},
    {"FaceNotInstalled", "FONT-TYPE=Comic Sans MS\r\n", nullptr, "Comic Sans MS"},
    // "ＭＳ 明朝" in Shift-JIS.
    {"FaceNotUtf8", "FONT-TYPE=\x82\x6c\x82\x72 \x96\xbe\x92\xa9\r\n", nullptr,
     "\x82\x6c\x82\x72 \x96\xbe\x92\xa9"},
};

class StoredFaceTest : public FontPickerTest, public testing::WithParamInterface<StoredFace> {};

TEST_P(StoredFaceTest, PickerStartsOnItsInstalledFamilyAndOkKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(GetParam().font_section));
  QString start_family;

  Pick([&start_family](QFontDialog& picker) {
    start_family = picker.currentFont().family();
    picker.accept();
  });

  EXPECT_TRUE(QFontDatabase::families().contains(start_family))
      << start_family.toStdString() << " is not an installed family";
  if (GetParam().start_family != nullptr) {
    EXPECT_EQ(start_family.toStdString(), GetParam().start_family);
  }
  ExpectFaceEverywhere(GetParam().kept_face);
}

INSTANTIATE_TEST_SUITE_P(Faces, StoredFaceTest, testing::ValuesIn(kStoredFaces), CaseName());

TEST_F(FontPickerTest, AnotherFamilyChosenIsStored) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(""));

  Pick([](QFontDialog& picker) {
    picker.setCurrentFont(QFont("IPAGothic"));
    picker.accept();
  });

  ExpectFaceEverywhere("IPAGothic");
}

TEST_F(FontPickerTest, OffersNoEffects) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(""));

  Pick([](QFontDialog& picker) {
    // Strike-out and underline are its only check boxes.
    for (const QCheckBox* effect : picker.findChildren<QCheckBox*>()) {
      EXPECT_FALSE(effect->isVisible()) << effect->text().toStdString() << " is offered";
    }
    picker.reject();
  });
}

TEST_F(FontPickerTest, ShowsTheSampleAsTallAsAPickerWithItsEffectsDoes) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTheDetailPage(""));
  QFontDialog with_effects;
  with_effects.setOption(QFontDialog::DontUseNativeDialog);
  int sample_height = -1;

  Pick([&](QFontDialog& picker) {
    with_effects.setCurrentFont(picker.currentFont());
    with_effects.show();
    QApplication::processEvents();
    const QLineEdit* sample = SampleField(picker);
    ASSERT_NE(sample, nullptr) << "the picker shows no sample";
    ASSERT_NE(SampleField(with_effects), nullptr);
    EXPECT_TRUE(sample->isVisible());
    sample_height = sample->height();
    EXPECT_EQ(sample_height, SampleField(with_effects)->height());
    picker.reject();
  });

  EXPECT_GT(sample_height, 0);
}

}  // namespace
}  // namespace window_test
