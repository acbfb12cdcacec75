/*
 * Runs a questionnaire of 21 items for one subject, whose answer and identity rows are narrowed to
 * its code. Only the title page shows at first; Start reveals the identity panel and the item area
 * and puts "1" in the item number box Text6. Each change of Text6 goes through ShowItem, which
 * clamps the number, and ShowItemNumber, which fills the heading and four options from the
 * question row and binds the hidden Text12 to that item's answer column. A clicked option writes
 * its score into Text12; stepping writes the answer row, and leaving writes the answer and
 * identity rows.
 */
#include "test_run/frm_test.h"

#include "core/subject_rows.h"
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "gui/window_registry.h"
#include "gui/window_setup.h"
#include "gui/bindings.h"
#include "gui/caption_label.h"
#include "core/data_control.h"
#include "gui/digit_keys.h"
#include "test_run/frm_test_texts.h"
#include "core/leading_number.h"
#include "core/queries.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

constexpr int kBoxHeight = 390;

// Prints whole values without a decimal point, so stepping "5" by one gives "6", text that
// IsItemNumber accepts.
QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

// An item number as the questionnaire writes it: 1 … 21, no blanks, no leading zero.
// The options frame's own addition to every skin: option circles with their own
// white face show on any background, and the caption (the item number) stands at
// the reader's side, the right (positions are mirrored right to left).
const char *const kOptionsSheet = R"(
QRadioButton::indicator { width: 12px; height: 12px; border-radius: 8px; border: 2px solid #555555; background-color: #ffffff; }
QRadioButton::indicator:checked { background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #1a1a1a, stop:0.5 #1a1a1a, stop:0.6 #ffffff, stop:1 #ffffff); }
QGroupBox::title { subcontrol-position: top left; left: 14px; }
)";

// The last test demands that the text equal the plain digits of its number, so "7" passes while
// "07" or "7.0" fail, whatever LeadingNumber makes of them.
bool IsItemNumber(const QString &text)
{
    const double n = LeadingNumber(text);
    return n >= 1 && n <= 21 && std::floor(n) == n && text == QString::number(int(n));
}

}  // namespace

// All widgets are built before Load, which places and hides them and binds the identity boxes and
// the Lblqu labels it finds.
FrmTest::FrmTest(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    SetUpWindow(this, QStringLiteral("FrmTest"), FrmTestTexts::Caption(), 11385, 8790);
    BuildTitlePage();
    BuildIdentityPanel();
    BuildItemArea();
    Load();
}

FrmTest::~FrmTest() = default;

// The setup returns false to execOnce when no answer row carries the code; otherwise the answer
// source Adodc2 and identity source Adodc3, both refreshed first, are narrowed by the same
// criterion.
bool Navigation::RunTest(AppContext &ctx, const QString &code)
{
    return ctx.windows().execOnce<FrmTest>([&](FrmTest &test) {
        test.Adodc2()->Refresh();
        test.Adodc3()->Refresh();
        const QString criterion = SubjectRows::CodeCriterion(code);
        test.Adodc2()->setFilter(criterion);
        if (!test.Adodc2()->HasRows())
            return false;
        test.Adodc3()->setFilter(criterion);
        return true;
    });
}

void FrmTest::BuildTitlePage()
{
    m_skinLabel3 = new QLabel(FrmTestTexts::Title(), this);
    m_skinLabel3->setObjectName(QStringLiteral("SkinLabel3"));
    m_skinLabel3->setProperty("role", QStringLiteral("title"));
    m_skinLabel3->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_skinLabel3->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.4);
    titleFont.setBold(true);
    m_skinLabel3->setFont(titleFont);

    m_skinLabel4 = new QLabel(FrmTestTexts::Instructions(), this);
    m_skinLabel4->setObjectName(QStringLiteral("SkinLabel4"));
    m_skinLabel4->setWordWrap(true);
    m_skinLabel4->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    QFont textFont = m_skinLabel4->font();
    textFont.setPointSizeF(textFont.pointSizeF() * 1.35);
    m_skinLabel4->setFont(textFont);

    m_command1 = new QPushButton(FrmTestTexts::Start(), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(m_command1, 5130, 7980, 975, 555);
    connect(m_command1, &QPushButton::clicked, this, &FrmTest::Command1_Click);
}

