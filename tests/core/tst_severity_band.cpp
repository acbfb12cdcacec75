/*
 * Checks how BandOfTotal maps a questionnaire total to a severity band and how VerdictText maps
 * each band to its text. The bands cover 0 alone, 1 to 13, 14 to 19, 20 to 28 and 29 to 63. A
 * fraction, a negative total or anything above 63 gives None, whose verdict is an empty string. A
 * second test fixes the exact blanks around every verdict.
 */
#include "core/severity_band.h"
#include "test_main.h"

#include <QTest>

class TestSeverityBand : public QObject {
    Q_OBJECT
private slots:
    void bands_data();
    void bands();
    void verdictsHaveOuterBlanks();
};

void TestSeverityBand::bands_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<SeverityBand>("band");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("0") << 0.0 << SeverityBand::NoDepression << QStringLiteral(" هيچگونه افسردگي ندارد ");
    QTest::newRow("1") << 1.0 << SeverityBand::Minimal << QStringLiteral(" افسردگي جزئي دارد ");
    QTest::newRow("13") << 13.0 << SeverityBand::Minimal << QStringLiteral(" افسردگي جزئي دارد ");
    // 13.5 lies between the Minimal and Mild ranges but belongs to neither. So a total that is not
    // a whole number is refused, and is not rounded into a band by a plain upper limit.
    QTest::newRow("13.5") << 13.5 << SeverityBand::None << QString();
    QTest::newRow("14") << 14.0 << SeverityBand::Mild << QStringLiteral(" افسردگي خفيف دارد ");
    QTest::newRow("19") << 19.0 << SeverityBand::Mild << QStringLiteral(" افسردگي خفيف دارد ");
    QTest::newRow("19.5") << 19.5 << SeverityBand::None << QString();
    QTest::newRow("20") << 20.0 << SeverityBand::Moderate << QStringLiteral(" افسردگي متوسط  دارد ");
    QTest::newRow("28") << 28.0 << SeverityBand::Moderate << QStringLiteral(" افسردگي متوسط  دارد ");
    QTest::newRow("29") << 29.0 << SeverityBand::Severe << QStringLiteral(" افسردگي شديد دارد ");
    QTest::newRow("63") << 63.0 << SeverityBand::Severe << QStringLiteral(" افسردگي شديد دارد ");
    QTest::newRow("64") << 64.0 << SeverityBand::None << QString();
    QTest::newRow("-1") << -1.0 << SeverityBand::None << QString();
}

void TestSeverityBand::bands()
{
    QFETCH(double, total);
    QFETCH(SeverityBand, band);
    QFETCH(QString, verdict);
    QCOMPARE(BandOfTotal(total), band);
    // The verdict is looked up through BandOfTotal, so a total outside every band reaches
    // VerdictText as None and must come back empty.
    QCOMPARE(VerdictText(BandOfTotal(total)), verdict);
}

void TestSeverityBand::verdictsHaveOuterBlanks()
{
    // Shown with one blank at each end; the moderate verdict keeps two inside.
    for (SeverityBand band : {SeverityBand::NoDepression, SeverityBand::Minimal, SeverityBand::Mild,
                              SeverityBand::Moderate, SeverityBand::Severe}) {
        const QString verdict = VerdictText(band);
        // Pairing startsWith with a negated double-blank test allows exactly one blank at each
        // end, no more.
        QVERIFY(verdict.startsWith(' ') && !verdict.startsWith("  "));
        QVERIFY(verdict.endsWith(' ') && !verdict.endsWith("  "));
    }
    // QString::count finds overlapping matches, so a result of 1 means the inner gap is exactly
    // two blanks. It also means no other place in the text has two blanks together.
    QCOMPARE(VerdictText(SeverityBand::Moderate).count("  "), 1);
}

TALVEX_REGISTER_TEST(TestSeverityBand);
#include "tst_severity_band.moc"
