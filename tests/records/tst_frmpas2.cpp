/*
 * Tests the answer sheet window. A subject is chosen by code in Text4 with Command3 or Enter. Its
 * 21 answers are typed one digit per box into Txt1(1..21), each mirrored by a hidden Txt2 box
 * bound to the Answer column of the same number. The tests cover which keys and pastes are taken,
 * when rows are written, Command1 (save), and leaving with unwritten entries. Before each test,
 * init stores the code term and five subjects: 12 has every answer '2', 11 an empty Answer row,
 * and 13 and D'Arcy no Answer row, so Answer starts with 3 rows.
 */
#include "core/data_control.h"
#include "core/skin_files.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "records/answer_box.h"
#include "records/frmpas2.h"
#include "records/frmpas2_texts.h"
#include "records_fixtures.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using Records::StoredAnswer;

namespace {

const QString kTerm = QStringLiteral("شماره پرونده");
// One digit per item, all within the accepted 0 to 3.
const QString kRun = QStringLiteral("012301230123012301230");  // 21 digits

// The visible one-character box of an item. Bound is its hidden twin that carries the bound field.
QLineEdit *Entry(QWidget *w, int item)
{
    return Named<QLineEdit>(w, QString("Txt1(%1)").arg(item));
}

QLineEdit *Bound(QWidget *w, int item)
{
    return Named<QLineEdit>(w, QString("Txt2(%1)").arg(item));
}

// The 21 stored answers of a subject, one character each ("." for empty).
QString Stored(TestProgram &p, const QString &code)
{
    QString all;
    for (int item = 1; item <= 21; ++item) {
        const QString a = StoredAnswer(p, code, item);
        all += a.isEmpty() ? QStringLiteral(".") : a;
    }
    return all;
}

QString Entries(QWidget *w)
{
    QString all;
    for (int item = 1; item <= 21; ++item) {
        const QString a = Entry(w, item)->text();
        all += a.isEmpty() ? QStringLiteral(".") : a;
    }
    return all;
}

// Types keys where the focus is, as a user typing a sheet in does.
void TypeDigits(QWidget *w, const QString &digits)
{
    for (const QChar c : digits)
        QTest::keyClick(w->focusWidget(), c.toLatin1());
}

}  // namespace

class TestFrmpas2 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensFromMainWindow();
    void loadLayout();
    void selectionRefusals_data();
    void selectionRefusals();
    void selectionShowsTheSubject();
    void runOf21DigitsAndItsWrites();
    void leavingKeepsWhatWasTyped_data();
    void leavingKeepsWhatWasTyped();
    void typingOverAnAnswer();
    void backspaceClearsTheStoredAnswer();
    void refusedKeys_data();
    void refusedKeys();
    void persianDigitsAreStoredAsAscii();
    void pastedText_data();
    void pastedText();
    void missingAnswerRowIsMade_data();
    void missingAnswerRowIsMade();
    void saveButton();
    void failedWritesAreReported();
    void programCopiesAreNotTyping();
    void escapeDoesNotClose();

private:
    // Waits for activation because keys go to the focus widget. It only warns on failure, so the
    // test still runs.
    Frmpas2 *Open();
    void Select(Frmpas2 *w, const QString &code);

    std::unique_ptr<TestProgram> m_p;
};

void TestFrmpas2::init()
{
    m_p = std::make_unique<TestProgram>();
    QVERIFY(m_p->exec(m_p->themeDatabase(), "UPDATE Theme SET T11 = ?", {kTerm}));
    // 13 and D'Arcy get no Answer row, which leaves Answer with 3 rows.
    QVERIFY(Records::AddSubjects(*m_p, {{"11", "Sara", "Ahmadi", "A"},
                                        {"12", "مریم", "احمدی", "C"},
                                        {"13", "Liam", "Brown", "B", false},
                                        {"D'Arcy", "Anne", "D'Arcy", "B", false},
                                        {"O'Neil", "Liam", "O'Brien", "C"}}));
    // Columns are named by item number and quoted, so all 21 answers of subject 12 become '2'.
    for (int item = 1; item <= 21; ++item)
        QVERIFY(m_p->exec(m_p->mainDatabase(), QString("UPDATE Answer SET \"%1\" = '2' WHERE Code = '12'").arg(item)));
}

