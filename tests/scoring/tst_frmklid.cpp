/*
 * Drives the scoring window FrmkLID end to end on a fresh TestProgram made in init and dropped in
 * cleanup. Command3 on the main window opens scoring and unloads the main window. Select queues
 * the reply for the code prompt and clicks Command1; the window then sums the 21 answers, counts
 * the unanswered items, shows a verdict and writes Kol and comment to the subject's IDE row.
 * Command8 hides scoring and shows the chart FrmNemudar, whose shapes are checked in twips, and
 * CmdExport writes a CSV. Dialogs are recorded in m_p->dialogs, whose queues also supply the
 * replies.
 */
#include "backup/exitpro.h"
#include "core/data_control.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "profile/frm_nemudar.h"
#include "scoring/frmklid.h"
#include "core/safety_flag.h"
#include "core/subject_export.h"
#include "profile/profile_chart.h"
#include "profile/chart_item.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// init writes this into Theme.T11. The window shows it as the code label, in the title of the code
// prompt and in the reminder after a cancelled or empty reply.
const QString kTerm = QStringLiteral("شماره پرونده");

// The verdicts as shown, and as stored without their outer blanks.
const QString kNone = QStringLiteral(" هيچگونه افسردگي ندارد ");
const QString kMild = QStringLiteral(" افسردگي خفيف دارد ");
const QString kModerate = QStringLiteral(" افسردگي متوسط  دارد ");
const QString kSevere = QStringLiteral(" افسردگي شديد دارد ");

// 21 answers, all `value` except the items given; a null QVariant leaves an item
// unanswered (NULL in the row).
QVariantList Answers(const QVariant &value, const QMap<int, QVariant> &items = {})
{
    QVariantList answers;
    // Item k takes its override from items when one is given and `value` otherwise. For example,
    // Answers("1", {{3, Null()}}) gives 21 entries with the third one null.
    for (int k = 1; k <= 21; ++k)
        answers << items.value(k, value);
    return answers;
}

QVariant Null()
{
    return QVariant();
}

QRect TwipsOf(QObject *item)
{
    // A null item gives an empty QRect, which reads as width 0, the same as a shape with no bar.
    return item ? item->property("twips").toRect() : QRect();
}

}  // namespace

// Every slot starts from init's fixture: the code term is set, subjects 11, 12 and 13 exist,
// subject 12 has identity fields, subjects 11 and 12 have answers, and the main window is showing.
// The private helpers drive the windows through their buttons and read IDE back by SQL.
class TestFrmkLID : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensInPlaceOfMainWindow();
    void nothingWithoutAnswerRows();
    void loadAndCaptions();
    void scoring_data();
    void scoring();
    void identityPanelFollowsSubject();
    void refusals_data();
    void refusals();
    void unknownCodeAfterKnown();
    void codesOfAnyShape_data();
    void codesOfAnyShape();
    void failedSaveReported();
    void subjectWithoutIdentityRow();
    void viewProfileNeedsSubject();
    void viewProfileHandsOver();
    void barGeometry();
    void totalOf63FillsItsFrame();
    void chartRereadsAnswersOnActivation();
    void chartExitBringsScoringBack_data();
    void chartExitBringsScoringBack();
    void exitBringsMainWindowBack();
    void helpPanel();
    void escapeDoesNotClose();
    void suicidalIdeasFlag_data();
    void suicidalIdeasFlag();
    void chartMarksSuicidalIdeas();
    void exportWritesEverySubject();
    void exportFailureIsReported();

private:
    bool SetAnswers(const QString &code, const QVariantList &answers);
    FrmkLID *OpenScoring();
    void Select(FrmkLID *w, const std::optional<QString> &code);
    QVariant Stored(const QString &code, const char *field);
    FrmNemudar *OpenChart(FrmkLID *w);

    // Created anew in init and reset in cleanup, so every test function gets its own databases and
    // windows.
    std::unique_ptr<TestProgram> m_p;
    // This guarded pointer turns null when the main window is destroyed, which the tests wait for
    // with QTRY_VERIFY(!m_frm).
    QPointer<Frm1> m_frm;
};

void TestFrmkLID::init()
{
    m_p = std::make_unique<TestProgram>();
    QVERIFY(m_p->exec(m_p->themeDatabase(), "UPDATE Theme SET T11 = ?", {kTerm}));
    QVERIFY(m_p->addSubjects({"11", "12", "13"}));
    // Only subject 12 gets identity fields, so the panel checks can tell it apart from subject 11.
    QVERIFY(m_p->exec(m_p->mainDatabase(),
                      "UPDATE IDE SET FName = ?, LName = ?, Jens = ?, Sen = ?, Taahol = ?, Tahsil = ?, \"Group\" = ?, "
                      "\"Date\" = ?, \"Time\" = ? WHERE Code = '12'",
                      {"سارا", "احمدي", "زن", "34", "مجرد", "کارشناسي", "B", "1403/02/03", "09:15:40"}));
    // Subject 11 has all 21 answers at 2, so its total is 42 with nothing unanswered.
    QVERIFY(SetAnswers("11", Answers("2")));
    // Subject 12 has items 3 and 7 NULL and the other 19 items at 1, so its total is 19 with two
    // items unanswered. Many tests below rely on these numbers.
    QVERIFY(SetAnswers("12", Answers("1", {{3, Null()}, {7, Null()}})));
    // OpenScoring clicks Command3 on this window, so it must be up before any test runs.
    m_frm = Frm1::ShowMainWindow(m_p->ctx());
    QVERIFY(m_frm);
}

