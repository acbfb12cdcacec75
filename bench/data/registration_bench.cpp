// Times one registration as a user makes it: "ثبت نام آزمودني" opens the panel
// (with its proposed code), the fields are filled, "ذخيره" writes both rows. The
// main window is the real one on the given program folder; dialogs are answered
// at once. Prints the median of RUNS registrations.
//
//   registration_bench PROGRAM_FOLDER [RUNS]
#include "fakes.h"
#include "gui/app_context.h"
#include "gui/talvex_app.h"
#include "main_window/frm1.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: registration_bench PROGRAM_FOLDER [RUNS]\n");
        return 2;
    }
    SetUpApplication(app);
    const int runs = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 15;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeShell shell;
    FakeBusyPointer pointer;
    AppContext ctx(dialogs, clock, shell, pointer, QString::fromLocal8Bit(argv[1]));
    Frm1 *frm = Frm1::ShowMainWindow(ctx);
    if (!frm)
        return 1;
    auto box = [frm](const char *name) { return frm->findChild<QLineEdit *>(QString::fromLatin1(name)); };
    auto combo = [frm](const char *name) { return frm->findChild<QComboBox *>(QString::fromLatin1(name)); };
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        frm->button("Command1")->click();
        if (box("Text11")->text().isEmpty())
            box("Text11")->setText(QStringLiteral("bench-%1").arg(run));
        box("Text6")->setText(QStringLiteral("سارا"));
        box("Text4")->setText(QStringLiteral("احمدي"));
        box("Text5")->setText(QStringLiteral("34"));
        box("Text7")->setText(QStringLiteral("کارشناسي"));
        for (const char *name : {"Combo1", "Combo2", "Combo3"})
            combo(name)->setCurrentIndex(0);
        frm->findChild<QPushButton *>(QStringLiteral("Command8"))->click();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (frm->findChild<QFrame *>(QStringLiteral("Frame10"))->isVisible() || !dialogs.shown.isEmpty()) {
            std::fprintf(stderr, "registration %d was refused\n", run);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("registration_ms %.2f runs %d\n", times[times.size() / 2], runs);
    return 0;
}
