/*
 * Checks that the subject grid and the family-name combo read their rows lazily. SubjectGridModel
 * is bound to a DataControl and asked for cell text row by row, and its cache is held to a few
 * blocks of kBlockRows. NameListModel starts with one page of kPageRows and grows through
 * canFetchMore and fetchMore. Fill and SqlCodes write and read the IDE table directly, so each
 * expectation comes from the database and not from the models. Each test function builds its own
 * TestProgram, and the two window tests unload all windows when they end.
 */
#include "core/data_control.h"
#include "gui/window_registry.h"
#include "records/frm_code.h"
#include "records/name_list_model.h"
#include "records/subject_grid_model.h"
#include "records_fixtures.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// `count` subjects with codes 1 … count, groups A … G in turn and a few family names.
bool Fill(TestProgram &p, int count)
{
    // The recursive CTE counts 1 … count, capped by the bound value. The group is char(65 + i %
    // 7), so code 1 gets B and code 7 gets A. An Answer row is added for every subject, and the
    // second statement is skipped if the first fails.
    return p.exec(p.mainDatabase(),
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO IDE (Code, FName, LName, \"Group\") "
                  "SELECT CAST(i AS TEXT), 'نام' || (i % 13), 'خانواده' || (i % 17), char(65 + i % 7) FROM n",
                  {count}) &&
        p.exec(p.mainDatabase(), "INSERT INTO Answer (Code) SELECT Code FROM IDE");
}

// Returns the codes matching `where` in rowid order, which is the order the rows were stored in.
// With no matching row, group_concat gives NULL, which reads as an empty string and so gives an
// empty list.
QStringList SqlCodes(TestProgram &p, const QString &where)
{
    QStringList codes;
    const int n = p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE WHERE " + where).toInt();
    const QString all = p.scalar(p.mainDatabase(),
                                 "SELECT group_concat(Code, ',') FROM (SELECT Code FROM IDE WHERE " + where +
                                     " ORDER BY rowid)").toString();
    codes = all.isEmpty() ? QStringList() : all.split(',');
    // The count is read on its own. A code holding a comma would split into extra pieces, so a
    // count that differs gives the single entry "<mismatch>", which fails any comparison.
    return codes.size() == n ? codes : QStringList{"<mismatch>"};
}

constexpr int kMany = 5000;

}  // namespace

// The grid reads the subject list a screen at a time, whatever its length.
class TestSubjectGrid : public QObject {
    Q_OBJECT
private slots:
    void gridReadsOnlyWhatComesIntoView();
    void everyRowInTheControlsOrder_data();
    void everyRowInTheControlsOrder();
    void showsTheSetAsItWasBound();
    void nameListsReadPageByPage();
};

void TestSubjectGrid::gridReadsOnlyWhatComesIntoView()
{
    TestProgram p;
    QVERIFY(Fill(p, kMany));
    FrmCode *w = p.ctx().windows().get<FrmCode>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTableView *grid = Named<QTableView>(w, "DataGrid1");
    SubjectGridModel *model = w->gridModel();
    // Right after the window shows, the model reports all 5,000 rows but has read at most one
    // block.
    QCOMPARE(model->rowCount(), kMany);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("1"));
    QVERIFY2(model->cachedRowCount() <= SubjectGridModel::kBlockRows, qPrintable(QString::number(model->cachedRowCount())));
    // No widget per row: the grid paints its rows.
    QVERIFY(grid->findChildren<QWidget *>().size() < 40);

    // Scrolling to the end and repainting makes the view ask for the last rows. Although both ends
    // of the list have now been read, the cache may hold at most three blocks.
    grid->scrollToBottom();
    QApplication::processEvents();
    grid->viewport()->repaint();
    QCOMPARE(grid->model()->index(kMany - 1, 0).data().toString(), QString::number(kMany));
    QVERIFY(model->cachedRowCount() <= 3 * SubjectGridModel::kBlockRows);
    QCOMPARE(grid->rowAt(grid->viewport()->height() - 2) + 1 <= kMany, true);

    // Walking the whole list keeps only a bounded window of it in memory.
    for (int row = 0; row < kMany; ++row) {
        // Reading through model->text walks every block in turn. The bound after the loop shows
        // that older blocks are dropped, so no more than kKeptBlocks stay cached.
        if (model->text(row, SubjectGridModel::CodeColumn) != QString::number(row + 1))
            QFAIL(qPrintable(QString("row %1 shows %2").arg(row).arg(model->text(row, 0))));
    }
    QVERIFY(model->cachedRowCount() <= SubjectGridModel::kKeptBlocks * SubjectGridModel::kBlockRows);
    p.ctx().windows().unloadAll();
}

void TestSubjectGrid::everyRowInTheControlsOrder_data()
{
    // criterion is the filter given to the DataControl; where is the same condition in SQL for
    // SqlCodes. An empty criterion leaves the control unfiltered, and where "1" matches every row.
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("where");
    QTest::newRow("whole list") << "" << "1";
    QTest::newRow("group C") << "Group='C'" << "\"Group\" = 'C'";
    QTest::newRow("family name") << "LName='خانواده5'" << "LName = 'خانواده5'";
    QTest::newRow("nobody") << "FName='x'" << "FName = 'x'";
}