void TestFrmkLID::cleanup()
{
    // The windows go first. qWait(0) then lets the events queued by unloading run while the
    // program they use still exists.
    m_p->ctx().windows().unloadAll();
    QTest::qWait(0);
    m_p.reset();
}

bool TestFrmkLID::SetAnswers(const QString &code, const QVariantList &answers)
{
    // Builds "1" = ?, …, "21" = ?, quoting the numeric column names. The code is appended as the
    // 22nd bound value for the WHERE clause, so answers must hold exactly 21 values in item order.
    QStringList sets;
    for (int k = 1; k <= 21; ++k)
        sets << QString("\"%1\" = ?").arg(k);
    return m_p->exec(m_p->mainDatabase(), "UPDATE Answer SET " + sets.join(", ") + " WHERE Code = ?",
                     QVariantList(answers) << code);
}

FrmkLID *TestFrmkLID::OpenScoring()
{
    // Returns null when the main window is gone or the click fails. Otherwise it returns the
    // loaded FrmkLID, which is also null when the click opened nothing.
    if (!m_frm || !UiDriver::Click(m_frm, "Command3"))
        return nullptr;
    return m_p->ctx().windows().loaded<FrmkLID>();
}

void TestFrmkLID::Select(FrmkLID *w, const std::optional<QString> &code)
{
    // The reply is queued before the click because the prompt is asked while Command1 runs. An
    // empty optional stands for a cancelled prompt.
    m_p->dialogs.nextInputs.enqueue(code);
    UiDriver::Click(w, "Command1");
}

QVariant TestFrmkLID::Stored(const QString &code, const char *field)
{
    // The field name is formatted into the SQL text, so it must be a column name; the code is
    // bound as a value.
    return m_p->scalar(m_p->mainDatabase(), QString("SELECT %1 FROM IDE WHERE Code = ?").arg(field), {code});
}

FrmNemudar *TestFrmkLID::OpenChart(FrmkLID *w)
{
    if (!UiDriver::Click(w, "Command8"))
        return nullptr;
    return m_p->ctx().windows().loaded<FrmNemudar>();
}

void TestFrmkLID::opensInPlaceOfMainWindow()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    // Scoring opens at 2340, 765 twips, the same spot the chart takes later.
    QCOMPARE(w->pos(), QPoint(Twips(2340), Twips(765)));
    // The main window unloads without the exit confirmation.
    QTRY_VERIFY(!m_frm);
    QVERIFY(!m_p->ctx().windows().loaded<Frm1>());
    QVERIFY(!m_p->ctx().windows().loaded<exitpro>());
    // The code term still reaches scoring through the main window's values, although that window
    // is gone by now.
    QCOMPARE(w->mainWindowValues().codeTerm, kTerm);
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmkLID::nothingWithoutAnswerRows()
{
    // With no Answer rows at all, Command3 opens nothing, leaves the main window up and shows no
    // dialog.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DELETE FROM Answer"));
    m_p->ctx().windows().unload(m_frm);
    QTest::qWait(0);
    m_frm = Frm1::ShowMainWindow(m_p->ctx());
    QVERIFY(!OpenScoring());
    QVERIFY(m_frm && m_frm->isVisible());
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestFrmkLID::loadAndCaptions()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("کليد گذاري"));
    QCOMPARE(Named<QLabel>(w, "SkinLbl")->text(), kTerm);

    // Adodc1 … Adodc6 sit on Theme, Answer, IDE, Answer, IDE and IDE in that order. Each is open
    // and none is filtered once the window has loaded.
    const DataControl *controls[] = {w->Adodc1(), w->Adodc2(), w->Adodc3(), w->Adodc4(), w->Adodc5(), w->Adodc6()};
    const QStringList tables = {"Theme", "Answer", "IDE", "Answer", "IDE", "IDE"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(controls[i]->objectName(), QString("Adodc%1").arg(i + 1));
        QCOMPARE(controls[i]->table(), tables[i]);
        QVERIFY(controls[i]->isOpen());
        QCOMPARE(controls[i]->filter(), QString());
    }

    // Captions are compared exactly, including their leading and trailing blanks.
    const QList<QPair<const char *, QString>> buttons = {
        {"Command1", QStringLiteral("انتخاب آزمودني")}, {"Command8", QStringLiteral("مشاهده پروفايل")}, {"Command3", QStringLiteral("پرينت کل  آزمودني ها ")},
        {"Command5", QStringLiteral("راهنما")}, {"Command4", QStringLiteral(" خروج")}, {"Command7", QStringLiteral("خروج")},
        {"Command2", QStringLiteral("ذخيره ")}};
    for (const auto &[name, caption] : buttons) {
        auto *b = Named<QPushButton>(w, name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), caption);
    }
    // Command3 is visible, while Command2 and the help frame Frame2 start hidden.
    QVERIFY(Named<QPushButton>(w, "Command3")->isVisible());
    QVERIFY(!Named<QPushButton>(w, "Command2")->isVisible());
    QVERIFY(!Named<QFrame>(w, "Frame2")->isVisible());

    // Before any selection: the design state.
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString());
    // LblKhali keeps its design text Label1 and stays hidden; SkinLabel3 holds a single blank.
    QCOMPARE(Named<QLabel>(w, "LblKhali")->text(), QString("Label1"));
    QVERIFY(!Named<QLabel>(w, "LblKhali")->isVisible());
    QCOMPARE(Named<QLabel>(w, "SkinLabel3")->text(), QString(" "));
    // All 21 answer boxes Txt3(1) … Txt3(21) exist but are hidden.
    for (int k = 1; k <= 21; ++k) {
        auto *box = Named<QLineEdit>(w, QString("Txt3(%1)").arg(k));
        QVERIFY(box);
        QVERIFY(!box->isVisible());
    }
    // The clinic's items the printouts read, from the settings row.
    QVERIFY(m_p->exec(m_p->themeDatabase(), "UPDATE Theme SET Name = 'Aramesh', Adress = 'Tehran', Check1 = 1"));
    // Closing scoring brings the main window back. Scoring is then opened again so that it loads
    // with the new settings row.
    w->close();
    QTRY_VERIFY(m_frm = m_p->ctx().windows().loaded<Frm1>());
    w = OpenScoring();
    QVERIFY(w);
    QCOMPARE(Named<QLineEdit>(w, "Text13")->text(), QString("Aramesh"));
    QCOMPARE(Named<QLineEdit>(w, "Text16")->text(), QString("Tehran"));
    QVERIFY(Named<QCheckBox>(w, "Check1")->isChecked());
    QCOMPARE(Named<QCheckBox>(w, "Check1")->text(), QString("logo"));
}

