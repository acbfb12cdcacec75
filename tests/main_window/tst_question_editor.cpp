/*
 * Drives the main window's question editor through its buttons and boxes and checks what it shows
 * and writes against the QUS table of the main database. Each test builds its own TestProgram and
 * opens the editor with OpenEditor. It moves between items with Command14 and Command18 and
 * compares the five Text18 boxes (Shown) with the QU1..QU5 columns of the item's row (Stored).
 * Command16 saves and Command15 cancels. Dialogs the program raises are recorded in p.dialogs, so
 * the tests read them back instead of answering them, and each test unloads the window at its end.
 */
#include "core/data_control.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using UiDriver::Click;

namespace {

// The notice a successful Save raises; the tests compare p.dialogs.noticeTexts() with a list
// holding only this text.
const QString kSaved = QStringLiteral("تغييرات با موفقيت ذخيره شد");

// Shows the main window and clicks Command9 and then Cmndedit, as a user reaching the editor
// would; it returns nullptr when ShowMainWindow gives no window.
Frm1 *OpenEditor(TestProgram &p)
{
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    if (!frm)
        return nullptr;
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Cmndedit"), Qt::LeftButton);
    return frm;
}

// Reads Text18(0)..Text18(4) in index order, so element i lines up with column QU(i+1) in the list
// Stored builds.
QStringList Shown(Frm1 *frm)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << Named<QPlainTextEdit>(frm, QStringLiteral("Text18(%1)").arg(i))->toPlainText();
    return texts;
}

// The item is bound as a text parameter, the same text form the editor's filter uses (ID='1'), and
// the five columns come back in the order QU1..QU5.
QStringList Stored(TestProgram &p, const QString &item)
{
    QStringList texts;
    for (int i = 1; i <= 5; ++i)
        texts << p.scalar(p.mainDatabase(), QStringLiteral("SELECT QU%1 FROM QUS WHERE ID = ?").arg(i), {item}).toString();
    return texts;
}

QLineEdit *Text21(Frm1 *frm)
{
    return Named<QLineEdit>(frm, "Text21");
}

}  // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestQuestionEditor : public QObject {
    Q_OBJECT
private slots:
    void opensOnItemOne();
    void buttonsStepFromOneToTwentyOneAndBack();
    void typedNumbers_data();
    void typedNumbers();
    void savedItemIsStored();
    void unsavedEditsAreNotWritten();
    void itemWithoutRowShowsEmptyBoxes();
    void failedSaveIsReported();
};

