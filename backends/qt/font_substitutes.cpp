#include "backends/qt/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform::qt {

void InstallFontSubstitutes() {
  const QStringList proportional_gothic = {"IPAPGothic", "IPAexGothic", "VL PGothic",
                                           "Noto Sans CJK JP", "Droid Sans Fallback"};
  const QStringList gothic = {"IPAGothic", "IPAexGothic", "VL Gothic", "Noto Sans Mono CJK JP",
                              "Droid Sans Fallback"};
  const QStringList mincho = {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP",
                              "Droid Sans Fallback"};
  const QStringList proportional_mincho = {"IPAPMincho", "IPAexMincho", "Noto Serif CJK JP",
                                           "Droid Sans Fallback"};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportional_gothic);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), proportional_gothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
  QFont::insertSubstitutions(QStringLiteral("MS Mincho"), mincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), proportional_mincho);
  // A heavy condensed face for the link labels.
  QFont::insertSubstitutions(QStringLiteral("Impact"),
                             {"Anton", "Oswald", "Liberation Sans Narrow", "DejaVu Sans"});
}

QString InstalledFamilyFor(const QString& face) {
  // The match, not the substitution table: the table keeps its names in lower
  // case, and the font picker finds no "ipamincho" among its families.
  return QFontInfo(QFont(face)).family();
}

// The toolkit's match tries the face, then its substitutes in order.
QString InstalledSubstituteFor(const QString& face) {
  if (QFontDatabase::hasFamily(face)) return face;
  for (const QString& substitute : QFont::substitutes(face)) {
    if (QFontDatabase::hasFamily(substitute)) return substitute;
  }
  return face;
}

}  // namespace platform::qt