void TestFrmkLID::scoring_data()
{
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QString>("unanswered");  // the list in the "خطا" box; empty: no box
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("comment");

    // Each unanswered item is written as a blank, its number and two blanks. Items 3 and 7 give "
    // 3   7  ", and all 21 items give everyItem.
    QString everyItem;
    for (int k = 1; k <= 21; ++k)
        everyItem += QString(" %1  ").arg(k);

    // Across the rows, a total of 0 is none, 19 is mild, 20 and 21 are moderate, and 42 and 63 are
    // severe.
    QTest::newRow("fully answered") << Answers("2") << "" << "0" << "42" << kSevere << QStringLiteral("افسردگي شديد دارد");
    QTest::newRow("items 3 and 7 empty") << Answers("1", {{3, Null()}, {7, Null()}}) << " 3   7  " << "2" << "19"
                                         << kMild << QStringLiteral("افسردگي خفيف دارد");
    QTest::newRow("all 21 empty") << Answers(Null()) << everyItem << "21" << "0" << kNone << QStringLiteral("هيچگونه افسردگي ندارد");
    // A single blank counts as answered and adds nothing, so 20 items of 1 give 20 with nothing
    // listed. An empty string counts as unanswered, so item 21 is listed and the total is again
    // 20.
    QTest::newRow("single blank answer") << Answers("1", {{5, " "}}) << "" << "0" << "20" << kModerate
                                         << QStringLiteral("افسردگي متوسط  دارد");
    QTest::newRow("empty text answer") << Answers("1", {{21, ""}}) << " 21  " << "1" << "20" << kModerate
                                       << QStringLiteral("افسردگي متوسط  دارد");
    QTest::newRow("all zero") << Answers("0") << "" << "0" << "0" << kNone << QStringLiteral("هيچگونه افسردگي ندارد");
    QTest::newRow("all three") << Answers("3") << "" << "0" << "63" << kSevere << QStringLiteral("افسردگي شديد دارد");
}

void TestFrmkLID::scoring()
{
    QFETCH(QVariantList, answers);
    QFETCH(QString, unanswered);
    QFETCH(QString, count);
    QFETCH(QString, total);
    QFETCH(QString, verdict);
    QFETCH(QString, comment);
    QVERIFY(SetAnswers("12", answers));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");

    const QList<ShownDialog> &shown = m_p->dialogs.shown;
    // The prompt comes first. The unanswered-items box follows only when an item is missing, and
    // the timed notice of the save comes last.
    QCOMPARE(shown.size(), unanswered.isEmpty() ? 2 : 3);
    const ShownDialog &prompt = shown.first();
    QCOMPARE(prompt.kind, ShownDialog::Input);
    QCOMPARE(prompt.text, QStringLiteral(" Enter Code "));
    QCOMPARE(prompt.title, kTerm + "  " + QStringLiteral("را وارد کنيد"));
    QCOMPARE(prompt.defaultText, QString());
    QCOMPARE(prompt.owner, w);
    if (!unanswered.isEmpty()) {
        const ShownDialog &box = shown.at(1);
        QCOMPARE(box.kind, ShownDialog::Message);
        // The message is a fixed heading, two CR-LF pairs, then the item list from the data row.
        QCOMPARE(box.text, QStringLiteral("شما به سوالات زير پاسخ نداده ايد") + "\r\n\r\n" + unanswered);
        QCOMPARE(box.title, QStringLiteral("خطا"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QVERIFY(box.rightToLeft);
    }
    const ShownDialog &saved = shown.last();
    QCOMPARE(saved.kind, ShownDialog::TimedNotice);
    QCOMPARE(saved.text, QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد"));
    QCOMPARE(saved.delayMs, 1000);

    // Text5 holds the code, LblKhali the unanswered count, Text2 the total and SkinLabel3 the
    // verdict with its outer blanks.
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString("12"));
    QCOMPARE(Named<QLabel>(w, "LblKhali")->text(), count);
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), total);
    QCOMPARE(Named<QLabel>(w, "SkinLabel3")->text(), verdict);

    // On disk, read by a connection of its own.
    QCOMPARE(Stored("12", "Kol").toString(), total);
    QCOMPARE(Stored("12", "comment").toString(), comment);
    // Only the selected subject's row is written, so subjects 11 and 13 keep NULL.
    QVERIFY(Stored("11", "Kol").isNull());
    QVERIFY(Stored("13", "comment").isNull());
}