void TestSubjectGrid::everyRowInTheControlsOrder()
{
    QFETCH(QString, criterion);
    QFETCH(QString, where);
    TestProgram p;
    QVERIFY(Fill(p, 2000));
    // Rows deleted and added out of code order: the table's own order counts.
    QVERIFY(p.exec(p.mainDatabase(), "DELETE FROM IDE WHERE Code IN ('5', '700', '701')"));
    // After the deletes and this insert, the whole list has 2,000 − 3 + 1 = 1,998 rows. Code '0'
    // is stored last and matches group C, the family name and FName 'x', so every expected list
    // ends with '0' and not with the largest code.
    QVERIFY(p.exec(p.mainDatabase(), "INSERT INTO IDE (Code, FName, LName, \"Group\") VALUES ('0', 'x', 'خانواده5', 'C')"));
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    if (!criterion.isEmpty())
        QVERIFY(ide.setFilter(criterion));
    SubjectGridModel model;
    // The spy is attached before bind, so the count of one shows that bind reports the new set in
    // a single reset.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.bind(&ide);
    QCOMPARE(reset.count(), 1);
    const QStringList expected = SqlCodes(p, where);
    // The row count must agree with both the SQL count and the control's own RecordCount.
    QCOMPARE(model.rowCount(), expected.size());
    QCOMPARE(model.rowCount(), ide.RecordCount());
    if (expected.isEmpty())
        return;
    // Straight to the end first, then from the top.
    QCOMPARE(model.text(expected.size() - 1, 0), expected.last());
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.text(row, SubjectGridModel::CodeColumn);
    QCOMPARE(shown, expected);
    // Walking backwards reads the same rows.
    for (int row = model.rowCount() - 1; row >= 0; row -= 97)
        QCOMPARE(model.text(row, 0), expected[row]);
    if (criterion.startsWith("Group"))
        QCOMPARE(model.text(3, SubjectGridModel::GroupColumn), QStringLiteral("C"));
}

void TestSubjectGrid::showsTheSetAsItWasBound()
{
    TestProgram p;
    QVERIFY(Records::AddSubjects(p, {{"1", "a", "b", "C"}, {"2", "a", "b", "C"}}));
    DataControl ide("Adodc2");
    QVERIFY(ide.open(p.mainDatabase(), "SELECT * FROM IDE "));
    SubjectGridModel model;
    model.bind(&ide);
    // Subject 3 is added after bind, yet the model still lists 1 and 2. It shows the set the
    // control held when bound, and only Refresh followed by a new bind brings 3 in.
    QVERIFY(Records::AddSubjects(p, {{"3", "a", "b", "C"}}));
    QCOMPARE(Records::GridCodes(&model), (QStringList{"1", "2"}));
    QVERIFY(ide.Refresh());
    model.bind(&ide);
    QCOMPARE(Records::GridCodes(&model), (QStringList{"1", "2", "3"}));
    // An unreadable set shows nothing rather than failing.
    ide.setFilter("Nothing='1'");
    model.bind(&ide);
    QCOMPARE(model.rowCount(), 0);
    model.bind(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestSubjectGrid::nameListsReadPageByPage()
{
    TestProgram p;
    // 1,200 family names, each twice, and in Persian order every گ before every ل
    // (Unicode puts ل first).
    QVERIFY(p.exec(p.mainDatabase(),
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2400) "
                   "INSERT INTO IDE (Code, FName, LName, \"Group\") SELECT CAST(i AS TEXT), 'سارا', "
                   "CASE WHEN i % 2 THEN 'لطفی' ELSE 'گودرزی' END || printf('%04d', 1 + (i / 2) % 600), 'A' FROM n"));
    // Each name is stored twice but listed once. The family given even codes comes first with
    // suffixes 0001 … 0600, then the family given odd codes.
    QStringList expected;
    for (const char *family : {"گودرزی", "لطفی"}) {
        for (int i = 1; i <= 600; ++i)
            expected << QString::fromUtf8(family) + QString("%1").arg(i, 4, 10, QChar('0'));
    }
    FrmCode *w = p.ctx().windows().get<FrmCode>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *box = Named<QComboBox>(w, "DataCombo1");
    QAbstractItemModel *names = box->model();
    // Only the first page is read when the window shows, and nothing is selected.
    QCOMPARE(names->rowCount(), NameListModel::kPageRows);
    QVERIFY(names->canFetchMore({}));
    QCOMPARE(box->currentText(), QString());
    // Scrolling the open list to its end reads the next page.
    box->showPopup();
    box->view()->scrollToBottom();
    QTRY_VERIFY(names->rowCount() > NameListModel::kPageRows);
    box->hidePopup();
    // Fetching more rows does not pick one, so the current text stays empty.
    QCOMPARE(box->currentText(), QString());
    while (names->canFetchMore({}))
        names->fetchMore({});
    QStringList listed;
    for (int row = 0; row < names->rowCount(); ++row)
        listed << names->index(row, 0).data().toString();
    QCOMPARE(listed, expected);
    // A name far down the list filters as any other.
    QVERIFY(UiDriver::Pick(w, "DataCombo1", QStringLiteral("لطفی0599")));
    // Odd codes take the odd-code family with suffix 1 + (i / 2) % 600. Suffix 599 needs (i / 2) %
    // 600 = 598, so i / 2 is 598 or 1,198, which gives codes 1,197 and 2,397.
    QCOMPARE(Records::GridCodes(w->gridModel()), (QStringList{"1197", "2397"}));
    p.ctx().windows().unloadAll();
}

TALVEX_REGISTER_TEST(TestSubjectGrid);
#include "tst_subject_grid.moc"
