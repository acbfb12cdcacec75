/*
 * Drives the main window's registration panel (Frame10, opened with Command1) and checks its field
 * checks, its proposal of the next code and the rows it writes to the IDE and Answer tables. Panel
 * wraps a TestProgram: it stores kTerm as the theme's code term, shows the window and unloads it
 * when the Panel goes out of scope. fill types the fields in the order Save checks them, so
 * filling n fields makes Save stop at check n+1. Command8 saves and Command10 cancels, and the
 * program's dialogs are recorded in p.dialogs and compared with the RegistrationTexts helpers.
 */
#include "gui/bindings.h"
#include "core/data_control.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "main_window/registration_texts.h"
#include "core/solar_date.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Written into Theme.T11 by Panel; the code label shows it, and the code reminder is built from
// it.
const QString kTerm = QStringLiteral("File No");

// The main window with the registration panel as a user meets it.
struct Panel {
    explicit Panel(TestProgram &p) : p(p)
    {
        p.exec(p.themeDatabase(), "UPDATE Theme SET T11 = ?", {kTerm});
        frm = Frm1::ShowMainWindow(p.ctx());
    }
    // Unloads only when a window was actually shown.
    ~Panel()
    {
        if (frm)
            p.ctx().windows().unload(frm);
    }

    QLineEdit *box(const char *name) const { return Named<QLineEdit>(frm, name); }
    QComboBox *combo(const char *name) const { return Named<QComboBox>(frm, name); }
    void click(const char *name) const { UiDriver::Click(frm, name); }
    void open() const { click("Command1"); }
    void save() const { click("Command8"); }
    // The panel counts as open exactly while Frame10 is visible.
    bool isOpen() const { return Named<QFrame>(frm, "Frame10")->isVisible(); }

    // Replaces a box's text by typing, as a user who selected it all.
    void type(const char *name, const QString &text) const { UiDriver::Type(frm, name, text); }
    // Picks an item of a drop-down list with the arrow keys.
    void pick(const char *name, int index) const
    {
        // Presses Down until the wanted index is reached. The guard caps it at 10 presses, so a
        // list that ignores the key or is too short cannot loop forever; it simply ends on a lower
        // index.
        QComboBox *c = combo(name);
        for (int guard = 0; c->currentIndex() < index && guard < 10; ++guard)
            QTest::keyClick(c, Qt::Key_Down);
    }

    // The fields in the order the Save checks them.
    void fill(int count, const QString &code = QStringLiteral("100")) const
    {
        // Code, first name, family name, gender, age, marital status, group, education: gender
        // comes before age here, matching the rows of saveChecksFieldsInOrder_data.
        const std::function<void()> steps[] = {
            [&] { type("Text11", code); },     [&] { type("Text6", "Sara"); }, [&] { type("Text4", "Ahmadi"); },
            [&] { pick("Combo2", 1); },       [&] { type("Text5", "34"); },   [&] { pick("Combo1", 2); },
            [&] { pick("Combo3", 3); },       [&] { type("Text7", "MA"); },
        };
        // count runs from 0 to 8; each step beyond the first count is left undone.
        for (int i = 0; i < count; ++i)
            steps[i]();
    }

    // Counts the whole table rather than one code, so rows added by addSubjects are included.
    int ideRows() const { return p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM IDE").toInt(); }
    int answerRows() const { return p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM Answer").toInt(); }

    // Held by reference, so a Panel must not outlive the TestProgram it was built from.
    TestProgram &p;
    Frm1 *frm = nullptr;
};

}  // namespace

class TestRegistrationPanel : public QObject {
    Q_OBJECT
private slots:
    void codeLabelShowsCodeTerm();
    void openingBeginsNewRow();
    void tabOrder();
    void saveChecksFieldsInOrder_data();
    void saveChecksFieldsInOrder();
    void blanksPassTheChecks();
    void saveWritesBothRows();
    void duplicateCodeIsRefused();
    void codeKeptAsTypedInIdeTrimmedInAnswer();
    void apostropheCodeRegisters();
    void proposal_data();
    void proposal();
    void proposalLostAfterLeavingThroughAnotherButton();
    void ageBoxTakesTwoDigitsOnly();
    void ageBoxStoresPersianDigitsAsAscii();
    void cancelDropsTheRow();
    void failedWriteKeepsNeitherRowAndThePanel();
};

// The label follows the code term both at opening and when a new term is typed into Text23 in the
// clinic details, which needs no save.
void TestRegistrationPanel::codeLabelShowsCodeTerm()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    QLabel *skinLbl = Named<QLabel>(panel.frm, "SkinLbl");
    QVERIFY(skinLbl);
    QCOMPARE(skinLbl->text(), kTerm);
    // A term typed in the clinic details reaches the label at once.
    panel.click("Command9");
    panel.click("Command67");
    Named<QLineEdit>(panel.frm, "Text23")->setText("Case");
    QCOMPARE(skinLbl->text(), QStringLiteral("Case"));
    QCOMPARE(Named<QLabel>(panel.frm, "SkinLabel3")->text(), RegistrationTexts::FNameLabel());
    QCOMPARE(Named<QLabel>(panel.frm, "SkinLabel21(7)")->text(), RegistrationTexts::EducationLabel());
}

