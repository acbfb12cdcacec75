#include "talvex_app.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(QStringLiteral("2.4"));
    app.setLayoutDirection(Qt::RightToLeft);
    // Nazli stands in for the Persian text face; any font with Arabic-script
    // glyphs serves when it is missing.
    QFont font = QApplication::font();
    const QStringList families = QFontDatabase::families(QFontDatabase::Arabic);
    for (const char *preferred : {"Nazli", "B Nazanin", "Vazirmatn", "DejaVu Sans"}) {
        if (families.contains(QString::fromLatin1(preferred))) {
            font.setFamily(QString::fromLatin1(preferred));
            break;
        }
    }
    font.setPointSize(11);
    QApplication::setFont(font);
}
