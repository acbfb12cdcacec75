/*
 * Drives the test-taking window the way a user would, against a fresh program folder and fake
 * dialogs made by init for each test. Some tests enter through the main window's launcher, whose
 * modal loop Launch escapes with a polling timer. Others open the window directly with OpenFor and
 * step through it. Results are checked on screen through ItemOnScreen and Selected, and in the
 * database through AnswerField and direct queries. They show that a choice is written only when
 * its item is left, that identity edits are written only when the window is left, and what a
 * failed write does.
 */
#include "gui/bindings.h"
#include "core/data_control.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "test_run/frm_test.h"
#include "test_run/frm_test_texts.h"
#include "core/skin_files.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using UiDriver::Click;

namespace {

const QString kTerm = QStringLiteral("File No");

QLineEdit *Box(QWidget *window, const char *name)
{
    return Named<QLineEdit>(window, name);
}

// Clicks "اجراي تست" and answers the code prompt with `code`. While the test window
// is open (modally), `inside` acts in it as the user; the window is then left by
// its close box if it is still open. Returns whether the window opened.
bool Launch(TestProgram &p, Frm1 *frm, const std::optional<QString> &code,
            const std::function<void(FrmTest *)> &inside = {})
{
    // The fake input dialog takes this queued answer when the launcher prompts for the code; an
    // empty optional plays a cancelled prompt.
    p.dialogs.nextInputs.enqueue(code);
    bool opened = false;
    QTimer poll;  // dies with this call, so nothing is left over when no window opens
    poll.setInterval(0);
    // mouseClick below does not return while the modal window runs its own loop, so this
    // zero-interval timer is the only way to act inside it. The opened flag keeps a second timeout
    // from re-entering while inside is still running.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        FrmTest *t = p.ctx().windows().loaded<FrmTest>();
        if (opened || !t || !t->isVisible())
            return;
        opened = true;
        poll.stop();
        if (inside)
            inside(t);
        if (t->isVisible())
            t->close();
        if (t->isVisible())
            t->done(QDialog::Rejected);  // never leave the test hanging in the modal loop
    });
    poll.start();
    // Returns only after the modal window is gone, or at once when the launcher opens nothing;
    // opened then stays false.
    QTest::mouseClick(frm->button("Command2"), Qt::LeftButton);
    return opened;
}

// The test window narrowed to a subject as the launcher leaves it, shown without
// the modal loop so that a test can walk through it step by step.
FrmTest *OpenFor(TestProgram &p, const QString &code)
{
    // get creates the window if it is not loaded. show, not exec, lets this call return so the
    // test keeps control.
    FrmTest *t = p.ctx().windows().get<FrmTest>();
    t->Adodc2()->setFilter("code='" + code + "'");
    t->Adodc3()->setFilter("code='" + code + "'");
    t->show();
    return t;
}

QVariant AnswerField(TestProgram &p, const QString &code, int item)
{
    // Answer has one column per item, named by its number, so the name is quoted. Item 7 gives
    // SELECT "7" FROM Answer WHERE Code = ?. A null result means nothing was written for that
    // item.
    return p.scalar(p.mainDatabase(), QString("SELECT \"%1\" FROM Answer WHERE Code = ?").arg(item), {code});
}

// The item whose texts are on screen: heading and four statements all match the
// QUS row of that number; 0 when they match no item.
int ItemOnScreen(TestProgram &p, FrmTest *t)
{
    // Part 1 (QU1) is the heading in SkinLbl5; parts 2 to 5 (QU2 to QU5) are Option1 to Option4.
    // The loop condition stops at the first part that differs.
    for (int item = 1; item <= 21; ++item) {
        bool same = true;
        for (int part = 1; part <= 5 && same; ++part) {
            const QString stored = p.scalar(p.mainDatabase(), QString("SELECT QU%1 FROM QUS WHERE ID = ?").arg(part),
                                            {QString::number(item)})
                                       .toString();
            const QString shown = part == 1 ? Named<QLabel>(t, "SkinLbl5")->text()
                                            : Named<QRadioButton>(t, QString("Option%1").arg(part - 1))->text();
            same = stored == shown;
        }
        if (same)
            return item;
    }
    return 0;
}

// Which options are selected, e.g. "0010" for the third.
QString Selected(FrmTest *t)
{
    QString s;
    for (int i = 1; i <= 4; ++i)
        s += Named<QRadioButton>(t, QString("Option%1").arg(i))->isChecked() ? '1' : '0';
    return s;
}

}  // namespace

class TestTestRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void launchDoesNothingWithoutAnswerRows();
    void launchRefusals_data();
    void launchRefusals();
    void launchOpensNarrowedModalWindow();
    void startShowsIdentityAndFirstItem();
    void navigation_data();
    void navigation();
    void writePoints_data();
    void writePoints();
    void storedAnswersAndLaterLaunch();
    void skippedItemsKeepTheirContent();
    void identityPanelBoxes();
    void escapeDoesNotLeave();
    void apostropheCodeLaunches();
    void failedWriteOnLeaving_data();
    void failedWriteOnLeaving();

private:
    // Rebuilt by init for every test function, so no database state or fake record carries over
    // between tests.
    std::unique_ptr<TestProgram> m_p;
    Frm1 *m_frm = nullptr;
};

void TestTestRun::init()
{
    m_p = std::make_unique<TestProgram>();
    // The term set in Theme T11 reappears in the prompt title and the reminder notice, which
    // launchRefusals compares against kTerm.
    QVERIFY(m_p->exec(m_p->themeDatabase(), "UPDATE Theme SET T11 = ?", {kTerm}));
    QVERIFY(m_p->addSubjects({"11", "12", "13"}));
    m_frm = Frm1::ShowMainWindow(m_p->ctx());
    QVERIFY(m_frm);
}

void TestTestRun::cleanup()
{
    m_p->ctx().windows().unloadAll();
    // Lets deferred deletions of the unloaded windows run while the context they use still exists,
    // before m_p is destroyed.
    QTest::qWait(0);
    m_frm = nullptr;
    m_p.reset();
}

void TestTestRun::launchDoesNothingWithoutAnswerRows()
{
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DELETE FROM Answer"));
    // The main window is reloaded after the rows are gone, so it starts from the emptied table.
    m_p->ctx().windows().unload(m_frm);
    QTest::qWait(0);
    m_frm = Frm1::ShowMainWindow(m_p->ctx());
    Click(m_frm, "Command9");
    // Not even the code prompt is shown, so the queued input stays unused and shown stays empty.
    QVERIFY(!Launch(*m_p, m_frm, "12"));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    QVERIFY(Named<QFrame>(m_frm, "Frame8")->isVisible());  // the panels stay as they were
    QVERIFY(!m_p->ctx().windows().loaded<FrmTest>());
}

void TestTestRun::launchRefusals_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("notice");
    // A cancelled prompt and an empty answer both get the reminder; any other text that matches no
    // subject gets NoSuchSubject. A leading blank is not trimmed, and quote-laden text is matched
    // as a plain code.
    QTest::newRow("cancel") << std::optional<QString>() << FrmTestTexts::CodeReminder(kTerm);
    QTest::newRow("empty") << std::optional<QString>("") << FrmTestTexts::CodeReminder(kTerm);
    QTest::newRow("unknown code") << std::optional<QString>("99") << FrmTestTexts::NoSuchSubject();
    QTest::newRow("code with blanks") << std::optional<QString>(" 12") << FrmTestTexts::NoSuchSubject();
    QTest::newRow("apostrophe, unknown") << std::optional<QString>("1' OR '1'='1") << FrmTestTexts::NoSuchSubject();
}

void TestTestRun::launchRefusals()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, notice);
    Click(m_frm, "Command9");
    QVERIFY(!Launch(*m_p, m_frm, answer));
    // Command9 showed Frame8; a launch that reaches the prompt hides it even when it is refused,
    // unlike the case with no answer rows.
    QVERIFY(!Named<QFrame>(m_frm, "Frame8")->isVisible());
    // Each refusal shows exactly two dialogs: the prompt owned by the main window, then a timed
    // notice of 1000 ms.
    QCOMPARE(m_p->dialogs.shown.size(), 2);
    const ShownDialog &prompt = m_p->dialogs.shown.at(0);
    QCOMPARE(prompt.kind, ShownDialog::Input);
    QCOMPARE(prompt.text, FrmTestTexts::CodePrompt());
    QCOMPARE(prompt.title, kTerm + FrmTestTexts::CodeTitleGap() + FrmTestTexts::CodeTitleEnd());
    QCOMPARE(prompt.defaultText, QString());
    QCOMPARE(prompt.owner, m_frm);
    const ShownDialog &shown = m_p->dialogs.shown.at(1);
    QCOMPARE(shown.kind, ShownDialog::TimedNotice);
    QCOMPARE(shown.text, notice);
    QCOMPARE(shown.owner, m_frm);
    QCOMPARE(shown.delayMs, 1000);
}

