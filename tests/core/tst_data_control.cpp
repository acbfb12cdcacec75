/*
 * Checks the record-set layer that the windows read and write through, along with the installed
 * database files and the file helpers. Each test builds a TestFolder with fresh databases, opens
 * one or more DataControl objects on a SELECT, and moves, filters, edits and refreshes them. It
 * then compares the control's view with what a direct query on the file returns. Separate controls
 * keep separate sets: a set changes only through its own writes, Refresh or a new filter.
 * Database::CheckFile, DbTransaction and ProgramFiles::LayOutProgramFolder are checked against the
 * same folder.
 */
#include "core/data_control.h"
#include "core/database.h"
#include "core/program_files.h"
#include "test_folder.h"
#include "test_main.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestDataControl : public QObject {
    Q_OBJECT
private slots:
    void installedFiles();
    void refreshOpensFirstRow();
    void filterCases_data();
    void filterCases();
    void filterWithApostropheNeverBreaksSql();
    void addNewUpdateAndRefreshDropsPendingRow();
    void updateWritesOnlyChangedFields();
    void independentRecordSets();
    void moveLastAndDelete();
    void walkingTheSetKeepsItsSnapshot();
    void manyInsertsAndDeletesKeepTheSetExact();
    void rowsWrittenThroughAFilteredControlJoinItsSet();
    void walkSeesWritesOfOtherControls();
    void forEachRowReadsTheSetInOrder();
    void reservedAndNumericFieldNames();
    void transactionRollsBackUnlessCommitted();
    void checkFileReportsMissingAndForeignFiles();
    void checkFileCreatesNothing();
    void layoutNeverOverwritesUserData();
};

void TestDataControl::installedFiles()
{
    TestFolder p;
    QVERIFY(p.isValid());
    // A fresh folder has 21 question rows with distinct IDs, and each row has all five QU fields
    // filled.
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM QUS").toInt(), 21);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(DISTINCT ID) FROM QUS WHERE QU1 <> '' AND QU2 <> '' AND QU3 <> '' "
                                        "AND QU4 <> '' AND QU5 <> ''").toInt(), 21);
    QCOMPARE(p.scalar(p.themeDatabase(), "SELECT count(*) FROM Theme").toInt(), 1);
    QCOMPARE(p.scalar(p.themeDatabase(), "SELECT T11 FROM Theme").toString(), QStringLiteral("کد آزمودني"));
    QCOMPARE(p.scalar(p.themeDatabase(), "SELECT Check1 FROM Theme").toInt(), 0);
    QCOMPARE(p.scalar(p.mainDatabase(), "PRAGMA journal_mode").toString(), QStringLiteral("delete"));
    // Answer has 22 columns: Code first and "21" last.
    const QStringList answerColumns = Database::Columns(p.mainDatabase(), "Answer");
    QCOMPARE(answerColumns.size(), 22);
    QCOMPARE(answerColumns.first(), QStringLiteral("Code"));
    QCOMPARE(answerColumns.last(), QStringLiteral("21"));
    QVERIFY(QFileInfo(p.folder() + "/Back").isDir());
}

void TestDataControl::refreshOpensFirstRow()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"5", "6"}));
    DataControl c("Adodc2");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QCOMPARE(c.RecordCount(), 2);
    QCOMPARE(c.text("code"), QStringLiteral("5"));
    DataControl empty("Adodc3");
    // The theme table is not in the main database. A failed open must leave an error, an empty set
    // and no current row.
    QVERIFY(!empty.open(p.mainDatabase(), "SELECT * FROM Theme "));  // wrong file: no such table
    QVERIFY(!empty.lastError().isEmpty());
    QCOMPARE(empty.RecordCount(), 0);
    QVERIFY(!empty.hasCurrentRow());
}

