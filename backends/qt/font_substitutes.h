#pragma once

#include <QString>

namespace platform::qt {

// Maps the Windows faces the program names to faces a Linux desktop has.
void InstallFontSubstitutes();

// The installed family the toolkit draws a face in, spelled as the font
// database lists it: the face itself when installed, else its first installed
// substitute, else the toolkit's fallback. Naming an installed family spares
// the toolkit a fallback search on every new text.
QString InstalledFamilyFor(const QString& face);

// The same family as the substitution table spells it, found in the font list
// alone: loading a font only to learn its listed name costs a few
// milliseconds of the start. The face itself when nothing is installed.
QString InstalledSubstituteFor(const QString& face);

}  // namespace platform::qt
