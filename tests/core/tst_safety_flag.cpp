/*
 * Checks how SafetyFlag scores the answer to item 9 and builds its warning. Only one digit from 0
 * to 3 scores its own value, and that digit may be Persian or have blanks around it. Every other
 * answer scores 0. A nonzero score must give a warning that names it, and 0 gives no warning.
 */
#include "core/safety_flag.h"
#include "test_main.h"

#include <QTest>

class TestSafetyFlag : public QObject {
    Q_OBJECT
private slots:
    void scoreOfItem9_data();
    void scoreOfItem9();
};

void TestSafetyFlag::scoreOfItem9_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("score");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("unanswered") << "" << 0;
    QTest::newRow("a blank") << " " << 0;
    QTest::newRow("with blanks") << " 2 " << 2;
    QTest::newRow("Persian 3") << QStringLiteral("۳") << 3;
    // A digit above 3, a number of two digits and text all score 0, the same as an unanswered
    // item.
    QTest::newRow("4 is no answer") << "4" << 0;
    QTest::newRow("12") << "12" << 0;
    QTest::newRow("text") << "x" << 0;
}

void TestSafetyFlag::scoreOfItem9()
{
    QFETCH(QString, answer);
    QFETCH(int, score);
    QCOMPARE(SafetyFlag::SuicidalIdeasScore(answer), score);
    const QString warning = SafetyFlag::Warning(score);
    QCOMPARE(warning.isEmpty(), score == 0);
    if (score > 0)
        QVERIFY(warning.contains(QString::number(score)));
}

TALVEX_REGISTER_TEST(TestSafetyFlag);
#include "tst_safety_flag.moc"
