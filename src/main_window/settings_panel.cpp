#include "settings_panel.h"

#include "app_context.h"
#include "bindings.h"
#include "clinic_panel.h"
#include "clinic_texts.h"
#include "data_control.h"
#include "frm1.h"
#include "frm1_texts.h"
#include "logo_choice.h"
#include "question_editor.h"
#include "theme_panel.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

SettingsPanel::SettingsPanel(Frm1 &frm)
    : QObject(&frm), m_frm(frm)
{
    QFrame *frame = frm.Frame8();
    auto addButton = [frame](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, frame);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, 2760, top, 2310, 480);
        return b;
    };
    QPushButton *theme = addButton("Command68", Frm1Texts::Command68(), 180);
    QPushButton *clinic = addButton("Command67", Frm1Texts::Command67(), 750);
    QPushButton *questions = addButton("Cmndedit", Frm1Texts::Cmndedit(), 1320);
    QPushButton *logo = addButton("Command65", Frm1Texts::Command65(), 1890);

    m_picture2 = new QLabel(frame);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAlignment(Qt::AlignCenter);
    m_picture2->setFrameShape(QFrame::Box);
    PlaceTwips(m_picture2, 180, 180, 2400, 1710);

    auto *label1 = new QLabel(Frm1Texts::Label1(), frame);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(label1, 1500, 2490, 3570, 330);

    m_check1 = new QCheckBox(Frm1Texts::Check1Design(), frame);
    m_check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(m_check1, 1500, 2850, 3570, 330);

    m_logo = new LogoChoice(frm, frame);

    auto *exit = new QPushButton(Frm1Texts::Exit(), frame);
    exit->setObjectName(QStringLiteral("Command69"));
    PlaceTwips(exit, 180, 2850, 1200, 450);

    connect(exit, &QPushButton::clicked, &frm, &Frm1::HidePanels);
    connect(theme, &QPushButton::clicked, this, [this] { m_frm.themePanel()->Open(); });
    connect(clinic, &QPushButton::clicked, this, [this] { m_frm.clinicPanel()->Open(); });
    connect(questions, &QPushButton::clicked, this, [this] { m_frm.questionEditor()->Open(); });
    connect(logo, &QPushButton::clicked, m_logo, &LogoChoice::Choose);
}

void SettingsPanel::Show()
{
    QFrame *frame = m_frm.Frame8();
    PlaceTwips(frame, 2880, 3510, 5250, 3450);
    frame->show();
    frame->raise();
}

void SettingsPanel::BindCheck1(DataControl *adodc13)
{
    m_adodc13 = adodc13;
    BindCheck(adodc13, m_check1, QStringLiteral("Check1"));
    // Connected after the binding, so the new value is in the row when it is written.
    connect(m_check1, &QCheckBox::stateChanged, this, &SettingsPanel::Check1_Change, Qt::UniqueConnection);
}

QLabel *SettingsPanel::Image1() const
{
    return m_logo->Image1();
}

void SettingsPanel::Check1_Change()
{
    m_check1->setText(m_check1->checkState() == Qt::Checked ? Frm1Texts::LogoShown() : Frm1Texts::LogoHidden());
    if (m_adodc13 && !m_adodc13->Update()) {
        m_frm.ctx().dialogs().messageBox(&m_frm, ClinicTexts::ShowLogoSaveFailed(m_adodc13->lastError()),
                                         ProgramTitle(), MsgButtons::Ok, MsgIcon::Critical, true);
    }
}
