/*
 * Checks how a requested face name becomes a family that can be drawn. InstalledSubstituteFor is
 * compared with InstalledFamilyFor over a list of faces, then tried on an installed face, a
 * missing one with substitutes and one with none. The substitute table has to be in place before
 * these tests run.
 */
#include "backends/qt/font_substitutes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

using platform::qt::InstalledFamilyFor;
using platform::qt::InstalledSubstituteFor;

// The faces the program names, each missing here, and installed ones.
constexpr const char* kFaces[] = {"ＭＳ Ｐゴシック", "MS PGothic", "ＭＳ ゴシック", "MS Gothic",
                                  "ＭＳ 明朝",       "MS Mincho",  "ＭＳ Ｐ明朝",   "Impact",
                                  "Liberation Sans", "IPAMincho"};

TEST(InstalledSubstituteTest, DrawsInTheFamilyTheToolkitsMatchGives) {
  for (const char* face : kFaces) {
    const QString name = InstalledSubstituteFor(QString::fromUtf8(face));
    // QFontInfo gives the family Qt really draws with, whereas QFont would only repeat the name
    // asked for.
    EXPECT_EQ(QFontInfo(QFont(name)).family(), InstalledFamilyFor(QString::fromUtf8(face)))
        << face << " named as " << name.toStdString();
  }
}

TEST(InstalledSubstituteTest, NamesAnInstalledFaceItselfAndAMissingOneByAnInstalledSubstitute) {
  EXPECT_EQ(InstalledSubstituteFor("Liberation Sans"), "Liberation Sans");
  const QString substitute = InstalledSubstituteFor(QString::fromUtf8("ＭＳ 明朝"));
  EXPECT_TRUE(QFont::substitutes(QString::fromUtf8("ＭＳ 明朝")).contains(substitute))
      << substitute.toStdString();
  EXPECT_TRUE(QFontDatabase::hasFamily(substitute)) << substitute.toStdString();
}

// A name without an installed substitute comes back unchanged, so the caller still has a name to
// give to QFont.
TEST(InstalledSubstituteTest, LeavesAFaceWithNothingInstalledToTheToolkit) {
  EXPECT_EQ(InstalledSubstituteFor("No Such Face Orlenta"), "No Such Face Orlenta");
}

}  // namespace