void TestDataControl::filterCases_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstCode");
    QTest::newRow("lower-case field") << "code='12'" << 1 << "12";
    QTest::newRow("upper-case field") << "CODE='12'" << 1 << "12";
    QTest::newRow("no match") << "Code='99'" << 0 << "";
    // The value keeps its blanks: " 15 " matches only the padded code, and the next row checks
    // that trimmed "15" matches nothing.
    QTest::newRow("blanks kept as typed") << "Code=' 15 '" << 1 << " 15 ";
    QTest::newRow("trimmed does not match padded") << "Code='15'" << 0 << "";
    // The apostrophe inside O'Neil is left unescaped, yet the criterion still matches that one
    // row.
    QTest::newRow("apostrophe in value") << "Code='O'Neil'" << 1 << "O'Neil";
    QTest::newRow("reserved word field") << "Group='B'" << 1 << "O'Neil";
    // Two rows match because both codes from addSubjects carry FName Sara, while the hand-inserted
    // row has Liam.
    QTest::newRow("first name") << "FName='Sara'" << 2 << "12";
}

void TestDataControl::filterCases()
{
    QFETCH(QString, criterion);
    QFETCH(int, count);
    QFETCH(QString, firstCode);
    TestFolder p;
    QVERIFY(p.addSubjects({"12", " 15 "}));
    QVERIFY(p.exec(p.mainDatabase(), "INSERT INTO IDE (Code, FName, \"Group\") VALUES ('O''Neil', 'Liam', 'B')"));
    DataControl c("Adodc5");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(c.setFilter(criterion));
    QCOMPARE(c.RecordCount(), count);
    QCOMPARE(c.text("Code"), firstCode);
    QCOMPARE(c.hasCurrentRow(), count > 0);
    // Refresh drops the filter.
    QVERIFY(c.Refresh());
    QCOMPARE(c.RecordCount(), 3);
}

void TestDataControl::filterWithApostropheNeverBreaksSql()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"1"}));
    DataControl c("Adodc5");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Neither string is run as SQL: the OR clause matches nothing, and the DROP leaves the table
    // with its one row. An unknown field makes setFilter return false with an empty set.
    QVERIFY(c.setFilter("code='x' OR '1'='1'"));
    QCOMPARE(c.RecordCount(), 0);
    QVERIFY(c.setFilter("code='1'; DROP TABLE IDE; --'"));
    QCOMPARE(c.RecordCount(), 0);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 1);
    QVERIFY(!c.setFilter("nosuchfield='1'"));
    QCOMPARE(c.RecordCount(), 0);
}

void TestDataControl::addNewUpdateAndRefreshDropsPendingRow()
{
    TestFolder p;
    DataControl c("Adodc2");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QCOMPARE(c.RecordCount(), 0);
    // The pending row counts in RecordCount at once, but Refresh discards it without writing. The
    // file stays empty.
    c.AddNew();
    QCOMPARE(c.RecordCount(), 1);
    c.setField("Code", "7");
    QVERIFY(c.Refresh());
    QCOMPARE(c.RecordCount(), 0);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 0);

    c.AddNew();
    c.setField("Code", "7");
    c.setField("Date", "1403/01/01");
    QVERIFY(c.Update());
    QCOMPARE(c.RecordCount(), 1);
    QCOMPARE(c.text("Code"), QStringLiteral("7"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT \"Date\" FROM IDE WHERE Code = '7'").toString(),
             QStringLiteral("1403/01/01"));
}

void TestDataControl::updateWritesOnlyChangedFields()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"3"}));
    DataControl a("A"), b("B");
    QVERIFY(a.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(b.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Both controls edit the same row, each changing a different field. If Update wrote every
    // field, b would put back the old Kol value that a just wrote.
    a.setField("Kol", "12");
    b.setField("FName", "Mina");
    QVERIFY(a.Update());
    QVERIFY(b.Update());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT Kol FROM IDE").toString(), QStringLiteral("12"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT FName FROM IDE").toString(), QStringLiteral("Mina"));
}

void TestDataControl::independentRecordSets()
{
    TestFolder p;
    DataControl writer("W"), reader("R");
    QVERIFY(writer.open(p.mainDatabase(), "SELECT * FROM Answer "));
    QVERIFY(reader.open(p.mainDatabase(), "SELECT * FROM Answer "));
    writer.AddNew();
    writer.setField("Code", "1");
    QVERIFY(writer.Update());
    // The reader keeps its own set until Refresh, even after another control has written to the
    // file.
    QCOMPARE(reader.RecordCount(), 0);
    QVERIFY(reader.Refresh());
    QCOMPARE(reader.RecordCount(), 1);
}

