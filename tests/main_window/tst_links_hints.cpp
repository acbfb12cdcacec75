/*
 * Checks the main window's hover hints, its link controls and its calculator button. Hint builds
 * the expected hint for a button with the code term put in where the window puts it, and MoveOver
 * moves the mouse so that a hover is always seen. The link and calculator tests read what the fake
 * shell in TestProgram recorded: opened URLs, started programs and end requests. Calculator rows
 * first set which programs the shell reports as installed and whether starting one succeeds.
 */
#include "main_window/calculator.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "platform/maker_addresses.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using UiDriver::Click;

namespace {

QString Hint(const QString &button, const QString &term)
{
    // Command1, Command2 and Command4 put the term into their hints and Command3 does not. Any
    // other name gets the settings button's hint, which the data rows only ask for with Command9.
    if (button == "Command1")
        return QStringLiteral(" شما بايد هر آزمودني را ابتدا ثبت نام کرده و سپس روي دکمه اجراي تست کليک کرده و ") + term + QStringLiteral(" را وارد کنيد");
    if (button == "Command2")
        return QStringLiteral(" جهت پاسخ دادن به سؤالها روي اين دکمه کليک کنيد و  ") + term + QStringLiteral(" مورد نظر را وارد کنيد");
    if (button == "Command3")
        return QStringLiteral(" جهت کليد گذاري و محاسبه نتيجه تست روي اين دکمه کليک مي کنيد");
    if (button == "Command4")
        return QStringLiteral(" درصورتيکه ") + term + QStringLiteral(" را فراموش کرده ايد با کليک بر روي  اين قسمت مي توانيد آن را بدست بياوريد. همچنين براي حذف آزمودني به اين قسمت مراجه نمائيد");
    return QStringLiteral("با کليک بر روي اين دکمه شمامي توانيد:1- تم برنامه را عوض کنيد 2- نام و آدرس کلينيک را وارد کنيد");
}

// Moves the mouse to a point of a widget (its middle by default). A step beside
// the point comes first: a window loaded where the last one was would otherwise
// see no move at all.
void MoveOver(QWidget *widget, QPoint at = QPoint(-1, -1))
{
    // x below 0 means the default argument: the middle of the widget. A 100 by 30 button gives
    // (49, 14), so the first step goes to (50, 14) and the second to (49, 14).
    const QPoint target = at.x() < 0 ? widget->rect().center() : at;
    QTest::mouseMove(widget, target + QPoint(1, 0));
    QTest::mouseMove(widget, target);
}

}  // namespace

class TestLinksHints : public QObject {
    Q_OBJECT
private slots:
    void hints_data();
    void hints();
    void hintFollowsTypedCodeTerm();
    void hintHiddenOverBackgroundAndOtherButtons();
    void links_data();
    void links();
    void linkControlsLookAndTips();
    void linkControlsLieClearOfEachOther();
    void calculator_data();
    void calculator();
};

void TestLinksHints::hints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("term");
    // Ten rows: five buttons, each with the stock term and with a stored one of its own.
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "Command9"}) {
        QTest::addRow("%s, stored term", button) << button << QStringLiteral("کد آزمودني");
        QTest::addRow("%s, own term", button) << button << QStringLiteral("شماره پرونده");
    }
}

void TestLinksHints::hints()
{
    QFETCH(QString, button);
    QFETCH(QString, term);
    TestProgram p;
    // The term is stored in T11 before the load, so the window reads it when it starts.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET T11 = ?", {term}));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    QLabel *bar = frm->HintBar();
    QVERIFY(!bar->isVisible());
    MoveOver(Named<QPushButton>(frm, button));
    // QTRY waits for the hint to show, since it may only appear after queued events have been
    // handled.
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->text(), Hint(button, term));
    p.ctx().windows().unload(frm);
}