void TestFrmpas2::cleanup()
{
    m_p->ctx().windows().unloadAll();
    QTest::qWait(0);
    m_p.reset();
}

Frmpas2 *TestFrmpas2::Open()
{
    Frmpas2 *w = m_p->ctx().windows().get<Frmpas2>();
    w->ApplyCodeTerm(kTerm);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the answer sheet is not the active window");
    return w;
}

void TestFrmpas2::Select(Frmpas2 *w, const QString &code)
{
    QVERIFY(UiDriver::Type(w, "Text4", code));
    QVERIFY(UiDriver::Click(w, "Command3"));
}

// Command9 is clicked on the main window before CmdPasokh opens the sheet as a modal window.
// Command3 with an empty code gives the reminder, and Command2 closes the sheet. Afterwards Frame8
// of the main window is still visible.
void TestFrmpas2::opensFromMainWindow()
{
    Frm1 *frm = Frm1::ShowMainWindow(m_p->ctx());
    QVERIFY(frm);
    QVERIFY(SkinFiles::WriteCurrentSkin(m_p->folder(), "5"));
    QVERIFY(UiDriver::Click(frm, "Command9"));
    const bool opened = Records::OpenModal(
        frm->button("CmdPasokh"), [&] { return m_p->ctx().windows().loaded<Frmpas2>(); },
        [&](QWidget *window) {
            auto *w = qobject_cast<Frmpas2 *>(window);
            QVERIFY(w->isModal());
            QCOMPARE(w->styleSheet(), SkinFiles::LoadSkinSheet(m_p->folder(), "5"));
            // The code term came from the main window: it names the code in the reminder.
            QVERIFY(UiDriver::Click(w, "Command3"));
            QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"شما بايد " + kTerm + "  مورد نظر را وارد كنيد "});
            QVERIFY(UiDriver::Click(w, "Command2"));
            QVERIFY(!w->isVisible());
        });
    QVERIFY(opened);
    QTRY_VERIFY(!m_p->ctx().windows().loaded<Frmpas2>());
    // The panels are left as they were.
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
}

void TestFrmpas2::loadLayout()
{
    Frmpas2 *w = Open();
    QCOMPARE(w->windowTitle(), QStringLiteral("پاسخنامه"));
    QCOMPARE(w->pos(), QPoint(166, 151));
    QStringList controls;
    for (DataControl *c : w->findChildren<DataControl *>(Qt::FindDirectChildrenOnly))
        controls << c->objectName() + " " + c->table();
    // Adodc2 holds the selected subject's Answer row and Adodc3 the IDE rows.
    QCOMPARE(controls, (QStringList{"Adodc1 Theme", "Adodc2 Answer", "Adodc3 IDE"}));
    QCOMPARE(Named<QLabel>(w, "SkinLabel1")->text(), QStringLiteral("پاسخ سوالات را براساس 0 و 1 و 2 و 3  وارد نماييد"));
    QCOMPARE(Named<QPushButton>(w, "Command3")->text(), QStringLiteral("انتخاب آزمودني"));
    QCOMPARE(Named<QPushButton>(w, "Command1")->text(), QStringLiteral("ذخيره"));
    QCOMPARE(Named<QPushButton>(w, "Command2")->text(), QStringLiteral("خروج"));
    QVERIFY(!Named<QFrame>(w, "Frame1")->isVisible());
    for (int item = 1; item <= 21; ++item) {
        QCOMPARE(Named<QLabel>(w, QString("SkinLbl1(%1)").arg(item))->text(), QString::number(item));
        QCOMPARE(Entry(w, item)->maxLength(), 1);
        QCOMPARE(Bound(w, item)->maxLength(), 1);
        QVERIFY(Bound(w, item)->isHidden());
        QCOMPARE(BoundField(Bound(w, item)), QString::number(item));
    }
    // Three columns of the grid: items 1-10, 11-20, 21; label left, box right.
    QCOMPARE(Named<QFrame>(w, "Frame1")->geometry(), QRect(9, 60, 328, 265));
    QCOMPARE(Entry(w, 1)->geometry(), QRect(51, 18, 31, 25));
    QCOMPARE(Entry(w, 10)->geometry(), QRect(51, 234, 31, 25));
    QCOMPARE(Entry(w, 11)->geometry(), QRect(150, 18, 31, 25));
    QCOMPARE(Entry(w, 21)->geometry(), QRect(249, 18, 31, 25));
    QCOMPARE(Named<QLabel>(w, "SkinLbl1(21)")->geometry().left(), 222);
    // Label 0 and Text13 exist but stay hidden.
    QVERIFY(Named<QLabel>(w, "SkinLbl1(0)")->isHidden());
    QVERIFY(Named<QLineEdit>(w, "Text13")->isHidden());
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmpas2::selectionRefusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("notice");
    const QString reminder = "شما بايد " + kTerm + "  مورد نظر را وارد كنيد ";
    QTest::newRow("empty") << "" << false << reminder;
    QTest::newRow("empty, Enter") << "" << true << reminder;
    QTest::newRow("unknown") << "99" << false << "فردي با اين مشخصات وجود ندارد";
    QTest::newRow("unknown, Enter") << "99" << true << "فردي با اين مشخصات وجود ندارد";
    QTest::newRow("apostrophe trick") << "x' OR '1'='1" << false << "فردي با اين مشخصات وجود ندارد";
}

