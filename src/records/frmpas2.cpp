/*
 * Runs the answer sheet: 21 one-digit entry boxes filled for a subject chosen by code, each
 * mirrored into a hidden box bound to that item's field of the answer source Adodc2. A hidden
 * label holds the entry state. Key presses set it to typed and program loads set it to loaded.
 * Only an entry change seen while the state is not loaded is copied to the bound box, counted, and
 * moves focus to the next item. Every tenth counted entry writes the answer row. Choosing another
 * subject, closing and Save also write it, and choosing a subject creates its answer row when none
 * exists.
 */
#include "records/frmpas2.h"

#include "core/data_control.h"
#include "core/queries.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "gui/window_setup.h"
#include "records/answer_box.h"
#include "records/frmpas2_texts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Number of items; the box arrays are sized kItems + 1, so an item number indexes them directly
// and slot 0 stays empty.
constexpr int kItems = 21;

// Entry states: only the last event counts.
const char *const kIdle = "0";
// Set by each key press or paste in an entry box, before the text change it causes.
const char *const kTyped = "4";
// Set before the program copies answers into the entries and whenever a bound box changes;
// Txt1_Change ignores changes made in this state.
const char *const kLoaded = "3";
// Set after a typed answer has reached its bound box.
const char *const kEntered = "1";

// Item numbers double as field names and label texts: item 7 binds to the field named 7.
QString Item(int item)
{
    return QString::number(item);
}

}  // namespace

Frmpas2::Frmpas2(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    SetUpWindow(this, QStringLiteral("Frmpas2"), Frmpas2Texts::Caption(), 7890, 5010);
    BuildControls();
    BuildAnswerGrid();
    // Enter belongs to the code box here: no button is pressed by it.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    // Load comes after the builders because it binds and fills the boxes they create.
    Load();
}

Frmpas2::~Frmpas2() = default;

void Navigation::ShowAnswerSheet(AppContext &ctx, const MainWindowValues &values)
{
    // The code term is stored for the reminder shown when no code is typed.
    ctx.windows().execOnce<Frmpas2>([&](Frmpas2 &sheet) {
        sheet.ApplyCodeTerm(values.codeTerm);
        return true;
    });
}

void Frmpas2::BuildControls()
{
    m_frame5 = MakePanel(this, QStringLiteral("Frame5"));
    PlaceTwips(m_frame5, 0, 0, 7890, 645);
    m_skinLabel1 = new QLabel(Frmpas2Texts::Title(), m_frame5);
    m_skinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    m_skinLabel1->setProperty("role", QStringLiteral("title"));
    m_skinLabel1->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_skinLabel1->font();
    // The title is 1.3 times the label's default size, and bold: 8 points become 10.4.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    m_skinLabel1->setFont(titleFont);
    PlaceTwips(m_skinLabel1, 60, 60, 7770, 525);

    m_skinLbl2 = new QLabel(this);
    m_skinLbl2->setObjectName(QStringLiteral("SkinLbl2"));
    m_skinLbl2->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_skinLbl2, 5085, 900, 2805, 465);

    m_text4 = new QLineEdit(this);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_text4, 5715, 1575, 1215, 465);
    // Enter in the code box selects the subject, the same as Command3.
    connect(m_text4, &QLineEdit::returnPressed, this, &Frmpas2::Text4_KeyPress);

    auto addButton = [this](const char *name, const QString &caption, int left, int top, int width) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, left, top, width, 555);
        return b;
    };
    m_command3 = addButton("Command3", Frmpas2Texts::SelectSubject(), 5625, 2205, 1395);
    m_command1 = addButton("Command1", Frmpas2Texts::Save(), 5715, 2970, 1215);
    m_command2 = addButton("Command2", Frmpas2Texts::Exit(), 5715, 4230, 1215);
    connect(m_command3, &QPushButton::clicked, this, &Frmpas2::Command3_Click);
    connect(m_command1, &QPushButton::clicked, this, &Frmpas2::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &Frmpas2::Command2_Click);

    // State holders: never shown.
    m_state = new QLabel(QString::fromLatin1(kIdle), this);
    // The state label takes index 0 of the item labels' names, whose items start at 1.
    m_state->setObjectName(QStringLiteral("SkinLbl1(0)"));
    m_state->hide();
    // Counts the answers entered since the last periodic write; Text13_Change watches it.
    m_text13 = new QLineEdit(QStringLiteral("0"), this);
    m_text13->setObjectName(QStringLiteral("Text13"));
    m_text13->hide();
    connect(m_text13, &QLineEdit::textChanged, this, &Frmpas2::Text13_Change);
}