void TestFrmkLID::identityPanelFollowsSubject()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    // Each box mirrors one IDE column of subject 12: Code, FName, LName, Jens, Sen, Taahol,
    // Tahsil, Date, Time and Group. Group sits in the hidden Text17.
    const QList<QPair<const char *, QString>> boxes = {
        {"Text15", "12"},        {"Text3(3)", "سارا"},       {"Text12", "احمدي"}, {"Text10", "زن"},
        {"Text6", "34"},         {"Text11", "مجرد"},         {"Text7", "کارشناسي"}, {"Text8", "1403/02/03"},
        {"Text9", "09:15:40"},   {"Text17", "B"}};
    for (const auto &[name, value] : boxes) {
        auto *box = Named<QLineEdit>(w, name);
        QVERIFY2(box, name);
        QCOMPARE(box->text(), value);
    }
    QVERIFY(!Named<QLineEdit>(w, "Text17")->isVisible());
    // AnswerTexts lists the 21 answer boxes, and the NULL items 3 and 7 come out as empty strings.
    QCOMPARE(w->AnswerTexts(), QStringList({"1", "1", "", "1", "1", "1", "", "1", "1", "1", "1", "1", "1", "1", "1",
                                            "1", "1", "1", "1", "1", "1"}));
    // A second selection replaces the panel with subject 11's row and does not keep subject 12's
    // first name.
    Select(w, "11");
    QCOMPARE(Named<QLineEdit>(w, "Text15")->text(), QString("11"));
    QCOMPARE(Named<QLineEdit>(w, "Text3(3)")->text(), Stored("11", "FName").toString());
    QVERIFY(Named<QLineEdit>(w, "Text3(3)")->text() != QString("سارا"));
    QCOMPARE(Named<QLineEdit>(w, "Txt3(3)")->text(), QString("2"));
}

void TestFrmkLID::refusals_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("notice");
    const QString reminder = QStringLiteral("شما بايد ") + kTerm + QStringLiteral("  مورد نظر را وارد كنيد ");
    // A cancelled or empty reply gives the reminder, and any reply that matches no code gives the
    // not-found notice. The code is compared as typed, so "12 " with its trailing blank matches
    // nothing, and neither does the text with quotes.
    QTest::newRow("cancel") << std::optional<QString>() << reminder;
    QTest::newRow("empty") << std::optional<QString>("") << reminder;
    QTest::newRow("unknown code") << std::optional<QString>("99") << QStringLiteral("فردي با اين مشخصات وجود ندارد");
    QTest::newRow("code with a blank") << std::optional<QString>("12 ") << QStringLiteral("فردي با اين مشخصات وجود ندارد");
    QTest::newRow("apostrophes, unknown") << std::optional<QString>("1' OR '1'='1") << QStringLiteral("فردي با اين مشخصات وجود ندارد");
}

void TestFrmkLID::refusals()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, notice);
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, answer);
    // The dialogs are only the prompt and one timed notice of 1000 ms. The panel stays in its
    // design state, and no row gets a Kol.
    QCOMPARE(m_p->dialogs.shown.size(), 2);
    const ShownDialog &shown = m_p->dialogs.shown.at(1);
    QCOMPARE(shown.kind, ShownDialog::TimedNotice);
    QCOMPARE(shown.text, notice);
    QCOMPARE(shown.delayMs, 1000);
    QCOMPARE(shown.owner, w);
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString());
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString());
    QCOMPARE(Named<QLabel>(w, "LblKhali")->text(), QString("Label1"));
    QCOMPARE(Named<QLabel>(w, "SkinLabel3")->text(), QString(" "));
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT count(*) FROM IDE WHERE Kol IS NOT NULL").toInt(), 0);
}

void TestFrmkLID::unknownCodeAfterKnown()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    // Clearing the record makes the counts below refer to the second selection only.
    m_p->dialogs.clear();
    Select(w, "99");
    QCOMPARE(m_p->dialogs.shown.size(), 2);
    QCOMPARE(m_p->dialogs.shown.at(1).kind, ShownDialog::TimedNotice);
    QCOMPARE(m_p->dialogs.shown.at(1).text, QStringLiteral("فردي با اين مشخصات وجود ندارد"));
    QCOMPARE(m_p->dialogs.shown.at(1).delayMs, 1000);
    // The earlier subject's state stays, and so do its identity and answers, so
    // that its profile still shows what its total was made of.
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString("12"));
    // 19 and 2 are subject 12's total and unanswered count from init.
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("19"));
    QCOMPARE(Named<QLabel>(w, "LblKhali")->text(), QString("2"));
    QCOMPARE(Named<QLabel>(w, "SkinLabel3")->text(), kMild);
    QCOMPARE(Named<QLineEdit>(w, "Text15")->text(), QString("12"));
    QCOMPARE(Named<QLineEdit>(w, "Txt3(1)")->text(), QString("1"));
    QCOMPARE(Stored("12", "Kol").toString(), QString("19"));

    // A chart opened now still draws subject 12. Item 1, answered 1, gets a bar of 2000 twips, and
    // item 3, unanswered, gets none.
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(1)")).width(), 2000);
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(3)")).width(), 0);
}