void TestDataControl::moveLastAndDelete()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"8", "9", "7"}));
    DataControl c("Adodc5");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    c.MoveLast();
    QCOMPARE(c.text("Code"), QStringLiteral("7"));
    // Deleting the last row makes the previous row current.
    QVERIFY(c.Delete());
    QCOMPARE(c.RecordCount(), 2);
    QCOMPARE(c.text("Code"), QStringLiteral("9"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE WHERE Code = '7'").toInt(), 0);
}

void TestDataControl::walkingTheSetKeepsItsSnapshot()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"a", "b", "c", "d"}));
    DataControl reader("R"), writer("W");
    QVERIFY(reader.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(writer.open(p.mainDatabase(), "SELECT * FROM IDE "));
    writer.AddNew();
    writer.setField("Code", "e");
    QVERIFY(writer.Update());

    // The reader still sees the four rows of its last Refresh, in the table's order.
    QStringList codes;
    for (reader.MoveFirst(); !reader.EOF_(); reader.MoveNext())
        codes << reader.text("Code");
    QCOMPARE(codes, (QStringList{"a", "b", "c", "d"}));
    reader.MoveLast();
    QCOMPARE(reader.text("Code"), QStringLiteral("d"));
    QCOMPARE(reader.RecordCount(), 4);
    reader.MovePrevious();
    QCOMPARE(reader.text("Code"), QStringLiteral("c"));
    QVERIFY(reader.Refresh());
    reader.MoveLast();
    QCOMPARE(reader.text("Code"), QStringLiteral("e"));
    QCOMPARE(reader.RecordCount(), 5);

    // A filtered set ends on its own last match.
    QVERIFY(p.addSubjects({"b"}));
    QVERIFY(reader.Refresh());
    // After adding a second "b", the filter keeps both rows in table order. MoveLast lands on the
    // new one, whose FName is Sara.
    QVERIFY(reader.setFilter("Code='b'"));
    QCOMPARE(reader.RecordCount(), 2);
    reader.MoveLast();
    QCOMPARE(reader.text("Code"), QStringLiteral("b"));
    QCOMPARE(reader.field("FName").toString(), QStringLiteral("Sara"));
}

namespace {

// The codes of the set, walked forwards and backwards through the control.
QStringList WalkForward(DataControl &c)
{
    QStringList codes;
    for (c.MoveFirst(); !c.EOF_(); c.MoveNext())
        codes << c.text("Code");
    return codes;
}

// Walks from the last row and stops when MovePrevious leaves the same code current, which is how
// the first row shows. Two neighbouring rows with equal codes would end the walk early, so this
// helper is only used on sets with unique codes.
QStringList WalkBackward(DataControl &c)
{
    QStringList codes;
    c.MoveLast();
    while (c.hasCurrentRow()) {
        codes.prepend(c.text("Code"));
        const QString before = c.text("Code");
        c.MovePrevious();
        if (c.text("Code") == before)
            break;  // the first row stays current
    }
    return codes;
}

}  // namespace