void TestTestRun::launchOpensNarrowedModalWindow()
{
    // Written before the launch so that the window loads this skin's sheet while opening.
    QVERIFY(SkinFiles::WriteCurrentSkin(m_p->folder(), "17"));
    const bool opened = Launch(*m_p, m_frm, "12", [&](FrmTest *t) {
        QVERIFY(t->isModal());
        QCOMPARE(t->windowTitle(), FrmTestTexts::Caption());
        QCOMPARE(t->pos(), QPoint(156, 51));
        QCOMPARE(t->styleSheet(), SkinFiles::LoadSkinSheet(m_p->folder(), "17"));
        // Six direct children, in this order. Adodc2 and Adodc3 are the ones the launcher narrows
        // to the subject's code, which the record counts of 1 below confirm.
        const QStringList expected{"Adodc1 Theme", "Adodc2 Answer", "Adodc3 IDE",
                                   "Adodc4 Answer", "Adodc5 IDE",   "Adodc6 QUS"};
        QStringList controls;
        for (DataControl *c : t->findChildren<DataControl *>(Qt::FindDirectChildrenOnly))
            controls << c->objectName() + " " + c->table();
        QCOMPARE(controls, expected);
        QCOMPARE(t->Adodc2()->RecordCount(), 1);
        QCOMPARE(t->Adodc2()->text("Code"), QStringLiteral("12"));
        QCOMPARE(t->Adodc3()->RecordCount(), 1);
        // Before Start: title, instructions and "شروع" only.
        QCOMPARE(Named<QLabel>(t, "SkinLabel3")->text(), FrmTestTexts::Title());
        QCOMPARE(Named<QLabel>(t, "SkinLabel3")->geometry(), QRect(107, 40, 509, 101));
        QVERIFY(Named<QLabel>(t, "SkinLabel4")->isVisible());
        QVERIFY(!Named<QLabel>(t, "SkinLabel4")->text().isEmpty());
        QVERIFY(Named<QPushButton>(t, "Command1")->isVisible());
        for (const char *hidden : {"Frame1", "SkinLbl5", "Text6", "Frame2", "CmdBack", "CmdNext", "Command5", "Text12"})
            QVERIFY2(!Named<QWidget>(t, hidden)->isVisible(), hidden);
    });
    QVERIFY(opened);
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList());
    // Left by its close box: the launch returns and the window is unloaded.
    QTRY_VERIFY(!m_p->ctx().windows().loaded<FrmTest>());
}

