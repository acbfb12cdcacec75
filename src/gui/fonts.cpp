/*
 * Picks the program's face families and builds its fonts: each list runs from preferred face to
 * fallback, FirstInstalled checks it against the font database, and TextFamily and TitleFamily
 * keep that first answer for the whole run.
 */
#include "gui/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace Fonts {

QStringList TextFaces()
{
    return {QStringLiteral("Nazli"), QStringLiteral("B Nazanin"), QStringLiteral("Vazirmatn"),
            QStringLiteral("DejaVu Sans")};
}

QStringList TitleFaces()
{
    return QStringList{QStringLiteral("Titr"), QStringLiteral("B Titr")} + TextFaces();
}

QString FirstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family))
            return family;
    }
    // With none installed the last entry is used anyway, "DejaVu Sans" for both lists; an empty
    // list gives an empty name.
    return families.isEmpty() ? QString() : families.last();
}

QString TextFamily()
{
    // Worked out on the first call only; a font installed later in the run is not seen.
    static const QString family = FirstInstalled(TextFaces());
    return family;
}

QString TitleFamily()
{
    static const QString family = FirstInstalled(TitleFaces());
    return family;
}

QFont ScreenTitle()
{
    QFont font = QGuiApplication::font();
    // With the 11-point application font set at start-up this gives 17.6 points; Small gives 8.8.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    return font;
}

QFont Small()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(font.pointSizeF() * 0.8);
    return font;
}

QFont Text(qreal pointSize, bool bold)
{
    QFont font(TextFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont Title(qreal pointSize, bool bold)
{
    QFont font(TitleFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace Fonts
