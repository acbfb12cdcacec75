/*
 * Checks SubjectRows::Delete, which removes one subject's IDE row and Answer row through two
 * DataControl objects filtered on Code. A success must leave the other subjects untouched. A
 * refusal must leave both tables as they were and report the cause. The refusal may come from a
 * trigger aborting one deletion or from a filter that matches no row. After a refusal, both
 * controls must be reloaded unfiltered so that later deletions still work.
 */
#include "core/data_control.h"
#include "core/subject_rows.h"
#include "test_folder.h"
#include "test_main.h"

#include <QTest>

namespace {

int Count(TestFolder &p, const QString &table, const QString &code)
{
    // SQL cannot bind a table name, so arg pastes it in. The code is bound as a parameter, so
    // apostrophes and Persian text need no quoting in the count.
    return p.scalar(p.mainDatabase(), QString("SELECT count(*) FROM %1 WHERE Code = ?").arg(table), {code}).toInt();
}

int Count(TestFolder &p, const QString &table)
{
    return p.scalar(p.mainDatabase(), QString("SELECT count(*) FROM %1").arg(table)).toInt();
}

}  // namespace

// A subject's two rows leave the file together or not at all.
class TestSubjectDelete : public QObject {
    Q_OBJECT
private slots:
    void deletesBothRows_data();
    void deletesBothRows();
    void bothOrNeither_data();
    void bothOrNeither();
};

void TestSubjectDelete::deletesBothRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "12";
    QTest::newRow("apostrophe") << "O'Neil";
    QTest::newRow("Persian") << "پ-۱۲";
}

void TestSubjectDelete::deletesBothRows()
{
    QFETCH(QString, code);
    TestFolder p;
    QVERIFY(p.addSubjects({"11", code, "13"}));
    // Each control opens the whole table, and Delete acts on whatever row the control's filter
    // leaves.
    DataControl answers("Adodc3"), ide("Adodc4");
    QVERIFY(answers.open(p.mainDatabase(), "SELECT * FROM Answer "));
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    QVERIFY(answers.setFilter("Code='" + code + "'"));
    QVERIFY(ide.setFilter("Code='" + code + "'"));
    QString error;
    QVERIFY2(SubjectRows::Delete(answers, ide, &error), qPrintable(error));
    QCOMPARE(Count(p, "IDE", code), 0);
    QCOMPARE(Count(p, "Answer", code), 0);
    // Each table started with three subjects, so two remaining rows means that only the filtered
    // subject was removed.
    QCOMPARE(Count(p, "IDE"), 2);
    QCOMPARE(Count(p, "Answer"), 2);
}

void TestSubjectDelete::bothOrNeither_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("answerCode");
    QTest::addColumn<QString>("ideCode");
    QTest::addColumn<QString>("errorPart");
    // The trigger makes the database itself refuse one of the two deletions, and its RAISE message
    // must come back in the error text.
    QTest::newRow("subject row refused") << "CREATE TRIGGER keep BEFORE DELETE ON IDE BEGIN SELECT RAISE(ABORT, 'kept by "
                                            "the clinic'); END"
                                         << "12" << "12" << "kept by the clinic";
    QTest::newRow("answer row refused") << "CREATE TRIGGER keep BEFORE DELETE ON Answer BEGIN SELECT RAISE(ABORT, 'kept "
                                           "by the clinic'); END"
                                        << "12" << "12" << "kept by the clinic";
    // Here the two filters name different codes, and 99 matches nothing. One side then has no row
    // to delete, and the row on the other side must stay.
    QTest::newRow("no subject row") << "" << "12" << "99" << "no subject row";
    QTest::newRow("no answer row") << "" << "99" << "12" << "no answer row";
}

void TestSubjectDelete::bothOrNeither()
{
    QFETCH(QString, setup);
    QFETCH(QString, answerCode);
    QFETCH(QString, ideCode);
    QFETCH(QString, errorPart);
    TestFolder p;
    QVERIFY(p.addSubjects({"11", "12", "13"}));
    if (!setup.isEmpty())
        QVERIFY(p.exec(p.mainDatabase(), setup));
    DataControl answers("Adodc3"), ide("Adodc4");
    QVERIFY(answers.open(p.mainDatabase(), "SELECT * FROM Answer "));
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    answers.setFilter("Code='" + answerCode + "'");
    ide.setFilter("Code='" + ideCode + "'");
    QString error;
    QVERIFY(!SubjectRows::Delete(answers, ide, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    QCOMPARE(Count(p, "IDE"), 3);
    QCOMPARE(Count(p, "Answer"), 3);
    // Code 12 still has one row in each table, so whichever deletion ran first did not last.
    QCOMPARE(Count(p, "Answer", "12"), 1);
    QCOMPARE(Count(p, "IDE", "12"), 1);
    // Both controls are read again and match the file.
    QCOMPARE(answers.RecordCount(), 3);
    QCOMPARE(ide.RecordCount(), 3);
    QCOMPARE(answers.filter(), QString());
    // Nothing is left half done: a later deletion of another subject goes through.
    if (setup.isEmpty()) {
        answers.setFilter("Code='13'");
        ide.setFilter("Code='13'");
        QVERIFY2(SubjectRows::Delete(answers, ide, &error), qPrintable(error));
        QCOMPARE(Count(p, "IDE"), 2);
        QCOMPARE(Count(p, "Answer"), 2);
    }
}

TALVEX_REGISTER_TEST(TestSubjectDelete);
#include "tst_subject_delete.moc"
