/*
 * Checks the questionnaire introduction window: its texts and band table, and that every widget
 * sits whole inside one frame. It also checks that the skin's style sheet is applied while the
 * table keeps fixed colours, that Picture1 draws from shapes at any size, and the ways the window
 * closes. Load shows the window and waits until it is exposed, so geometry and grabbed pixels are
 * real. Text and Difference keep the assertions readable and tolerant.
 */
#include "core/skin_files.h"
#include "info/artwork.h"
#include "info/frmravansanji.h"
#include "main_window/frm1.h"
#include "modal_watch.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"
#include "gui/window_registry.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Returns nullptr when the window never becomes exposed, which each caller's QVERIFY turns into a
// failure rather than a crash.
Frmravansanji *Load(TestProgram &p)
{
    Frmravansanji *w = p.ctx().windows().get<Frmravansanji>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

QString Text(QWidget *w, const char *name)
{
    auto *label = Named<QLabel>(w, name);
    // A missing label yields a placeholder naming it, so the comparison fails with that name in
    // its message.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The average difference of two pictures of the same size, per channel, 0 to 255.
double Difference(const QImage &a, const QImage &b)
{
    // Both pictures are converted to one format so pixel reads compare like with like. The loops
    // run over a's size, so b must be at least that large.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
                   qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Divides by four channels times the pixel count, so the result is a mean per channel on the 0
    // to 255 scale.
    return sum / (4.0 * x.width() * x.height());
}

}  // namespace

class TestFrmravansanji : public QObject {
    Q_OBJECT
private slots:
    void loadShowsIntroduction();
    void everythingInOneFrameAndWhole();
    void skinApplied_data();
    void skinApplied();
    void artworkDrawnAtAnySize();
    void waysOut_data();
    void waysOut();
    void mainWindowOpensItModally();
};

void TestFrmravansanji::loadShowsIntroduction()
{
    TestProgram p;
    Frmravansanji *w = Load(p);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Frmravansanji"));
    QCOMPARE(w->windowTitle(), QStringLiteral("معرفي پرسشنامه"));
    // Pixels are twips divided by 15: 12165 / 15 = 811.
    QCOMPARE(w->size(), QSize(811, 531));  // 12165 x 7965 twips
    QCOMPARE(w->pos(), QPoint(156, 13));   // 2340 from the left, 200 from the top
    QCOMPARE(Text(w, "Label1"), QStringLiteral("تست افسردگي هالدن"));
    QCOMPARE(Text(w, "Label2"), QStringLiteral("دستور اجرا"));
    const QString instructions = Text(w, "Label3");
    for (const char *part : {"گروه", "دقت", "ترتيب", "انتخاب", "احساس", "زمان انجام آزمون"})
        QVERIFY2(instructions.contains(QString::fromUtf8(part)), part);
    QCOMPARE(Text(w, "Label4"), QStringLiteral("جدول تعيين درجه افسردگي بر اساس پرسشنامه افسردگي"));

    // The band table: headings, then four rows, score range on the right.
    QCOMPARE(Text(w, "RangeHeading"), QStringLiteral("سطح نمره ها"));
    QCOMPARE(Text(w, "DegreeHeading"), QStringLiteral("درجات افسردگي"));
    const QStringList ranges = {"0 - 13", "14 - 19", "20 - 28", "29 - 63"};
    const QStringList degrees = {"جزئي", "خفيف", "متوسط", "شديد"};
    for (int i = 0; i < 4; ++i) {
        // Cell names carry their row index in brackets, from Range(0) to Range(3).
        const QByteArray range = QStringLiteral("Range(%1)").arg(i).toLatin1();
        const QByteArray degree = QStringLiteral("Degree(%1)").arg(i).toLatin1();
        QCOMPARE(Text(w, range), ranges[i]);
        QCOMPARE(Text(w, degree), degrees[i]);
        QWidget *rangeCell = Named<QWidget>(w, range.constData());
        QWidget *degreeCell = Named<QWidget>(w, degree.constData());
        // The range column lies right of the degree column, each row shares one top, and the rows
        // go down in order.
        QVERIFY(rangeCell->x() > degreeCell->x());
        QCOMPARE(rangeCell->y(), degreeCell->y());
        if (i > 0)
            QVERIFY(rangeCell->y() > Named<QWidget>(w, QStringLiteral("Range(%1)").arg(i - 1))->y());
    }
    QVERIFY(Named<QWidget>(w, "RangeHeading")->y() < Named<QWidget>(w, "Range(0)")->y());

    auto *command1 = Named<QPushButton>(w, "Command1");
    QCOMPARE(command1->text(), QStringLiteral("خروج"));
    QCOMPARE(command1->geometry(), QRect(363, 468, 81, 33));  // 5445, 7020, 1215 x 495 twips
    p.ctx().windows().unload(w);
}

void TestFrmravansanji::everythingInOneFrameAndWhole()
{
    TestProgram p;
    Frmravansanji *w = Load(p);
    QVERIFY(w);
    auto *frame = Named<QFrame>(w, "Frame1");
    QVERIFY(frame);
    // The window must contain the whole frame, and the frame must be its only direct child widget.
    QVERIFY(w->rect().contains(frame->geometry()));
    const QList<QWidget *> children = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children, QList<QWidget *>{frame});
    for (const char *name : {"Picture1", "Label1", "Label2", "Label3", "Label4", "Table1", "Command1"}) {
        QWidget *child = Named<QWidget>(frame, name);
        QVERIFY2(child, name);
        QVERIFY2(child->isVisible(), name);
        QVERIFY2(frame->rect().contains(child->geometry()), name);
    }
    // No words are cut off: every label's text fits in its box.
    for (QLabel *label : frame->findChildren<QLabel *>()) {
        const QString what = label->objectName();
        // Wrapping labels are checked by the height they need at their width. Single-line labels
        // are checked by text width plus both margins, and by line height.
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(what));
        } else {
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + label->margin() * 2;
            QVERIFY2(needed <= label->contentsRect().width(), qPrintable(what));
            QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), qPrintable(what));
        }
    }
    p.ctx().windows().unload(w);
}