void TestLinksHints::hintFollowsTypedCodeTerm()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    // The stored term first, in the first hint.
    MoveOver(Named<QPushButton>(frm, "Command1"));
    QTRY_COMPARE(frm->HintBar()->text(), QStringLiteral(" شما بايد هر آزمودني را ابتدا ثبت نام کرده و سپس روي دکمه اجراي تست کليک کرده و ") + QStringLiteral("کد آزمودني") +
                                             QStringLiteral(" را وارد کنيد"));
    Click(frm, "Command9");
    Click(frm, "Command67");
    QLineEdit *term = Named<QLineEdit>(frm, "Text23");
    // The term is typed but not saved: the hints must follow the box's current text at once.
    term->selectAll();
    TypeText(term, QStringLiteral("کد مراجع"));
    for (const char *button : {"Command2", "Command4"}) {
        MoveOver(Named<QPushButton>(frm, button));
        QTRY_COMPARE(frm->HintBar()->text(), Hint(button, QStringLiteral("کد مراجع")));
    }
    p.ctx().windows().unload(frm);
}

void TestLinksHints::hintHiddenOverBackgroundAndOtherButtons()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    QLabel *bar = frm->HintBar();
    QFrame *frame7 = Named<QFrame>(frm, "Frame7");
    const struct {
        QWidget *where;
        QPoint at;
    } places[] = {
        {frm, QPoint(300, 250)},                            // the background
        {frame7, QPoint(frame7->width() / 2, frame7->height() - 4)},  // the frame, below its buttons
        {Named<QPushButton>(frm, "Command5"), QPoint(-1, -1)},        // a button without a hint
        {Named<QPushButton>(frm, "Command6"), QPoint(-1, -1)},
    };
    for (const auto &place : places) {
        // Each round first shows a hint over Command3, so every place is tested starting from a
        // visible bar.
        MoveOver(Named<QPushButton>(frm, "Command3"));
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(!bar->text().isEmpty());
        MoveOver(place.where, place.at);
        QTRY_VERIFY2(!bar->isVisible(), qPrintable(place.where->objectName()));
        QCOMPARE(bar->text(), QString());
    }
    p.ctx().windows().unload(frm);
}

void TestLinksHints::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("channel") << "Cmandkanal" << QStringList{MakerAddresses::Channel()};
    QTest::newRow("software list") << "Command19"
                                   << QStringList{MakerAddresses::WebServer() + QStringLiteral("/Soft/soft-list2.pdf")};
    QTest::newRow("help") << "CmdHelp" << QStringList{MakerAddresses::WebServer() + QStringLiteral("/discussions.html")};
    // The banner opens two addresses, in the listed order; each other control opens one.
    QTest::newRow("banner: site, then shop") << "Picture1"
                                             << QStringList{MakerAddresses::WebSite() + "/",
                                                            MakerAddresses::ShopHost() + "/"};
}

void TestLinksHints::links()
{
    QFETCH(QString, control);
    QFETCH(QStringList, opened);
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QWidget *w = Named<QWidget>(frm, control);
    QVERIFY(w && w->isVisible());
    // A raw QTest click is used because Picture1 is a label, not a button.
    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(p.shell.openedUrls, opened);
    // A link opens its address through the shell, starts no program and shows no dialog.
    QVERIFY(p.shell.started.isEmpty());
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

void TestLinksHints::linkControlsLookAndTips()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QCOMPARE(Named<QPushButton>(frm, "Cmandkanal")->text(), QStringLiteral("عضويت در کانال"));
    QCOMPARE(Named<QPushButton>(frm, "Command19")->text(), QStringLiteral("دانلود ليست نرم افزار "));
    QPushButton *help = Named<QPushButton>(frm, "CmdHelp");
    QCOMPARE(help->text(), QStringLiteral("Help"));
    QVERIFY(!help->icon().isNull());
    QCOMPARE(help->toolTip(), QStringLiteral("براي مشاهده اين قسمت بايد به اينترنت کانکت شويد"));
    QLabel *banner = Named<QLabel>(frm, "Picture1");
    QCOMPARE(banner->toolTip(), QStringLiteral("جهت ورود به سايت کليک کنيد"));
    QVERIFY(!banner->pixmap().isNull());
    const QString note = Named<QLabel>(frm, "SkinLabel21(10)")->text();
    // The note must end with the channel handle, and one of two kaf code points shows there is
    // Persian text before it.
    QVERIFY(note.endsWith(MakerAddresses::ChannelHandle()));
    QVERIFY(note.contains(QChar(0x06A9)) || note.contains(QChar(0x0643)));  // Persian words before it
    p.ctx().windows().unload(frm);
}