// Subject 12 is selected first, so Frame1 is visible before the refused selection. An empty code
// leaves it visible, while an unknown code hides it. Answer keeps 3 rows: no row is made for an
// unknown code.
void TestFrmpas2::selectionRefusals()
{
    QFETCH(QString, code);
    QFETCH(bool, byEnter);
    QFETCH(QString, notice);
    Frmpas2 *w = Open();
    Select(w, "12");
    QVERIFY(Named<QFrame>(w, "Frame1")->isVisible());
    QVERIFY(UiDriver::Type(w, "Text4", code));
    if (byEnter)
        QTest::keyClick(Named<QLineEdit>(w, "Text4"), Qt::Key_Return);
    else
        QVERIFY(UiDriver::Click(w, "Command3"));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{notice});
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    QCOMPARE(m_p->dialogs.shown.first().delayMs, 1000);
    // An unknown subject hides the grid; an empty code leaves everything as it was.
    QCOMPARE(Named<QFrame>(w, "Frame1")->isVisible(), code.isEmpty());
    QCOMPARE(Records::RowCount(*m_p, "Answer"), 3);
}

// The label shows the first and last name. Focus lands on item 1 with its digit selected, so the
// next digit replaces it.
void TestFrmpas2::selectionShowsTheSubject()
{
    Frmpas2 *w = Open();
    Select(w, "12");
    QVERIFY(Named<QFrame>(w, "Frame1")->isVisible());
    QCOMPARE(Named<QLabel>(w, "SkinLbl2")->text(), QStringLiteral("مریم احمدی"));
    QCOMPARE(Entries(w), QString(21, '2'));
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QStringLiteral("0"));
    QCOMPARE(w->focusWidget(), Entry(w, 1));
    QCOMPARE(Entry(w, 1)->selectedText(), QStringLiteral("2"));
    QCOMPARE(w->EntryState(), QStringLiteral("3"));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    // Enter in the code box selects as the button does.
    QVERIFY(UiDriver::Type(w, "Text4", "11"));
    QTest::keyClick(Named<QLineEdit>(w, "Text4"), Qt::Key_Return);
    QCOMPARE(Named<QLabel>(w, "SkinLbl2")->text(), QStringLiteral("Sara Ahmadi"));
    // Subject 11's Answer row is empty, so every box is blank.
    QCOMPARE(Entries(w), QString(21, '.'));
}