void TestTestRun::startShowsIdentityAndFirstItem()
{
    FrmTest *t = OpenFor(*m_p, "12");
    // Command1 is the Start button; it swaps the intro (SkinLabel3, SkinLabel4, Command1) for the
    // identity panel, the item and the navigation buttons.
    Click(t, "Command1");
    for (const char *shown : {"Frame1", "SkinLbl5", "Text6", "Frame2", "CmdBack", "CmdNext", "Command5"})
        QVERIFY2(Named<QWidget>(t, shown)->isVisible(), shown);
    for (const char *hidden : {"SkinLabel3", "SkinLabel4", "Command1", "Text12"})
        QVERIFY2(!Named<QWidget>(t, hidden)->isVisible(), hidden);
    QCOMPARE(Named<QLabel>(t, "SkinLbl5")->geometry(), QRect(102, 224, 569, 97));
    QCOMPARE(Named<QPushButton>(t, "Command5")->geometry(), QRect(342, 532, 105, 37));
    QCOMPARE(Named<QPushButton>(t, "Command5")->text(), FrmTestTexts::SaveAndExit());
    QCOMPARE(Box(t, "Text6")->text(), QStringLiteral("1"));
    QCOMPARE(ItemOnScreen(*m_p, t), 1);
    QCOMPARE(Named<QGroupBox>(t, "Frame2")->title(), QStringLiteral("1"));
    // Text12 is bound to the answer column of the item on screen, so its field name follows the
    // item number.
    QCOMPARE(BoundField(Box(t, "Text12")), QStringLiteral("1"));
    QCOMPARE(Selected(t), QStringLiteral("0000"));
    QCOMPARE(Box(t, "Text1")->text(), QStringLiteral("12"));
    // These identity values come from the IDE row of subject 12 as set up by addSubjects.
    QCOMPARE(Box(t, "Text2")->text(), QStringLiteral("Sara"));
    QCOMPARE(Box(t, "Text5")->text(), QStringLiteral("30"));
    QCOMPARE(Box(t, "Text9")->text(), QStringLiteral("1403/01/01"));
    // Focus lands on the code box, which identityPanelBoxes shows is read-only.
    QCOMPARE(t->focusWidget(), Box(t, "Text1"));
    QCOMPARE(Named<QLabel>(t, "Lblqu(0)")->text(), Named<QLabel>(t, "SkinLbl5")->text());
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestTestRun::navigation_data()
{
    // Steps: back, next, "type:<digits>" (over the whole box), clear, "paste:<text>", "key:<letter>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("item");  // the item on screen, its caption and its answer field
    QTest::addColumn<QStringList>("notices");
    const QString start = FrmTestTexts::StartNotice();
    const QString end = FrmTestTexts::EndNotice();
    // Worked cases. Back from item 1 shows 0 and keeps item 1. A second back (-1) gives the start
    // notice and resets the box to 1. Anything above 21, typed, pasted or reached with next,
    // clamps to 21 with the end notice. An empty box means item 1.
    QTest::newRow("back on 1 gives 0") << QStringList{"back"} << "0" << 1 << QStringList();
    QTest::newRow("back again gives -1") << QStringList{"back", "back"} << "1" << 1 << QStringList{start};
    QTest::newRow("next from 0") << QStringList{"back", "next"} << "1" << 1 << QStringList();
    QTest::newRow("next") << QStringList{"next", "next"} << "3" << 3 << QStringList();
    QTest::newRow("next on 21") << QStringList{"type:21", "next"} << "21" << 21 << QStringList{end};
    QTest::newRow("typing 1 then 2") << QStringList{"type:12"} << "12" << 12 << QStringList();
    QTest::newRow("third digit") << QStringList{"type:123"} << "21" << 21 << QStringList{end};
    QTest::newRow("clearing the box") << QStringList{"type:5", "clear"} << "1" << 1 << QStringList();
    // Typing "0" then "7" leaves "07" in the box but keeps item 5 on screen. Next still reads it
    // as 7 and moves to 8.
    QTest::newRow("leading zero") << QStringList{"type:5", "type:07"} << "07" << 5 << QStringList();
    QTest::newRow("next after leading zero") << QStringList{"type:5", "type:07", "next"} << "8" << 8 << QStringList();
    // Pasted text that is not a plain number stays in the box, but the item does not change. A
    // pasted negative number is treated like going back past the start.
    QTest::newRow("pasted text") << QStringList{"type:5", "paste:3abc"} << "3abc" << 5 << QStringList();
    QTest::newRow("pasted letters") << QStringList{"type:5", "paste:abc"} << "abc" << 5 << QStringList();
    QTest::newRow("pasted negative") << QStringList{"type:5", "paste:-4"} << "1" << 1 << QStringList{start};
    QTest::newRow("pasted 99") << QStringList{"paste:99"} << "21" << 21 << QStringList{end};
    // keyClicks appends "a" to "4". The letter is refused with the DigitsOnly notice and a beep,
    // and the box keeps "4".
    QTest::newRow("letter key") << QStringList{"type:4", "key:a"} << "4" << 4
                                << QStringList{FrmTestTexts::DigitsOnly()};
    // A Persian keyboard types Persian digits; the box holds the ASCII digits.
    QTest::newRow("Persian 7") << QStringList{"type:۷"} << "7" << 7 << QStringList();
    QTest::newRow("Persian 7, then next") << QStringList{"type:۷", "next"} << "8" << 8 << QStringList();
    QTest::newRow("Persian 12") << QStringList{"type:۱۲"} << "12" << 12 << QStringList();
    QTest::newRow("Arabic-Indic 19") << QStringList{"type:١٩"} << "19" << 19 << QStringList();
    QTest::newRow("Persian 30") << QStringList{"type:۳۰"} << "21" << 21 << QStringList{end};
}

void TestTestRun::navigation()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(int, item);
    QFETCH(QStringList, notices);
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    QLineEdit *text6 = Box(t, "Text6");
    for (const QString &step : steps) {
        const QString arg = step.section(':', 1);
        if (step == "back") {
            Click(t, "CmdBack");
        } else if (step == "next") {
            Click(t, "CmdNext");
        } else if (step.startsWith("type:")) {
            // Selecting everything first makes the typed or pasted text replace the box, as the
            // data rows assume. The key step appends instead.
            text6->selectAll();
            TypeText(text6, arg);
        } else if (step == "clear") {
            text6->selectAll();
            QTest::keyClick(text6, Qt::Key_Backspace);
        } else if (step.startsWith("paste:")) {
            text6->selectAll();
            text6->insert(arg);
        } else if (step.startsWith("key:")) {
            QTest::keyClicks(text6, arg);
        }
    }
    QCOMPARE(text6->text(), box);
    QCOMPARE(ItemOnScreen(*m_p, t), item);
    QCOMPARE(Named<QGroupBox>(t, "Frame2")->title(), QString::number(item));
    QCOMPARE(BoundField(Box(t, "Text12")), QString::number(item));
    QCOMPARE(m_p->dialogs.noticeTexts(), notices);
    for (const ShownDialog &d : m_p->dialogs.ofKind(ShownDialog::TimedNotice)) {
        QCOMPARE(d.owner, t);
        // The end notice lasts 600 ms; the start and DigitsOnly notices last 1000 ms.
        QCOMPARE(d.delayMs, d.text == FrmTestTexts::EndNotice() ? 600 : 1000);
    }
    // One beep per DigitsOnly notice, and none for the start or end notices.
    QCOMPARE(m_p->dialogs.beeps(), notices.count(FrmTestTexts::DigitsOnly()));
    QVERIFY(t->isVisible());
}