void TestLinksHints::linkControlsLieClearOfEachOther()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    const QStringList fixed = {"Cmandkanal", "Command19", "CmdHelp", "Picture1", "SkinLabel21(10)", "SkinLabel2",
                               "SkinLabel9", "Frame7"};
    QList<QRect> rects;
    for (const QString &name : fixed) {
        QWidget *w = Named<QWidget>(frm, name);
        QVERIFY2(w, qPrintable(name));
        // Each fixed control must lie fully inside the window and clear of every other one. A
        // failure message names the pair.
        QVERIFY2(frm->rect().contains(w->geometry()), qPrintable(name));
        rects << w->geometry();
    }
    for (int i = 0; i < rects.size(); ++i) {
        for (int j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(fixed[i] + " / " + fixed[j]));
    }
    // The panels, once shown at their places, leave the links uncovered.
    Click(frm, "Command9");
    // Opens Frame6, then the clinic panel Frame9, then the settings panel again and the question
    // editor Frame1, so that every panel below has been placed.
    Click(frm, "Command68");
    Click(frm, "Command67");
    Click(frm, "Command9");
    Click(frm, "Cmndedit");
    for (const char *panel : {"Frame1", "Frame6", "Frame8", "Frame9"}) {
        const QRect r = Named<QFrame>(frm, panel)->geometry();
        // Panels are only checked against the first five entries, the links, banner and note; the
        // hint bar, version label and Frame7 are left out of this check.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(!r.intersects(rects[i]), qPrintable(QString::fromLatin1(panel) + " / " + fixed[i]));
    }
    p.ctx().windows().unload(frm);
}

void TestLinksHints::calculator_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QString>("started");  // "" when none is started
    QTest::addColumn<int>("messages");
    // With nothing installed no program is started and one message is shown. In the third row the
    // chosen program is the last one listed, so the window picks by its own order of preference,
    // not by the listed order. A failed start still records the attempt and shows one message.
    QTest::newRow("none installed") << QStringList{} << true << "" << 1;
    QTest::newRow("only xcalc") << QStringList{"xcalc"} << true << "xcalc" << 0;
    QTest::newRow("first in preference order") << QStringList{"xcalc", "kcalc", "gnome-calculator"} << true
                                               << "gnome-calculator" << 0;
    QTest::newRow("start fails") << QStringList{"mate-calc"} << false << "mate-calc" << 1;
}

void TestLinksHints::calculator()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, startSucceeds);
    QFETCH(QString, started);
    QFETCH(int, messages);
    TestProgram p;
    p.shell.installedPrograms = installed;
    p.shell.startSucceeds = startSucceeds;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    Click(frm, "Command5");
    // Command5 closes the settings panel in every row, whether or not a program is started.
    QVERIFY(!Named<QFrame>(frm, "Frame8")->isVisible());
    if (started.isEmpty()) {
        QVERIFY(p.shell.started.isEmpty());
    } else {
        QCOMPARE(p.shell.started.size(), 1);
        QCOMPARE(p.shell.started.first().program, started);
        QCOMPARE(p.shell.started.first().arguments, QStringList());
        // The program is started with no arguments and minimized.
        QCOMPARE(p.shell.started.first().state, WindowState::Minimized);
    }
    const QList<ShownDialog> shown = p.dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(shown.size(), messages);
    if (messages) {
        QCOMPARE(shown.first().title, ProgramTitle());
        QVERIFY(shown.first().rightToLeft);
        if (!started.isEmpty())
            QVERIFY(shown.first().text.contains(started));
    }
    QVERIFY(p.shell.openedUrls.isEmpty());
    // Using the calculator opens no address and never asks the shell to end the program.
    QCOMPARE(p.shell.endCount, 0);
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestLinksHints);
#include "tst_links_hints.moc"
