#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The program's faces. Nazli stands in for the Persian text face "B Nazanin" and
// Titr for the title face "B Titr"; when one is missing, the first installed
// fallback with Arabic-script glyphs serves.
namespace Fonts {

QStringList TextFaces();   // "Nazli", "B Nazanin", then fallbacks
QStringList TitleFaces();  // "Titr", "B Titr", then the text faces

// The first installed family of a list; the last one when none is installed.
QString FirstInstalled(const QStringList &families);

QString TextFamily();
QString TitleFamily();

// The main window's first screen in three sizes of the application's font: its
// large bold title, the captions, and the small print. Sharing them keeps the
// number of fonts to load at start-up small.
QFont ScreenTitle();
QFont Small();

// A font of the text or title face at a point size, bold or not.
QFont Text(qreal pointSize, bool bold = false);
QFont Title(qreal pointSize, bool bold = false);

}  // namespace Fonts
