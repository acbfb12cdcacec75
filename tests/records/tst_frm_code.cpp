/*
 * Tests the subject lookup window: opening it from the main window, its list of subjects and the
 * filters set by the two name boxes and the group box, deleting a subject by code, and taking a
 * code from the grid. Before each test, init builds a fresh TestProgram, stores the code term in
 * Theme.T11 and adds the five kSubjects, each with an Answer row. Dialogs are never really shown;
 * they are recorded in m_p->dialogs. Answers to questions are queued in nextMessageAnswers before
 * the action that asks. Widgets are reached by object name through Named and UiDriver.
 */
#include "core/data_control.h"
#include "core/skin_files.h"
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "records/frm_code.h"
#include "records/frm_code_texts.h"
#include "records/subject_grid_model.h"
#include "records_fixtures.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using Records::GridCodes;
using Records::RowCount;

namespace {

const QString kTerm = QStringLiteral("شماره پرونده");

// Five subjects, each with an Answer row, so IDE and Answer both start with 5 rows. Codes 2, 3 and
// O'Neil are in group C. O'Neil and O'Brien carry apostrophes, and Liam and O'Brien belong only to
// O'Neil.
const QList<Records::Subject> kSubjects{
    {"1", "علی", "رضایی", "A"},    {"2", "مریم", "احمدی", "C"},    {"3", "Sara", "Ahmadi", "C"},
    {"4", "علی", "احمدی", "B"},    {"O'Neil", "Liam", "O'Brien", "C"},
};
// The codes in insertion order, which is how the unfiltered grid lists them.
const QStringList kAllCodes{"1", "2", "3", "4", "O'Neil"};

QComboBox *Box(QWidget *w, const QString &name)
{
    return Named<QComboBox>(w, name);
}

// The texts of DataCombo6, DataCombo1 and Combo3.
QStringList BoxTexts(QWidget *w)
{
    return {Box(w, "DataCombo6")->currentText(), Box(w, "DataCombo1")->currentText(), Box(w, "Combo3")->currentText()};
}

// Types into a selection box as a user who selected its text first.
void TypeInto(QComboBox *box, const QString &text)
{
    // Select-all followed by Backspace empties the edit. Backspace is skipped when the edit is
    // already empty. TypeText then sends the text key by key, as a user would type it.
    QLineEdit *edit = box->lineEdit();
    edit->setFocus();
    edit->selectAll();
    if (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

// The drop-down entries in list order, not the current text.
QStringList ListItems(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

// QtTest runs each private slot as a test between init and cleanup. A slot ending in _data
// supplies the rows of the slot with the same name.
class TestFrmCode : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensFromMainWindowWithTheCodeTerm();
    void loadShowsTheWholeList();
    void nameListsAreDistinctAndSorted();
    void filters_data();
    void filters();
    void deleteWithYes_data();
    void deleteWithYes();
    void deleteWithNoChangesNothing();
    void deleteRefusals_data();
    void deleteRefusals();
    void failedDeletionIsReportedAndChangesNothing_data();
    void failedDeletionIsReportedAndChangesNothing();
    void doubleClickTakesTheCode();
    void escapeDoesNotClose();

private:
    // Shows the window without modality and without the main window, so no skin is applied. The
    // code term is given directly.
    FrmCode *Open();

    std::unique_ptr<TestProgram> m_p;
};

void TestFrmCode::init()
{
    m_p = std::make_unique<TestProgram>();
    QVERIFY(m_p->exec(m_p->themeDatabase(), "UPDATE Theme SET T11 = ?", {kTerm}));
    QVERIFY(Records::AddSubjects(*m_p, kSubjects));
}

void TestFrmCode::cleanup()
{
    m_p->ctx().windows().unloadAll();
    // Lets pending events from the unload run while the program the windows use still exists.
    QTest::qWait(0);
    m_p.reset();
}

FrmCode *TestFrmCode::Open()
{
    FrmCode *w = m_p->ctx().windows().get<FrmCode>();
    w->ApplyCodeTerm(kTerm);
    w->show();
    return w;
}

// Skin "17" is written before Command4 opens the window, so the modal window picks up that skin's
// sheet. The checks run inside OpenModal's callback while the modal window is open. A failing
// QVERIFY there leaves only the callback; QtTest still records the failure, and OpenModal closes
// the window. QTRY_VERIFY polls, because the unload can follow the close later.
void TestFrmCode::opensFromMainWindowWithTheCodeTerm()
{
    Frm1 *frm = Frm1::ShowMainWindow(m_p->ctx());
    QVERIFY(frm);
    QVERIFY(SkinFiles::WriteCurrentSkin(m_p->folder(), "17"));
    const bool opened = Records::OpenModal(
        frm->button("Command4"), [&] { return m_p->ctx().windows().loaded<FrmCode>(); },
        [&](QWidget *window) {
            auto *w = qobject_cast<FrmCode *>(window);
            QVERIFY(w->isModal());
            QCOMPARE(w->windowTitle(), FrmCodeTexts::Caption());
            QCOMPARE(w->pos(), QPoint(156, 51));
            QCOMPARE(w->styleSheet(), SkinFiles::LoadSkinSheet(m_p->folder(), "17"));
            QCOMPARE(Named<QLabel>(w, "SkinLabel1")->text(), kTerm + " را وارد کنيد");
            QCOMPARE(w->gridModel()->headerData(0, Qt::Horizontal).toString(), kTerm);
            QCOMPARE(GridCodes(w->gridModel()), kAllCodes);
            UiDriver::Click(w, "Command6");
            QVERIFY(!w->isVisible());
        });
    QVERIFY(opened);
    QTRY_VERIFY(!m_p->ctx().windows().loaded<FrmCode>());
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

// Adodc2 feeds the grid with every IDE row (5, no filter). Row 1 of the grid is subject "2".
// Combo3 offers A to G, although the subjects only use A, B and C. Text2 is hidden and shows the
// Code of the current record, "1", the first row.
void TestFrmCode::loadShowsTheWholeList()
{
    FrmCode *w = Open();
    QStringList controls;
    for (DataControl *c : w->findChildren<DataControl *>(Qt::FindDirectChildrenOnly))
        controls << c->objectName() + " " + c->table();
    QCOMPARE(controls, (QStringList{"Adodc1 Theme", "Adodc2 IDE", "Adodc3 Answer", "Adodc4 IDE"}));
    QCOMPARE(w->Adodc2()->RecordCount(), 5);
    QCOMPARE(w->Adodc2()->filter(), QString());

    QCOMPARE(Named<QLabel>(w, "DataGrid1Caption")->text(), QStringLiteral("مشخصات آزمودني"));
    QStringList headers;
    for (int c = 0; c < w->gridModel()->columnCount(); ++c)
        headers << w->gridModel()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{kTerm, "نام", "نام خانوادگي", "گروه"}));
    QTableView *grid = Named<QTableView>(w, "DataGrid1");
    QCOMPARE(grid->model(), w->gridModel());
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("2"));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("مریم"));
    QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("احمدی"));
    QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("C"));
    QCOMPARE(GridCodes(w->gridModel()), kAllCodes);

    QCOMPARE(BoxTexts(w), (QStringList{"", "", ""}));
    QCOMPARE(ListItems(Box(w, "Combo3")), (QStringList{"A", "B", "C", "D", "E", "F", "G"}));
    QCOMPARE(Box(w, "Combo3")->toolTip(), QStringLiteral("جنسيت را انتخاب كنيد"));
    QCOMPARE(Named<QGroupBox>(w, "Frame1")->title(), QStringLiteral("حذف کردن آزمودني"));
    QCOMPARE(Named<QPushButton>(w, "Command2")->text(), QStringLiteral("حذف "));
    QCOMPARE(Named<QPushButton>(w, "Command6")->text(), QStringLiteral("خروج"));
    QCOMPARE(Named<QLineEdit>(w, "Text5")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QStringLiteral("1"));  // Adodc2.Code, hidden
    QVERIFY(!Named<QLineEdit>(w, "Text2")->isVisible());
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

