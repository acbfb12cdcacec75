/*
 * Builds the Frame10 registration panel and runs one registration. Open begins a new row on
 * Adodc2, clears the three lists, fills the date and time from the clock and proposes a code read
 * from Adodc5. Only line edits are bound, so the marital, gender and group lists each copy their
 * picked text into a hidden box bound to the matching Adodc2 field. Save copies the lists once
 * more, checks the fields in a fixed order and refuses a code Adodc5 already holds. It then has
 * SubjectRows::Register write through Adodc2 and Adodc3, and on failure begins a new row again
 * with the values typed. BindBoxes must run before Open, Save or Cancel.
 */
#include "main_window/registration_panel.h"

#include "core/data_control.h"
#include "core/solar_date.h"
#include "core/subject_rows.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/caption_label.h"
#include "gui/digit_keys.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/registration_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every box, label and list is 390 twips high, and the three rows start 660 twips apart.
constexpr int kBoxHeight = 390;
constexpr int kRow1 = 240;
constexpr int kRow2 = 900;
constexpr int kRow3 = 1560;

}  // namespace

RegistrationPanel::RegistrationPanel(AppContext &ctx, QWidget *parent)
    : QFrame(parent), m_ctx(ctx)
{
    SetUpPanel(this, QStringLiteral("Frame10"));
    hide();

    // Labels stand right of their boxes; the window reads right to left.
    m_skinLbl = AddLabel(QStringLiteral("SkinLbl"), RegistrationTexts::SkinLblDesign(), 6240, kRow1, 1080);
    // Text11 holds the code: SuggestNextCode fills it on Open, and CheckFields and CodeTaken test
    // it on Save.
    m_text11 = AddBox("Text11", 4920, kRow1, 1260);
    AddLabel(QStringLiteral("SkinLabel3"), RegistrationTexts::FNameLabel(), 4080, kRow1, 780);
    m_text6 = AddBox("Text6", 2700, kRow1, 1320);
    AddLabel(QStringLiteral("SkinLabel21(0)"), RegistrationTexts::LNameLabel(), 1500, kRow1, 1140);
    m_text4 = AddBox("Text4", 120, kRow1, 1320);

    // Boxes under the combos: bound to their fields, never shown.
    m_text15 = AddBox("Text15", 0, 0, 0);
    m_text16 = AddBox("Text16", 0, 0, 0);
    m_text17 = AddBox("Text17", 0, 0, 0);
    // Although hidden, these boxes still carry the list picks into Adodc2 through their bindings.
    for (QLineEdit *hidden : {m_text15, m_text16, m_text17})
        hidden->hide();

    AddLabel(QStringLiteral("SkinLabel21(1)"), RegistrationTexts::AgeLabel(), 6720, kRow2, 600);
    m_text5 = AddBox("Text5", 6060, kRow2, 600);
    // The age box takes at most two characters, and DigitKeyFilter calls Text5_KeyRefused for each
    // key it refuses.
    m_text5->setMaxLength(2);
    new DigitKeyFilter(m_text5, [this] { Text5_KeyRefused(); });
    AddLabel(QStringLiteral("SkinLabel21(2)"), RegistrationTexts::MaritalLabel(), 5280, kRow2, 720);
    m_combo1 = AddCombo("Combo1",
                        {RegistrationTexts::Single(), RegistrationTexts::Married(), RegistrationTexts::Divorced(),
                         RegistrationTexts::Widowed()},
                        RegistrationTexts::MaritalTip(), m_text15, 4140, kRow2, 1080);
    AddLabel(QStringLiteral("SkinLabel21(3)"), RegistrationTexts::DateLabel(), 3360, kRow2, 720);
    m_text8 = AddBox("Text8", 2160, kRow2, 1140);
    AddLabel(QStringLiteral("SkinLabel21(4)"), RegistrationTexts::TimeLabel(), 1440, kRow2, 660);
    m_text9 = AddBox("Text9", 120, kRow2, 1260);
    // The time is read-only, because Open writes it from the clock.
    m_text9->setReadOnly(true);

    AddLabel(QStringLiteral("SkinLabel21(5)"), RegistrationTexts::GenderLabel(), 6720, kRow3, 600);
    m_combo2 = AddCombo("Combo2", {RegistrationTexts::Male(), RegistrationTexts::Female()},
                        RegistrationTexts::GenderTip(), m_text16, 5700, kRow3, 960);
    AddLabel(QStringLiteral("SkinLabel21(6)"), RegistrationTexts::GroupLabel(), 4980, kRow3, 660);
    QStringList groups;
    // The group list holds the seven letters A to G.
    for (char g = 'A'; g <= 'G'; ++g)
        groups << QString(QLatin1Char(g));
    m_combo3 = AddCombo("Combo3", groups, RegistrationTexts::GroupTip(), m_text17, 4140, kRow3, 780);
    AddLabel(QStringLiteral("SkinLabel21(7)"), RegistrationTexts::EducationLabel(), 3000, kRow3, 1080);
    m_text7 = AddBox("Text7", 120, kRow3, 2820);

    m_command8 = new QPushButton(RegistrationTexts::Save(), this);
    m_command8->setObjectName(QStringLiteral("Command8"));
    PlaceTwips(m_command8, 3840, 2250, 1200, 450);
    m_command10 = new QPushButton(RegistrationTexts::Cancel(), this);
    m_command10->setObjectName(QStringLiteral("Command10"));
    PlaceTwips(m_command10, 2400, 2250, 1200, 450);

    // The second record set's boxes: small, borderless, not for the user.
    m_text25 = AddBox("Text25", 0, 0, 0);
    m_text13 = AddBox("Text13", 0, 0, 0);
    // BindBoxes binds these two to Code and FName of Adodc5.
    for (QLineEdit *hidden : {m_text25, m_text13}) {
        hidden->setFrame(false);
        hidden->hide();
    }

    SetTabOrder();

    connect(m_command8, &QPushButton::clicked, this, &RegistrationPanel::Save);
    connect(m_command10, &QPushButton::clicked, this, &RegistrationPanel::Cancel);
}

