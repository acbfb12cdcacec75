/*
 * Builds the Frame8 settings panel: four stacked buttons, the stored logo Picture2, the show-logo
 * check Check1 and an exit button. Three of the buttons and the exit button only emit signals for
 * the main window to act on. Command65 asks for the panel to be shown alone and then hands the
 * choice of a file to LogoChoice. BindLogo ties Picture2 and LogoChoice to the logo field of
 * Adodc1, and BindCheck1 ties Check1 to Adodc13 and writes each change straight back.
 */
#include "main_window/settings_panel.h"

#include "core/data_control.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/clinic_texts.h"
#include "main_window/frm1_texts.h"
#include "main_window/logo_choice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

SettingsPanel::SettingsPanel(AppContext &ctx, QWidget *parent)
    : QFrame(parent), m_ctx(ctx)
{
    SetUpPanel(this, QStringLiteral("Frame8"));
    hide();

    // All four buttons share left 2760 and size 2310 × 480 twips, and their tops step by 570 from
    // 180 to 1890.
    auto addButton = [this](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        PlaceTwips(b, 2760, top, 2310, 480);
        return b;
    };
    QPushButton *theme = addButton("Command68", Frm1Texts::Command68(), 180);
    QPushButton *clinic = addButton("Command67", Frm1Texts::Command67(), 750);
    QPushButton *questions = addButton("Cmndedit", Frm1Texts::Cmndedit(), 1320);
    QPushButton *logo = addButton("Command65", Frm1Texts::Command65(), 1890);

    m_picture2 = new QLabel(this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAlignment(Qt::AlignCenter);
    m_picture2->setFrameShape(QFrame::Box);
    PlaceTwips(m_picture2, 180, 180, 2400, 1710);

    auto *label1 = new QLabel(Frm1Texts::Label1(), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(label1, 1500, 2490, 3570, 330);

    m_check1 = new QCheckBox(Frm1Texts::Check1Design(), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(m_check1, 1500, 2850, 3570, 330);

    // LogoChoice makes its preview Image1 on this panel and rebinds Picture2 after each store.
    m_logo = new LogoChoice(ctx, this, m_picture2);

    auto *exit = new QPushButton(Frm1Texts::Exit(), this);
    exit->setObjectName(QStringLiteral("Command69"));
    PlaceTwips(exit, 180, 2850, 1200, 450);

    connect(exit, &QPushButton::clicked, this, &SettingsPanel::closeRequested);
    connect(theme, &QPushButton::clicked, this, &SettingsPanel::themeRequested);
    connect(clinic, &QPushButton::clicked, this, &SettingsPanel::clinicRequested);
    connect(questions, &QPushButton::clicked, this, &SettingsPanel::questionsRequested);
    connect(logo, &QPushButton::clicked, this, &SettingsPanel::Command65_Click);
}

void SettingsPanel::Show()
{
    // Every showing places the panel again at its fixed spot and size before raising it.
    PlaceTwips(this, 2880, 3510, 5250, 3450);
    show();
    raise();
}

void SettingsPanel::BindLogo(DataControl *adodc1)
{
    m_logo->SetDataControl(adodc1);
    // Picture2 shows the logo field of the same row that LogoChoice writes.
    BindPicture(adodc1, m_picture2, QStringLiteral("logo"));
}

void SettingsPanel::BindCheck1(DataControl *adodc13)
{
    m_adodc13 = adodc13;
    BindCheck(adodc13, m_check1, QStringLiteral("Check1"));
    // Connected after the binding, so the new value is in the row when it is written.
    connect(m_check1, &QCheckBox::stateChanged, this, &SettingsPanel::Check1_Change, Qt::UniqueConnection);
    // The stored value arriving in the box is a change of it too: the caption follows.
    if (m_check1->checkState() != Qt::Unchecked)
        Check1_Change();
}

QLabel *SettingsPanel::Image1() const
{
    return m_logo->Image1();
}

void SettingsPanel::Command65_Click()
{
    // The signal goes out before the file dialog opens, so its receivers act first.
    emit showAloneRequested();
    m_logo->Choose();
}

void SettingsPanel::Check1_Change()
{
    // Checked gives the shown caption; unchecked or partly checked gives the hidden one.
    m_check1->setText(m_check1->checkState() == Qt::Checked ? Frm1Texts::LogoShown() : Frm1Texts::LogoHidden());
    // Each change is written at once. With no Adodc13 bound only the caption changes, and a failed
    // write leaves the box as clicked and shows the control's last error.
    if (m_adodc13 && !m_adodc13->Update())
        Messages::Show(m_ctx, window(), ClinicTexts::ShowLogoSaveFailed(m_adodc13->lastError()), MsgIcon::Critical);
}