void TestFrmravansanji::skinApplied_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("light skin") << "7";
    QTest::newRow("dark skin") << "30";
    // Deleting skin.txt must leave the window with no style sheet, and LoadSkinSheet given an
    // empty name is expected to agree.
    QTest::newRow("missing skin.txt") << "";
}

void TestFrmravansanji::skinApplied()
{
    QFETCH(QString, skin);
    TestProgram p;
    if (skin.isEmpty())
        QVERIFY(QFile::remove(SkinFiles::SkinFolder(p.folder()) + "/skin.txt"));
    else
        QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), skin));
    Frmravansanji *w = Load(p);
    QVERIFY(w);
    QCOMPARE(w->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), skin));
    // Ties an empty sheet to the missing-file row only: both numbered skins must give a non-empty
    // one.
    QCOMPARE(w->styleSheet().isEmpty(), skin.isEmpty());
    // The band table keeps its own colours on every skin: dark words on white.
    QWidget *cell = Named<QWidget>(w, "Degree(3)");
    const QImage picture = cell->grab().toImage();
    // One pixel near the top-left corner stands for the background: white for a cell and a fixed
    // colour for the heading, whichever skin is loaded.
    QCOMPARE(QColor(picture.pixel(2, 2)), QColor(Qt::white));
    const QImage heading = Named<QWidget>(w, "RangeHeading")->grab().toImage();
    QCOMPARE(QColor(heading.pixel(2, 2)), QColor(0x3d, 0x5a, 0x80));
    p.ctx().windows().unload(w);
}

void TestFrmravansanji::artworkDrawnAtAnySize()
{
    TestProgram p;
    Frmravansanji *w = Load(p);
    QVERIFY(w);
    auto *picture = Named<ArtworkView>(w, "Picture1");
    QVERIFY(picture);
    const QSize size = picture->size();
    // render draws at a requested size, with an optional device pixel ratio as its second
    // argument.
    const QImage plain = picture->render(size);
    // Drawn four times larger and brought down again, it is the same picture:
    // the shapes follow the size instead of a stored bitmap being stretched.
    const QImage large = picture->render(size * 4).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A mean per-channel difference below 6 of 255 allows for the smoothing lost in the downscale.
    QVERIFY2(Difference(plain, large) < 6, qPrintable(QString::number(Difference(plain, large))));
    // On a screen with twice the pixels it has twice the detail.
    const QImage sharp = picture->render(size, 2.0);
    QCOMPARE(sharp.size(), size * 2);
    QVERIFY(Difference(sharp.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), plain) < 6);
    // It is a picture, not an empty box: many colours.
    QSet<QRgb> colours;
    // Samples every third pixel in each direction; more than 50 distinct values rule out a plain
    // or two-tone fill.
    for (int y = 0; y < plain.height(); y += 3)
        for (int x = 0; x < plain.width(); x += 3)
            colours.insert(plain.pixel(x, y));
    QVERIFY(colours.size() > 50);
    p.ctx().windows().unload(w);
}

void TestFrmravansanji::waysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Command1") << "click";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Esc on Command1") << "Esc on button";
}

void TestFrmravansanji::waysOut()
{
    QFETCH(QString, way);
    TestProgram p;
    const ModalSeen seen = WatchModal([&] { Frmravansanji::ShowModal(p.ctx()); },
                                      [&](QWidget *w) { CloseAsUser(w, way, "Command1"); });
    QCOMPARE(seen.name, QStringLiteral("Frmravansanji"));
    QVERIFY(seen.modal);
    QVERIFY(seen.closedByTest);
    // QTRY_VERIFY retries, so an unload that lands after the modal call returns is still seen.
    QTRY_VERIFY(!p.ctx().windows().loaded<Frmravansanji>());
}

void TestFrmravansanji::mainWindowOpensItModally()
{
    // No answer rows are needed, and the panels stay as they are.
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    // Command9 opens Frame8 first, so the test can see that opening this window leaves the panel
    // open.
    UiDriver::Click(frm, "Command9");
    bool panelOpenWhileShown = false;
    const ModalSeen seen = WatchModal([&] { UiDriver::Click(frm, "Command11"); },
                                      [&](QWidget *w) {
                                          panelOpenWhileShown = Named<QFrame>(frm, "Frame8")->isVisible();
                                          QTest::keyClick(w, Qt::Key_Escape);
                                      });
    QCOMPARE(seen.name, QStringLiteral("Frmravansanji"));
    QCOMPARE(seen.title, QStringLiteral("معرفي پرسشنامه"));
    QVERIFY(seen.modal);
    QVERIFY(seen.closedByTest);
    // Unlike the about window, this one leaves Frame8 showing both while it is up and after it
    // closes.
    QVERIFY(panelOpenWhileShown);
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
    QVERIFY(frm->isVisible());
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestFrmravansanji);
#include "tst_frmravansanji.moc"