QLineEdit *RegistrationPanel::AddBox(const char *name, int left, int top, int width)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    PlaceTwips(box, left, top, width, kBoxHeight);
    return box;
}

QLabel *RegistrationPanel::AddLabel(const QString &name, const QString &text, int left, int top, int width)
{
    auto *label = new CaptionLabel(text, this);
    label->setObjectName(name);
    PlaceTwips(label, left, top, width, kBoxHeight);
    return label;
}

QComboBox *RegistrationPanel::AddCombo(const char *name, const QStringList &items, const QString &tip,
                                       QLineEdit *box, int left, int top, int width)
{
    // A drop-down list: the user picks an item and cannot type.
    auto *combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->addItems(items);
    // Nothing is picked at the start, so an untouched list leaves its hidden box empty and
    // CheckFields stops on it.
    combo->setCurrentIndex(-1);
    combo->setToolTip(tip);
    PlaceTwips(combo, left, top, width, kBoxHeight);
    // Both signals copy the pick. currentTextChanged follows changes made by code as well as by
    // the user, and activated also fires when the user picks the item already shown.
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo, box] { Combo_Change(combo, box); });
    connect(combo, &QComboBox::activated, this, [this, combo, box] { Combo_Change(combo, box); });
    return combo;
}

void RegistrationPanel::SetTabOrder()
{
    // Tab goes right to left along the first row, then through the second row without Text9, then
    // the third row and the two buttons; read-only Text9 comes last.
    QWidget *order[] = {m_text11, m_text6, m_text4, m_text5, m_combo1, m_text8,      m_combo2,
                        m_combo3, m_text7, m_command8, m_command10, m_text9};
    // Each step links one widget to the next, so the twelve widgets give eleven links.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RegistrationPanel::BindBoxes(DataControl *adodc2, DataControl *adodc3, DataControl *adodc5)
{
    m_adodc2 = adodc2;
    m_adodc3 = adodc3;
    m_adodc5 = adodc5;
    // Pairs each box with its Adodc2 field, and the hidden list boxes Text15, Text16 and Text17
    // are bound like the rest.
    const QPair<QLineEdit *, const char *> fields[] = {
        {m_text11, "Code"},   {m_text6, "FName"}, {m_text4, "LName"}, {m_text5, "Sen"},
        {m_text15, "Taahol"}, {m_text8, "Date"},  {m_text9, "Time"},  {m_text16, "Jens"},
        {m_text17, "Group"},  {m_text7, "Tahsil"},
    };
    for (const auto &f : fields)
        BindText(adodc2, f.first, QString::fromLatin1(f.second));
    BindText(adodc5, m_text25, QStringLiteral("Code"));
    BindText(adodc5, m_text13, QStringLiteral("FName"));
}

void RegistrationPanel::setCodeTerm(const QString &term)
{
    m_codeTerm = term;
    // The term becomes SkinLbl's caption and is also used in the code reminder that CheckFields
    // shows.
    m_skinLbl->setText(term);
}

void RegistrationPanel::Combo_Change(QComboBox *combo, QLineEdit *box)
{
    // With nothing picked, currentText is empty, so the hidden box is emptied as well.
    box->setText(combo->currentText());
}

void RegistrationPanel::Open()
{
    PlaceTwips(this, 675, 855, 7440, 2895);
    show();
    raise();
    // The new row is begun first, and the list reset, time, date and proposed code come after it.
    m_adodc2->AddNew();
    // The lists belong to the new row too: they start with nothing picked.
    for (QComboBox *combo : {m_combo1, m_combo2, m_combo3})
        combo->setCurrentIndex(-1);
    // The date and time come from the context's clock, so the row carries the moment the panel
    // opened, not the moment it was saved.
    m_text9->setText(LongTimeText(m_ctx.clock().timeOfDay()));
    m_text8->setText(SolarDate(m_ctx.clock().today(), 0));
    m_text6->setFocus();
    SuggestNextCode();
}

void RegistrationPanel::SuggestNextCode()
{
    // When SubjectRows proposes no code, Text11 keeps what it already holds.
    if (const std::optional<QString> code = SubjectRows::SuggestNextCode(*m_adodc5))
        m_text11->setText(*code);
}

void RegistrationPanel::Text5_KeyRefused()
{
    m_ctx.dialogs().beep();
    ShowTimedNotice(m_ctx, window(), RegistrationTexts::DigitsOnly());
}

void RegistrationPanel::CopyCombos()
{
    // Repeats the copy the list signals make, so that each hidden box holds its list's current
    // text before the checks read it.
    Combo_Change(m_combo1, m_text15);
    Combo_Change(m_combo2, m_text16);
    Combo_Change(m_combo3, m_text17);
}

bool RegistrationPanel::CheckFields()
{
    // The checks run in this order and stop at the first empty box. Its notice shows and focus
    // goes to the control the user fills: for the three hidden boxes that is the list itself.
    const struct {
        QLineEdit *box;
        QString message;
        QWidget *focus;
    } checks[] = {
        {m_text11, RegistrationTexts::CodeReminder(m_codeTerm), m_text11},
        {m_text6, RegistrationTexts::NoFName(), m_text6},
        {m_text4, RegistrationTexts::NoLName(), m_text4},
        {m_text16, RegistrationTexts::NoGender(), m_combo2},
        {m_text5, RegistrationTexts::NoAge(), m_text5},
        {m_text15, RegistrationTexts::NoMarital(), m_combo1},
        {m_text17, RegistrationTexts::NoGroup(), m_combo3},
        {m_text7, RegistrationTexts::NoEducation(), m_text7},
    };
    for (const auto &check : checks) {
        // Only "" is empty: a text of blanks passes.
        if (check.box->text() == QString()) {
            ShowTimedNotice(m_ctx, window(), check.message);
            check.focus->setFocus();
            return false;
        }
    }
    return true;
}

bool RegistrationPanel::CodeTaken()
{
    // A free code returns false without a notice. A taken code shows the duplicate notice and
    // rereads Adodc5, and Save then stops before writing.
    if (!SubjectRows::CodeTaken(*m_adodc5, m_text11->text()))
        return false;
    ShowTimedNotice(m_ctx, window(), RegistrationTexts::DuplicateCode());
    m_adodc5->Refresh();
    return true;
}

void RegistrationPanel::Save()
{
    CopyCombos();
    // The order matters: the lists are copied before the checks read the hidden boxes, and the
    // duplicate test runs only once every field is filled.
    if (!CheckFields() || CodeTaken())
        return;
    m_adodc5->Refresh();

    // What was typed, to begin the row again if the file refuses it.
    QList<QPair<QString, QVariant>> typed;
    // Every field of the new row is recorded before Register runs, nulls included.
    for (const QString &field : m_adodc2->fieldNames())
        typed.append({field, m_adodc2->field(field)});

    QString error;
    if (!SubjectRows::Register(*m_adodc2, *m_adodc3, m_text11->text(), &error)) {
        // Nothing reached the file: begin the row again with what was typed.
        m_adodc2->AddNew();
        // Null values are skipped, so a field the user never filled stays as the fresh AddNew row
        // has it.
        for (const auto &value : std::as_const(typed)) {
            if (!value.second.isNull())
                m_adodc2->setField(value.first, value.second);
        }
        m_adodc3->Refresh();
        Messages::UnexpectedError(m_ctx, window(), RegistrationTexts::SaveFailed(error));
        return;
    }
    // Only after a successful register are both controls read again and saved emitted.
    m_adodc2->Refresh();
    m_adodc3->Refresh();
    emit saved();
}

void RegistrationPanel::Cancel()
{
    // Adodc2 is reread before cancelled is emitted, and Adodc5 after it.
    m_adodc2->Refresh();
    emit cancelled();
    m_adodc5->Refresh();
}
