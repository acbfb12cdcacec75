/*
 * Checks SubjectExport, which writes each IDE subject with its 21 Answer scores, total and verdict
 * to a CSV file under a fixed header. The file is read back with Python's csv module. This proves
 * that embedded commas, quotes, line breaks, outer blanks and Persian text survive the trip. Field
 * is also checked on single values. Failed saves must report an error and leave nothing new on
 * disk.
 */
#include "core/subject_export.h"
#include "test_folder.h"
#include "test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace {

// Reads a CSV file back with Python's csv module, as a statistics user would.
QList<QStringList> ReadWithPython(const QString &path)
{
    // Needs python3 on the path. Python is given at most 30 seconds, and a timeout or a nonzero
    // exit gives an empty list, which then fails the row-count check.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    // Python prints the rows as a JSON array of string arrays, which is turned back into
    // QStringLists.
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

}  // namespace

class TestSubjectExport : public QObject {
    Q_OBJECT
private slots:
    void namesSurviveASpreadsheetRoundTrip();
    void fieldsAreQuotedOrBare_data();
    void fieldsAreQuotedOrBare();
    void failureLeavesNoFile();
};

void TestSubjectExport::namesSurviveASpreadsheetRoundTrip()
{
    TestFolder p;
    const QString insert = QStringLiteral(
        "INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, \"Group\", \"Date\", \"Time\", Kol, comment) "
        "VALUES (?, ?, ?, '34', 'زن', 'مجرد', ?, 'B', '1403/01/01', '09:05:07', ?, ?)");
    QVERIFY(p.exec(p.mainDatabase(), insert,
                   {" 7 ", "O'Neil, Sara", "Say \"hi\"\nthen go", "BA, MA", "19", "افسردگي خفيف دارد"}));
    // The second subject has null Kol and comment and gets no Answer row.
    QVERIFY(p.exec(p.mainDatabase(), insert, {"8", "مينا", "کريمي", "ديپلم", QVariant(), QVariant()}));
    QStringList items;
    QStringList scores;
    for (int item = 1; item <= 21; ++item) {
        // The Answer columns are named 1 to 21, so each must be quoted as an identifier. Item n
        // scores n mod 4, so item 5 scores 1.
        items << QStringLiteral("\"%1\"").arg(item);
        scores << QString::number(item % 4);
    }
    QVERIFY(p.exec(p.mainDatabase(),
                   "INSERT INTO Answer (Code, " + items.join(',') + ") VALUES ('7', '" + scores.join("','") + "')"));
    const QString path = p.folder() + "/subjects.csv";
    QString error;
    QVERIFY2(SubjectExport::Save(p.mainDatabase(), path, &error), qPrintable(error));

    const QList<QStringList> rows = ReadWithPython(path);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], SubjectExport::Header());
    // The 33 columns are ten subject fields, then 21 item scores, then the total and the verdict.
    QCOMPARE(rows[0].size(), 33);
    // The export puts Jens before Sen, unlike the insert, and keeps the blanks around the code.
    const QStringList scored = QStringList{" 7 ", "O'Neil, Sara", "Say \"hi\"\nthen go", "زن", "34", "مجرد", "BA, MA",
                                           "B", "1403/01/01", "09:05:07"} +
        scores + QStringList{"19", "افسردگي خفيف دارد"};
    QCOMPARE(rows[1], scored);
    // No answer row and never scored: empty answers, total and verdict.
    QCOMPARE(rows[2].mid(0, 3), (QStringList{"8", "مينا", "کريمي"}));
    // From index 10 on, a subject without an Answer row has 23 empty strings: 21 answers, the
    // total and the verdict.
    QCOMPARE(rows[2].mid(10), QStringList(23, QString()));

    const QByteArray bytes = FileBytes(path);
    // The file opens with a UTF-8 byte order mark, and the header names are quoted.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Code\","));
    QVERIFY(bytes.contains(",34,"));  // numbers bare
    QVERIFY(bytes.contains("\r\n"));
}

void TestSubjectExport::fieldsAreQuotedOrBare_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("mayBeNumber");
    QTest::addColumn<QString>("field");
    QTest::newRow("number") << "19" << true << "19";
    QTest::newRow("decimal") << "13.5" << true << "13.5";
    // With mayBeNumber false, a value is quoted even when it is made only of digits.
    QTest::newRow("code that looks like a number stays text") << "007" << false << "\"007\"";
    // An empty value or one with blanks is quoted even when it may be a number. So only a plain
    // numeral such as 19 or 13.5 goes out bare.
    QTest::newRow("empty number") << "" << true << "\"\"";
    QTest::newRow("number with blanks") << " 3" << true << "\" 3\"";
    QTest::newRow("quote doubled") << "a\"b" << false << "\"a\"\"b\"";
    QTest::newRow("comma") << "a,b" << false << "\"a,b\"";
}

void TestSubjectExport::fieldsAreQuotedOrBare()
{
    QFETCH(QString, value);
    QFETCH(bool, mayBeNumber);
    QFETCH(QString, field);
    QCOMPARE(SubjectExport::Field(value, mayBeNumber), field);
}

void TestSubjectExport::failureLeavesNoFile()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"1"}));
    const QString folder = p.folder() + "/no-such-folder";
    QString error;
    QVERIFY(!SubjectExport::Save(p.mainDatabase(), folder + "/subjects.csv", &error));
    QVERIFY(!error.isEmpty());
    // The save into a missing folder fails without creating that folder.
    QVERIFY(!QFileInfo::exists(folder));
    // A folder where the file should go: refused, and the folder keeps what it had.
    QVERIFY(QDir(p.folder()).mkdir("taken.csv"));
    QVERIFY(!SubjectExport::Save(p.mainDatabase(), p.folder() + "/taken.csv", &error));
    QVERIFY(QFileInfo(p.folder() + "/taken.csv").isDir());
    QCOMPARE(FolderNames(p.folder() + "/taken.csv"), QStringList());
}

TALVEX_REGISTER_TEST(TestSubjectExport);
#include "tst_subject_export.moc"
