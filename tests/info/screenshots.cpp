// Renders the information windows to pictures, for looking at their layout:
//   build/tests/info_screenshots OUT-FOLDER [SKIN]
// The about window is caught some way into its scroll, with its sentence whole.
#include "core/skin_files.h"
#include "gui/talvex_app.h"
#include "gui/window_registry.h"
#include "info/about.h"
#include "info/frmravansanji.h"
#include "test_program.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString skin = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1");
    QDir().mkpath(out);
    TestProgram p;
    SkinFiles::WriteCurrentSkin(p.folder(), skin);

    About *about = p.ctx().windows().get<About>();
    for (QTimer *timer : about->findChildren<QTimer *>())
        timer->stop();
    about->setRandomSource([] { return 0.8; });
    for (int i = 0; i < 400; ++i)
        about->Timer3_Timer();
    for (int i = 0; i < 40; ++i)
        about->Timer10_Timer();
    for (int i = 0; i < 3; ++i)
        about->Timer1_Timer();
    about->show();
    QApplication::processEvents();
    about->grab().save(out + "/about.png");
    p.ctx().windows().unload(about);

    Frmravansanji *intro = p.ctx().windows().get<Frmravansanji>();
    intro->show();
    QApplication::processEvents();
    intro->grab().save(out + "/introduction-" + skin + ".png");
    p.ctx().windows().unload(intro);
    return 0;
}