// Each digit moves focus on by one box; after item 21 focus stays there. Text13 shows k % 10 and
// reads 0 after the 21st digit. Item 21 is in Adodc2 but not in the file.
void TestFrmpas2::runOf21DigitsAndItsWrites()
{
    Frmpas2 *w = Open();
    Select(w, "11");
    for (int k = 1; k <= 21; ++k) {
        TypeDigits(w, kRun.mid(k - 1, 1));
        QCOMPARE(w->EntryState(), QStringLiteral("1"));
        // The row reaches the file after the 10th and the 20th digit only.
        const int written = k < 10 ? 0 : k < 20 ? 10 : 20;
        QCOMPARE(Stored(*m_p, "11"), kRun.left(written) + QString(21 - written, '.'));
        QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QString::number(k < 21 ? k % 10 : 0));
        QCOMPARE(w->focusWidget(), Entry(w, qMin(k + 1, 21)));
    }
    QCOMPARE(Entries(w), kRun);
    QCOMPARE(w->Adodc2()->text("21"), kRun.right(1));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmpas2::leavingKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("خروج") << "exit";
    QTest::newRow("close box") << "close";
    QTest::newRow("another subject") << "select";
    QTest::newRow("ذخيره") << "save";
}

// After the run, 20 items are in the file. A correction then clears item 4 and sets item 6 to 0.
// Each of the four ways out must write the pending items without asking anything, and must leave
// O'Neil's answers untouched.
void TestFrmpas2::leavingKeepsWhatWasTyped()
{
    QFETCH(QString, way);
    Frmpas2 *w = Open();
    Select(w, "11");
    TypeDigits(w, kRun);
    // A correction typed after the run: item 4 goes blank, then item 6 gets a 0.
    QTest::mouseClick(Entry(w, 4), Qt::LeftButton);
    QTest::keyClick(Entry(w, 4), Qt::Key_Backspace);
    QTest::mouseClick(Entry(w, 6), Qt::LeftButton);
    QTest::keyClick(Entry(w, 6), Qt::Key_Backspace);
    TypeDigits(w, "0");
    QString expected = kRun;
    // Index 3 is item 4 and index 5 is item 6.
    expected[3] = '.';
    expected[5] = '0';
    QVERIFY(Stored(*m_p, "11") != expected);
    if (way == "exit") {
        QVERIFY(UiDriver::Click(w, "Command2"));
        QVERIFY(!w->isVisible());
    } else if (way == "close") {
        w->close();
        QVERIFY(!w->isVisible());
    } else if (way == "select") {
        Select(w, "O'Neil");
        QCOMPARE(Named<QLabel>(w, "SkinLbl2")->text(), QStringLiteral("Liam O'Brien"));
    } else {
        QVERIFY(UiDriver::Click(w, "Command1"));
        QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"تغييرات با موفقيت ذخيره گرديد"});
    }
    QCOMPARE(Stored(*m_p, "11"), expected);
    QCOMPARE(Stored(*m_p, "O'Neil"), QString(21, '.'));
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::Message).size(), 0);
}

// Typing over a selected digit replaces it, and focus moves on with the next box's digit selected.
// For example, "1" then "3" over subject 12's answers make "132".
void TestFrmpas2::typingOverAnAnswer()
{
    Frmpas2 *w = Open();
    Select(w, "12");
    TypeDigits(w, "1");
    QCOMPARE(w->focusWidget(), Entry(w, 2));
    QCOMPARE(Entry(w, 2)->selectedText(), QStringLiteral("2"));
    TypeDigits(w, "3");
    QCOMPARE(Entries(w).left(3), QStringLiteral("132"));
    QCOMPARE(w->Adodc2()->text("1"), QStringLiteral("1"));
    QCOMPARE(w->Adodc2()->text("2"), QStringLiteral("3"));
    // A click into a box does not select its digit: a digit typed there is refused
    // by the one-character limit, silently.
    QTest::mouseClick(Entry(w, 7), Qt::LeftButton);
    QCOMPARE(w->focusWidget(), Entry(w, 7));
    QVERIFY(!Entry(w, 7)->hasSelectedText());
    TypeDigits(w, "0");
    QCOMPARE(Entry(w, 7)->text(), QStringLiteral("2"));
    QCOMPARE(w->Adodc2()->text("7"), QStringLiteral("2"));
    QCOMPARE(w->focusWidget(), Entry(w, 7));
    QCOMPARE(m_p->dialogs.beeps(), 0);
}

