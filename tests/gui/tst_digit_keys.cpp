#include "gui/digit_keys.h"
#include "test_main.h"

#include <QKeyEvent>
#include <QTest>

class TestDigitKeys : public QObject {
    Q_OBJECT
private slots:
    void passes_data();
    void passes();
};

void TestDigitKeys::passes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("passes");
    QTest::newRow("digit 0") << int(Qt::Key_0) << "0" << 0 << true;
    QTest::newRow("digit 9") << int(Qt::Key_9) << "9" << 0 << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 0 << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0 << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0 << false;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << 0 << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0 << false;
    QTest::newRow("Persian digit") << int(Qt::Key_unknown) << QString(QChar(0x06F5)) << 0 << false;
    QTest::newRow("paste shortcut") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << 0 << false;
    // Keys that type no character are not filtered.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << 0 << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << 0 << true;
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << 0 << true;
}

void TestDigitKeys::passes()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, passes);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(DigitKeyPasses(event), passes);
}

TALVEX_REGISTER_TEST(TestDigitKeys);
#include "tst_digit_keys.moc"
