/*
 * Covers the main window's loading, panel switching, closing, start-up refusals and layout.
 * Helpers report which of five named panels are visible, snapshot a folder's entries, and list
 * pairs of visible named controls whose rectangles overlap in window coordinates. The tests
 * combine these with clicks on the buttons that open and close panels. One test starts the built
 * program as a separate process, found through the TALVEX_BIN_DIR environment variable, so that it
 * holds the single-instance lock while a second load is tried. Each test uses a fresh TestProgram
 * and unloads the window at the end.
 */
#include "core/data_control.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "core/single_instance.h"
#include "core/skin_files.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

using UiDriver::Click;

namespace {

bool Visible(Frm1 *frm, const char *name)
{
    // A widget that cannot be found counts as not visible. isVisible is also false while any
    // ancestor is hidden.
    auto *w = frm->findChild<QWidget *>(QString::fromLatin1(name));
    return w && w->isVisible();
}

QStringList VisiblePanels(Frm1 *frm)
{
    QStringList names;
    // Panels are listed in this fixed order, so expected lists must follow it, for example Frame6
    // before Frame8.
    for (const char *name : {"Frame1", "Frame6", "Frame8", "Frame9", "Frame10"}) {
        if (Visible(frm, name))
            names << QString::fromLatin1(name);
    }
    return names;
}

QStringList FolderListing(const QString &folder)
{
    QStringList entries;
    QDir dir(folder);
    // Each entry is name, size and modification time in milliseconds, sorted by name and including
    // hidden files, so creating, removing or resizing any file changes the list.
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        entries << info.fileName() + ":" + QString::number(info.size()) + ":" +
                       QString::number(info.lastModified().toMSecsSinceEpoch());
    return entries;
}

// The visible controls of the main window (named widgets of ours, not Qt's own
// parts of a control) that overlap another one, as "a / b"; a control inside
// another does not count.
QStringList OverlappingControls(Frm1 *frm)
{
    QList<QWidget *> controls;
    for (QWidget *w : frm->findChildren<QWidget *>()) {
        // Unnamed widgets and Qt's own "qt_" parts are skipped, so only controls set up by name
        // are compared.
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            controls << w;
    }
    // Each widget's origin is mapped to window coordinates, because geometry is relative to its
    // own parent and controls in different frames could not be compared otherwise.
    const auto place = [frm](QWidget *w) { return QRect(w->mapTo(frm, QPoint(0, 0)), w->size()); };
    QStringList overlaps;
    for (int i = 0; i < controls.size(); ++i) {
        // j starts after i, so each pair is checked once: n controls give n(n-1)/2 checks.
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            // A control inside another is skipped, since a child drawn within its parent would
            // always count as an overlap.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (place(a).intersects(place(b)))
                overlaps << a->objectName() + " / " + b->objectName();
        }
    }
    return overlaps;
}

}  // namespace

class TestFrm1 : public QObject {
    Q_OBJECT
private slots:
    void loadFillsCaptionsFromTheme();
    void loadOpensSevenDataControls();
    void contactBlock_data();
    void contactBlock();
    void panelsShowOneGroupAtATime();
    void buttonsGatedByAnswerRows();
    void closeFlag();
    void secondCopyIsRefusedWithRealFirstProcess();
    void unusableDatabaseEndsCleanly_data();
    void unusableDatabaseEndsCleanly();
    void hintBarHiddenOverBackground();
    void noControlsOverlap_data();
    void noControlsOverlap();
    void buttonColumnStepsAsideForQuestionEditor();
    void logoPreviewKeepsGapToExitButton();
};

void TestFrm1::loadFillsCaptionsFromTheme()
{
    TestProgram p;
    // The stored term and clinic name must reach the captions at load, including Command4's
    // caption, which is the show prefix followed by the term.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET T11 = ?, Name = ?", {"شماره پرونده", "کلينيک آرامش"}));
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "7"));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Talvex-21"));
    QCOMPARE(Named<QLabel>(frm, "SkinLabel9")->text(), QStringLiteral("Talvex V: 2.4"));
    QCOMPARE(Named<QLabel>(frm, "SkinLabel1")->text(), QStringLiteral("کلينيک آرامش"));
    QCOMPARE(frm->codeTerm(), QStringLiteral("شماره پرونده"));
    QCOMPARE(Named<QPushButton>(frm, "Command4")->text(), QStringLiteral("نمايش شماره پرونده"));
    // A load sets the close flag to "2", applies skin "7" from disk, puts the window at (156, 51)
    // and shows no panel and no dialog.
    QCOMPARE(frm->closeFlag(), QStringLiteral("2"));
    QCOMPARE(frm->currentSkin(), QStringLiteral("7"));
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "7"));
    QCOMPARE(frm->pos(), QPoint(156, 51));
    QCOMPARE(VisiblePanels(frm), QStringList());
    QCOMPARE(p.dialogs.shown.size(), 0);
    Click(frm, "Command9");
    Click(frm, "Command67");
    QCOMPARE(Named<QLabel>(frm, "SkinLabel5(4)")->text(), QStringLiteral("شماره پرونده"));
    p.ctx().windows().unload(frm);
}

