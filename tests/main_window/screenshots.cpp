// Renders the main window's settings panels under a real display and saves them
// as pictures, for looking at the layout:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/main_window_screenshots docs
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "gui/talvex_app.h"
#include "gui/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Draws a 240 by 160 test logo: a filled circle with a white cross made of two crossing
// rectangles. It saves the logo as logo.png in the given folder and returns its path.
QString WriteLogo(const QString &folder)
{
    QImage logo(240, 160, QImage::Format_ARGB32);
    logo.fill(QColor(0xfa, 0xfa, 0xf5));
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x8a, 0x8a));
    p.drawEllipse(QPointF(120, 80), 70, 70);
    p.setBrush(Qt::white);
    p.drawRect(105, 35, 30, 90);
    p.drawRect(75, 65, 90, 30);
    p.end();
    const QString path = folder + "/logo.png";
    logo.save(path);
    return path;
}

void Save(QWidget *w, const QString &path)
{
    // Pending events are handled first, so the layout and painting from the last press are in the
    // grab.
    QApplication::processEvents();
    w->grab().save(path);
    qInfo("saved %s", qPrintable(path));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    TestProgram p;
    // With no WHERE clause, every Theme row receives the sample clinic details shown in the
    // panels.
    p.exec(p.themeDatabase(),
           "UPDATE Theme SET Name = ?, Adress = ?, T1 = ?, T2 = ?, T3 = ?, T4 = ?, T5 = ?, T6 = ?, T11 = ?",
           {"کلينيک روان‌درمانی آرامش", "تهران، خیابان ولیعصر، کوچه نسترن، پلاک ۱۲", "info@aramesh-clinic.ir",
            "@aramesh_clinic", "aramesh.clinic", "www.aramesh-clinic.ir", "@aramesh", "۰۲۱-۸۸۷۷۶۶۵۵", "شماره پرونده"});
    // Queues the logo path as the answer to the next file-name request, so choosing a logo needs
    // no file dialog.
    p.dialogs.nextFileNames.enqueue(WriteLogo(p.folder()));

    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    // Returns 1 when the main window is not created or never exposed, since the grabs would then
    // be meaningless.
    if (!frm)
        return 1;
    if (!QTest::qWaitForWindowExposed(frm))
        return 1;

    UiDriver::Press(frm, "Command9");
    UiDriver::Press(frm, "Command65");
    Save(frm, out + "/settings-panel-logo.png");

    UiDriver::Press(frm, "Command67");
    Save(frm, out + "/clinic-panel.png");

    UiDriver::Press(frm, "Command9");
    UiDriver::Press(frm, "Cmndedit");
    for (int i = 0; i < 3; ++i)
        UiDriver::Press(frm, "Command14");
    Save(frm, out + "/question-editor.png");

    frm->findChild<QPushButton *>("Command15")->click();
    // A mouse move over Command1, sent directly rather than through the cursor, brings up its hint
    // for the last picture.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 10), QPointF(40, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frm->findChild<QPushButton *>("Command1"), &move);
    Save(frm, out + "/main-window-hint.png");

    p.ctx().windows().unload(frm);
    return 0;
}