// Adds ten subjects f0..f9. Their families include a duplicate and an empty name, and their first
// names alternate between two values. One more IDE row is inserted with a code only. Expected
// family list: the 4 distinct families of kSubjects plus 6 new ones, with the duplicate احمدی
// listed once and the empty and missing names left out, giving 10. First names: 4 old and 2 new,
// giving 6.
void TestFrmCode::nameListsAreDistinctAndSorted()
{
    // Persian alphabetical order, which differs from the order of the letters' codes
    // (پ چ ژ ک گ ی come last there); Latin names come first.
    const QStringList families{"یزدانی", "گودرزی", "کریمی", "ژیان", "رضایی", "چمنی", "پاکزاد", "احمدی", "احمدی", ""};
    QList<Records::Subject> more;
    for (int i = 0; i < families.size(); ++i)
        more.append({QString("f%1").arg(i), i % 2 ? "سارا" : "بهار", families[i], "D"});
    QVERIFY(Records::AddSubjects(*m_p, more));
    QVERIFY(m_p->exec(m_p->mainDatabase(), "INSERT INTO IDE (Code) VALUES ('no names')"));
    FrmCode *w = Open();
    QCOMPARE(ListItems(Box(w, "DataCombo1")),
             (QStringList{"Ahmadi", "O'Brien", "احمدی", "پاکزاد", "چمنی", "رضایی", "ژیان", "کریمی", "گودرزی", "یزدانی"}));
    QCOMPARE(ListItems(Box(w, "DataCombo6")), (QStringList{"Liam", "Sara", "بهار", "سارا", "علی", "مریم"}));
}