// Backspace empties the box, its bound twin and the Adodc2 field. Text13 stays 0. Command1 then
// writes the blank, so item 3 reads "." in the file.
void TestFrmpas2::backspaceClearsTheStoredAnswer()
{
    Frmpas2 *w = Open();
    Select(w, "12");
    QTest::mouseClick(Entry(w, 3), Qt::LeftButton);
    QTest::keyClick(Entry(w, 3), Qt::Key_End);
    QTest::keyClick(Entry(w, 3), Qt::Key_Backspace);
    QCOMPARE(Entry(w, 3)->text(), QString());
    QCOMPARE(Bound(w, 3)->text(), QString());
    QCOMPARE(w->Adodc2()->text("3"), QString());
    QCOMPARE(w->focusWidget(), Entry(w, 3));
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QStringLiteral("0"));
    QCOMPARE(m_p->dialogs.beeps(), 0);
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(Stored(*m_p, "12"), "22." + QString(18, '2'));
}

// Keys outside 0 to 3, including Enter and space. Persian characters are sent as Key_unknown with
// their text, so only the text decides.
void TestFrmpas2::refusedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << int(Qt::Key_4) << "4";
    QTest::newRow("9") << int(Qt::Key_9) << "9";
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-";
    QTest::newRow("blank") << int(Qt::Key_Space) << " ";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Persian letter") << int(Qt::Key_unknown) << "ب";
    QTest::newRow("Persian 4") << int(Qt::Key_unknown) << "۴";
}

// Each refused key gives one beep. The beep is the only recorded dialog and no notice follows. The
// digit, the Adodc2 field and the focus do not change.
void TestFrmpas2::refusedKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    Frmpas2 *w = Open();
    Select(w, "12");
    QLineEdit *entry = Entry(w, 1);
    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(m_p->dialogs.beeps(), 1);
    QCOMPARE(m_p->dialogs.shown.size(), 1);  // a beep and no notice
    QCOMPARE(entry->text(), QStringLiteral("2"));
    QCOMPARE(w->Adodc2()->text("1"), QStringLiteral("2"));
    QCOMPARE(w->focusWidget(), entry);
    QCOMPARE(w->EntryState(), QStringLiteral("4"));
    QVERIFY(w->isVisible());
}

void TestFrmpas2::persianDigitsAreStoredAsAscii()
{
    Frmpas2 *w = Open();
    Select(w, "12");
    // A Persian or Arabic-Indic digit is stored as the ASCII digit, and focus moves on as for a
    // typed digit.
    TypeText(Entry(w, 1), QStringLiteral("۳"));  // Persian three
    TypeText(Entry(w, 2), QStringLiteral("٠"));  // Arabic-Indic zero
    QCOMPARE(Entry(w, 1)->text(), QStringLiteral("3"));
    QCOMPARE(Entry(w, 2)->text(), QStringLiteral("0"));
    QCOMPARE(w->Adodc2()->text("1"), QStringLiteral("3"));
    QCOMPARE(w->Adodc2()->text("2"), QStringLiteral("0"));
    QCOMPARE(w->focusWidget(), Entry(w, 3));
    QCOMPARE(m_p->dialogs.beeps(), 0);
}

// Only a clipboard holding exactly one digit from 0 to 3 is taken. Two digits, 7, a letter, a
// leading blank and an empty clipboard are all refused.
void TestFrmpas2::pastedText_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("taken");
    QTest::newRow("two digits") << "12" << false << false;
    QTest::newRow("digit 7") << "7" << false << false;
    QTest::newRow("letter") << "a" << false << false;
    QTest::newRow("blank and digit") << " 1" << false << false;
    QTest::newRow("nothing") << "" << false << false;
    QTest::newRow("two digits, menu") << "30" << true << false;
    QTest::newRow("one digit") << "3" << false << true;
    QTest::newRow("one digit, menu") << "0" << true << true;
}