// Opening with subject 4 present starts a new row. It fills the time from the test clock, the date
// and the proposed code 5, and leaves the other boxes and the combos empty. It puts focus on the
// first name and disables Command1 while the panel is open.
void TestRegistrationPanel::openingBeginsNewRow()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"4"}));
    // A fixed clock lets the time box be compared exactly.
    p.clock.time = QTime(14, 3, 9);
    Panel panel(p);
    panel.click("Command9");
    panel.open();
    QVERIFY(panel.isOpen());
    QVERIFY(!Named<QFrame>(panel.frm, "Frame8")->isVisible());
    QCOMPARE(Named<QFrame>(panel.frm, "Frame10")->geometry(), QRect(45, 57, 496, 193));
    QVERIFY(panel.frm->Adodc2()->isNewRow());
    QCOMPARE(panel.box("Text9")->text(), LongTimeText(QTime(14, 3, 9)));
    QVERIFY(panel.box("Text9")->isReadOnly());
    QCOMPARE(panel.box("Text8")->text(), QStringLiteral("1403/01/01"));
    // 5 is one past the only existing code, 4.
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("5"));
    for (const char *name : {"Text6", "Text4", "Text5", "Text7", "Text15", "Text16", "Text17"})
        QCOMPARE(panel.box(name)->text(), QString());
    for (const char *name : {"Combo1", "Combo2", "Combo3"}) {
        // -1 means nothing is picked, which Save's checks treat as missing.
        QCOMPARE(panel.combo(name)->currentIndex(), -1);
        QVERIFY(!panel.combo(name)->isEditable());
    }
    QCOMPARE(panel.frm->focusWidget(), panel.box("Text6"));
    QVERIFY(!panel.frm->button("Command1")->isEnabled());
    QVERIFY(!panel.box("Text15")->isVisible());
    QCOMPARE(BoundField(panel.box("Text25")), QStringLiteral("Code"));
}

// Follows the focus chain from Text11 for twelve stops, skipping widgets that take no focus or are
// hidden, which is the path the Tab key takes.
void TestRegistrationPanel::tabOrder()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    QStringList order;
    QWidget *w = panel.box("Text11");
    for (int i = 0; i < 12; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"Text11", "Text6", "Text4", "Text5", "Combo1", "Text8", "Combo2", "Combo3", "Text7",
                                 "Command8", "Command10", "Text9"}));
}

// Each row gives how many fields fill types, the notice Save must raise and the widget that must
// hold focus afterwards.
void TestRegistrationPanel::saveChecksFieldsInOrder_data()
{
    QTest::addColumn<int>("filled");  // how many fields, in the order of the checks
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("code") << 0 << RegistrationTexts::CodeReminder(kTerm) << "Text11";
    QTest::newRow("first name") << 1 << RegistrationTexts::NoFName() << "Text6";
    QTest::newRow("family name") << 2 << RegistrationTexts::NoLName() << "Text4";
    QTest::newRow("gender") << 3 << RegistrationTexts::NoGender() << "Combo2";
    // Gender picked but no age: the age comes before the still missing marital status.
    QTest::newRow("age") << 4 << RegistrationTexts::NoAge() << "Text5";
    QTest::newRow("marital status") << 5 << RegistrationTexts::NoMarital() << "Combo1";
    QTest::newRow("group") << 6 << RegistrationTexts::NoGroup() << "Combo3";
    QTest::newRow("education") << 7 << RegistrationTexts::NoEducation() << "Text7";
}

// Each failed check raises a single notice owned by the window with a 1000 ms delay. It moves
// focus to the missing field and leaves the panel open on its new row, with nothing written to
// either table.
void TestRegistrationPanel::saveChecksFieldsInOrder()
{
    QFETCH(int, filled);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TestProgram p;
    Panel panel(p);
    panel.open();
    panel.fill(filled);
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{message});
    QCOMPARE(p.dialogs.shown.last().owner, panel.frm);
    QCOMPARE(p.dialogs.shown.last().delayMs, 1000);
    QCOMPARE(panel.frm->focusWidget()->objectName(), focus);
    QVERIFY(panel.isOpen());
    QVERIFY(panel.frm->Adodc2()->isNewRow());
    QCOMPARE(panel.ideRows(), 0);
    QCOMPARE(panel.answerRows(), 0);
}

