/*
 * Tests DigitKeyPasses and DigitKeyFilter, which hold a line edit to digits. The first test feeds
 * single key events straight to DigitKeyPasses. The second installs a filter on a QLineEdit and
 * types through the UI driver, checking that Persian and Arabic-Indic digits are stored as ASCII,
 * that other characters are refused and counted through the callback, and that textEdited fires
 * once per stored digit. The third sends an input-method commit and checks the same rules for
 * committed text.
 */
#include "gui/digit_keys.h"
#include "test_main.h"

#include "ui_driver.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

class TestDigitKeys : public QObject {
    Q_OBJECT
private slots:
    void passes_data();
    void passes();
    void boxStoresAsciiDigits_data();
    void boxStoresAsciiDigits();
    void inputMethodTextIsHeldToDigits_data();
    void inputMethodTextIsHeldToDigits();
};

void TestDigitKeys::passes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("passes");
    // Each row gives the key code, the text it types, the modifiers and whether the key passes.
    // Digits of all three scripts and editing keys pass, while letters, blanks, signs, Escape and
    // Ctrl+V are stopped.
    QTest::newRow("digit 0") << int(Qt::Key_0) << "0" << 0 << true;
    QTest::newRow("digit 9") << int(Qt::Key_9) << "9" << 0 << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 0 << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0 << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0 << false;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << 0 << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0 << false;
    // These rows carry Key_unknown, so only the text can decide.
    QTest::newRow("Persian digit 5") << int(Qt::Key_unknown) << QString(QChar(0x06F5)) << 0 << true;
    QTest::newRow("Persian digit 0") << int(Qt::Key_unknown) << QString(QChar(0x06F0)) << 0 << true;
    QTest::newRow("Arabic-Indic digit 9") << int(Qt::Key_unknown) << QString(QChar(0x0669)) << 0 << true;
    QTest::newRow("Persian letter") << int(Qt::Key_unknown) << QString(QChar(0x0628)) << 0 << false;
    QTest::newRow("Persian decimal point") << int(Qt::Key_unknown) << QString(QChar(0x066B)) << 0 << false;
    // Ctrl+V is stopped even though its text is only a control character.
    QTest::newRow("paste shortcut") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << 0 << false;
    // Keys that type no character are not filtered.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << 0 << true;
    // Delete and Tab type control characters yet pass, like the arrow keys that type nothing.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << 0 << true;
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << 0 << true;
}

void TestDigitKeys::passes()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, passes);
    // The event is built directly and never sent to a widget, so each row tests the decision
    // alone.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(DigitKeyPasses(event), passes);
}

void TestDigitKeys::boxStoresAsciiDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("refused");
    // Each row gives what is typed, what the box must hold and how many characters the filter
    // refuses. In the last row the letter is refused once and the digits on either side are kept.
    QTest::newRow("ASCII") << "12" << "12" << 0;
    QTest::newRow("Persian") << "۱۲" << "12" << 0;
    QTest::newRow("Arabic-Indic") << "٣٤" << "34" << 0;
    QTest::newRow("all ten Persian digits") << "۰۱۲۳۴۵۶۷۸۹" << "0123456789" << 0;
    QTest::newRow("mixed") << "1۲٣" << "123" << 0;
    QTest::newRow("letters between") << "۱ب۲" << "12" << 1;
}

void TestDigitKeys::boxStoresAsciiDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, refused);
    QLineEdit box;
    int refusals = 0;
    // The lambda counts each refusal the filter reports.
    new DigitKeyFilter(&box, [&] { ++refusals; });
    QStringList edits;
    connect(&box, &QLineEdit::textEdited, this, [&](const QString &text) { edits << text; });
    TypeText(&box, typed);
    QCOMPARE(box.text(), stored);
    QCOMPARE(refusals, refused);
    // Each digit arrives as a key the user typed, so the box's edit signal follows it.
    QCOMPARE(edits.size(), stored.size());
    // The last edit signal carries the whole converted text, so listeners get the ASCII form.
    QCOMPARE(edits.last(), stored);
}

void TestDigitKeys::inputMethodTextIsHeldToDigits_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("refused");
    QTest::newRow("Persian digits") << "۴۵" << "45" << 0;
    QTest::newRow("ASCII digits") << "45" << "45" << 0;
    // A word with no digit leaves the box empty and counts as one refusal for the whole commit,
    // not one per letter.
    QTest::newRow("a word") << "سلام" << "" << 1;
}

void TestDigitKeys::inputMethodTextIsHeldToDigits()
{
    QFETCH(QString, committed);
    QFETCH(QString, stored);
    QFETCH(int, refused);
    QLineEdit box;
    int refusals = 0;
    new DigitKeyFilter(&box, [&] { ++refusals; });
    QInputMethodEvent event;
    event.setCommitString(committed);
    // The commit goes straight to the box; a default-built event carries no preedit text.
    QCoreApplication::sendEvent(&box, &event);
    QCOMPARE(box.text(), stored);
    QCOMPARE(refusals, refused);
}

TALVEX_REGISTER_TEST(TestDigitKeys);
#include "tst_digit_keys.moc"
