#include "clinic_panel.h"

#include "app_context.h"
#include "bindings.h"
#include "clinic_texts.h"
#include "data_control.h"
#include "frm1.h"
#include "frm1_texts.h"
#include "settings_panel.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ClinicPanel::ClinicPanel(Frm1 &frm)
    : QObject(&frm), m_frm(frm)
{
    QFrame *frame = frm.Frame9();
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
    int top = 180;
    int index = 0;
    for (const Row &row : rows) {
        auto *label = new QLabel(row.label, frame);
        label->setObjectName(QStringLiteral("SkinLabel5(%1)").arg(index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(label, 4890, top, 1620, 390);
        auto *box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(row.box));
        PlaceTwips(box, 240, top, 4560, 390);
        m_fields.append({box, QString::fromLatin1(row.field)});
        top += 450;
        ++index;
    }
    m_text31 = frame->findChild<QLineEdit *>(QStringLiteral("Text31"));
    m_text23 = frame->findChild<QLineEdit *>(QStringLiteral("Text23"));
    m_codeTermLabel = frame->findChild<QLabel *>(QStringLiteral("SkinLabel5(4)"));
    for (const char *name : {"Text24", "Text29", "Text2", "Text14", "Text27", "Text28"})
        m_contactBoxes.append(frame->findChild<QLineEdit *>(QString::fromLatin1(name)));

    auto *save = new QPushButton(ClinicTexts::Save(), frame);
    save->setObjectName(QStringLiteral("Command64"));
    PlaceTwips(save, 3480, 4320, 1320, 450);
    auto *cancel = new QPushButton(ClinicTexts::Cancel(), frame);
    cancel->setObjectName(QStringLiteral("Command7"));
    PlaceTwips(cancel, 1920, 4320, 1320, 450);

    connect(m_text23, &QLineEdit::textChanged, this, &ClinicPanel::Text23_Change);
    connect(m_text31, &QLineEdit::textChanged, this, &ClinicPanel::Text31_Change);
    connect(save, &QPushButton::clicked, this, &ClinicPanel::Save);
    connect(cancel, &QPushButton::clicked, this, &ClinicPanel::Cancel);
}

void ClinicPanel::Open()
{
    m_frm.HidePanels();
    m_frm.settingsPanel()->Show();
    QFrame *frame = m_frm.Frame9();
    PlaceTwips(frame, 1635, 640, 6680, 4935);
    frame->show();
    frame->raise();
    // The boxes show the stored row again, whatever an earlier visit left typed.
    m_frm.Adodc1()->Refresh();
}

void ClinicPanel::Save()
{
    DataControl *adodc1 = m_frm.Adodc1();
    if (!adodc1->Update()) {
        // The typed details stay in the open panel, so the user can try again.
        m_frm.ctx().dialogs().messageBox(&m_frm, ClinicTexts::SaveFailed(adodc1->lastError()), ProgramTitle(),
                                         MsgButtons::Ok, MsgIcon::Critical, true);
        return;
    }
    adodc1->Refresh();
    adodc1->Refresh();
    m_frm.Frame9()->hide();
    m_frm.BuildContactBlock();
    ShowTimedNotice(m_frm.ctx(), &m_frm, ClinicTexts::Saved());
    m_frm.ReapplySkin();
}

void ClinicPanel::Cancel()
{
    // Nothing is written; the captions keep what was typed until the row is read again.
    m_frm.Frame9()->hide();
    m_frm.ReapplySkin();
}

void ClinicPanel::BindBoxes(DataControl *adodc1)
{
    for (const auto &field : std::as_const(m_fields))
        BindText(adodc1, field.first, field.second);
}

void ClinicPanel::Text23_Change()
{
    const QString term = m_text23->text();
    m_codeTermLabel->setText(term);
    if (auto *skinLbl = m_frm.findChild<QLabel *>(QStringLiteral("SkinLbl")))
        skinLbl->setText(term);
    if (QPushButton *command4 = m_frm.button("Command4"))
        command4->setText(Frm1Texts::ShowCodePrefix() + term);
}

void ClinicPanel::Text31_Change()
{
    m_frm.TitleLabel()->setText(m_text31->text());
}