void TestFrmkLID::codesOfAnyShape_data()
{
    // Codes with apostrophes, a 300-character code and Persian text with a double blank must each
    // be found and saved exactly as typed.
    QTest::addColumn<QString>("code");
    QTest::newRow("apostrophe") << "O'Brien";
    QTest::newRow("two apostrophes") << "a''b";
    QTest::newRow("ends in an apostrophe") << "x'";
    QTest::newRow("300 characters") << QString(300, '7');
    QTest::newRow("Persian with blanks") << "پرونده  ۱۲ ب";
}

void TestFrmkLID::codesOfAnyShape()
{
    QFETCH(QString, code);
    // A decoy whose code is a prefix of the code looked for.
    for (const QString &c : {code, code.left(1)}) {
        QVERIFY(m_p->exec(m_p->mainDatabase(), "INSERT INTO IDE (Code, FName) VALUES (?, ?)", {c, "N" + c.left(3)}));
        QVERIFY(m_p->exec(m_p->mainDatabase(), "INSERT INTO Answer (Code) VALUES (?)", {c}));
    }
    // Twenty-one answers of 1 give a total of 21 and the moderate verdict.
    QVERIFY(SetAnswers(code, Answers("1")));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, code);
    QCOMPARE(m_p->dialogs.shown.last().text, QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد"));
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), code);
    QCOMPARE(Named<QLineEdit>(w, "Text15")->text(), code);
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("21"));
    QCOMPARE(Stored(code, "Kol").toString(), QString("21"));
    QCOMPARE(Stored(code, "comment").toString(), QStringLiteral("افسردگي متوسط  دارد"));
    // The decoy's Kol staying NULL shows that the save hit only the exact code.
    QVERIFY(Stored(code.left(1), "Kol").isNull());
}

