/*
 * Checks that the main file's subject and answer tables carry lookup and Persian ordering indexes.
 * A new file has them, and opening an older file through a DataControl adds any that are missing
 * without touching rows, table definitions or the settings file. The tests also check that the
 * condition DataControl::setCondition builds picks exactly the rows the control read and lets
 * SQLite search by index. Database::PersianOrderKey must sort Persian names and match the ordering
 * indexes' key, so name lists need no separate sort. Schema, contents and query plans are read
 * through TestFolder::scalar and QSqlQuery.
 */
#include "core/data_control.h"
#include "core/database.h"
#include "test_folder.h"
#include "test_main.h"

#include <QSqlQuery>
#include <algorithm>
#include <QTest>

namespace {

// Index name -> "table(columns)" of every index of a file, automatic ones aside.
QStringList Indexes(TestFolder &p, const QString &file)
{
    QStringList found;
    for (const QString table : {"IDE", "Answer", "QUS", "Theme"}) {
        for (int i = 0;; ++i) {
            // One index name is fetched per query, by offset, because scalar returns a single
            // value. Ordering by name keeps the offsets stable between queries, and an invalid
            // QVariant means there is no row at that offset.
            const QVariant name = p.scalar(file, QString("SELECT name FROM pragma_index_list('%1') ORDER BY name "
                                                         "LIMIT 1 OFFSET %2").arg(table).arg(i));
            if (!name.isValid())
                break;
            // group_concat skips null names, and an expression key column has none, so only the
            // plain columns appear in the list.
            const QString columns =
                p.scalar(file, "SELECT group_concat(name, ',') FROM pragma_index_info(?)", {name}).toString();
            found << name.toString() + " " + table + "(" + columns + ")";
        }
    }
    // Sorting makes the list independent of the table loop order. It is compared with the sorted
    // kAllIndexes, or with a sorted copy of it.
    found.sort();
    return found;
}

// Everything stored in a file's tables and their definitions, as one text.
QString Contents(TestFolder &p)
{
    // Only table definitions are taken, not index definitions, so the indexes an open adds leave
    // this part unchanged.
    QString all = p.scalar(p.mainDatabase(), "SELECT group_concat(sql, ';') FROM sqlite_master WHERE type = 'table'")
                      .toString();
    // quote() tells NULL from empty text and numbers from strings, and rowid ties each value to
    // its row, so any change of value, type or identity alters the text. Group, 1 and 21 are
    // quoted identifiers, because Group is a keyword and the other two are numeric names.
    all += p.scalar(p.mainDatabase(), "SELECT group_concat(rowid || ':' || quote(Code) || quote(FName) || quote(LName) "
                                      "|| quote(\"Group\") || quote(Kol), '|') FROM IDE").toString();
    all += p.scalar(p.mainDatabase(), "SELECT group_concat(rowid || ':' || quote(Code) || quote(\"1\") || "
                                      "quote(\"21\"), '|') FROM Answer").toString();
    return all;
}

// Opens the main file the way every window does: through a data control.
void OpenAsTheProgramDoes(TestFolder &p)
{
    // Only the side effects of opening matter here; the control is discarded on return.
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
}

// An ordering index lists its key (an expression, no column name) and the name.
const QStringList kAllIndexes{"Answer_Code Answer(Code)",    "IDE_Code IDE(Code)",   "IDE_FName IDE(FName)",
                              "IDE_FName_order IDE(FName)",  "IDE_Group IDE(Group)", "IDE_LName IDE(LName)",
                              "IDE_LName_order IDE(LName)"};

}  // namespace

// The subject list is searched through indexes, in new files and in older ones.
class TestLookupIndexes : public QObject {
    Q_OBJECT
private slots:
    void newFileHasThem();
    void olderFileGetsThemAndNothingElseChanges();
    void indexUnderAnotherNameCounts();
    void filtersUseThem_data();
    void filtersUseThem();
    void setConditionDescribesTheSet_data();
    void setConditionDescribesTheSet();
    void persianOrderKey();
    void nameOrderUsesItsIndex_data();
    void nameOrderUsesItsIndex();
};

void TestLookupIndexes::newFileHasThem()
{
    TestFolder p;
    QCOMPARE(Indexes(p, p.mainDatabase()), kAllIndexes);
    // The settings file gets no indexes, neither at creation nor after a DataControl opens it.
    QCOMPARE(Indexes(p, p.themeDatabase()), QStringList());
    // The settings file has none of these tables and is left as it is.
    DataControl theme("Adodc1");
    QVERIFY(theme.open(p.themeDatabase(), "SELECT * FROM Theme "));
    QCOMPARE(Indexes(p, p.themeDatabase()), QStringList());
}