void Frmpas2::BuildAnswerGrid()
{
    m_frame1 = MakePanel(this, QStringLiteral("Frame1"));
    PlaceTwips(m_frame1, 135, 900, 4920, 3975);

    m_txt1.fill(nullptr, kItems + 1);
    m_txt2.fill(nullptr, kItems + 1);
    m_skinLbl1.fill(nullptr, kItems + 1);
    const int labelLefts[] = {360, 1845, 3330};
    const int boxLefts[] = {765, 2250, 3735};
    for (int i = 1; i <= kItems; ++i) {
        // Ten items per column. Item 1 goes to column 0, top 270; item 15 to column 1, top 270 + 4
        // × 360 = 1710; item 21 stands alone in column 2, top 270.
        const int column = (i - 1) / 10;
        const int top = 270 + ((i - 1) % 10) * 360;

        auto *label = new QLabel(m_frame1);
        label->setObjectName(QStringLiteral("SkinLbl1(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        PlaceTwips(label, labelLefts[column], top, 375, 375);
        m_skinLbl1[i] = label;

        // The typed callback sets the state before the text change the box lets through, so
        // Txt1_Change can tell a user's entry from a program load; a refused key beeps.
        auto *entry = new AnswerBox([this, i] { Txt1_KeyPress(i); }, [this] { AnswerKeyRefused(); }, m_frame1);
        entry->setObjectName(QStringLiteral("Txt1(%1)").arg(i));
        entry->setAlignment(Qt::AlignCenter);
        PlaceTwips(entry, boxLefts[column], top, 465, 375);
        connect(entry, &QLineEdit::textChanged, this, [this, i] { Txt1_Change(i); });
        m_txt1[i] = entry;

        // The bound box is never placed or shown; it carries the item's field value between the
        // entry and Adodc2.
        auto *bound = new QLineEdit(m_frame1);
        bound->setObjectName(QStringLiteral("Txt2(%1)").arg(i));
        connect(bound, &QLineEdit::textChanged, this, [this, i] { Txt2_Change(i); });
        m_txt2[i] = bound;
    }
    // Tab runs through the entries in item order, 1 to 21.
    for (int i = 1; i < kItems; ++i)
        QWidget::setTabOrder(m_txt1[i], m_txt1[i + 1]);
}

void Frmpas2::OpenDataControls()
{
    using Queries::Source;
    const QString folder = m_ctx.programFolder();
    m_adodc1 = MakeDataControl(this, "Adodc1", Source::Theme, folder);
    m_adodc2 = MakeDataControl(this, "Adodc2", Source::Answer, folder);
    m_adodc3 = MakeDataControl(this, "Adodc3", Source::Ide, folder);
    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3});
}

void Frmpas2::Load()
{
    MoveWindowTwips(this, 2495, 2265);
    OpenDataControls();
    ApplyCurrentSkin(this, m_ctx.programFolder());
    for (int i = 1; i <= kItems; ++i) {
        m_txt2[i]->hide();
        m_skinLbl1[i]->setText(Item(i));
        m_txt1[i]->setMaxLength(1);
        m_txt2[i]->setMaxLength(1);
        // Each hidden box binds to the field named by its item number.
        BindText(m_adodc2, m_txt2[i], Item(i));
    }
    // The bound values are copied into the entries, and the answer panel stays hidden until a
    // subject is chosen.
    CopyAnswersToEntries();
    m_frame1->hide();
}