void TestFrmkLID::failedSaveReported()
{
    // The trigger makes every UPDATE on IDE fail with the text disk refused, so the scoring can be
    // computed but not saved.
    QVERIFY(m_p->exec(m_p->mainDatabase(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON IDE BEGIN SELECT RAISE(ABORT, 'disk refused'); END"));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    // There are three dialogs: the prompt, the box for subject 12's unanswered items 3 and 7, and
    // the error, whose text carries the database message.
    QCOMPARE(m_p->dialogs.shown.size(), 3);
    const ShownDialog &report = m_p->dialogs.shown.last();
    QCOMPARE(report.kind, ShownDialog::Message);
    QCOMPARE(report.title, QString("Error"));
    QCOMPARE(report.icon, MsgIcon::Critical);
    QVERIFY(report.rightToLeft);
    QVERIFY2(report.text.contains("disk refused"), qPrintable(report.text));
    QVERIFY(!m_p->dialogs.noticeTexts().contains(QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد")));
    QVERIFY(Stored("12", "Kol").isNull());
    QVERIFY(Stored("12", "comment").isNull());
    // The scoring stays on screen; once the file takes writes again, selecting saves.
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("19"));
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DROP TRIGGER refuse"));
    m_p->dialogs.clear();
    Select(w, "12");
    // The recorded notices now hold only the saved notice, and 19 reaches Kol.
    QCOMPARE(m_p->dialogs.noticeTexts(), QStringList{QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد")});
    QCOMPARE(Stored("12", "Kol").toString(), QString("19"));
}

void TestFrmkLID::subjectWithoutIdentityRow()
{
    // Subject 11 keeps its Answer row but loses its IDE row. Its total of 42 is still computed and
    // shown, but the save ends in an Error message and no row gets a Kol.
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DELETE FROM IDE WHERE Code = '11'"));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "11");
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("42"));
    const ShownDialog &report = m_p->dialogs.shown.last();
    QCOMPARE(report.kind, ShownDialog::Message);
    QCOMPARE(report.title, QString("Error"));
    QVERIFY(!m_p->dialogs.noticeTexts().contains(QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد")));
    QCOMPARE(m_p->scalar(m_p->mainDatabase(), "SELECT count(*) FROM IDE WHERE Kol IS NOT NULL").toInt(), 0);
}

void TestFrmkLID::viewProfileNeedsSubject()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    // The unknown code leaves no subject selected. Clearing the record then keeps only what
    // Command8 shows.
    Select(w, "99");
    m_p->dialogs.clear();
    QVERIFY(UiDriver::Click(w, "Command8"));
    QCOMPARE(m_p->dialogs.shown.size(), 1);
    const ShownDialog &notice = m_p->dialogs.shown.first();
    QCOMPARE(notice.kind, ShownDialog::TimedNotice);
    QCOMPARE(notice.text, QStringLiteral("ابتدا روي دكمه انتخاب آزمودني کليک کرده سپس کد آزمودني را وارد کنيد  "));
    // This notice stays 2000 ms, twice as long as the other notices.
    QCOMPARE(notice.delayMs, 2000);
    QCOMPARE(notice.owner, w);
    QVERIFY(!m_p->ctx().windows().loaded<FrmNemudar>());
    QVERIFY(w->isVisible());
}

void TestFrmkLID::viewProfileHandsOver()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // The chart takes scoring's place on screen: scoring is hidden, yet the registry still returns
    // the same window.
    QVERIFY(!w->isVisible());
    QCOMPARE(m_p->ctx().windows().loaded<FrmkLID>(), w);  // hidden, still loaded
    QCOMPARE(chart->pos(), QPoint(Twips(2340), Twips(765)));
    QCOMPARE(Named<QLineEdit>(chart, "TxtNomreh")->text(), QString("19"));
    QCOMPARE(Named<QObject>(chart, "LblNom")->property("caption").toString(), QString("19"));
    QCOMPARE(Named<QObject>(chart, "LblDep")->property("caption").toString(), QStringLiteral("ميزان افسردگي: خفيف"));
    // The unanswered count follows three blanks in Lblpasokh.
    QCOMPARE(Named<QObject>(chart, "Lblpasokh")->property("caption").toString(), QStringLiteral("تعداد سوالات بدون پاسخ") + "   2");
    // Items 3 and 7 are unanswered, so they have an empty caption and no bar. Each answer of 1
    // draws a bar of 2000 twips.
    for (int k = 1; k <= 21; ++k) {
        const bool open = k == 3 || k == 7;
        QCOMPARE(Named<QObject>(chart, QString("LblNomreh(%1)").arg(k))->property("caption").toString(),
                 open ? QString() : QString("1"));
        QCOMPARE(TwipsOf(Named<QObject>(chart, QString("Shape1(%1)").arg(k))).width(), open ? 0 : 2000);
    }
    // The total bar takes 95 twips per point, so 19 × 95 = 1805, and it is drawn green.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(0)")).width(), 19 * 95);
    QCOMPARE(Named<QObject>(chart, "Shape1(0)")->property("fillColor").value<QColor>(), QColor(0, 192, 0));
}

void TestFrmkLID::barGeometry()
{
    // Subject 11 now has items 1, 2 and 3 answered 1, 2 and 3, item 5 unanswered and the rest at
    // 0, for a total of 6.
    QVERIFY(SetAnswers("11", Answers("0", {{1, "1"}, {2, "2"}, {3, "3"}, {5, Null()}})));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "11");
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("6"));
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    const struct {
        int item;
        int end;
        QColor fill;
    } bars[] = {{1, 5885, QColor(224, 224, 224)}, {2, 7885, QColor(192, 192, 192)}, {3, 9885, QColor(128, 128, 128)}};
    for (const auto &bar : bars) {
        QObject *shape = Named<QObject>(chart, QString("Shape1(%1)").arg(bar.item));
        const QRect r = TwipsOf(shape);
        QCOMPARE(r.x(), 3885);
        QCOMPARE(r.x() + r.width(), bar.end);
        QCOMPARE(r.y(), 1125 + 270 * (bar.item - 1));
        QCOMPARE(r.height(), 210);
        QCOMPARE(shape->property("fillColor").value<QColor>(), bar.fill);
    }
    // Answer 0 and an unanswered item: no bar, the design fill kept.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(4)")).width(), 0);
    QCOMPARE(Named<QObject>(chart, "LblNomreh(4)")->property("caption").toString(), QString("0"));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(5)")).width(), 0);
    QCOMPARE(Named<QObject>(chart, "LblNomreh(5)")->property("caption").toString(), QString());
    // Items 20 and 21 are answered 0, so they keep their design fills, which differ from item to
    // item.
    QCOMPARE(Named<QObject>(chart, "Shape1(20)")->property("fillColor").value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(Named<QObject>(chart, "Shape1(21)")->property("fillColor").value<QColor>(), QColor(128, 128, 128));
    // The total is 6 × 95 = 570 twips, drawn in the lightest grey.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(0)")).width(), 6 * 95);
    QCOMPARE(Named<QObject>(chart, "Shape1(0)")->property("fillColor").value<QColor>(), QColor(224, 224, 224));
}

void TestFrmkLID::totalOf63FillsItsFrame()
{
    QVERIFY(SetAnswers("11", Answers("3")));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "11");
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    const QRect bar = TwipsOf(Named<QObject>(chart, "Shape1(0)"));
    const QRect frame = TwipsOf(Named<QObject>(chart, "Shape3"));
    // The total is 63 × 95 = 5985 twips, exactly the width of the frame Shape3, and both ends line
    // up. The top total is drawn red.
    QCOMPARE(bar.width(), 5985);
    QCOMPARE(bar.x(), frame.x());
    QCOMPARE(bar.x() + bar.width(), frame.x() + frame.width());
    QCOMPARE(Named<QObject>(chart, "Shape1(0)")->property("fillColor").value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(Named<QObject>(chart, "LblNom")->property("caption").toString(), QString("63"));
    QCOMPARE(Named<QObject>(chart, "LblDep")->property("caption").toString(), QStringLiteral("ميزان افسردگي: شديد"));
}

void TestFrmkLID::chartRereadsAnswersOnActivation()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    QTRY_VERIFY(chart->isActiveWindow());
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(3)")).width(), 0);

    // The answer box changes while the chart is open; the chart sees it the next
    // time it becomes active.
    Named<QLineEdit>(w, "Txt3(3)")->setText("3");
    // Nothing changes while the chart stays active.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(3)")).width(), 0);
    // A second top-level window takes the activation away, so the chart can gain it again; the
    // chart rereads the answers when it does.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    chart->activateWindow();
    QTRY_VERIFY(chart->isActiveWindow());
    // An answer of 3 gives 3 × 2000 = 6000 twips, the label 3 and dark grey.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(3)")).width(), 6000);
    QCOMPARE(Named<QObject>(chart, "LblNomreh(3)")->property("caption").toString(), QString("3"));
    QCOMPARE(Named<QObject>(chart, "Shape1(3)")->property("fillColor").value<QColor>(), QColor(128, 128, 128));
}

void TestFrmkLID::chartExitBringsScoringBack_data()
{
    QTest::addColumn<bool>("closeBox");
    // Leaving the chart by its CmdExit button and by its close box must work alike.
    QTest::newRow("CmdExit") << false;
    QTest::newRow("close box") << true;
}

void TestFrmkLID::chartExitBringsScoringBack()
{
    QFETCH(bool, closeBox);
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, "12");
    QPointer<FrmNemudar> chart = OpenChart(w);
    QVERIFY(chart);
    if (closeBox)
        chart->close();
    else
        QVERIFY(UiDriver::Click(chart, "CmdExit"));
    // The QPointer goes null once the chart is destroyed. Scoring then shows again with subject
    // 12's code and total, and the main window stays unloaded.
    QTRY_VERIFY(!chart);
    QVERIFY(w->isVisible());
    QCOMPARE(Named<QLineEdit>(w, "Text5")->text(), QString("12"));
    QCOMPARE(Named<QLineEdit>(w, "Text2")->text(), QString("19"));
    QVERIFY(!m_p->ctx().windows().loaded<Frm1>());

    // Opened again, the chart starts from its design and takes the total anew.
    chart = OpenChart(w);
    QVERIFY(chart);
    QCOMPARE(Named<QObject>(chart, "LblNom")->property("caption").toString(), QString("19"));
}

void TestFrmkLID::exitBringsMainWindowBack()
{
    QPointer<FrmkLID> w = OpenScoring();
    QVERIFY(w);
    // This waits until the old main window is gone, so the one found after Command4 must be a new
    // one.
    QTRY_VERIFY(!m_frm);
    QVERIFY(UiDriver::Click(w, "Command4"));
    QTRY_VERIFY(!w);
    Frm1 *frm = m_p->ctx().windows().loaded<Frm1>();
    QVERIFY(frm);
    QVERIFY(frm->isVisible());
    QCOMPARE(frm->closeFlag(), QString("2"));  // loaded anew
    // No exit confirmation is loaded on this path.
    QVERIFY(!m_p->ctx().windows().loaded<exitpro>());
}

void TestFrmkLID::helpPanel()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    auto *frame = Named<QFrame>(w, "Frame2");
    QVERIFY(UiDriver::Click(w, "Command5"));
    QVERIFY(frame->isVisible());
    // Frame2 opens at 1380, 1080 twips with a size of 7635 × 4935.
    QCOMPARE(frame->geometry(), QRect(Twips(1380), Twips(1080), Twips(7635), Twips(4935)));
    auto *text = Named<QPlainTextEdit>(w, "Text4");
    QVERIFY(text->isReadOnly());
    const QStringList lines = {QStringLiteral("در اين قسمت از نرم افزار ابتدا روي انتخاب آزمودني "), QStringLiteral("کليک کرده سپس کد آزمودني را وارد کنيد و دکمه "), QStringLiteral("اينتر را فشار دهيد نتيجه آزمون نمايش داده و ذخيره "), QStringLiteral("خواهد شد  در صورتيکه تمايل داريد پروفايل آزمودني انتخاب شده را مشاهده نماييد روي دكمه مشاهده پروفايل  "),
                               QStringLiteral("کليک کنيد و در صورتيکه تمايل به پرينت نتيجه آزمون "), QStringLiteral("کل آزمودنيها را داريد روي دکمه پرينت کل آزمودنيها "), QStringLiteral("کليک کنيد")};
    // The seven lines are joined by newlines and end with one, and the text is compared verbatim.
    QCOMPARE(text->toPlainText(), lines.join('\n') + '\n');
    QVERIFY(UiDriver::Click(w, "Command7"));
    QVERIFY(!frame->isVisible());
}

void TestFrmkLID::escapeDoesNotClose()
{
    QPointer<FrmkLID> w = OpenScoring();
    QVERIFY(w);
    // qWait(0) gives any close queued by the key a turn before the window is checked.
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::qWait(0);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!m_p->ctx().windows().loaded<Frm1>());
}