void TestLookupIndexes::olderFileGetsThemAndNothingElseChanges()
{
    TestFolder p;
    // The 300 rows give the comparison real data, and the apostrophe in one name tests the quoting
    // in Contents.
    QVERIFY(p.addManySubjects(300, 1));
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE IDE SET LName = 'O''Brien', \"Group\" = 'C' WHERE Code = '7'"));
    // Dropping all seven indexes makes the file look like one made before the indexes existed.
    for (const char *index :
         {"IDE_Code", "IDE_LName", "IDE_FName", "IDE_Group", "Answer_Code", "IDE_LName_order", "IDE_FName_order"})
        QVERIFY(p.exec(p.mainDatabase(), QString("DROP INDEX %1").arg(index)));
    QCOMPARE(Indexes(p, p.mainDatabase()), QStringList());
    const QString before = Contents(p);

    OpenAsTheProgramDoes(p);
    QCOMPARE(Indexes(p, p.mainDatabase()), kAllIndexes);
    // Equal contents show that adding the indexes rewrote no row or table definition. The
    // integrity check confirms that the new indexes agree with the tables.
    QCOMPARE(Contents(p), before);
    QCOMPARE(p.scalar(p.mainDatabase(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    // Opening again adds nothing more.
    OpenAsTheProgramDoes(p);
    // A second open must find every index present and create no duplicate under another name.
    QCOMPARE(Indexes(p, p.mainDatabase()), kAllIndexes);
}

void TestLookupIndexes::indexUnderAnotherNameCounts()
{
    TestFolder p;
    // The replacement index starts with LName under a different name. The expected list keeps it
    // and leaves out IDE_LName, so an existing index on that leading column counts as present and
    // is not added twice.
    QVERIFY(p.exec(p.mainDatabase(), "DROP INDEX IDE_LName"));
    QVERIFY(p.exec(p.mainDatabase(), "CREATE INDEX family ON IDE (LName, FName)"));
    OpenAsTheProgramDoes(p);
    QStringList expected = kAllIndexes;
    expected.removeOne("IDE_LName IDE(LName)");
    expected << "family IDE(LName,FName)";
    expected.sort();
    QCOMPARE(Indexes(p, p.mainDatabase()), expected);
}

// The criteria use the control's filter syntax, with Group unquoted. Each one must produce a
// condition whose plan uses the index named in its row.
void TestLookupIndexes::filtersUseThem_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("index");
    QTest::newRow("code") << "Code='5'" << "IDE_Code";
    QTest::newRow("family name") << "LName='Karimi'" << "IDE_LName";
    QTest::newRow("first name") << "FName='Nazanin'" << "IDE_FName";
    QTest::newRow("group") << "Group='C'" << "IDE_Group";
}

void TestLookupIndexes::filtersUseThem()
{
    QFETCH(QString, criterion);
    QFETCH(QString, index);
    TestFolder p;
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(ide.setFilter(criterion));
    QVariantList values;
    const QString condition = ide.setCondition(&values);
    QSqlQuery q(Database::Connection(p.mainDatabase()));
    // The plan is requested for the exact condition and bound values that setCondition returned.
    q.prepare("EXPLAIN QUERY PLAN SELECT rowid, * FROM IDE WHERE " + condition + " ORDER BY rowid");
    for (const QVariant &v : values)
        q.addBindValue(v);
    QVERIFY(q.exec());
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + "\n";
    // Matching "INDEX " plus the name accepts both a plain and a covering index search. On
    // failure, the plan is printed.
    QVERIFY2(plan.contains("INDEX " + index), qPrintable(plan));
}

// In the unknown-field row the set is expected to be empty, and an apostrophe inside a value must
// survive into the condition.
void TestLookupIndexes::setConditionDescribesTheSet_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("whole table") << "" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("group") << "Group='C'" << QStringList{"b", "d"};
    QTest::newRow("apostrophe") << "LName='O'Brien'" << QStringList{"c"};
    QTest::newRow("no match") << "LName='x'" << QStringList{};
    QTest::newRow("unknown field after a filter") << "Nothing='C'" << QStringList{};
}

