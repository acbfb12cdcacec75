/*
 * Checks the Solar Hijri calendar functions. SolarDate formats a QDate in one of five layouts.
 * SolarFromDays turns a day count from the first day of 1332 into year, month and day.
 * IsSolarLeapYear picks out the 366-day years, and LongTimeText gives a zero-padded time. Dates
 * before 1332/01/01, invalid dates and layouts outside 0 to 4 all give an empty string.
 */
#include "core/solar_date.h"
#include "test_main.h"

#include <QTest>

class TestSolarDate : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void leapYears();
    void beforeEpoch();
    void fromDays();
    void timeStamp();
};

void TestSolarDate::layouts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("expected");

    const QDate nowruz2024(2024, 3, 20);
    // 1332/01/01 is day 0 and the earliest date with a result, so the day before it gives an empty
    // string.
    QTest::newRow("epoch") << QDate(1953, 3, 21) << 0 << "1332/01/01";
    QTest::newRow("day after epoch") << QDate(1953, 3, 22) << 0 << "1332/01/02";
    QTest::newRow("1403 new year") << nowruz2024 << 0 << "1403/01/01";
    // Esfand, the last month, has 29 days in a common year and 30 in a leap year. So common 1402
    // ends on the 29th and leap 1403 ends on the 30th.
    QTest::newRow("29 Esfand of common 1402") << QDate(2024, 3, 19) << 0 << "1402/12/29";
    QTest::newRow("30 Esfand of leap 1403") << QDate(2025, 3, 20) << 0 << "1403/12/30";
    QTest::newRow("1404 new year") << QDate(2025, 3, 21) << 0 << "1404/01/01";
    // The first six months have 31 days, so month 6 ends on day 31 and the next day opens month 7.
    QTest::newRow("last day of first half") << QDate(2023, 9, 22) << 0 << "1402/06/31";
    QTest::newRow("first day of second half") << QDate(2023, 9, 23) << 0 << "1402/07/01";
    QTest::newRow("padded layout 0") << QDate(2019, 8, 3) << 0 << "1398/05/12";
    // Layout 0 uses slashes and pads month and day to two digits. Layout 4 uses dots and no
    // padding.
    QTest::newRow("dotted layout 4") << QDate(2019, 8, 3) << 4 << "1398.5.12";
    // Layouts 1 and 3 spell out the month name, and layouts 2 and 3 put the weekday name first.
    QTest::newRow("layout 1") << nowruz2024 << 1 << "1 فروردين 1403";
    QTest::newRow("layout 2") << nowruz2024 << 2 << "چهارشنبه 1403/1/1";
    QTest::newRow("layout 3") << nowruz2024 << 3 << "چهارشنبه 1 فروردين 1403";
    QTest::newRow("layout 4") << nowruz2024 << 4 << "1403.1.1";
    QTest::newRow("sunday") << QDate(2024, 3, 24) << 2 << "يکشنبه 1403/1/5";
    QTest::newRow("saturday") << QDate(2024, 3, 23) << 3 << "شنبه 4 فروردين 1403";
    // This weekday name holds a blank of its own, which layout 2 keeps unchanged.
    QTest::newRow("tuesday blank inside") << QDate(2024, 3, 26) << 2 << "سه شنبه 1403/1/7";
    QTest::newRow("month 12 name") << QDate(2024, 3, 19) << 1 << "29 اسفند 1402";
    QTest::newRow("month 7 name") << QDate(2023, 9, 23) << 1 << "1 مهر 1402";
    QTest::newRow("layout 5") << nowruz2024 << 5 << "";
    QTest::newRow("layout -1") << nowruz2024 << -1 << "";
    QTest::newRow("before epoch") << QDate(1953, 3, 20) << 0 << "";
}

void TestSolarDate::layouts()
{
    QFETCH(QDate, date);
    QFETCH(int, layout);
    QFETCH(QString, expected);
    QCOMPARE(SolarDate(date, layout), expected);
}

void TestSolarDate::leapYears()
{
    // Leap years here are mostly four years apart. There are five-year gaps after 1337, 1370 and
    // 1403, and 1436 and 1437 are leap years back to back.
    const QList<int> leap = {1333, 1337, 1342, 1346, 1350, 1354, 1358, 1362, 1366, 1370, 1375,
                             1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408, 1412, 1416, 1420,
                             1424, 1428, 1432, 1436, 1437, 1441, 1445, 1449, 1453, 1457, 1461};
    for (int year = 1333; year <= 1461; ++year)
        QVERIFY2(IsSolarLeapYear(year) == leap.contains(year), qPrintable(QString::number(year)));
    // The rule's remainder may be negative: -4 still counts as divisible.
    QVERIFY(IsSolarLeapYear(1309 + 32 * 4));
}

void TestSolarDate::beforeEpoch()
{
    // A negative day count falls before 1332/01/01, so it yields no value instead of a date.
    QVERIFY(!SolarFromDays(-1).has_value());
    QCOMPARE(SolarDate(QDate(1900, 1, 1), 4), QString());
    QCOMPARE(SolarDate(QDate(), 0), QString());
}

void TestSolarDate::fromDays()
{
    const auto first = SolarFromDays(0);
    QVERIFY(first.has_value());
    QCOMPARE(first->year, 1332);
    QCOMPARE(first->month, 1);
    QCOMPARE(first->day, 1);
    // 1436 and 1437 both have 366 days: the day after 1436/12/30 is 1437/01/01.
    qint64 days = 0;
    // Summing the year lengths for 1332 to 1435 gives the day number of 1436/01/01. Adding 365
    // reaches the 366th day of 1436, and adding 366 + 365 reaches the 366th day of 1437.
    for (int y = 1332; y < 1436; ++y)
        days += IsSolarLeapYear(y) ? 366 : 365;
    const auto last1436 = SolarFromDays(days + 365);
    QCOMPARE(last1436->year, 1436);
    QCOMPARE(last1436->month, 12);
    QCOMPARE(last1436->day, 30);
    const auto last1437 = SolarFromDays(days + 366 + 365);
    QCOMPARE(last1437->year, 1437);
    QCOMPARE(last1437->day, 30);
}

void TestSolarDate::timeStamp()
{
    // Hour, minute and second are each padded to two digits on a 24-hour clock.
    QCOMPARE(LongTimeText(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
    QCOMPARE(LongTimeText(QTime(23, 59, 0)), QStringLiteral("23:59:00"));
}

TALVEX_REGISTER_TEST(TestSolarDate);
#include "tst_solar_date.moc"