void TestFrm1::loadOpensSevenDataControls()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"1", "2"}));
    // get<Frm1>() loads the window without ShowMainWindow. Each data control must be open on its
    // table. The two added subjects give two rows in IDE and in Answer, Theme has one row, and QUS
    // has 21.
    Frm1 *frm = p.ctx().windows().get<Frm1>();
    const struct {
        const char *name;
        QString table;
        int rows;
    } expected[] = {{"Adodc1", "Theme", 1}, {"Adodc2", "IDE", 2},   {"Adodc3", "Answer", 2}, {"Adodc4", "Answer", 2},
                    {"Adodc5", "IDE", 2},   {"Adodc12", "QUS", 21}, {"Adodc13", "Theme", 1}};
    for (const auto &e : expected) {
        auto *c = Named<DataControl>(frm, e.name);
        QVERIFY2(c && c->isOpen(), e.name);
        QCOMPARE(c->table(), e.table);
        QCOMPARE(c->RecordCount(), e.rows);
    }
    p.ctx().windows().unload(frm);
}

void TestFrm1::contactBlock_data()
{
    QTest::addColumn<QStringList>("fields");  // T1 … T6
    QTest::addColumn<QString>("block");
    // Expected blocks as in the clinic panel's save rows. For example, T1 "mail" and T4 "web" give
    // "mail\r\nweb\r\n".
    QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << "";
    QTest::newRow("telephone only") << QStringList{"", "", "", "", "", "021-5555"} << "021-5555\r\n";
    QTest::newRow("all six in order") << QStringList{"a@b.ir", "@tg", "@ig", "site.ir", "@tw", "0912"}
                                      << "a@b.ir\r\n@tg\r\n@ig\r\nsite.ir\r\n@tw\r\n0912\r\n";
    QTest::newRow("gaps skipped") << QStringList{"mail", "", "", "web", "", ""} << "mail\r\nweb\r\n";
}

void TestFrm1::contactBlock()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, block);
    TestProgram p;
    // Name and Adress are filled too, so every row shows that they never enter the contact block.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET Name = 'N', Adress = 'A', T1 = ?, T2 = ?, T3 = ?, T4 = ?, "
                                      "T5 = ?, T6 = ?",
                   {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}));
    Frm1 *frm = p.ctx().windows().get<Frm1>();
    QCOMPARE(frm->contactBlock(), block);
    p.ctx().windows().unload(frm);
}

void TestFrm1::panelsShowOneGroupAtATime()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    // The settings panel opens at a fixed place: 350 by 230 at (192, 234).
    QCOMPARE(VisiblePanels(frm), QStringList{"Frame8"});
    QCOMPARE(Named<QFrame>(frm, "Frame8")->geometry(), QRect(192, 234, 350, 230));
    Click(frm, "Command68");
    // Command68 opens Frame6 on top of the settings panel, which stays, and Command46 closes only
    // Frame6 again.
    QCOMPARE(VisiblePanels(frm), (QStringList{"Frame6", "Frame8"}));
    QCOMPARE(Named<QFrame>(frm, "Frame6")->geometry(), QRect(201, 72, 246, 161));
    Click(frm, "Command46");
    QCOMPARE(VisiblePanels(frm), QStringList{"Frame8"});
    Click(frm, "Command69");
    // Command69 closes every panel. Command5 also leaves none open, as the calculator test checks
    // too.
    QCOMPARE(VisiblePanels(frm), QStringList());
    Click(frm, "Command9");
    Click(frm, "Command5");
    QCOMPARE(VisiblePanels(frm), QStringList());
    p.ctx().windows().unload(frm);
}

void TestFrm1::buttonsGatedByAnswerRows()
{
    // Runs once with no answer rows and once with one subject added.
    for (bool withRows : {false, true}) {
        TestProgram p;
        if (withRows)
            QVERIFY(p.addSubjects({"1"}));
        Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
        // "درباره ما" opens the about window modally: close it as soon as it shows.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        // With interval 0 and no single shot, the timer fires on every pass of the event loop, so
        // any modal window is closed as soon as it opens, however many are opened.
        closer.start(0);
        // With answer rows "کليد گذاري" replaces the main window by the scoring
        // window (its own tests follow it there); without, it does nothing.
        const QList<const char *> buttons = withRows ? QList<const char *>{"Command4", "Command12"}
                                                     : QList<const char *>{"Command3", "Command4", "Command12"};
        for (const char *button : buttons) {
            Click(frm, "Command9");
            // With rows, Command4 opens the subject lookup modally: close it once it shows.
            if (withRows && QByteArray(button) == "Command4") {
                QTimer::singleShot(0, [] {
                    if (QWidget *lookup = QApplication::activeModalWidget())
                        lookup->close();
                });
            }
            Click(frm, button);
            // Without answer rows the button does nothing, so the settings panel stays.
            QCOMPARE(Visible(frm, "Frame8"), !withRows);
        }
        p.ctx().windows().unload(frm);
    }
}

