/*
 * A hidden frame with nine label-and-box rows for the clinic's details. BindBoxes ties each box to
 * a field of a data control, and Save needs that to have run. Open places and shows the panel and
 * rereads the row. Save writes through the data control and, on success, emits contactsSaved and
 * then closed; Cancel only hides the panel and emits closed. Text23 mirrors its text into the
 * fifth label.
 */
#include "main_window/clinic_panel.h"

#include "core/data_control.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/clinic_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ClinicPanel::ClinicPanel(AppContext &ctx, QWidget *parent)
    : QFrame(parent), m_ctx(ctx)
{
    SetUpPanel(this, QStringLiteral("Frame9"));
    hide();

    // Each row names its box, the data field bound to it and the label shown beside it.
    struct Row {
        const char *box;
        const char *field;
        QString label;
    };
    const Row rows[] = {
        {"Text31", "Name", ClinicTexts::NameLabel()},  {"Text30", "Adress", ClinicTexts::AdressLabel()},
        {"Text24", "T1", ClinicTexts::T1Label()},      {"Text29", "T2", ClinicTexts::T2Label()},
        {"Text23", "T11", ClinicTexts::CodeTermDesign()}, {"Text2", "T3", ClinicTexts::T3Label()},
        {"Text14", "T4", ClinicTexts::T4Label()},      {"Text27", "T5", ClinicTexts::T5Label()},
        {"Text28", "T6", ClinicTexts::T6Label()},
    };
    // Rows start at 180 and step 450, so the ninth row starts at 3780 and ends at 4170, above the
    // buttons at 4320.
    int top = 180;
    int index = 0;
    for (const Row &row : rows) {
        auto *label = new QLabel(row.label, this);
        label->setObjectName(QStringLiteral("SkinLabel5(%1)").arg(index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(label, 4890, top, 1620, 390);
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(row.box));
        PlaceTwips(box, 240, top, 4560, 390);
        // Box and field pairs are kept for BindBoxes, which binds them once a data control is
        // known.
        m_fields.append({box, QString::fromLatin1(row.field)});
        top += 450;
        ++index;
    }
    // Text23 is the fifth row, so its label is index 4. Text23_Change copies the box's text into
    // that label as it is typed.
    m_text23 = findChild<QLineEdit *>(QStringLiteral("Text23"));
    m_codeTermLabel = findChild<QLabel *>(QStringLiteral("SkinLabel5(4)"));

    auto *save = new QPushButton(ClinicTexts::Save(), this);
    save->setObjectName(QStringLiteral("Command64"));
    PlaceTwips(save, 3480, 4320, 1320, 450);
    auto *cancel = new QPushButton(ClinicTexts::Cancel(), this);
    cancel->setObjectName(QStringLiteral("Command7"));
    PlaceTwips(cancel, 1920, 4320, 1320, 450);

    connect(m_text23, &QLineEdit::textChanged, this, &ClinicPanel::Text23_Change);
    connect(save, &QPushButton::clicked, this, &ClinicPanel::Save);
    connect(cancel, &QPushButton::clicked, this, &ClinicPanel::Cancel);
}

void ClinicPanel::Open()
{
    PlaceTwips(this, 1635, 640, 6680, 4935);
    show();
    raise();
    // The boxes show the stored row again, whatever an earlier visit left typed.
    if (m_adodc1)
        m_adodc1->Refresh();
}

void ClinicPanel::Save()
{
    if (!m_adodc1->Update()) {
        // The typed details stay in the open panel, so the user can try again.
        Messages::Show(m_ctx, window(), ClinicTexts::SaveFailed(m_adodc1->lastError()), MsgIcon::Critical);
        return;
    }
    m_adodc1->Refresh();
    m_adodc1->Refresh();
    hide();
    emit contactsSaved();
    ShowTimedNotice(m_ctx, window(), ClinicTexts::Saved());
    emit closed();
}

void ClinicPanel::Cancel()
{
    // Nothing is written; the captions keep what was typed until the row is read again.
    hide();
    emit closed();
}

void ClinicPanel::BindBoxes(DataControl *adodc1)
{
    m_adodc1 = adodc1;
    // as_const keeps the loop from detaching the shared list.
    for (const auto &field : std::as_const(m_fields))
        BindText(adodc1, field.first, field.second);
}

void ClinicPanel::Text23_Change()
{
    m_codeTermLabel->setText(m_text23->text());
}