void TestTestRun::writePoints_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("item");             // where the option is chosen
    QTest::addColumn<bool>("writesIdentity");  // leaving writes the identity edits too
    // Each row leaves the item in a different way; each way must write the choice. Only Command5
    // and the close box leave the window, and only they write the Text2 edit to IDE.
    QTest::newRow("next") << "next" << 3 << false;
    QTest::newRow("back") << "back" << 1 << false;
    // The setup types "21" after the select-all. Typing "22" then leaves item 21: the first "2"
    // already moves away.
    QTest::newRow("passing 21") << "type:22" << 21 << false;
    QTest::newRow("save and exit") << "Command5" << 7 << true;
    QTest::newRow("close box") << "close" << 7 << true;
}

void TestTestRun::writePoints()
{
    QFETCH(QString, step);
    QFETCH(int, item);
    QFETCH(bool, writesIdentity);
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    QLineEdit *text6 = Box(t, "Text6");
    text6->selectAll();
    // keyClicks types digit by digit, so "21" passes through item 2 before reaching 21. No choice
    // exists yet, so nothing is written on the way.
    QTest::keyClicks(text6, QString::number(item));
    QTest::keyClicks(Box(t, "Text2"), "x");  // an identity edit
    Click(t, "Option3");
    // Option N stands for score N-1, so Option3 shows "2".
    QCOMPARE(Box(t, "Text12")->text(), QStringLiteral("2"));
    QCOMPARE(Selected(t), QStringLiteral("0010"));
    // Chosen, not yet written.
    QVERIFY(AnswerField(*m_p, "12", item).isNull());
    if (step == "next") {
        Click(t, "CmdNext");
    } else if (step == "back") {
        Click(t, "CmdBack");
    } else if (step.startsWith("type:")) {
        text6->selectAll();
        QTest::keyClicks(text6, step.section(':', 1));
    } else if (step == "Command5") {
        Click(t, "Command5");
    } else if (step == "close") {
        QVERIFY(t->close());
    }
    QCOMPARE(AnswerField(*m_p, "12", item).toString(), QStringLiteral("2"));
    // Exactly one answer column is non-null across all rows for this item, so nothing else was
    // written and no other subject's row was touched.
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT COUNT(*) FROM Answer WHERE \"" + QString::number(item) +
                                                  "\" IS NOT NULL").toInt(),
             1);
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT FName FROM IDE WHERE Code = '12'").toString(),
             writesIdentity ? QStringLiteral("Sarax") : QStringLiteral("Sara"));
    // The window stays open after next, back and typing, and closes after Command5 or the close
    // box.
    QCOMPARE(t->isVisible(), !writesIdentity);
}