void TestFrmkLID::suicidalIdeasFlag_data()
{
    // Each row gives item 9's answer and the score the flag should carry; an unanswered item 9
    // counts as 0.
    QTest::addColumn<QVariant>("item9");
    QTest::addColumn<int>("score");
    QTest::newRow("0") << QVariant("0") << 0;
    QTest::newRow("1") << QVariant("1") << 1;
    QTest::newRow("3") << QVariant("3") << 3;
    QTest::newRow("unanswered") << Null() << 0;
}

void TestFrmkLID::suicidalIdeasFlag()
{
    QFETCH(QVariant, item9);
    QFETCH(int, score);
    // Subject 13 gets answers only here: 1 for every item except item 9.
    QVERIFY(SetAnswers("13", Answers("1", {{9, item9}})));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    QLabel *flag = Named<QLabel>(w, "LblSafety");
    QVERIFY(flag);
    QVERIFY(!flag->isVisible());  // nobody selected yet
    Select(w, QStringLiteral("13"));
    // The label shows only for a score above 0, but its text is compared for every row, including
    // Warning(0).
    QCOMPARE(flag->isVisible(), score > 0);
    QCOMPARE(flag->text(), SafetyFlag::Warning(score));
    // Beside the total, never a box to click away; nothing stored of it.
    for (const ShownDialog &d : std::as_const(m_p->dialogs.shown))
        QVERIFY(!d.text.contains(SafetyFlag::Warning(1).left(10)));
    // The flag overlaps Frame3 and stays clear of the total box Text2.
    QVERIFY(flag->geometry().intersects(Named<QFrame>(w, "Frame3")->rect()));
    QVERIFY(!flag->geometry().intersects(Named<QLineEdit>(w, "Text2")->geometry()));

    // The next subject without it clears it; one with it shows its own score.
    QVERIFY(SetAnswers("11", Answers("2", {{9, "0"}})));
    Select(w, QStringLiteral("11"));
    QVERIFY(!flag->isVisible());
    QVERIFY(SetAnswers("11", Answers("2")));
    Select(w, QStringLiteral("11"));
    QVERIFY(flag->isVisible());
    QCOMPARE(flag->text(), SafetyFlag::Warning(2));
    // An unknown code keeps the subject shown, and its flag.
    Select(w, QStringLiteral("99"));
    QCOMPARE(flag->text(), SafetyFlag::Warning(2));
}

