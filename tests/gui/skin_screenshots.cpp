// Pictures of the skins under a real display, for looking at them:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/skin_screenshots docs
// writes file-dialog-dark.png (the real file dialog of the backup window's restore
// chooser in a dark skin, over the window) and skins-48.png (the main window with
// its theme panel open in each of the 48 skins, on one sheet).
#include "backup/frmbackup.h"
#include "core/skin_files.h"
#include "gui/talvex_app.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "platform/real_seams.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Five rounds of event processing with a 20 ms wait each give about 100 ms for layouts, repaints
// and the skin's style to take effect before a grab.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// The part of the screen that the program's windows cover (the screen itself is
// black), with a margin.
QImage ScreenOfWindows()
{
    // Grabs the whole primary screen. Every pixel whose RGB part is not pure black widens the
    // bounding rectangle, and the mask 0xffffff ignores alpha.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QRect area;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xffffff) != 0)
                area = area.united(QRect(x, y, 1, 1));
        }
    }
    // Leaves a 12-pixel border on every side of the lit area.
    return screen.copy(area.adjusted(-12, -12, 12, 12));
}

bool FileDialogPicture(TestProgram &p, const QString &path, int skin)
{
    // The skin is written before the backup window is shown, so that the window and its file
    // dialog appear in that skin. The result of the write is not checked.
    SkinFiles::WriteCurrentSkin(p.folder(), QString::number(skin));
    // Three backup files with right-to-left text in their names give the dialog something to list.
    for (const char *name : {"Haldendepressionدر تاريخ1403.1.1 ساعت)9.05).mdbB",
                             "Haldendepressionدر تاريخ1403.2.14 ساعت)17.40).mdbB",
                             "Haldendepressionدر تاريخ1403.3.2 ساعت)8.15).mdbB"})
        WriteBytes(p.folder() + "/Back/" + QString::fromUtf8(name), "x");
    RealDialogs dialogs;
    AppContext ctx(dialogs, p.clock, p.shell, p.busyPointer, p.folder());
    Frmbackup *w = Frmbackup::ShowBackupWindow(ctx);
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    bool saved = false;
    // The click on b2 below waits inside the dialog it opens. So the picture is taken from a timer
    // that fires 800 ms later in that dialog's event loop, and the lambda ends by rejecting the
    // dialog, which lets the click return.
    QTimer::singleShot(800, w, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // If no file dialog is up by then, saved stays false and the function reports failure.
        if (!dialog)
            return;
        // Beside the window rather than over its middle, so that both show.
        dialog->setGeometry(w->x() + 60, w->y() + 150, qMax(760, dialog->minimumSizeHint().width()), 400);
        const QString chosen = QString::fromUtf8("Haldendepressionدر تاريخ1403.2.14 ساعت)17.40).mdbB");
        dialog->selectFile(chosen);
        // The name box is also set directly, so the chosen name shows even if selectFile has not
        // filled it.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(chosen);
        Settle();
        saved = ScreenOfWindows().save(path);
        qInfo("saved %s", qPrintable(path));
        dialog->reject();
    });
    QTest::mouseClick(Named<QPushButton>(w, "b2"), Qt::LeftButton);
    // Closes every window the context opened before the skin sheet is made.
    ctx.windows().unloadAll();
    return saved;
}

bool SkinSheet(TestProgram &p, const QString &path)
{
    // The main window opens in skin 1; each skin is then chosen through the theme panel.
    SkinFiles::WriteCurrentSkin(p.folder(), QStringLiteral("1"));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    if (!frm || !QTest::qWaitForWindowExposed(frm))
        return false;
    // These two clicks open the theme panel, whose Txtthema box takes the skin number typed below.
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Command68"), Qt::LeftButton);
    auto *box = Named<QLineEdit>(frm, "Txtthema");
    constexpr int kColumns = 6;
    constexpr double kScale = 0.4;
    // Each tile is the main window scaled to 40%; for example, a 1000x700 window gives 400x280
    // tiles.
    const QSize tile = (QSizeF(frm->size()) * kScale).toSize();
    const int gap = 10;
    const int caption = 22;
    // Six columns by eight rows hold the 48 skins, with each tile under a 22-pixel caption strip
    // and 10-pixel gaps. With 400x280 tiles the sheet is 6*410+10 = 2470 wide and 8*312+10 = 2506
    // tall.
    QImage sheet(kColumns * (tile.width() + gap) + gap, 8 * (tile.height() + caption + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    for (int skin = SkinFiles::kFirstSkin; skin <= SkinFiles::kLastSkin; ++skin) {
        box->selectAll();
        // Selecting all first makes the typed number replace the previous one rather than add to
        // it.
        TypeText(box, QString::number(skin));
        Settle();
        const QImage shot = frm->grab().toImage().scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Skin n goes to column (n-1)%6 and row (n-1)/6, so skin 7 starts the second row and skin
        // 48 ends the eighth.
        const int column = (skin - 1) % kColumns;
        const int row = (skin - 1) / kColumns;
        const QPoint at(gap + column * (tile.width() + gap), gap + row * (tile.height() + caption + gap));
        painter.setPen(Qt::white);
        painter.drawText(QRect(at, QSize(tile.width(), caption)), Qt::AlignCenter,
                         QStringLiteral("skin %1").arg(skin));
        painter.drawImage(at + QPoint(0, caption), shot);
    }
    painter.end();
    p.ctx().windows().unload(frm);
    qInfo("saved %s", qPrintable(path));
    return sheet.save(path);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    // Keeps closing a window from ending the application while later pictures are still to be
    // taken.
    app.setQuitOnLastWindowClosed(false);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    TestProgram p;
    // Fills the Name and T11 fields of the theme table with right-to-left text, so the pictures
    // show it in the window.
    p.exec(p.themeDatabase(), "UPDATE Theme SET Name = ?, T11 = ?", {"کلينيک روان‌درمانی آرامش", "شماره پرونده"});
    const bool dialog = FileDialogPicture(p, out + "/file-dialog-dark.png", 30);
    const bool sheet = SkinSheet(p, out + "/skins-48.png");
    // The exit code is 0 only when both pictures were saved.
    return dialog && sheet ? 0 : 1;
}