void TestQuestionEditor::opensOnItemOne()
{
    TestProgram p;
    Frm1 *frm = OpenEditor(p);
    QVERIFY(frm);
    QFrame *frame1 = Named<QFrame>(frm, "Frame1");
    QVERIFY(frame1->isVisible());
    QVERIFY(!Named<QFrame>(frm, "Frame8")->isVisible());
    // The frame's position and size are pinned to exact pixels, so any layout change fails here.
    QCOMPARE(frame1->geometry(), QRect(6, 57, 653, 300));
    QCOMPARE(Named<QLabel>(frm, "SkinLabel7")->text(), QStringLiteral(": شماره سوال  "));
    QCOMPARE(Named<QPushButton>(frm, "Command18")->text(), QStringLiteral("<<<قبلي"));
    QCOMPARE(Named<QPushButton>(frm, "Command14")->text(), QStringLiteral("بعدي >>>"));
    QCOMPARE(Text21(frm)->text(), QStringLiteral("1"));
    QCOMPARE(Shown(frm), Stored(p, "1"));
    // Without this check both lists could be empty and the comparison above would pass without
    // testing anything.
    QVERIFY(!Shown(frm).first().isEmpty());
    // Right-aligned, right-to-left, with a vertical scroll bar.
    auto *box = Named<QPlainTextEdit>(frm, "Text18(3)");
    QCOMPARE(box->document()->defaultTextOption().alignment(), Qt::AlignRight);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Cancel hides it; opening again starts at item 1, even from item 1 with edits.
    Click(frm, "Command14", 2);
    Click(frm, "Command15");
    QVERIFY(!frame1->isVisible());
    Click(frm, "Command9");
    Click(frm, "Cmndedit");
    QCOMPARE(Text21(frm)->text(), QStringLiteral("1"));
    QCOMPARE(Shown(frm), Stored(p, "1"));
    // The unsaved "x" on item 1 must be gone after reopening, and no dialog may ask about it
    // (checked below).
    TypeText(Named<QPlainTextEdit>(frm, "Text18(0)"), "x");
    Click(frm, "Command15");
    Click(frm, "Command9");
    Click(frm, "Cmndedit");
    QCOMPARE(Shown(frm), Stored(p, "1"));
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

// Walks the whole range with the buttons and checks that both ends hold: Next on 21 stays on 21
// and Previous on 1 stays on 1.
void TestQuestionEditor::buttonsStepFromOneToTwentyOneAndBack()
{
    TestProgram p;
    Frm1 *frm = OpenEditor(p);
    for (int item = 2; item <= 21; ++item) {
        Click(frm, "Command14");
        QCOMPARE(Text21(frm)->text(), QString::number(item));
        QCOMPARE(Shown(frm), Stored(p, QString::number(item)));
    }
    Click(frm, "Command14");
    QCOMPARE(Text21(frm)->text(), QStringLiteral("21"));
    QCOMPARE(Shown(frm), Stored(p, "21"));
    // Twenty clicks back from 21 land exactly on 1; the extra click after that must not reach 0,
    // and the filter stays ID='1'.
    Click(frm, "Command18", 20);
    QCOMPARE(Text21(frm)->text(), QStringLiteral("1"));
    QCOMPARE(Shown(frm), Stored(p, "1"));
    Click(frm, "Command18");
    QCOMPARE(Text21(frm)->text(), QStringLiteral("1"));
    QCOMPARE(frm->Adodc12()->filter(), QStringLiteral("ID='1'"));
    QCOMPARE(Shown(frm), Stored(p, "1"));
    p.ctx().windows().unload(frm);
}

// Each row gives the text typed over item 5 and the item the box must end on: values above 21 fall
// to 21, while empty, zero and non-numeric input fall to 1.
void TestQuestionEditor::typedNumbers_data()
{
    QTest::addColumn<QString>("typed");  // "<clear>": the box is emptied
    QTest::addColumn<QString>("shown");
    QTest::newRow("30") << "30" << "21";
    QTest::newRow("cleared") << "<clear>" << "1";
    QTest::newRow("7") << "7" << "7";
    QTest::newRow("19") << "19" << "19";
    QTest::newRow("0") << "0" << "1";
    QTest::newRow("not a number") << "abc" << "1";
    QTest::newRow("a number, then letters") << "5x" << "5";
    // "-" alone is corrected to "1" at once, and the following "4" is appended to it, giving "14".
    QTest::newRow("minus, then 4: each key is corrected") << "-4" << "14";
    // Far larger than any integer type holds, yet it still ends on 21 rather than failing or
    // wrapping.
    QTest::newRow("huge") << "99999999999999999999999" << "21";
    // Persian and Arabic-Indic digits are read by their values and shown back as ASCII digits.
    QTest::newRow("Persian 12") << "۱۲" << "12";
    QTest::newRow("Persian 7") << "۷" << "7";
    QTest::newRow("Arabic-Indic 16") << "١٦" << "16";
    QTest::newRow("Persian 30") << "۳۰" << "21";
    QTest::newRow("Persian 0") << "۰" << "1";
}

void TestQuestionEditor::typedNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestProgram p;
    Frm1 *frm = OpenEditor(p);
    // Starting from item 5 makes a fall back to 1 distinguishable from the editor not moving at
    // all.
    Click(frm, "Command14", 4);
    QLineEdit *box = Text21(frm);
    box->selectAll();
    // Backspace on the fully selected text leaves the box empty, the "<clear>" case.
    if (typed == "<clear>")
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        TypeText(box, typed);
    QCOMPARE(box->text(), shown);
    // The filter is the shown number quoted as text, e.g. "21" gives ID='21'.
    QCOMPARE(frm->Adodc12()->filter(), "ID='" + shown + "'");
    QCOMPARE(Shown(frm), Stored(p, shown));
    QVERIFY(frm->isVisible());
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

// Replaces two boxes of item 4 and saves, then checks the confirmation, the stored texts and that
// rows 3 and 5 did not change.
void TestQuestionEditor::savedItemIsStored()
{
    TestProgram p;
    // Taken before the editor opens, so the end comparison shows that Save wrote only row 4.
    const QStringList before3 = Stored(p, "3");
    const QStringList before5 = Stored(p, "5");
    Frm1 *frm = OpenEditor(p);
    Click(frm, "Command14", 3);
    QCOMPARE(Text21(frm)->text(), QStringLiteral("4"));
    auto *first = Named<QPlainTextEdit>(frm, "Text18(0)");
    auto *fourth = Named<QPlainTextEdit>(frm, "Text18(3)");
    first->selectAll();
    TypeText(first, QStringLiteral("بی‌علاقگی"));
    fourth->selectAll();
    TypeText(fourth, QStringLiteral("دیگر از هیچ کاری لذت نمی‌برم."));
    Click(frm, "Command16");
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{kSaved});
    // Save leaves the editor open on the same item.
    QVERIFY(Named<QFrame>(frm, "Frame1")->isVisible());
    QCOMPARE(Text21(frm)->text(), QStringLiteral("4"));
    const QStringList stored = Stored(p, "4");
    QCOMPARE(stored[0], QStringLiteral("بی‌علاقگی"));
    QCOMPARE(stored[3], QStringLiteral("دیگر از هیچ کاری لذت نمی‌برم."));
    // After saving, the boxes still show exactly what was stored, so the save did not reload
    // anything else into them.
    QCOMPARE(Shown(frm), stored);
    QCOMPARE(Stored(p, "3"), before3);
    QCOMPARE(Stored(p, "5"), before5);
    p.ctx().windows().unload(frm);
}