// After selection, item 1's digit is selected, so a paste replaces it. The menu path triggers the
// action named "edit-paste" on the box's checked context menu. A taken paste moves focus to item 2
// without a beep. A refused paste beeps once and leaves everything as it was.
void TestFrmpas2::pastedText()
{
    QFETCH(QString, clip);
    QFETCH(bool, byMenu);
    QFETCH(bool, taken);
    Frmpas2 *w = Open();
    Select(w, "12");
    QApplication::clipboard()->setText(clip);
    auto *entry = qobject_cast<AnswerBox *>(Entry(w, 1));
    QVERIFY(entry);
    QVERIFY(entry->hasSelectedText());
    if (byMenu) {
        std::unique_ptr<QMenu> menu(entry->createCheckedContextMenu());
        QAction *paste = menu->findChild<QAction *>("edit-paste");
        QVERIFY(paste);
        paste->trigger();
    } else {
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }
    if (taken) {
        QCOMPARE(m_p->dialogs.beeps(), 0);
        QCOMPARE(entry->text(), clip);
        QCOMPARE(w->Adodc2()->text("1"), clip);
        QCOMPARE(w->focusWidget(), Entry(w, 2));
    } else {
        QCOMPARE(m_p->dialogs.beeps(), 1);
        QCOMPARE(entry->text(), QStringLiteral("2"));
        QCOMPARE(w->Adodc2()->text("1"), QStringLiteral("2"));
        QCOMPARE(w->focusWidget(), entry);
    }
    QCOMPARE(m_p->dialogs.shown.size(), taken ? 0 : 1);
}

void TestFrmpas2::missingAnswerRowIsMade_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "13";
    QTest::newRow("apostrophe") << "D'Arcy";
}

// Before selection, the code has no Answer row. Selection makes exactly one. "31" fills items 1
// and 2, and Command2 writes them on the way out.
void TestFrmpas2::missingAnswerRowIsMade()
{
    QFETCH(QString, code);
    Frmpas2 *w = Open();
    QCOMPARE(StoredAnswer(*m_p, code, 1), QStringLiteral("<none>"));
    Select(w, code);
    QVERIFY(Named<QFrame>(w, "Frame1")->isVisible());
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT count(*) FROM Answer WHERE Code = ?", {code}).toInt(), 1);
    QCOMPARE(w->Adodc2()->RecordCount(), 1);
    QCOMPARE(Entries(w), QString(21, '.'));
    TypeDigits(w, "31");
    QVERIFY(UiDriver::Click(w, "Command2"));
    QCOMPARE(Stored(*m_p, code), "31" + QString(19, '.'));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

// With no subject selected, Command1 gives the reminder. The dialogs are then cleared, so only the
// next notice is compared.
void TestFrmpas2::saveButton()
{
    Frmpas2 *w = Open();
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"شما بايد " + kTerm + "  مورد نظر را وارد كنيد "});
    // A code typed, no subject selected: nothing new is written, the notice still comes.
    m_p->dialogs.clear();
    const QString before = Stored(*m_p, "11") + Stored(*m_p, "12");
    QVERIFY(UiDriver::Type(w, "Text4", "11"));
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"تغييرات با موفقيت ذخيره گرديد"});
    QCOMPARE(Stored(*m_p, "11") + Stored(*m_p, "12"), before);
    QCOMPARE(Records::RowCount(*m_p, "Answer"), 3);
}