// Rows show that setting one box clears the other two, and that matching is exact: a partial
// family name, lower-case c, and text with quotes all list nothing. For example, typing احمدی into
// DataCombo1 leaves subjects 2 and 4.
void TestFrmCode::filters_data()
{
    QTest::addColumn<QStringList>("steps");  // "pick|type <box> <text>"
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("boxes");  // DataCombo6, DataCombo1, Combo3 afterwards

    QTest::newRow("group chosen empties both name boxes")
        << QStringList{"type DataCombo6 علی", "type DataCombo1 احمدی", "pick Combo3 C"}
        << QStringList{"2", "3", "O'Neil"} << QStringList{"", "", "C"};
    QTest::newRow("group typed") << QStringList{"type Combo3 C"} << QStringList{"2", "3", "O'Neil"}
                                 << QStringList{"", "", "C"};
    QTest::newRow("family name chosen after a group")
        << QStringList{"pick Combo3 B", "pick DataCombo1 احمدی"} << QStringList{"2", "4"}
        << QStringList{"", "احمدی", ""};
    QTest::newRow("family name typed") << QStringList{"type DataCombo1 احمدی"} << QStringList{"2", "4"}
                                       << QStringList{"", "احمدی", ""};
    QTest::newRow("unknown family name empties the grid")
        << QStringList{"pick Combo3 C", "type DataCombo1 ناشناس"} << QStringList{} << QStringList{"", "ناشناس", ""};
    QTest::newRow("partial family name lists nothing") << QStringList{"type DataCombo1 احمد"} << QStringList{}
                                                       << QStringList{"", "احمد", ""};
    QTest::newRow("first name chosen after a group")
        << QStringList{"pick Combo3 C", "pick DataCombo6 علی"} << QStringList{"1", "4"} << QStringList{"علی", "", ""};
    QTest::newRow("first name typed after a family name")
        << QStringList{"type DataCombo1 احمدی", "type DataCombo6 Sara"} << QStringList{"3"}
        << QStringList{"Sara", "", ""};
    QTest::newRow("apostrophe in a family name") << QStringList{"type DataCombo1 O'Brien"}
                                                 << QStringList{"O'Neil"} << QStringList{"", "O'Brien", ""};
    QTest::newRow("apostrophe chosen from the list") << QStringList{"pick DataCombo1 O'Brien"}
                                                     << QStringList{"O'Neil"} << QStringList{"", "O'Brien", ""};
    QTest::newRow("apostrophe is only a letter") << QStringList{"type DataCombo6 x' OR '1'='1"} << QStringList{}
                                                 << QStringList{"x' OR '1'='1", "", ""};
    QTest::newRow("lower-case group is another value") << QStringList{"type Combo3 c"} << QStringList{}
                                                       << QStringList{"", "", "c"};
}

// A step is split into verb, box name and the rest. section(' ', 2) keeps every field from the
// third on, so a text with blanks, such as "x' OR '1'='1", stays whole.
void TestFrmCode::filters()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, boxes);
    FrmCode *w = Open();
    for (const QString &step : steps) {
        const QString verb = step.section(' ', 0, 0);
        const QString box = step.section(' ', 1, 1);
        const QString text = step.section(' ', 2);
        if (verb == "pick")
            QVERIFY(UiDriver::Pick(w, box.toLatin1().constData(), text));
        else
            TypeInto(Box(w, box), text);
    }
    QCOMPARE(GridCodes(w->gridModel()), codes);
    // The record count of Adodc2 must equal the grid rows, so the filter is applied to the data
    // control and not only to the view.
    QCOMPARE(w->Adodc2()->RecordCount(), codes.size());
    QCOMPARE(BoxTexts(w), boxes);
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    // The name lists keep offering every name.
    QCOMPARE(Box(w, "DataCombo1")->count(), 4);
}

// Enter in Text5 and the Command2 button must both lead to the same deletion.
void TestFrmCode::deleteWithYes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("button") << "2" << false;
    QTest::newRow("Enter in the code box") << "2" << true;
    QTest::newRow("apostrophe, button") << "O'Neil" << false;
    QTest::newRow("apostrophe, Enter") << "O'Neil" << true;
}