// Edits to item 2 must be dropped both when moving away and back and when cancelling, with no
// prompt either way.
void TestQuestionEditor::unsavedEditsAreNotWritten()
{
    TestProgram p;
    const QStringList before = Stored(p, "2");
    Frm1 *frm = OpenEditor(p);
    Click(frm, "Command14");
    TypeText(Named<QPlainTextEdit>(frm, "Text18(1)"), " edited");
    // Next and then Previous reloads item 2 from the table, which discards the " edited" suffix.
    Click(frm, "Command14");
    Click(frm, "Command18");
    QCOMPARE(Shown(frm), before);
    TypeText(Named<QPlainTextEdit>(frm, "Text18(1)"), " edited");
    Click(frm, "Command15");
    QCOMPARE(Stored(p, "2"), before);
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

// With item 6's row deleted, the editor still reaches 6 and shows empty boxes, and Save reports a
// message instead of creating the row.
void TestQuestionEditor::itemWithoutRowShowsEmptyBoxes()
{
    TestProgram p;
    QVERIFY(p.exec(p.mainDatabase(), "DELETE FROM QUS WHERE ID = '6'"));
    Frm1 *frm = OpenEditor(p);
    Click(frm, "Command14", 5);
    QCOMPARE(Text21(frm)->text(), QStringLiteral("6"));
    QCOMPARE(Shown(frm), QStringList({"", "", "", "", ""}));
    // Text typed there has no row to go to: Save says so instead of confirming.
    TypeText(Named<QPlainTextEdit>(frm, "Text18(0)"), "orphan");
    Click(frm, "Command16");
    QVERIFY(p.dialogs.noticeTexts().isEmpty());
    QCOMPARE(p.dialogs.ofKind(ShownDialog::Message).size(), 1);
    // 20 is what remains after deleting item 6, so the failed Save inserted nothing.
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT COUNT(*) FROM QUS").toInt(), 20);
    // Navigation keeps working after the failed Save, and item 7 loads normally.
    Click(frm, "Command14");
    QCOMPARE(Shown(frm), Stored(p, "7"));
    p.ctx().windows().unload(frm);
}

// A trigger makes every UPDATE on QUS fail. Save must then raise one critical message titled
// ProgramTitle() that carries the database error, with no confirmation and row 1 unchanged. The
// typed text must stay, so the same Save succeeds once the trigger is dropped.
void TestQuestionEditor::failedSaveIsReported()
{
    TestProgram p;
    const QStringList before = Stored(p, "1");
    Frm1 *frm = OpenEditor(p);
    // The trigger is created after the editor has loaded item 1, so only the update made by Save
    // runs into it.
    QVERIFY(p.exec(p.mainDatabase(), "CREATE TRIGGER refuse BEFORE UPDATE ON QUS "
                                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    auto *box = Named<QPlainTextEdit>(frm, "Text18(2)");
    box->selectAll();
    TypeText(box, "new text");
    Click(frm, "Command16");
    QVERIFY(p.dialogs.noticeTexts().isEmpty());
    const QList<ShownDialog> messages = p.dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, MsgIcon::Critical);
    QCOMPARE(messages.first().title, ProgramTitle());
    QVERIFY(messages.first().text.contains("disk I/O error"));
    QCOMPARE(Stored(p, "1"), before);
    // The typed text is still there for another try.
    QCOMPARE(box->toPlainText(), QStringLiteral("new text"));
    QVERIFY(p.exec(p.mainDatabase(), "DROP TRIGGER refuse"));
    Click(frm, "Command16");
    // Index 2 is QU3, the column behind Text18(2).
    QCOMPARE(Stored(p, "1")[2], QStringLiteral("new text"));
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{kSaved});
    p.ctx().windows().unload(frm);
}

// Registers the class with the shared test main so its slots run.
TALVEX_REGISTER_TEST(TestQuestionEditor);
#include "tst_question_editor.moc"