void TestDataControl::manyInsertsAndDeletesKeepTheSetExact()
{
    TestFolder p;
    QStringList expected;
    for (int i = 0; i < 40; ++i)
        expected << QString::number(i);
    QVERIFY(p.addSubjects(expected));
    DataControl c("Adodc5");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Delete every third row from the first on, and add a row after every deletion.
    int added = 100;
    // The steps taken before each delete are round*3%7, giving 0, 3, 6, 2, 5, 1, 4, 0, 3, 6, 2, 5
    // over the twelve rounds. Each round deletes one row and adds one, so the set stays at 40
    // rows, with added codes running from 100 to 111.
    for (int round = 0; round < 12; ++round) {
        c.MoveFirst();
        for (int step = 0; step < round * 3 % 7; ++step)
            c.MoveNext();
        const QString deleted = c.text("Code");
        QVERIFY(c.Delete());
        expected.removeOne(deleted);
        // The next row is current, or the previous one when the last was deleted.
        QVERIFY(c.hasCurrentRow());
        c.AddNew();
        c.setField("Code", QString::number(added));
        QVERIFY(c.Update());
        // The row just added becomes current after Update.
        QCOMPARE(c.text("Code"), QString::number(added));
        expected << QString::number(added++);
        QCOMPARE(c.RecordCount(), int(expected.size()));
    }
    QCOMPARE(WalkForward(c), expected);
    QCOMPARE(WalkBackward(c), expected);
    c.MoveLast();
    QCOMPARE(c.text("Code"), expected.last());
    QVERIFY(c.Delete());
    expected.removeLast();
    QCOMPARE(c.text("Code"), expected.last());  // the previous row, at the end
    c.setField("FName", "Mina");
    QVERIFY(c.Update());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT FName FROM IDE WHERE Code = ?", {expected.last()}).toString(),
             QStringLiteral("Mina"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), int(expected.size()));
    QVERIFY(c.Refresh());
    QCOMPARE(WalkForward(c), expected);
    QCOMPARE(c.RecordCount(), int(expected.size()));
    // Emptied row by row, the set ends with no current row.
    for (c.MoveFirst(); c.hasCurrentRow();)
        QVERIFY(c.Delete());
    QCOMPARE(c.RecordCount(), 0);
    QVERIFY(!c.HasRows());
    QVERIFY(c.EOF_());
}

void TestDataControl::rowsWrittenThroughAFilteredControlJoinItsSet()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"1", "2", "1"}));
    DataControl c("Adodc2");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(c.setFilter("Code='1'"));
    QCOMPARE(c.RecordCount(), 2);
    // The new row does not match the filter but still joins the filtered set, since writes go into
    // the control's own set.
    c.AddNew();
    c.setField("Code", "9");
    QVERIFY(c.Update());
    QCOMPARE(c.RecordCount(), 3);
    QCOMPARE(WalkForward(c), (QStringList{"1", "1", "9"}));
    QVERIFY(c.setFilter("Code='1'"));  // a new filter reads the file afresh
    QCOMPARE(WalkForward(c), (QStringList{"1", "1"}));
}

void TestDataControl::walkSeesWritesOfOtherControls()
{
    TestFolder p;
    QStringList codes;
    for (int i = 0; i < 30; ++i)
        codes << QString::number(i);
    QVERIFY(p.addSubjects(codes));
    DataControl reader("R"), writer("W");
    QVERIFY(reader.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(writer.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Moving ahead before the writer's update shows that the field value is read when the walk
    // reaches row 5, not when the walk started.
    reader.MoveNext();
    reader.MoveNext();  // the walk has read rows ahead
    QVERIFY(writer.setFilter("Code='5'"));
    writer.setField("FName", "Leila");
    QVERIFY(writer.Update());
    while (reader.text("Code") != "5")
        reader.MoveNext();
    QCOMPARE(reader.text("FName"), QStringLiteral("Leila"));
}

void TestDataControl::forEachRowReadsTheSetInOrder()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"3", "1", "2", "1"}));
    DataControl c("Adodc6");
    QVERIFY(c.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // The current row is set to the last one on purpose, so the check after the loop shows that
    // ForEachRow does not move it.
    c.MoveLast();
    // The column index is looked up once from fieldNames, because each row reaches the callback as
    // a bare vector.
    const int code = c.fieldNames().indexOf("Code");
    QStringList seen;
    QVERIFY(c.ForEachRow([&](const QVector<QVariant> &row) {
        seen << row[code].toString();
        return true;
    }));
    QCOMPARE(seen, (QStringList{"3", "1", "2", "1"}));
    QCOMPARE(c.text("Code"), QStringLiteral("1"));  // the current row did not move
    QVERIFY(c.setFilter("Code='1'"));
    seen.clear();
    // A callback that returns false stops the loop after the first row, and ForEachRow still
    // reports success.
    QVERIFY(c.ForEachRow([&](const QVector<QVariant> &row) {
        seen << row[code].toString();
        return false;  // stop after the first
    }));
    QCOMPARE(seen, QStringList{"1"});
}

