/*
 * Builds the Frame1 panel that edits the five QU texts of one item at a time. Text21 holds the
 * item number, and BindBoxes binds the five Text18 boxes to QU1 … QU5 of Adodc12. Each change of
 * Text21 filters Adodc12 to the row whose ID is that number, so the boxes show that item's texts.
 * Previous and Next only rewrite Text21 one lower or higher, which leaves clamping and refiltering
 * to Text21_Change. Save writes the current row back through Adodc12, and Cancel hides the panel
 * and emits closed; Save uses Adodc12 without a check, so BindBoxes must run first.
 */
#include "main_window/question_editor.h"

#include "core/data_control.h"
#include "core/leading_number.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/question_editor_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

namespace {

// Item numbers run from 1 to 21, and Text21_Change pulls any number outside them back to the
// nearer bound.
constexpr int kFirstItem = 1;
constexpr int kLastItem = 21;

// Lays out one button of the panel's top row: only the left edge varies, and every button sits at
// top 120 with size 1320 × 450 twips.
QPushButton *AddButton(QFrame *frame, const char *name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, frame);
    b->setObjectName(QString::fromLatin1(name));
    PlaceTwips(b, left, 120, 1320, 450);
    return b;
}

// Makes box Text18(index) as a right-to-left, right-aligned editor that wraps at the box width.
// Wrapping is at word boundaries, or anywhere when one word is longer than a line, and the
// vertical scroll bar always shows.
QPlainTextEdit *AddTextBox(QFrame *frame, int index, int top, int height)
{
    auto *box = new QPlainTextEdit(frame);
    box->setObjectName(QStringLiteral("Text18(%1)").arg(index));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(option);
    PlaceTwips(box, 120, top, 9555, height);
    return box;
}

}  // namespace

QuestionEditor::QuestionEditor(AppContext &ctx, QWidget *parent)
    : QFrame(parent), m_ctx(ctx)
{
    // The panel starts hidden; Open gives it its place and shows it.
    SetUpPanel(this, QStringLiteral("Frame1"));
    hide();
    QFrame *frame = this;

    auto *label = new QLabel(QuestionEditorTexts::SkinLabel7(), frame);
    label->setObjectName(QStringLiteral("SkinLabel7"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(label, 8280, 120, 1395, 450);

    m_text21 = new QLineEdit(frame);
    m_text21->setObjectName(QStringLiteral("Text21"));
    m_text21->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_text21, 7440, 120, 780, 450);

    // Right to left: the previous item lies to the right, the next to the left.
    QPushButton *previous = AddButton(frame, "Command18", QuestionEditorTexts::Previous(), 6000);
    QPushButton *next = AddButton(frame, "Command14", QuestionEditorTexts::Next(), 4560);
    QPushButton *save = AddButton(frame, "Command16", QuestionEditorTexts::Save(), 1560);
    QPushButton *cancel = AddButton(frame, "Command15", QuestionEditorTexts::Cancel(), 120);

    const int boxHeight = 705;
    const int gap = 45;
    int top = 690;
    // Five boxes 705 twips high with 45 between, starting at 690. The last one starts at 690 + 4 ×
    // 750 = 3690 and ends at 4395, inside the 4500-twip height that Open sets.
    for (int i = 0; i < 5; ++i) {
        m_text18.append(AddTextBox(frame, i, top, boxHeight));
        top += boxHeight + gap;
    }

    connect(m_text21, &QLineEdit::textChanged, this, &QuestionEditor::Text21_Change);
    // Stepping only rewrites the number, and the text change then runs Text21_Change, which clamps
    // the number and refilters.
    connect(previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(save, &QPushButton::clicked, this, &QuestionEditor::Save);
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        emit closed();
    });
}

void QuestionEditor::BindBoxes(DataControl *adodc12)
{
    m_adodc12 = adodc12;
    // Box i is bound to field QU(i+1), so Text18(0) shows QU1 and Text18(4) shows QU5.
    for (int i = 0; i < m_text18.size(); ++i)
        BindText(adodc12, m_text18[i], QStringLiteral("QU%1").arg(i + 1));
}

void QuestionEditor::Open()
{
    // Each opening places the panel again at its fixed spot and size and raises it above the
    // sibling panels.
    PlaceTwips(this, 90, 855, 9795, 4500);
    show();
    raise();
    // Each opening starts on item 1 with its stored texts, even when the box
    // already reads 1 and so would raise no change.
    if (m_text21->text() == QStringLiteral("1"))
        Text21_Change();
    else
        m_text21->setText(QStringLiteral("1"));
}

void QuestionEditor::Text21_Change()
{
    // The box always ends on an item number from 1 to 21: a number above or below
    // is corrected to 21 or 1, an empty box or text without a leading number
    // becomes 1, and text after a number is dropped. Correcting the box re-enters
    // this step, which then filters on the corrected number.
    const QString text = m_text21->text();
    const double number = LeadingNumber(text);
    // int() cuts a fractional value toward zero, so 7.9 gives item 7; the text "7.9" then differs
    // from "7" and is rewritten.
    const int item = number > kLastItem ? kLastItem : number < kFirstItem ? kFirstItem : int(number);
    const QString corrected = QString::number(item);
    // Returning here leaves the filtering to the re-entered call, so the filter is only ever set
    // from text that already equals its corrected number.
    if (text != corrected) {
        m_text21->setText(corrected);
        return;
    }
    // The filter compares ID with the number as quoted text, as in ID='7'. With no control bound,
    // the number is still corrected but nothing is filtered.
    if (m_adodc12)
        m_adodc12->setFilter(QStringLiteral("ID='") + text + QLatin1Char('\''));
}

void QuestionEditor::Step(int delta)
{
    // The sum can leave 1 … 21: Next on 21 writes 22, which Text21_Change turns back into 21, so
    // stepping stops at both ends.
    m_text21->setText(QString::number(LeadingInteger(m_text21->text()) + delta));
}

void QuestionEditor::Save()
{
    // On a failed write the typed texts stay in the boxes and the control's last error is shown;
    // only a successful write brings the timed notice.
    if (!m_adodc12->Update()) {
        Messages::Show(m_ctx, window(), QuestionEditorTexts::SaveFailed(m_adodc12->lastError()), MsgIcon::Critical);
        return;
    }
    ShowTimedNotice(m_ctx, window(), QuestionEditorTexts::Saved());
}