// A name of spaces only passes the checks and is stored as typed, without trimming.
void TestRegistrationPanel::blanksPassTheChecks()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    panel.fill(8);
    panel.type("Text6", "  ");
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT FName FROM IDE").toString(), QStringLiteral("  "));
}

// A full Save raises no dialog, closes the panel and enables Command1 again. It sets the close
// flag to "1", writes one IDE row and one Answer row, and leaves Kol, comment and the answer
// columns NULL.
void TestRegistrationPanel::saveWritesBothRows()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    panel.fill(8, "100");
    panel.save();
    QCOMPARE(p.dialogs.shown.size(), 0);  // no confirmation: the panel simply closes
    QVERIFY(!panel.isOpen());
    QVERIFY(panel.frm->button("Command1")->isEnabled());
    QCOMPARE(panel.frm->closeFlag(), QStringLiteral("1"));
    QCOMPARE(panel.ideRows(), 1);
    // Joins the columns with '|' so that one scalar compares the whole row; Group, Date and Time
    // are quoted as identifiers.
    const QString row = "SELECT Code || '|' || FName || '|' || LName || '|' || Sen || '|' || Jens || '|' || Taahol || "
                        "'|' || Tahsil || '|' || \"Group\" || '|' || \"Date\" || '|' || \"Time\" FROM IDE";
    // The picks come from fill: Combo2 index 1 gives Female, Combo1 index 2 gives Divorced and
    // Combo3 index 3 gives "D".
    const QStringList expected{"100",
                               "Sara",
                               "Ahmadi",
                               "34",
                               RegistrationTexts::Female(),
                               RegistrationTexts::Divorced(),
                               "MA",
                               "D",
                               "1403/01/01",
                               LongTimeText(p.clock.time)};
    QCOMPARE(p.scalar(p.mainDatabase(), row).toString(), expected.join('|'));
    QVERIFY(p.scalar(p.mainDatabase(), "SELECT Kol IS NULL AND comment IS NULL FROM IDE").toBool());
    QCOMPARE(panel.answerRows(), 1);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Code FROM Answer").toString(), QStringLiteral("100"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM Answer WHERE \"1\" IS NULL AND \"21\" IS NULL").toInt(),
             1);
    QCOMPARE(panel.frm->Adodc3()->RecordCount(), 1);
    // Adodc5 was refreshed before the rows were written, so it still holds no
    // subject and the next opening proposes nothing; after a Cancel it does.
    QCOMPARE(panel.frm->Adodc5()->RecordCount(), 0);
    // Without a refresh the panel proposes nothing; after Command10 it proposes 101, one past the
    // saved code.
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QString());
    panel.click("Command10");
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("101"));
}

// A code that already exists raises the duplicate notice and keeps the panel open, while the
// tables still hold only the pre-added subject. Adodc5 is refreshed without a filter, and changing
// the code to 6 then saves.
void TestRegistrationPanel::duplicateCodeIsRefused()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"5"}));
    Panel panel(p);
    panel.open();
    panel.fill(8, "5");
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{RegistrationTexts::DuplicateCode()});
    QVERIFY(panel.isOpen());
    QCOMPARE(panel.ideRows(), 1);
    QCOMPARE(panel.answerRows(), 1);
    QCOMPARE(panel.frm->Adodc5()->filter(), QString());  // refreshed again
    QCOMPARE(panel.frm->Adodc5()->RecordCount(), 1);
    // The code can be changed and the subject saved.
    panel.type("Text11", "6");
    panel.save();
    QVERIFY(!panel.isOpen());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT group_concat(Code) FROM IDE").toString(), QStringLiteral("5,6"));
}

void TestRegistrationPanel::codeKeptAsTypedInIdeTrimmedInAnswer()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"15"}));
    Panel panel(p);
    panel.open();
    // " 15 " is not "15": the check compares the code as typed.
    panel.fill(8, " 15 ");
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList());
    // IDE keeps the spaces, while Answer holds the trimmed code, so Answer now has two rows with
    // "15": the pre-added one and this one.
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM IDE WHERE Code = ' 15 '").toInt(), 1);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM Answer WHERE Code = '15'").toInt(), 2);
    // Registering " 15 " again is refused.
    panel.open();
    panel.fill(8, " 15 ");
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{RegistrationTexts::DuplicateCode()});
}