void TestDataControl::reservedAndNumericFieldNames()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"4"}));
    DataControl answers("Adodc2");
    QVERIFY(answers.open(p.mainDatabase(), "SELECT * FROM Answer "));
    // Numeric column names have to be quoted in SQL; the concatenated result shows that both
    // written values reached their columns.
    answers.setField("1", "3");
    answers.setField("21", "0");
    QVERIFY(answers.Update());
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT \"1\" || \"21\" FROM Answer").toString(), QStringLiteral("30"));
    DataControl ide("Adodc3");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    for (const char *field : {"Date", "Time", "Group"})
        QVERIFY(!ide.text(field).isEmpty());
    DataControl qus("Adodc6");
    QVERIFY(qus.open(p.mainDatabase(), "SELECT * FROM QUS "));
    QVERIFY(qus.setFilter("id='4'"));
    QCOMPARE(qus.RecordCount(), 1);
    // '04' does not match the row that '4' matched, so the id comparison is not numeric.
    QVERIFY(qus.setFilter("id='04'"));
    QCOMPARE(qus.RecordCount(), 0);
}

void TestDataControl::transactionRollsBackUnlessCommitted()
{
    TestFolder p;
    DataControl ide("Adodc2"), answer("Adodc3");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(answer.open(p.mainDatabase(), "SELECT * FROM Answer "));
    {
        // The control's Update joins the transaction opened on the same file. Leaving the scope
        // without commit rolls back the row it wrote.
        DbTransaction t(p.mainDatabase());
        QVERIFY(t.started());
        ide.AddNew();
        ide.setField("Code", "1");
        QVERIFY(ide.Update());
        // no commit: both or neither
    }
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 0);
    {
        DbTransaction t(p.mainDatabase());
        ide.AddNew();
        ide.setField("Code", "2");
        answer.AddNew();
        answer.setField("Code", "2");
        QVERIFY(ide.Update() && answer.Update());
        QVERIFY(t.commit());
    }
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 1);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM Answer").toInt(), 1);
}

void TestDataControl::checkFileReportsMissingAndForeignFiles()
{
    TestFolder p;
    const QStringList tables = {"IDE", "Answer", "QUS"};
    // An empty string means the file passed the check; anything else is the reason it failed.
    QCOMPARE(Database::CheckFile(p.mainDatabase(), tables), QString());
    QVERIFY(!Database::CheckFile(p.folder() + "/nothing.mdb", tables).isEmpty());
    QVERIFY(!Database::CheckFile(p.themeDatabase(), tables).isEmpty());
    QFile text(p.folder() + "/notes.mdb");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not a database\n");
    text.close();
    QVERIFY(!Database::CheckFile(text.fileName(), tables).isEmpty());
}

void TestDataControl::checkFileCreatesNothing()
{
    TestFolder p;
    const QString missing = p.folder() + "/DBTX-missing.mdb";
    // Checking a missing file must not leave an empty database behind, which opening a missing
    // file with SQLite would normally do. The same holds for a failed open.
    Database::CheckFile(missing, {"IDE"});
    QVERIFY(!QFileInfo::exists(missing));
    DataControl c("Adodc2");
    QVERIFY(!c.open(missing, "SELECT * FROM IDE "));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestDataControl::layoutNeverOverwritesUserData()
{
    TestFolder p;
    QVERIFY(p.addSubjects({"1"}));
    QVERIFY(p.setSkinTxt("17\r\n"));
    QString error;
    // Laying out the program folder again over an existing one must keep both the subject already
    // stored and the skin text file as they were.
    QVERIFY2(ProgramFiles::LayOutProgramFolder(TALVEX_DATA_DIR, p.folder(), &error), qPrintable(error));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 1);
    QCOMPARE(p.skinTxt(), QByteArray("17\r\n"));
}

TALVEX_REGISTER_TEST(TestDataControl);
#include "tst_data_control.moc"
