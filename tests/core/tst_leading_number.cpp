/*
 * Tests the helpers that read the number a text starts with, add one to a decimal text, and
 * propose the next subject code. Each slot is paired with a _data slot whose rows QTest runs one
 * by one, and QFETCH reads each column by its name. nextCode builds a TestFolder holding the given
 * codes, opens its IDE table through a DataControl and compares the code
 * SubjectRows::SuggestNextCode proposes.
 */
#include "core/data_control.h"
#include "core/leading_number.h"
#include "core/subject_rows.h"
#include "test_folder.h"
#include "test_main.h"

#include <QTest>

class TestLeadingNumber : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void plusOne_data();
    void plusOne();
    void nextCode_data();
    void nextCode();
};

// Blanks, tabs and line feeds before the number are skipped, but a carriage return stops reading
// at once. One sign and one point are taken, and Persian and Arabic-Indic digits read like ASCII
// digits, even mixed. LeadingDecimal keeps every digit, while LeadingNumber returns a double, so
// twenty nines come back as 1e20.
void TestLeadingNumber::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("12") << "12" << 12.0 << "12";
    QTest::newRow("12b") << "12b" << 12.0 << "12";
    QTest::newRow("A12") << "A12" << 0.0 << "0";
    QTest::newRow("empty") << "" << 0.0 << "0";
    QTest::newRow("blanks and a tab first") << "  \t7" << 7.0 << "7";
    QTest::newRow("line feeds first") << "\n\n 3" << 3.0 << "3";
    QTest::newRow("line feed, tab, blank") << "\n\t 21x" << 21.0 << "21";
    QTest::newRow("carriage return is not skipped") << "\r5" << 0.0 << "0";
    QTest::newRow("decimal") << "12.5" << 12.5 << "12.5";
    QTest::newRow("point first") << ".5" << 0.5 << "0.5";
    QTest::newRow("second point ends it") << "1.2.3" << 1.2 << "1.2";
    QTest::newRow("signed") << "-4" << -4.0 << "-4";
    QTest::newRow("plus") << "+4" << 4.0 << "4";
    QTest::newRow("zeros dropped") << "007.500" << 7.5 << "7.5";
    QTest::newRow("minus zero") << "-0" << 0.0 << "0";
    QTest::newRow("sign alone") << "-" << 0.0 << "0";
    QTest::newRow("Persian 12") << "۱۲" << 12.0 << "12";
    QTest::newRow("Persian 0 to 9") << "۰۱۲۳۴۵۶۷۸۹" << 123456789.0 << "123456789";
    QTest::newRow("Arabic-Indic 0 to 9") << "٠١٢٣٤٥٦٧٨٩" << 123456789.0 << "123456789";
    QTest::newRow("Persian then letters") << "۷ب" << 7.0 << "7";
    QTest::newRow("mixed scripts") << "1۲٣" << 123.0 << "123";
    QTest::newRow("Persian decimal") << " ۲.۵" << 2.5 << "2.5";
    QTest::newRow("20 digits kept exactly") << "99999999999999999999" << 1e20 << "99999999999999999999";
}

void TestLeadingNumber::reading()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, decimal);
    // QCOMPARE on doubles compares fuzzily, so 1.2 read from "1.2.3" matches the literal 1.2.
    QCOMPARE(LeadingNumber(text), number);
    QCOMPARE(LeadingDecimal(text), decimal);
}

// The additions are done on the text, not on a double. The 17- and 20-digit rows would lose their
// last digits otherwise. A negative fraction crosses zero, so -0.25 becomes 0.75, and -1 gives
// "0", not "-0".
void TestLeadingNumber::plusOne_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("next");
    QTest::newRow("0") << "0" << "1";
    QTest::newRow("12") << "12" << "13";
    QTest::newRow("12.5") << "12.5" << "13.5";
    QTest::newRow("9.75") << "9.75" << "10.75";
    QTest::newRow("17 digits") << "12345678901234567" << "12345678901234568";
    QTest::newRow("20 nines") << "99999999999999999999" << "100000000000000000000";
    QTest::newRow("-4") << "-4" << "-3";
    QTest::newRow("-1") << "-1" << "0";
    QTest::newRow("-13.5") << "-13.5" << "-12.5";
    QTest::newRow("-1.5") << "-1.5" << "-0.5";
    QTest::newRow("-0.25") << "-0.25" << "0.75";
    QTest::newRow("-0.05") << "-0.05" << "0.95";
}

void TestLeadingNumber::plusOne()
{
    QFETCH(QString, decimal);
    QFETCH(QString, next);
    QCOMPARE(DecimalPlusOne(decimal), next);
}

// The proposal is one more than the leading number of the last code, stepped past any code already
// taken: 12.5 with 13.5 present gives 14.5. A last code with no leading number gives "1", whatever
// the other codes are. 9223372036854775807 is the largest signed 64-bit value, so its successor
// must come from the decimal text.
void TestLeadingNumber::nextCode_data()
{
    QTest::addColumn<QStringList>("codes");  // in the table's order: the last one is read
    QTest::addColumn<QString>("proposal");
    QTest::newRow("12.5") << QStringList{"12.5"} << "13.5";
    QTest::newRow("12.5, 13.5 taken") << QStringList{"13.5", "12.5"} << "14.5";
    QTest::newRow("17 digits, the next free") << QStringList{"12345678901234567"} << "12345678901234568";
    QTest::newRow("17 digits, the next taken")
        << QStringList{"12345678901234568", "12345678901234567"} << "12345678901234569";
    QTest::newRow("20 digits") << QStringList{"99999999999999999999"} << "100000000000000000000";
    QTest::newRow("beyond 64 bits") << QStringList{"9223372036854775807"} << "9223372036854775808";
    QTest::newRow("Persian digits") << QStringList{"۴۱"} << "42";
    QTest::newRow("7 last, 8 taken") << QStringList{"8", "7"} << "9";
    QTest::newRow("no number") << QStringList{"5", "A12"} << "1";
}

void TestLeadingNumber::nextCode()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, proposal);
    TestFolder p;
    QVERIFY(p.addSubjects(codes));
    DataControl ide("Adodc5");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Comparing with an engaged optional also fails when no code is proposed at all.
    QCOMPARE(SubjectRows::SuggestNextCode(ide), std::optional<QString>(proposal));
}

TALVEX_REGISTER_TEST(TestLeadingNumber);
#include "tst_leading_number.moc"