// A code with an apostrophe is written to both tables and caught by the duplicate check; as the
// proposal's base it reads as 0, so the proposal is 1.
void TestRegistrationPanel::apostropheCodeRegisters()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    panel.fill(8, "O'Neil");
    panel.save();
    QVERIFY(!panel.isOpen());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Code FROM IDE").toString(), QStringLiteral("O'Neil"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Code FROM Answer").toString(), QStringLiteral("O'Neil"));
    panel.open();
    panel.click("Command10");
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("1"));  // "O'Neil" reads as 0
    panel.fill(8, "O'Neil");
    panel.save();
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{RegistrationTexts::DuplicateCode()});
    QCOMPARE(panel.ideRows(), 1);
}

// Codes are taken in table order, and the proposal is the last code's leading number plus one,
// skipping taken codes. "8","7" gives 7+1=8, which is taken, so 9. "A12" reads as 0, giving 1, and
// "12b" gives 13. The large rows require exact increments with no rounding or 64-bit overflow.
void TestRegistrationPanel::proposal_data()
{
    QTest::addColumn<QStringList>("codes");  // in the table's order
    QTest::addColumn<QString>("proposal");
    QTest::newRow("first subject") << QStringList() << "";
    QTest::newRow("7 last, 8 taken") << QStringList{"8", "7"} << "9";
    QTest::newRow("A12 last") << QStringList{"5", "A12"} << "1";
    QTest::newRow("12b last") << QStringList{"12b"} << "13";
    QTest::newRow("run of taken numbers") << QStringList{"3", "4", "5", "6", "2"} << "7";
    QTest::newRow("decimal code") << QStringList{"12.5"} << "13.5";
    QTest::newRow("17 digits") << QStringList{"12345678901234567"} << "12345678901234568";
    QTest::newRow("20 digits") << QStringList{"99999999999999999999"} << "100000000000000000000";
    QTest::newRow("past the largest 64-bit number") << QStringList{"9223372036854775807"} << "9223372036854775808";
}

// Besides the proposed text, Adodc5 must keep a filter exactly when there were codes to look up.
void TestRegistrationPanel::proposal()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, proposal);
    TestProgram p;
    QVERIFY(p.addSubjects(codes));
    Panel panel(p);
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), proposal);
    // The proposal's last look-up stays on Adodc5 until it is refreshed.
    QCOMPARE(panel.frm->Adodc5()->filter().isEmpty(), codes.isEmpty());
}

// The proposal 2 is gone after leaving through Command9 and reopening, and it comes back only
// after a Command10 cancel refreshes the data.
void TestRegistrationPanel::proposalLostAfterLeavingThroughAnotherButton()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"1"}));
    Panel panel(p);
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("2"));
    panel.click("Command9");  // تنظيمات
    QVERIFY(!panel.isOpen());
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QString());
    panel.click("Command10");
    panel.open();
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("2"));
}

// Each rejected letter produces a beep and then a notice owned by the window. A third digit is
// dropped silently, and Backspace and Return raise nothing.
void TestRegistrationPanel::ageBoxTakesTwoDigitsOnly()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    QLineEdit *age = panel.box("Text5");
    QTest::keyClicks(age, "ab");
    QCOMPARE(age->text(), QString());
    QCOMPARE(p.dialogs.noticeTexts(), (QStringList{RegistrationTexts::DigitsOnly(), RegistrationTexts::DigitsOnly()}));
    QCOMPARE(p.dialogs.beeps(), 2);
    QCOMPARE(p.dialogs.shown.first().kind, ShownDialog::Beep);  // the beep, then the notice
    QCOMPARE(p.dialogs.shown.at(1).owner, panel.frm);
    QTest::keyClicks(age, "123");
    QCOMPARE(age->text(), QStringLiteral("12"));
    QTest::keyClick(age, Qt::Key_Backspace);
    QTest::keyClick(age, Qt::Key_Return);
    QCOMPARE(age->text(), QStringLiteral("1"));
    // 4 is the two beeps and two notices from "ab"; "123", Backspace and Return added none.
    QCOMPARE(p.dialogs.shown.size(), 4);
}

