#include "gui/talvex_app.h"

#include "core/version.h"
#include "gui/fonts.h"

#include <QApplication>
#include <QFont>

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(Version::Text());
    app.setLayoutDirection(Qt::RightToLeft);
    QFont font = QApplication::font();
    font.setFamily(Fonts::TextFamily());
    font.setPointSize(11);
    QApplication::setFont(font);
}