void FrmTest::BuildIdentityPanel()
{
    m_frame1 = MakePanel(this, QStringLiteral("Frame1"));
    PlaceTwips(m_frame1, 315, 360, 10755, 2115);

    struct Field {
        const char *box;
        const char *field;
        QString label;
    };
    // Three rows of three, read right to left.
    const Field fields[] = {
        {"Text1", "Code", FrmTestTexts::CodeLabel()},         {"Text2", "FName", FrmTestTexts::FNameLabel()},
        {"Text3", "LName", FrmTestTexts::LNameLabel()},       {"Text4", "Jens", FrmTestTexts::GenderLabel()},
        {"Text5", "Sen", FrmTestTexts::AgeLabel()},           {"Text7", "Taahol", FrmTestTexts::MaritalLabel()},
        {"Text8", "Tahsil", FrmTestTexts::EducationLabel()},  {"Text9", "Date", FrmTestTexts::DateLabel()},
        {"Text10", "Time", FrmTestTexts::TimeLabel()},
    };
    // Entry i takes column i % 3 and row i / 3: for i = 4, Text5, the right edge is 7140 and the
    // top 840, so the caption spans 5700 to 7140 and the box 3600 to 5640.
    const int rightEdges[] = {10620, 7140, 3660};
    const int tops[] = {240, 840, 1440};
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const int right = rightEdges[i % 3];
        const int top = tops[i / 3];
        auto *label = new CaptionLabel(fields[i].label, m_frame1);
        label->setObjectName(QStringLiteral("SkinLabel1(%1)").arg(i));
        PlaceTwips(label, right - 1440, top, 1440, kBoxHeight);
        auto *box = new QLineEdit(m_frame1);
        box->setObjectName(QString::fromLatin1(fields[i].box));
        box->setProperty("field", QString::fromLatin1(fields[i].field));
        PlaceTwips(box, right - 3540, top, 2040, kBoxHeight);
    }
    // Found by the object names the loop gave; the code box only shows the subject's code, and the
    // age box takes at most three characters, with DigitKeyFilter calling DigitKeyRefused on a
    // refused key.
    m_codeBox = m_frame1->findChild<QLineEdit *>(QStringLiteral("Text1"));
    m_codeBox->setReadOnly(true);
    m_text5 = m_frame1->findChild<QLineEdit *>(QStringLiteral("Text5"));
    m_text5->setMaxLength(3);
    new DigitKeyFilter(m_text5, [this] { DigitKeyRefused(); });
}

// Builds the item area: the heading SkinLbl5, the number box Text6 whose every change runs
// ShowItem, the options frame, the buttons, and hidden holders that the data bindings fill.
void FrmTest::BuildItemArea()
{
    m_skinLbl5 = new QLabel(this);
    m_skinLbl5->setObjectName(QStringLiteral("SkinLbl5"));
    m_skinLbl5->setWordWrap(true);
    m_skinLbl5->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QFont headingFont = m_skinLbl5->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    m_skinLbl5->setFont(headingFont);

    m_text6 = new QLineEdit(this);
    m_text6->setObjectName(QStringLiteral("Text6"));
    m_text6->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_text6, 10110, 3330, 615, 495);
    new DigitKeyFilter(m_text6, [this] { DigitKeyRefused(); });
    connect(m_text6, &QLineEdit::textChanged, this, &FrmTest::ShowItem);

    m_frame2 = new QGroupBox(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(m_frame2, 270, 4185, 10815, 2535);
    m_frame2->setStyleSheet(QString::fromLatin1(kOptionsSheet));
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(m_frame2);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        PlaceTwips(option, 240, 390 + i * 510, 10335, 450);
        QFont statementFont = option->font();
        statementFont.setPointSizeF(statementFont.pointSizeF() * 1.15);
        option->setFont(statementFont);
        // Option i stands for score i: the first button writes "0" into Text12, the fourth "3".
        connect(option, &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
        m_options.append(option);
    }

    auto addButton = [this](const char *name, const QString &caption, int left, int top, int width, int height) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, left, top, width, height);
        return b;
    };
    m_cmdBack = addButton("CmdBack", FrmTestTexts::Back(), 3720, 6840, 1455, 975);
    m_cmdNext = addButton("CmdNext", FrmTestTexts::Next(), 6000, 6840, 1455, 975);
    m_command5 = addButton("Command5", FrmTestTexts::SaveAndExit(), 5130, 7980, 1575, 555);
    connect(m_cmdBack, &QPushButton::clicked, this, &FrmTest::CmdBack_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &FrmTest::CmdNext_Click);
    connect(m_command5, &QPushButton::clicked, this, &FrmTest::Command5_Click);
    // Enter belongs to the boxes here: no button is pressed by it.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    // The answer holder: never shown, so it keeps whatever the field holds.
    m_text12 = new QLineEdit(this);
    m_text12->setObjectName(QStringLiteral("Text12"));
    m_text12->hide();

    // Five hidden labels that OpenDataControls binds to QU1 … QU5 of the question row;
    // ShowItemNumber copies the first into the heading and the other four into the options.
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Lblqu(%1)").arg(i));
        label->hide();
        m_lblqu.append(label);
    }

    QWidget::setTabOrder(m_text6, m_options.first());
    QWidget::setTabOrder(m_options.last(), m_cmdNext);
    QWidget::setTabOrder(m_cmdNext, m_cmdBack);
    QWidget::setTabOrder(m_cmdBack, m_command5);
}