void TestTestRun::storedAnswersAndLaterLaunch()
{
    // "3" selects Option4 and "0" selects Option1. "x" matches no option and leaves the previous
    // selection on screen, as the steps below show.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "UPDATE Answer SET \"1\" = '3', \"2\" = '0', \"3\" = 'x' WHERE Code = '12'"));
    QVERIFY(Launch(*m_p, m_frm, "12", [&](FrmTest *t) {
        Click(t, "Command1");
        QCOMPARE(Selected(t), QStringLiteral("0001"));
        Click(t, "CmdNext");
        QCOMPARE(Selected(t), QStringLiteral("1000"));
        Click(t, "CmdNext");  // "x" is no score: the options stay as they were
        QCOMPARE(ItemOnScreen(*m_p, t), 3);
        QCOMPARE(Selected(t), QStringLiteral("1000"));
        Click(t, "CmdNext");
        // Item 4 has no stored score, so all options are cleared.
        QCOMPARE(Selected(t), QStringLiteral("0000"));
        Click(t, "Option2");
        // Leaving item 4 writes its Option2 as "1". The two backs through items 3 and 2 leave
        // their stored "x" and "0" as they were.
        Click(t, "CmdBack");
        Click(t, "CmdBack");
        Click(t, "CmdBack");
        Click(t, "Option3");  // the stored answer of item 1 changed
        Click(t, "Command5");
    }));
    QTRY_VERIFY(!m_p->ctx().windows().loaded<FrmTest>());
    QStringList stored;
    for (int item = 1; item <= 5; ++item)
        stored << AnswerField(*m_p, "12", item).toString();
    // Item 5 was never shown, so it stays empty.
    QCOMPARE(stored, (QStringList{"2", "0", "x", "1", ""}));

    // A later launch opens exactly like the first and shows the stored choices.
    QVERIFY(Launch(*m_p, m_frm, "12", [&](FrmTest *t) {
        // A later launch starts again at the intro, with an empty item box, not at the last item
        // shown.
        QVERIFY(Named<QLabel>(t, "SkinLabel3")->isVisible());
        QVERIFY(Named<QPushButton>(t, "Command1")->isVisible());
        QVERIFY(!Named<QFrame>(t, "Frame1")->isVisible());
        QVERIFY(!Named<QLabel>(t, "SkinLbl5")->isVisible());
        QCOMPARE(Box(t, "Text6")->text(), QString());
        Click(t, "Command1");
        QCOMPARE(Selected(t), QStringLiteral("0010"));
        Box(t, "Text6")->selectAll();
        // Typing 4 shows item 4's stored "1", so Option2 is selected.
        QTest::keyClicks(Box(t, "Text6"), "4");
        QCOMPARE(Selected(t), QStringLiteral("0100"));
    }));
}

void TestTestRun::skippedItemsKeepTheirContent()
{
    QVERIFY(m_p->exec(m_p->mainDatabase(), "UPDATE Answer SET \"5\" = '2', \"6\" = '1' WHERE Code = '12'"));
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    Click(t, "Option1");
    Box(t, "Text6")->selectAll();
    // Jumping from 1 to 7 by typing writes item 1's "0". Items 5 and 6 are skipped and keep their
    // stored 2 and 1.
    QTest::keyClicks(Box(t, "Text6"), "7");
    Click(t, "Option4");
    Click(t, "Command5");
    QStringList stored;
    for (int item = 1; item <= 8; ++item)
        stored << AnswerField(*m_p, "12", item).toString();
    QCOMPARE(stored, (QStringList{"0", "", "", "", "2", "1", "3", ""}));
    // The other subjects' rows are untouched.
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT COUNT(*) FROM Answer WHERE \"1\" IS NOT NULL").toInt(), 1);
}

void TestTestRun::identityPanelBoxes()
{
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    QLineEdit *code = Box(t, "Text1");
    QVERIFY(code->isReadOnly());
    QTest::keyClicks(code, "9");
    QCOMPARE(code->text(), QStringLiteral("12"));
    QLineEdit *age = Box(t, "Text5");
    age->selectAll();
    // The two letters are each refused with a notice and a beep, and the result is "742", so the
    // final digit is not taken either.
    QTest::keyClicks(age, "7b4x21");
    QCOMPARE(age->text(), QStringLiteral("742"));
    QCOMPARE(m_p->dialogs.noticeTexts(), (QStringList{FrmTestTexts::DigitsOnly(), FrmTestTexts::DigitsOnly()}));
    QCOMPARE(m_p->dialogs.beeps(), 2);
    const QString labels[] = {FrmTestTexts::CodeLabel(),      FrmTestTexts::FNameLabel(),   FrmTestTexts::LNameLabel(),
                              FrmTestTexts::GenderLabel(),    FrmTestTexts::AgeLabel(),     FrmTestTexts::MaritalLabel(),
                              FrmTestTexts::EducationLabel(), FrmTestTexts::DateLabel(),    FrmTestTexts::TimeLabel()};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(Named<QLabel>(t, QString("SkinLabel1(%1)").arg(i))->text(), labels[i]);
    // Command5 also writes the identity boxes, so the edited age reaches IDE.Sen.
    Click(t, "Command5");
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT Sen FROM IDE WHERE Code = '12'").toString(),
             QStringLiteral("742"));
}