void TestFrm1::closeFlag()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    // Flag "2": closing runs the steps that hide the panels and unload the window. QTRY polls
    // until the registry no longer holds the window.
    QCOMPARE(frm->closeFlag(), QStringLiteral("2"));
    Click(frm, "Command9");
    frm->close();
    // Flag 2: the closing steps close the panels; the window is unloaded.
    QVERIFY(!Visible(frm, "Frame8"));
    QTRY_VERIFY(!p.ctx().windows().loaded<Frm1>());

    frm = Frm1::ShowMainWindow(p.ctx());
    QCOMPARE(frm->closeFlag(), QStringLiteral("2"));
    // With flag "1" the panel is allowed either to stay visible or to be hidden along with the
    // window; the window is still unloaded.
    frm->setCloseFlag("1");
    Click(frm, "Command9");
    frm->close();
    QVERIFY(Visible(frm, "Frame8") || !frm->isVisible());
    QTRY_VERIFY(!p.ctx().windows().loaded<Frm1>());
    // A fresh load sets the flag to 2 again.
    frm = Frm1::ShowMainWindow(p.ctx());
    QCOMPARE(frm->closeFlag(), QStringLiteral("2"));
    p.ctx().windows().unload(frm);
}

void TestFrm1::secondCopyIsRefusedWithRealFirstProcess()
{
    TestProgram p;
    const QString binDir = qEnvironmentVariable("TALVEX_BIN_DIR");
    QVERIFY2(QFile::exists(binDir + "/Talvex"), "the Talvex program must be built");
    // The program is copied into the test folder, so its lock file is the one this test program
    // checks for that folder.
    QVERIFY(QFile::copy(binDir + "/Talvex", p.folder() + "/Talvex"));
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(env);
    first.start(p.folder() + "/Talvex", {});
    QVERIFY(first.waitForStarted());
    QLockFile lock(InstanceLockPath(p.folder()));
    qint64 pid = 0;
    QString host, app;
    // Waits up to 20 seconds for the lock to record the first process's id, so the second load is
    // only tried while the lock is really held.
    QTRY_VERIFY_WITH_TIMEOUT(lock.getLockInfo(&pid, &host, &app) && pid == first.processId(), 20000);

    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    Frm1 *second = Frm1::ShowMainWindow(p.ctx());
    // The refused load returns null and shows exactly one information message. It asks the shell
    // to end once and leaves no database connection behind.
    QVERIFY(!second);
    QCOMPARE(p.dialogs.shown.size(), 1);
    const ShownDialog &d = p.dialogs.shown.first();
    QCOMPARE(d.text, QStringLiteral("برنامه در حال اجراست"));
    QCOMPARE(d.title, QStringLiteral("Warnnig"));
    QCOMPARE(d.icon, MsgIcon::Information);
    QCOMPARE(d.buttons, MsgButtons::Ok);
    QCOMPARE(p.shell.endCount, 1);
    QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
    QTRY_VERIFY(!p.ctx().windows().loaded<Frm1>());
    // The refusal must not disturb the running first process, which is killed only at the end.
    QCOMPARE(first.state(), QProcess::Running);  // the first copy is not touched

    first.kill();
    QVERIFY(first.waitForFinished());
}

void TestFrm1::unusableDatabaseEndsCleanly_data()
{
    QTest::addColumn<QString>("file");
    // Rows delete the file and, when a replacement is given, write that text in its place.
    QTest::addColumn<QByteArray>("replacement");  // empty: the file is missing
    QTest::newRow("DBTX.mdb missing") << "DBTX.mdb" << QByteArray();
    QTest::newRow("DBTX.mdb not a database") << "DBTX.mdb" << QByteArray("plain text, not a database\n");
    QTest::newRow("Theme.adz missing") << "Theme.adz" << QByteArray();
}