// Group C is picked first, so the list is filtered when the deletion starts. Yes is queued before
// the question appears. The two dialogs expected are the Yes/No question and then the timed
// success notice of 1000 ms.
void TestFrmCode::deleteWithYes()
{
    QFETCH(QString, code);
    QFETCH(bool, byEnter);
    FrmCode *w = Open();
    QVERIFY(UiDriver::Pick(w, "Combo3", "C"));
    QVERIFY(UiDriver::Type(w, "Text5", code));
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::Yes);
    if (byEnter)
        QTest::keyClick(Named<QLineEdit>(w, "Text5"), Qt::Key_Return);
    else
        QVERIFY(UiDriver::Click(w, "Command2"));

    QCOMPARE(m_p->dialogs.shown.size(), 2);
    const ShownDialog &question = m_p->dialogs.shown.at(0);
    QCOMPARE(question.kind, ShownDialog::Message);
    QCOMPARE(question.text, QStringLiteral("آيا براي حذف کردن مطمئن هستيد؟"));
    QCOMPARE(question.title, ProgramTitle());
    QCOMPARE(question.buttons, MsgButtons::YesNo);
    QCOMPARE(question.icon, MsgIcon::Question);
    QVERIFY(question.rightToLeft);
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{"حذف با موفقيت انجام گرفت"});
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::TimedNotice).first().delayMs, 1000);

    // One row less in each table, and none of them the subject's.
    QCOMPARE(RowCount(*m_p, "IDE"), 4);
    QCOMPARE(RowCount(*m_p, "Answer"), 4);
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT count(*) FROM IDE WHERE Code = ?", {code}).toInt(), 0);
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT count(*) FROM Answer WHERE Code = ?", {code}).toInt(), 0);
    // The whole list is read again, without the subject and without the filter.
    QStringList remaining = kAllCodes;
    remaining.removeOne(code);
    QCOMPARE(GridCodes(w->gridModel()), remaining);
    QCOMPARE(BoxTexts(w), (QStringList{"", "", ""}));
    // The name lists are read again too: a name only the subject had is gone.
    QCOMPARE(ListItems(Box(w, "DataCombo1")).contains("O'Brien"), code != "O'Neil");
    QCOMPARE(ListItems(Box(w, "DataCombo6")).contains("Liam"), code != "O'Neil");
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString());
    QCOMPARE(w->focusWidget(), Named<QLineEdit>(w, "Text5"));
    // Nothing else finds the subject any more.
    QVERIFY(!Navigation::RunTest(m_p->ctx(), code));
    QCOMPARE(w->Adodc3()->filter(), QString());
    QCOMPARE(w->Adodc4()->filter(), QString());
}

// Answering No records the question but no notice, and no row is deleted. The grid still goes back
// to the full list and Adodc3 and Adodc4 lose their filters. The code stays in Text5.
void TestFrmCode::deleteWithNoChangesNothing()
{
    FrmCode *w = Open();
    QVERIFY(UiDriver::Pick(w, "DataCombo1", "احمدی"));
    QCOMPARE(GridCodes(w->gridModel()), (QStringList{"2", "4"}));
    QVERIFY(UiDriver::Type(w, "Text5", "4"));
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::No);
    QVERIFY(UiDriver::Click(w, "Command2"));
    QCOMPARE(m_p->dialogs.messageTexts(), QStringList{"آيا براي حذف کردن مطمئن هستيد؟"});
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList());
    QCOMPARE(RowCount(*m_p, "IDE"), 5);
    QCOMPARE(RowCount(*m_p, "Answer"), 5);
    // Every filter is gone: the full list shows again.
    QCOMPARE(GridCodes(w->gridModel()), kAllCodes);
    QCOMPARE(w->Adodc3()->filter(), QString());
    QCOMPARE(w->Adodc4()->filter(), QString());
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QStringLiteral("4"));
}

// An empty code gives the reminder that names kTerm. Any code that matches no whole code gives the
// not-found notice, including a partial code or one with quotes.
void TestFrmCode::deleteRefusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << "" << "شما بايد " + kTerm + "  مورد نظر را وارد كنيد ";
    QTest::newRow("unknown") << "99" << "فردي با اين کد وجود ندارد";
    QTest::newRow("partial") << "O'" << "فردي با اين کد وجود ندارد";
    QTest::newRow("apostrophe trick") << "x' OR '1'='1" << "فردي با اين کد وجود ندارد";
}