void TestTestRun::escapeDoesNotLeave()
{
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    // Escape neither on the window nor inside an edit box closes it; the window stays until
    // Command5 or the close box.
    QTest::keyClick(t, Qt::Key_Escape);
    QTest::keyClick(Box(t, "Text2"), Qt::Key_Escape);
    QVERIFY(t->isVisible());
}

void TestTestRun::apostropheCodeLaunches()
{
    QVERIFY(m_p->addSubjects({"O'Neil"}));
    // The main window is reloaded after the subject is added, so the new subject is seen from a
    // fresh start.
    m_p->ctx().windows().unload(m_frm);
    QTest::qWait(0);
    m_frm = Frm1::ShowMainWindow(m_p->ctx());
    // The apostrophe must survive the launcher's lookup and filtering; Text1 shows the code
    // unchanged.
    QVERIFY(Launch(*m_p, m_frm, "O'Neil", [&](FrmTest *t) {
        Click(t, "Command1");
        QCOMPARE(Box(t, "Text1")->text(), QStringLiteral("O'Neil"));
        Click(t, "Option2");
        Click(t, "Command5");
    }));
    QCOMPARE(AnswerField(*m_p, "O'Neil", 1).toString(), QStringLiteral("1"));
    // Only the O'Neil row got column 1 ("1" from Option2), so the quote did not widen the write to
    // other rows.
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT COUNT(*) FROM Answer WHERE \"1\" IS NOT NULL").toInt(), 1);
}

void TestTestRun::failedWriteOnLeaving_data()
{
    QTest::addColumn<bool>("leaveAnyway");
    QTest::newRow("stay and save again") << false;
    QTest::newRow("leave without saving") << true;
}

void TestTestRun::failedWriteOnLeaving()
{
    QFETCH(bool, leaveAnyway);
    // Every UPDATE on Answer now aborts with "disk refused", so each answer write fails at the
    // database.
    QVERIFY(m_p->exec(m_p->mainDatabase(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON Answer BEGIN SELECT RAISE(ABORT, 'disk refused'); END"));
    FrmTest *t = OpenFor(*m_p, "12");
    Click(t, "Command1");
    Click(t, "Option4");
    Click(t, "CmdNext");  // fails quietly: the choice stays in the row
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    // Queued before the click because the question is modal. Yes leaves without saving; No keeps
    // the window open.
    m_p->dialogs.nextMessageAnswers.enqueue(leaveAnyway ? MsgAnswer::Yes : MsgAnswer::No);
    Click(t, "Command5");
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    const ShownDialog &question = m_p->dialogs.shown.first();
    QCOMPARE(question.title, QStringLiteral("Error"));
    QCOMPARE(question.buttons, MsgButtons::YesNo);
    QCOMPARE(question.icon, MsgIcon::Critical);
    QVERIFY(question.rightToLeft);
    QVERIFY2(question.text.contains("disk refused"), qPrintable(question.text));
    // The choice of item 1 was never written: both the next and the save failed.
    QVERIFY(AnswerField(*m_p, "12", 1).isNull());
    QCOMPARE(t->isVisible(), !leaveAnyway);
    if (leaveAnyway)
        return;
    // Once the file takes the row again, leaving writes what was chosen.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DROP TRIGGER refuse"));
    QVERIFY(t->close());
    // The choice made before the failures (Option4, score 3) is still held and is written once the
    // trigger is gone.
    QCOMPARE(AnswerField(*m_p, "12", 1).toString(), QStringLiteral("3"));
    QVERIFY(!t->isVisible());
}

// The static registration adds this class to RegisteredTests before main, so RunRegisteredTests
// runs it.
TALVEX_REGISTER_TEST(TestTestRun);
#include "tst_test_run.moc"