void Frmpas2::ApplyCodeTerm(const QString &codeTerm)
{
    // Only stored; the code term appears in the reminder messages.
    m_codeTerm = codeTerm;
}

QString Frmpas2::EntryState() const
{
    return m_state->text();
}

void Frmpas2::SetEntryState(const char *state)
{
    m_state->setText(QString::fromLatin1(state));
}

void Frmpas2::CopyAnswersToEntries()
{
    for (int i = 1; i <= kItems; ++i) {
        // With the state loaded, the Txt1_Change that each copy triggers returns at once, so
        // nothing is written back, counted or focused.
        SetEntryState(kLoaded);
        m_txt1[i]->setText(m_txt2[i]->text());
    }
}

void Frmpas2::Command3_Click()
{
    SelectSubject();
}

void Frmpas2::Text4_KeyPress()
{
    SelectSubject();
}

void Frmpas2::SelectSubject()
{
    const QString code = m_text4->text();
    if (code.isEmpty()) {
        ShowTimedNotice(m_ctx, this, Frmpas2Texts::CodeReminder(m_codeTerm));
        return;
    }
    // Re-reading the sources drops what they hold unwritten: the answers typed for
    // the subject on screen are written first.
    if (!WritePendingAnswers())
        return;
    // Both sources are read anew before the code is looked up in the subject source Adodc3.
    m_adodc2->Refresh();
    m_adodc3->Refresh();
    m_adodc3->setFilter(QStringLiteral("Code='") + code + QLatin1Char('\''));
    if (m_adodc3->RecordCount() == 0) {
        ShowTimedNotice(m_ctx, this, Frmpas2Texts::NoSuchSubject());
        // An unknown code hides the answer panel, so no answers can be typed for it.
        m_frame1->hide();
        return;
    }
    m_frame1->show();
    const QString answerCriterion = QStringLiteral("code='") + code + QLatin1Char('\'');
    m_adodc2->setFilter(answerCriterion);
    if (m_adodc2->RecordCount() == 0) {
        // A subject with no answer row gets a new row with only its code set.
        m_adodc2->AddNew();
        m_adodc2->setField(QStringLiteral("Code"), code);
        if (!m_adodc2->Update()) {
            // Without a row the typed answers would go nowhere.
            const QString reason = m_adodc2->lastError();
            m_adodc2->Refresh();
            m_frame1->hide();
            m_ctx.dialogs().messageBox(this, Frmpas2Texts::AnswerRowFailed(reason), QStringLiteral("Error"),
                                       MsgButtons::Ok, MsgIcon::Exclamation, true);
            return;
        }
        m_adodc2->setFilter(answerCriterion);
    }
    // The sheet shows the subject's first and family names, with a blank between them.
    m_skinLbl2->setText(m_adodc3->text(QStringLiteral("FName")) + QLatin1Char(' ') +
                        m_adodc3->text(QStringLiteral("LName")));
    // The entry count starts at 0 for each subject.
    m_text13->setText(QStringLiteral("0"));
    CopyAnswersToEntries();
    // Focus and selection go to item 1, so the first digit typed replaces its content.
    m_txt1[1]->setFocus();
    m_txt1[1]->selectAll();
}

void Frmpas2::Txt1_KeyPress(int item)
{
    Q_UNUSED(item);
    // Runs before the key's text change, so the change that follows is handled as the user's.
    SetEntryState(kTyped);
}

void Frmpas2::AnswerKeyRefused()
{
    m_ctx.dialogs().beep();
}

void Frmpas2::Txt2_Change(int item)
{
    Q_UNUSED(item);
    // Any change of a bound box, whether by the data control or by Txt1_Change itself, sets the
    // state to loaded.
    SetEntryState(kLoaded);
}