// Persian digits are turned into ASCII and the third is dropped without a beep or notice, so "42"
// is what IDE stores.
void TestRegistrationPanel::ageBoxStoresPersianDigitsAsAscii()
{
    TestProgram p;
    Panel panel(p);
    panel.open();
    panel.fill(8, QStringLiteral("7"));
    QLineEdit *age = panel.box("Text5");
    age->selectAll();
    TypeText(age, QStringLiteral("۴۲۱"));  // a third digit does not fit
    QCOMPARE(age->text(), QStringLiteral("42"));
    QVERIFY(p.dialogs.noticeTexts().isEmpty());
    QCOMPARE(p.dialogs.beeps(), 0);
    panel.save();
    QVERIFY(!panel.isOpen());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Sen FROM IDE WHERE Code = '7'").toString(), QStringLiteral("42"));
}

// Cancel discards the new row and closes the panel. Adodc2 is no longer on a new row and holds
// only the pre-added subject; the close flag becomes "2" and Command1 is enabled again.
void TestRegistrationPanel::cancelDropsTheRow()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"1"}));
    Panel panel(p);
    panel.open();
    panel.fill(8, "2");
    panel.click("Command10");
    QVERIFY(!panel.isOpen());
    QVERIFY(!panel.frm->Adodc2()->isNewRow());
    QCOMPARE(panel.frm->Adodc2()->RecordCount(), 1);
    QCOMPARE(panel.frm->Adodc5()->RecordCount(), 1);
    QVERIFY(panel.frm->button("Command1")->isEnabled());
    QCOMPARE(panel.ideRows(), 1);
    QCOMPARE(panel.frm->closeFlag(), QStringLiteral("2"));
}

// Save writes the IDE row before the Answer row, and the trigger fails the second write. The first
// must be undone as well, and a single right-to-left critical message titled "Error" must carry
// the database text. The panel and every typed value stay as they were, so the same Save works
// once the trigger is dropped.
void TestRegistrationPanel::failedWriteKeepsNeitherRowAndThePanel()
{
    TestProgram p;
    // The answer row cannot be written; the subject row before it can.
    QVERIFY(p.exec(p.mainDatabase(),
                   "CREATE TRIGGER refuse BEFORE INSERT ON Answer BEGIN SELECT RAISE(ABORT, 'disk refused'); END"));
    Panel panel(p);
    panel.open();
    panel.fill(8, "100");
    panel.save();
    QCOMPARE(panel.ideRows(), 0);
    QCOMPARE(panel.answerRows(), 0);
    QCOMPARE(p.dialogs.shown.size(), 1);
    const ShownDialog &report = p.dialogs.shown.first();
    QCOMPARE(report.kind, ShownDialog::Message);
    QCOMPARE(report.title, QStringLiteral("Error"));
    QCOMPARE(report.icon, MsgIcon::Critical);
    QVERIFY(report.rightToLeft);
    // Only the first 20 characters of the template, built with an empty detail, are compared, so
    // the check does not depend on where the error text is placed.
    QVERIFY2(report.text.startsWith(RegistrationTexts::SaveFailed(QString()).left(20)), qPrintable(report.text));
    QVERIFY2(report.text.contains("disk refused"), qPrintable(report.text));
    // Nothing typed is lost and the panel stays open as it was.
    QVERIFY(panel.isOpen());
    QVERIFY(!panel.frm->button("Command1")->isEnabled());
    QCOMPARE(panel.frm->closeFlag(), QStringLiteral("2"));
    QCOMPARE(panel.box("Text11")->text(), QStringLiteral("100"));
    QCOMPARE(panel.box("Text6")->text(), QStringLiteral("Sara"));
    QCOMPARE(panel.box("Text5")->text(), QStringLiteral("34"));
    QCOMPARE(panel.box("Text7")->text(), QStringLiteral("MA"));
    QCOMPARE(panel.box("Text9")->text(), LongTimeText(p.clock.time));
    QCOMPARE(panel.combo("Combo2")->currentIndex(), 1);
    // Text16 holds the gender text for the Combo2 pick, Female for index 1.
    QCOMPARE(panel.box("Text16")->text(), RegistrationTexts::Female());

    // Once the file takes rows again, the same Save writes both, once.
    QVERIFY(p.exec(p.mainDatabase(), "DROP TRIGGER refuse"));
    panel.save();
    QVERIFY(!panel.isOpen());
    QCOMPARE(panel.ideRows(), 1);
    QCOMPARE(panel.answerRows(), 1);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Taahol FROM IDE").toString(), RegistrationTexts::Divorced());
    // The close flag goes from "2" to "1" only on the successful Save.
    QCOMPARE(panel.frm->closeFlag(), QStringLiteral("1"));
}

// Registers the class with the shared test main so its slots run.
TALVEX_REGISTER_TEST(TestRegistrationPanel);
#include "tst_registration.moc"