// Only one dialog appears: the timed notice. No question is asked. Unlike answering No, a refusal
// keeps the group C filter on the list.
void TestFrmCode::deleteRefusals()
{
    QFETCH(QString, code);
    QFETCH(QString, notice);
    FrmCode *w = Open();
    QVERIFY(UiDriver::Pick(w, "Combo3", "C"));
    QVERIFY(UiDriver::Type(w, "Text5", code));
    QVERIFY(UiDriver::Click(w, "Command2"));
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    QCOMPARE(m_p->dialogs.shown.first().kind, ShownDialog::TimedNotice);
    QCOMPARE(m_p->dialogs.shown.first().text, notice);
    QCOMPARE(m_p->dialogs.shown.first().delayMs, 1000);
    QCOMPARE(RowCount(*m_p, "IDE"), 5);
    QCOMPARE(RowCount(*m_p, "Answer"), 5);
    QCOMPARE(w->Adodc3()->filter(), QString());
    // The list keeps its filter.
    QCOMPARE(GridCodes(w->gridModel()), (QStringList{"2", "3", "O'Neil"}));
}

// First row: a trigger aborts every delete on IDE, so the database's message must appear in the
// error. Second row: code 77 exists only in Answer. It is not refused as unknown, because the
// question is asked, yet the error with NoSubjectRow's text follows.
void TestFrmCode::failedDeletionIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the file refuses") << "CREATE TRIGGER keep BEFORE DELETE ON IDE BEGIN SELECT RAISE(ABORT, 'kept by "
                                         "the clinic'); END"
                                      << "3" << "kept by the clinic";
    // An answer row whose subject row is gone (or was registered with blanks
    // around its code): its answer row stays too.
    QTest::newRow("no subject row") << "INSERT INTO Answer (Code) VALUES ('77')" << "77"
                                    << FrmCodeTexts::NoSubjectRow();
}

// The counts are taken after setup, so the second row's extra Answer row is included. The error is
// the second dialog, after the question. Only the first line of DeleteFailed with an empty reason
// is compared, so the check does not depend on the reason. The window stays open with the group C
// filter and the typed code.
void TestFrmCode::failedDeletionIsReportedAndChangesNothing()
{
    QFETCH(QString, setup);
    QFETCH(QString, code);
    QFETCH(QString, reason);
    QVERIFY(m_p->exec(m_p->mainDatabase(), setup));
    const int ideRows = RowCount(*m_p, "IDE");
    const int answerRows = RowCount(*m_p, "Answer");
    FrmCode *w = Open();
    QVERIFY(UiDriver::Pick(w, "Combo3", "C"));
    QVERIFY(UiDriver::Type(w, "Text5", code));
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::Yes);
    QVERIFY(UiDriver::Click(w, "Command2"));
    QCOMPARE(m_p->dialogs.shown.size(), 2);
    const ShownDialog &error = m_p->dialogs.shown.at(1);
    QCOMPARE(error.kind, ShownDialog::Message);
    QCOMPARE(error.title, QStringLiteral("Error"));
    QCOMPARE(error.icon, MsgIcon::Exclamation);
    QCOMPARE(error.buttons, MsgButtons::Ok);
    QVERIFY(error.rightToLeft);
    QVERIFY2(error.text.startsWith(FrmCodeTexts::DeleteFailed(QString()).section('\n', 0, 0)), qPrintable(error.text));
    QVERIFY2(error.text.contains(reason), qPrintable(error.text));
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList());
    // Both rows stay, the list is as it was, and the code stays for another try.
    QCOMPARE(RowCount(*m_p, "IDE"), ideRows);
    QCOMPARE(RowCount(*m_p, "Answer"), answerRows);
    QCOMPARE(GridCodes(w->gridModel()), (QStringList{"2", "3", "O'Neil"}));
    QCOMPARE(BoxTexts(w), (QStringList{"", "", "C"}));
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), code);
    QVERIFY(w->isVisible());
}

// Row 4 is O'Neil. The double-click is on its family-name cell, yet the code is what lands in
// Text5. No deletion or dialog follows.
void TestFrmCode::doubleClickTakesTheCode()
{
    FrmCode *w = Open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTableView *grid = Named<QTableView>(w, "DataGrid1");
    const QRect cell = grid->visualRect(grid->model()->index(4, 2));
    // A double-click: the first click, then the second that the system reports as double.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QStringLiteral("O'Neil"));
    QCOMPARE(RowCount(*m_p, "IDE"), 5);
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmCode::escapeDoesNotClose()
{
    FrmCode *w = Open();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
}

TALVEX_REGISTER_TEST(TestFrmCode);
#include "tst_frm_code.moc"