// Adodc2 and Adodc3 are the answer and identity sources the callers filter by code; Adodc6 is the
// question source that ShowItemNumber filters by item.
void FrmTest::OpenDataControls()
{
    using Queries::Source;
    const QString folder = m_ctx.programFolder();
    m_adodc1 = MakeDataControl(this, "Adodc1", Source::Theme, folder);
    m_adodc2 = MakeDataControl(this, "Adodc2", Source::Answer, folder);
    m_adodc3 = MakeDataControl(this, "Adodc3", Source::Ide, folder);
    m_adodc4 = MakeDataControl(this, "Adodc4", Source::Answer, folder);
    m_adodc5 = MakeDataControl(this, "Adodc5", Source::Ide, folder);
    m_adodc6 = MakeDataControl(this, "Adodc6", Source::Qus, folder);
    // Each identity box is bound to the column named in its field property, so edits there reach
    // the identity row written on leaving.
    for (QLineEdit *box : m_frame1->findChildren<QLineEdit *>())
        BindText(m_adodc3, box, box->property("field").toString());
    for (int i = 0; i < m_lblqu.size(); ++i)
        BindLabel(m_adodc6, m_lblqu[i], QStringLiteral("QU%1").arg(i + 1));
    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3, m_adodc4, m_adodc5, m_adodc6});
}

void FrmTest::Load()
{
    MoveWindowTwips(this, 2340, 765);
    ApplyCurrentSkin(this, m_ctx.programFolder());
    OpenDataControls();
    PlaceTwips(m_skinLabel3, 1600, 600, 7635, 1515);
    PlaceTwips(m_skinLabel4, 1000, 3000, 9075, 4095);
    m_skinLabel3->show();
    m_skinLabel4->show();
    m_command1->show();
    for (QWidget *afterStart : std::initializer_list<QWidget *>{m_cmdBack, m_cmdNext, m_frame1, m_skinLbl5, m_text6,
                                                                m_frame2, m_command5})
        afterStart->hide();
}

void FrmTest::Command1_Click()
{
    PlaceTwips(m_skinLbl5, 1530, 3360, 8535, 1455);
    m_skinLbl5->show();
    m_skinLabel3->hide();
    m_skinLabel4->hide();
    m_frame1->show();
    m_frame2->show();
    m_text6->show();
    m_cmdNext->show();
    // Setting "0" first, which ShowItem ignores, makes the later "1" a change of text, so
    // textChanged shows item 1 even if the box already held "1".
    m_text6->setText(QStringLiteral("0"));
    m_cmdBack->show();
    m_codeBox->setFocus();
    m_command1->hide();
    m_command5->show();
    m_text6->setText(QStringLiteral("1"));
}

// Next on item 21 writes "22": the answer row is written, the end notice shows and the box is
// reset to "21", whose nested run shows item 21. Back on item 1 writes "0", leaving item 1 shown;
// a second Back writes "-1", which brings the start notice and "1".
void FrmTest::ShowItem()
{
    // Setting the box here runs this routine again for the new text before this
    // run goes on.
    if (m_text6->text().isEmpty()) {
        m_skinLbl5->setText(QString());
        m_text6->setText(QStringLiteral("1"));
    }
    // n is read once; the resets below change the box, which is why the last test reads the box
    // again rather than n.
    const double n = LeadingNumber(m_text6->text());
    if (n < 0) {
        ShowTimedNotice(m_ctx, this, FrmTestTexts::StartNotice());
        m_text6->setText(QStringLiteral("1"));
        BindText(m_adodc2, m_text12, QStringLiteral("1"));
        m_frame2->setTitle(QStringLiteral("1"));
    } else if (n == 0) {
        return;  // neutral: the item on screen stays
    }
    if (n > 21) {
        WriteAnswerRow();
        ShowTimedNotice(m_ctx, this, FrmTestTexts::EndNotice(), 600);
        m_text6->setText(QStringLiteral("21"));
        m_frame2->setTitle(QStringLiteral("21"));
    }
    if (LeadingNumber(m_text6->text()) < 22)
        ShowItemNumber(m_text6->text());
}

