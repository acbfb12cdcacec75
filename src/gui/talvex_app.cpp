#include "gui/talvex_app.h"

#include "core/version.h"
#include "gui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own Persian translation, so that the platform's dialogs (standard buttons,
// file and print dialogs) speak Persian like the rest of the program. Looked for
// beside the program first (a program folder may bring its own), then where Qt
// keeps its translations. The program's own captions are Persian text of their
// own and are not translated.
void LoadQtTranslation(QApplication &app)
{
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(&app);
        if (translator->load(persian, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return;
        delete translator;
    }
}

}  // namespace

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Talvex"));
    QApplication::setApplicationVersion(Version::Text());
    app.setLayoutDirection(Qt::RightToLeft);
    LoadQtTranslation(app);
    QFont font = QApplication::font();
    font.setFamily(Fonts::TextFamily());
    font.setPointSize(11);
    QApplication::setFont(font);
}