void Frmpas2::Txt1_Change(int item)
{
    if (EntryState() == QLatin1String(kLoaded))
        return;
    const QString text = m_txt1[item]->text();
    // An emptied entry, as after Backspace, empties the bound answer. That also sets the state to
    // loaded, and the next key press sets it to typed again.
    if (text.isEmpty()) {
        m_txt2[item]->setText(QString());
        return;
    }
    // Text that is not one answer digit leaves the bound answer as it was.
    if (!IsAnswerText(text))
        return;
    // The digit is stored in ASCII: a Persian 2 is stored as 2. Writing the bound box runs
    // Txt2_Change and sets the state to loaded, so the state is set to entered only afterwards.
    m_txt2[item]->setText(QString::number(AnswerDigit(text.at(0))));
    SetEntryState(kEntered);
    // The last item neither counts nor moves focus, so the count covers items 1 to 20 only.
    if (item < kItems) {
        // Raising the count runs Text13_Change, which writes the row when the count reaches 10.
        // Entering items 1 to 10 in order writes after item 10.
        m_text13->setText(QString::number(m_text13->text().toInt() + 1));
        m_txt1[item + 1]->setFocus();
        m_txt1[item + 1]->selectAll();
    }
}

void Frmpas2::Text13_Change()
{
    // Only the exact text 10 triggers the write.
    if (m_text13->text() != QLatin1String("10"))
        return;
    // A failed write keeps the answers in the row; the next write takes them.
    QString ignored;
    WriteRow(m_adodc2, &ignored);
    // Resetting to 0 runs this handler again, which returns at once.
    m_text13->setText(QStringLiteral("0"));
}

bool Frmpas2::WriteRow(DataControl *control, QString *error)
{
    // With no current row there is nothing to write, and the call counts as success; error is set
    // only on a failed write.
    if (!control->hasCurrentRow() || control->Update())
        return true;
    *error = control->lastError();
    return false;
}

bool Frmpas2::WritePendingAnswers()
{
    QString error;
    if (WriteRow(m_adodc2, &error))
        return true;
    // Yes lets the caller go on with the answers unwritten; any other answer makes the caller stop
    // where it is.
    return m_ctx.dialogs().messageBox(this, Frmpas2Texts::LeaveUnsaved(error), QStringLiteral("Error"),
                                      MsgButtons::YesNo, MsgIcon::Exclamation, true) == MsgAnswer::Yes;
}

void Frmpas2::Command1_Click()
{
    SaveChanges();
}

void Frmpas2::SaveChanges()
{
    // Save checks only that the code box has text, not that a subject has been loaded.
    if (m_text4->text().isEmpty()) {
        ShowTimedNotice(m_ctx, this, Frmpas2Texts::CodeReminder(m_codeTerm));
        return;
    }
    QStringList errors;
    QString error;
    // Both the answer row and the subject row are written. Each failure adds its own error, and
    // the errors are shown together, one per line.
    if (!WriteRow(m_adodc2, &error))
        errors << error;
    if (!WriteRow(m_adodc3, &error))
        errors << error;
    if (!errors.isEmpty()) {
        m_ctx.dialogs().messageBox(this, Frmpas2Texts::SaveFailed(errors.join(QLatin1Char('\n'))),
                                   QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Exclamation, true);
        return;
    }
    ShowTimedNotice(m_ctx, this, Frmpas2Texts::Saved());
}

void Frmpas2::Command2_Click()
{
    close();
}

void Frmpas2::closeEvent(QCloseEvent *event)
{
    // Every way out writes the answers typed since the last write first.
    if (!m_leaving && !m_ctx.shell().ending()) {
        if (!WritePendingAnswers()) {
            event->ignore();
            return;
        }
        // Once past the check, later close events pass straight through without writing again;
        // when the program is ending, nothing is written.
        m_leaving = true;
    }
    QDialog::closeEvent(event);
}

void Frmpas2::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does not close it.
    if (!HandleEscape(event, nullptr))
        QDialog::keyPressEvent(event);
}