void FrmTest::ShowItemNumber(const QString &number)
{
    // Text that names no item (a leading zero, pasted text) shows nothing new.
    if (!IsItemNumber(number) || !m_adodc2->hasField(number))
        return;
    // Narrowing the question source to the item's id row puts its QU1 … QU5 into the bound Lblqu
    // labels, which are read right after.
    m_adodc6->setFilter(QStringLiteral("id='") + number + QLatin1Char('\''));
    m_skinLbl5->setText(m_lblqu[0]->text());
    for (int i = 0; i < m_options.size(); ++i)
        m_options[i]->setText(m_lblqu[i + 1]->text());
    // Text12 now follows the answer column named by the item number, "1" … "21", so a click writes
    // that item's answer.
    BindText(m_adodc2, m_text12, number);
    m_frame2->setTitle(number);
    SyncOptions();
}

// An empty answer clears every option; "0" … "3" checks the option of that index, "2" the third;
// any other text leaves the options of the item shown before.
void FrmTest::SyncOptions()
{
    const QString answer = m_text12->text();
    int selected = -1;
    if (!answer.isEmpty()) {
        static const QStringList scores{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3")};
        selected = int(scores.indexOf(answer));
        if (selected < 0)
            return;  // not a score: the buttons stay as they are
    }
    // Exclusive buttons cannot all be cleared, so exclusivity pauses meanwhile.
    for (int i = 0; i < m_options.size(); ++i) {
        m_options[i]->setAutoExclusive(false);
        m_options[i]->setChecked(i == selected);
        m_options[i]->setAutoExclusive(true);
    }
}

void FrmTest::Option_Click(int index)
{
    m_text12->setText(QString::number(index));
}

// True when the answer source has no current row or its Update succeeds; on failure the source's
// last error goes into error, which may be null.
bool FrmTest::WriteAnswerRow(QString *error)
{
    if (!m_adodc2->hasCurrentRow() || m_adodc2->Update())
        return true;
    if (error)
        *error = m_adodc2->lastError();
    return false;
}

// Example: with "5" in the box, Next writes the row and sets "6", whose textChanged shows item 6.
void FrmTest::Step(int delta)
{
    // Errors of the write are left for the leaving step to report: the choices stay
    // in the row until then.
    WriteAnswerRow();
    m_text6->setText(NumberText(LeadingNumber(m_text6->text()) + delta));
}

void FrmTest::CmdBack_Click()
{
    Step(-1);
}

void FrmTest::CmdNext_Click()
{
    Step(+1);
}

// Both writes are tried even when the first fails, and their errors share one message, a line
// each; Yes leaves without saving, No keeps the window open.
bool FrmTest::WriteRowsBeforeLeaving()
{
    QStringList errors;
    QString error;
    if (!WriteAnswerRow(&error))
        errors << error;
    if (m_adodc3->hasCurrentRow() && !m_adodc3->Update())
        errors << m_adodc3->lastError();
    if (errors.isEmpty())
        return true;
    return m_ctx.dialogs().messageBox(this, FrmTestTexts::SaveFailed(errors.join(QLatin1Char('\n'))),
                                      QStringLiteral("Error"), MsgButtons::YesNo, MsgIcon::Critical,
                                      true) == MsgAnswer::Yes;
}

void FrmTest::Command5_Click()
{
    if (!WriteRowsBeforeLeaving())
        return;
    // Marks the leave so closeEvent, run by close below, neither writes the rows again nor asks a
    // second time.
    m_leaving = true;
    m_adodc2->Refresh();
    m_adodc3->Refresh();
    close();
}

void FrmTest::DigitKeyRefused()
{
    m_ctx.dialogs().beep();
    ShowTimedNotice(m_ctx, this, FrmTestTexts::DigitsOnly());
}

void FrmTest::closeEvent(QCloseEvent *event)
{
    // The close box leaves as "ذخيره و خروج" does: the rows are written first.
    if (!m_leaving && !m_ctx.shell().ending()) {
        if (!WriteRowsBeforeLeaving()) {
            event->ignore();
            return;
        }
        m_leaving = true;
    }
    QDialog::closeEvent(event);
}

void FrmTest::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does not close it.
    if (!HandleEscape(event, nullptr))
        QDialog::keyPressEvent(event);
}