void TestLookupIndexes::setConditionDescribesTheSet()
{
    QFETCH(QString, criterion);
    QFETCH(QStringList, codes);
    TestFolder p;
    QVERIFY(p.addSubjects({"a", "b", "c", "d"}));
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE IDE SET \"Group\" = 'C' WHERE Code IN ('b', 'd')"));
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE IDE SET LName = 'O''Brien' WHERE Code = 'c'"));
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // Every row first applies a group filter. The second filter, or Refresh for the whole-table
    // row, then replaces that set. The whole-table row expects all four codes after Refresh.
    QVERIFY(ide.setFilter("Group='C'"));
    // The result of setFilter is not checked, because the unknown-field criterion is still
    // expected to leave a defined, empty set.
    if (!criterion.isEmpty())
        ide.setFilter(criterion);
    else
        QVERIFY(ide.Refresh());
    // A row added after the set was read is not part of it.
    QVERIFY(p.addSubjects({"e"}));
    // Row e matches both the group and the apostrophe filters. The expected lists leave it out, so
    // the condition must pin down the rows already read rather than repeat the criterion.
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE IDE SET \"Group\" = 'C', LName = 'O''Brien' WHERE Code = 'e'"));

    QVariantList values;
    const QString condition = ide.setCondition(&values);
    QSqlQuery q(Database::Connection(p.mainDatabase()));
    q.prepare("SELECT Code FROM IDE WHERE " + condition + " ORDER BY rowid");
    for (const QVariant &v : values)
        q.addBindValue(v);
    QVERIFY(q.exec());
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    QCOMPARE(found, codes);
    // The control's own count must agree with the rows its condition selects.
    QCOMPARE(ide.RecordCount(), codes.size());
}

void TestLookupIndexes::persianOrderKey()
{
    TestFolder p;
    QVERIFY(p.exec(p.mainDatabase(), "CREATE TABLE words (w TEXT)"));
    // In Persian alphabetical order; Arabic and Persian forms of a letter sort
    // together, the zero-width non-joiner counts for nothing.
    const QStringList ordered{"آرش",   "ابراهیمی", "احمدی",  "اکبری", "بابایی", "پاکزاد", "پورمحمدی", "تهرانی",
                              "جعفری", "چمنی",     "حسینی",  "زارعی", "ژیان",   "سالاری", "قاسمی",    "كريمي",
                              "کریمی", "کیانی",    "گودرزی", "لطفی",  "نوری",   "نیکنام", "نیک‌نامی", "وحیدی",
                              "هادی",  "یزدانی",   "یوسفی"};
    QStringList shuffled = ordered;
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversing and then swapping two entries gives an input that is neither sorted nor merely
    // reversed.
    std::swap(shuffled[3], shuffled[11]);
    for (const QString &w : shuffled)
        QVERIFY(p.exec(p.mainDatabase(), "INSERT INTO words VALUES (?)", {w}));
    // The raw word breaks ties between words whose keys compare equal, such as the letter forms
    // that sort together.
    const QString sorted =
        p.scalar(p.mainDatabase(), "SELECT group_concat(w, ',') FROM (SELECT w FROM words ORDER BY " +
                                       Database::PersianOrderKey("w") + ", w)")
            .toString();
    QCOMPARE(sorted.split(','), ordered);
}

void TestLookupIndexes::nameOrderUsesItsIndex_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("older");
    QTest::newRow("family name, new file") << "LName" << false;
    QTest::newRow("first name, new file") << "FName" << false;
    QTest::newRow("family name, older file") << "LName" << true;
}

void TestLookupIndexes::nameOrderUsesItsIndex()
{
    QFETCH(QString, column);
    QFETCH(bool, older);
    TestFolder p;
    // For an older file, the ordering index is dropped, so the open must recreate it with the same
    // key for the plan to use it.
    if (older)
        QVERIFY(p.exec(p.mainDatabase(), "DROP INDEX IDE_" + column + "_order"));
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    // The installed file's key and the program's key are the same expression: the
    // query a name list runs reads the index in order, without sorting.
    const QString key = Database::PersianOrderKey('"' + column + '"');
    // The query mirrors a name list: distinct names from a starting text onward, in Persian order,
    // 200 at a time. The bound start goes through the same key expression. Grouping and ordering
    // by the key and then the column, as the index does, lets SQLite walk the index in order.
    const QString sql = QString("EXPLAIN QUERY PLAN SELECT \"%1\" FROM IDE WHERE \"%1\" > '' AND %2 >= %3 "
                                "GROUP BY %2, \"%1\" ORDER BY %2, \"%1\" LIMIT 200")
                            .arg(column, key, Database::PersianOrderKey("?"));
    QSqlQuery q(Database::Connection(p.mainDatabase()));
    QVERIFY(q.prepare(sql));
    q.addBindValue(QStringLiteral("م"));
    QVERIFY(q.exec());
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + "\n";
    QVERIFY2(plan.contains("INDEX IDE_" + column + "_order"), qPrintable(plan));
    // A temporary B-tree in the plan would mean a separate sort or grouping step, which happens
    // when the query's key differs from the index's.
    QVERIFY2(!plan.contains("TEMP B-TREE"), qPrintable(plan));
}

TALVEX_REGISTER_TEST(TestLookupIndexes);
#include "tst_lookup_indexes.moc"