// The trigger refuses every UPDATE on Answer after subject 11 is selected. Typing 11 digits
// attempts the write after the 10th digit. Command1 then shows the error, with the database's
// message, instead of the success notice.
void TestFrmpas2::failedWritesAreReported()
{
    Frmpas2 *w = Open();
    Select(w, "11");
    QVERIFY(m_p->exec(m_p->mainDatabase(), "CREATE TRIGGER refuse BEFORE UPDATE ON Answer BEGIN "
                                           "SELECT RAISE(ABORT, 'disk refused'); END"));
    // The automatic write after the 10th digit fails quietly; the answers stay in the row.
    TypeDigits(w, kRun.left(11));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    QCOMPARE(Stored(*m_p, "11"), QString(21, '.'));

    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList());
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    const ShownDialog &failed = m_p->dialogs.shown.first();
    QCOMPARE(failed.title, QStringLiteral("Error"));
    QCOMPARE(failed.buttons, MsgButtons::Ok);
    QVERIFY(failed.rightToLeft);
    QVERIFY2(failed.text.startsWith(QStringLiteral("تغییرات ذخیره نشد.")), qPrintable(failed.text));
    QVERIFY2(failed.text.contains("disk refused"), qPrintable(failed.text));

    // Leaving asks first; "No" keeps the window and the typed answers.
    m_p->dialogs.clear();
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::No);
    QVERIFY(UiDriver::Click(w, "Command2"));
    QVERIFY(w->isVisible());
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    QCOMPARE(m_p->dialogs.shown.first().buttons, MsgButtons::YesNo);
    QVERIFY(m_p->dialogs.shown.first().text.contains("disk refused"));
    // Selecting another subject asks the same; "No" keeps this one on screen.
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::No);
    // The refused write is asked about again. No keeps subject 11, its label and its 11 typed
    // digits.
    Select(w, "12");
    QCOMPARE(Named<QLabel>(w, "SkinLbl2")->text(), QStringLiteral("Sara Ahmadi"));
    QCOMPARE(Entries(w), kRun.left(11) + QString(10, '.'));

    // Once the file takes writes again, "ذخيره" writes everything typed.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DROP TRIGGER refuse"));
    m_p->dialogs.clear();
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"تغييرات با موفقيت ذخيره گرديد"});
    QCOMPARE(Stored(*m_p, "11"), kRun.left(11) + QString(10, '.'));

    // "Yes" leaves without the later, unwritten entries.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "CREATE TRIGGER refuse BEFORE UPDATE ON Answer BEGIN "
                                           "SELECT RAISE(ABORT, 'disk refused'); END"));
    // The digit goes to item 12. Closing tries the write, which the trigger refuses again. Yes
    // leaves, and the file keeps only the first 11 items.
    TypeDigits(w, "3");
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::Yes);
    w->close();
    QVERIFY(!w->isVisible());
    QCOMPARE(Stored(*m_p, "11"), kRun.left(11) + QString(10, '.'));
}

// Subject 12 is selected and "10" is typed into items 1 and 2, leaving Text13 at 2 with nothing
// written yet.
void TestFrmpas2::programCopiesAreNotTyping()
{
    Frmpas2 *w = Open();
    Select(w, "12");
    TypeDigits(w, "10");
    QCOMPARE(w->EntryState(), QStringLiteral("1"));
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QStringLiteral("2"));
    // Selecting the same subject again: the pending digits are written, then the
    // stored answers are copied into the boxes without counting as entries.
    Select(w, "12");
    // Reselecting writes the two pending digits before the stored answers are copied back into the
    // boxes.
    QCOMPARE(Stored(*m_p, "12"), "10" + QString(19, '2'));
    QCOMPARE(Entries(w), "10" + QString(19, '2'));
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QStringLiteral("0"));
    QCOMPARE(w->focusWidget(), Entry(w, 1));
    QCOMPARE(w->EntryState(), QStringLiteral("3"));
    // From another subject to this one and back: nothing is written by the copies.
    Select(w, "11");
    QCOMPARE(Entries(w), QString(21, '.'));
    Select(w, "12");
    // Switching to 11 and back writes nothing: 11 stays empty, and 12 keeps what was written
    // earlier.
    QCOMPARE(Stored(*m_p, "11"), QString(21, '.'));
    QCOMPARE(Stored(*m_p, "12"), "10" + QString(19, '2'));
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QStringLiteral("0"));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmpas2::escapeDoesNotClose()
{
    Frmpas2 *w = Open();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
}

TALVEX_REGISTER_TEST(TestFrmpas2);
#include "tst_frmpas2.moc"