void TestFrmkLID::chartMarksSuicidalIdeas()
{
    QVERIFY(SetAnswers("13", Answers("1", {{9, "3"}})));
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    Select(w, QStringLiteral("13"));
    FrmNemudar *chart = OpenChart(w);
    QVERIFY(chart);
    // Label2(k - 1) names the row of Shape1(k), so Label2(8) and Shape1(9) both belong to item 9.
    ChartItem *name = Named<ChartItem>(chart, "Label2(8)");
    ChartItem *bar = Named<ChartItem>(chart, "Shape1(9)");
    QVERIFY(name && bar);
    // Item 9 answered 3 adds (!) to the caption and draws both the name and the bar border red.
    // Item 8 keeps its caption and a black border.
    QCOMPARE(name->caption(), QStringLiteral("Suicidal ideas (!)"));
    QCOMPARE(name->textColor(), QColor(192, 0, 0));
    QCOMPARE(bar->borderColor(), QColor(192, 0, 0));
    // The chart's own colours stay: a bar of 3 is dark grey.
    QCOMPARE(bar->fillColor(), QColor(128, 128, 128));
    QCOMPARE(Named<ChartItem>(chart, "Label2(7)")->caption(), QStringLiteral("Self accusations"));
    QCOMPARE(Named<ChartItem>(chart, "Shape1(8)")->borderColor(), QColor(Qt::black));

    // Back to scoring, a subject without the flag: the chart is plain again.
    UiDriver::Click(chart, "CmdExit");
    QTRY_VERIFY(w->isVisible());
    QVERIFY(SetAnswers("11", Answers("2", {{9, "0"}})));
    Select(w, QStringLiteral("11"));
    chart = OpenChart(w);
    QVERIFY(chart);
    QCOMPARE(Named<ChartItem>(chart, "Label2(8)")->caption(), QStringLiteral("Suicidal ideas"));
    QCOMPARE(Named<ChartItem>(chart, "Shape1(9)")->borderColor(), QColor(Qt::black));
}

void TestFrmkLID::exportWritesEverySubject()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    const QString path = m_p->folder() + "/study";
    // Queued before the click, this path answers the save-file dialog. It has no suffix, and the
    // export adds .csv.
    m_p->dialogs.nextFileNames.enqueue(path);
    QVERIFY(UiDriver::Click(w, "CmdExport"));
    const QList<ShownDialog> asked = m_p->dialogs.ofKind(ShownDialog::SaveFile);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.filter, QStringLiteral("CSV (*.csv)"));
    // The suffix is added; the file holds a header and the three subjects.
    const QByteArray csv = FileBytes(path + ".csv");
    // The file starts with a UTF-8 byte-order mark. The header and the three subjects each end in
    // CR-LF, which makes four line ends.
    QCOMPARE(csv.count("\r\n"), 4);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(m_p->dialogs.noticeTexts().last(), QStringLiteral("اطلاعات همه آزمودني ها در فايل CSV ذخيره شد"));
    // The busy pointer is set once and cleared once around the export.
    QCOMPARE(m_p->busyPointer.changes, (QList<bool>{true, false}));

    // An existing file is replaced only when the user says so.
    m_p->dialogs.nextFileNames.enqueue(path + ".csv");
    m_p->dialogs.nextMessageAnswers.enqueue(MsgAnswer::No);
    // The file is written before the click, so the export finds it already there. The queued No
    // answers the replace question, and the file keeps the bytes keep.
    QVERIFY(WriteBytes(path + ".csv", "keep"));
    QVERIFY(UiDriver::Click(w, "CmdExport"));
    QCOMPARE(FileBytes(path + ".csv"), QByteArray("keep"));
}

void TestFrmkLID::exportFailureIsReported()
{
    FrmkLID *w = OpenScoring();
    QVERIFY(w);
    // The folder does not exist, so the file cannot be created.
    const QString path = m_p->folder() + "/no-such-folder/study.csv";
    m_p->dialogs.nextFileNames.enqueue(path);
    QVERIFY(UiDriver::Click(w, "CmdExport"));
    const QList<ShownDialog> messages = m_p->dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 1);
    // There is one critical message, beginning with the export-failure text. No file is made and
    // no timed notice is shown.
    QVERIFY(messages.first().text.startsWith(QStringLiteral("فايل CSV ساخته نشد")));
    QCOMPARE(messages.first().icon, MsgIcon::Critical);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::TimedNotice).size(), 0);
}

TALVEX_REGISTER_TEST(TestFrmkLID);
#include "tst_frmklid.moc"