void TestFrm1::unusableDatabaseEndsCleanly()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, replacement);
    TestProgram p;
    const QString path = p.folder() + "/" + file;
    QVERIFY(QFile::remove(path));
    if (!replacement.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(replacement);
    }
    // The snapshot is taken after the file has been removed or replaced, so the comparison at the
    // end shows that a failed load creates, removes and rewrites nothing.
    const QStringList before = FolderListing(p.folder());
    QVERIFY(!Frm1::ShowMainWindow(p.ctx()));
    QCOMPARE(p.shell.endCount, 1);
    QCOMPARE(p.dialogs.shown.size(), 1);
    // The single critical message must name the unusable file's full path, and the shell is asked
    // to end once.
    QVERIFY2(p.dialogs.shown.first().text.contains(path), qPrintable(p.dialogs.shown.first().text));
    QCOMPARE(p.dialogs.shown.first().icon, MsgIcon::Critical);
    // Waits a little so that anything written after the failed load returns would show up in the
    // listing.
    QTest::qWait(10);
    QCOMPARE(FolderListing(p.folder()), before);
}

void TestFrm1::hintBarHiddenOverBackground()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QLabel *hint = Named<QLabel>(frm, "SkinLabel2");
    // The hint bar is made visible with text, so hiding and clearing it can both be seen.
    hint->setText("x");
    hint->show();
    QTest::mouseMove(frm, QPoint(20, 300));
    // A move event is also sent directly, so the window's own move handling runs whether or not
    // the cursor move alone delivers one.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 300), QPointF(20, 300), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frm, &move);
    QVERIFY(!hint->isVisible());
    QCOMPARE(hint->text(), QString());
    p.ctx().windows().unload(frm);
}

void TestFrm1::noControlsOverlap_data()
{
    QTest::addColumn<QStringList>("clicks");
    // Each row is a click sequence that leaves the window in one layout: at load, with the
    // question editor open, moved on, closed, the registration panel, and the settings panel.
    QTest::newRow("at load") << QStringList();
    QTest::newRow("question editor") << QStringList{"Command9", "Cmndedit"};
    QTest::newRow("question editor, next item") << QStringList{"Command9", "Cmndedit", "Command14"};
    QTest::newRow("question editor closed") << QStringList{"Command9", "Cmndedit", "Command15"};
    QTest::newRow("registration") << QStringList{"Command1"};
    QTest::newRow("settings") << QStringList{"Command9"};
}

void TestFrm1::noControlsOverlap()
{
    QFETCH(QStringList, clicks);
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    // Waits until the window is shown, so the geometry being compared is final.
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    for (const QString &name : clicks)
        QVERIFY(Click(frm, name.toLatin1().constData()));
    QCOMPARE(OverlappingControls(frm), QStringList());
    p.ctx().windows().unload(frm);
}

void TestFrm1::buttonColumnStepsAsideForQuestionEditor()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    QFrame *column = Named<QFrame>(frm, "Frame7");
    Click(frm, "Command9");
    Click(frm, "Cmndedit");
    // The question editor Frame1 takes the place of the button column Frame7, which must be hidden
    // while it is open.
    QVERIFY(Visible(frm, "Frame1"));
    QVERIFY(!column->isVisible());
    // Cancel brings the column back, and with it every way on.
    Click(frm, "Command15");
    QVERIFY(!Visible(frm, "Frame1"));
    QVERIFY(column->isVisible());
    // So does anything else that closes the panels, such as the window's closing steps.
    Click(frm, "Command9");
    Click(frm, "Cmndedit");
    QVERIFY(!column->isVisible());
    // HidePanels brings the column back as Command15 does, and the buttons in it then work again,
    // as Command1 opening Frame10 shows.
    frm->HidePanels();
    QVERIFY(column->isVisible());
    Click(frm, "Command1");
    QCOMPARE(VisiblePanels(frm), QStringList{"Frame10"});
    QVERIFY(column->isVisible());
    p.ctx().windows().unload(frm);
}

void TestFrm1::logoPreviewKeepsGapToExitButton()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(QTest::qWaitForWindowExposed(frm));
    Click(frm, "Command9");
    QWidget *image = Named<QWidget>(frm, "Image1");
    QWidget *exit = Named<QWidget>(frm, "Command69");
    QVERIFY(image && exit);
    // Both widgets must share a parent, so their geometries are in the same coordinates and the
    // gap between them can be measured.
    QCOMPARE(image->parentWidget(), exit->parentWidget());
    // QRect::bottom is top + height - 1, so the - 1 counts only empty rows: an image ending at 199
    // and a button starting at 210 leave a gap of 10.
    const int gap = exit->geometry().top() - image->geometry().bottom() - 1;
    QVERIFY2(gap >= 8, qPrintable(QString("gap of %1 px").arg(gap)));
    // Still below the clinic panel, which covers the upper part of the settings panel.
    Click(frm, "Command67");
    QWidget *clinic = Named<QWidget>(frm, "Frame9");
    QVERIFY(clinic->isVisible());
    // The preview, mapped to window coordinates, must lie clear of the open clinic panel.
    QVERIFY(!QRect(image->mapTo(frm, QPoint(0, 0)), image->size()).intersects(clinic->geometry()));
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestFrm1);
#include "tst_frm1.moc"
