#include "theme_panel.h"

#include "app_context.h"
#include "frm1.h"
#include "frm1_texts.h"
#include "leading_number.h"
#include "settings_panel.h"
#include "skin_apply.h"
#include "skin_files.h"
#include "twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

ThemePanel::ThemePanel(Frm1 &frm)
    : QObject(&frm), m_frm(frm)
{
    QFrame *frame = frm.Frame6();
    m_txtthema = new QLineEdit(frame);
    m_txtthema->setObjectName(QStringLiteral("Txtthema"));
    m_txtthema->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_txtthema, 1395, 300, 900, 420);

    auto *back = new QPushButton(Frm1Texts::Previous(), frame);
    back->setObjectName(QStringLiteral("Comdtback"));
    PlaceTwips(back, 2400, 900, 1050, 480);
    auto *next = new QPushButton(Frm1Texts::Next(), frame);
    next->setObjectName(QStringLiteral("Comdtnext"));
    PlaceTwips(next, 240, 900, 1050, 480);
    auto *exit = new QPushButton(Frm1Texts::Exit(), frame);
    exit->setObjectName(QStringLiteral("Command46"));
    PlaceTwips(exit, 1320, 1650, 1050, 480);

    connect(m_txtthema, &QLineEdit::textChanged, this, &ThemePanel::Txtthema_Change);
    connect(back, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(exit, &QPushButton::clicked, frame, &QWidget::hide);
}

void ThemePanel::Open()
{
    m_frm.HidePanels();
    m_frm.settingsPanel()->Show();
    QFrame *frame = m_frm.Frame6();
    PlaceTwips(frame, 3015, 1080, 3690, 2415);
    frame->show();
    frame->raise();
    m_reportedWriteFailure = false;
    m_txtthema->setText(m_frm.currentSkin());
    // A skin.txt that was missing, empty or held no usable number leaves the box
    // unchanged, so no change step ran: run it, so a valid skin is shown and saved.
    if (!SkinFiles::IsSkinNumber(m_txtthema->text()))
        Txtthema_Change();
}

void ThemePanel::Step(int delta)
{
    m_txtthema->setText(QString::number(LeadingInteger(m_txtthema->text()) + delta));
}

void ThemePanel::Txtthema_Change()
{
    // Text that is not a number reads as 0 and so becomes 1; the number never
    // leaves 1 … 48. Correcting the box re-enters this step with the corrected
    // number before this run goes on with it.
    if (LeadingInteger(m_txtthema->text()) < SkinFiles::kFirstSkin)
        m_txtthema->setText(QString::number(SkinFiles::kFirstSkin));
    if (LeadingInteger(m_txtthema->text()) > SkinFiles::kLastSkin)
        m_txtthema->setText(QString::number(SkinFiles::kLastSkin));
    const QString skin = QString::number(LeadingInteger(m_txtthema->text()));
    m_frm.setCurrentSkin(skin);
    ApplySkin(&m_frm, m_frm.ctx().programFolder(), skin);
    QString error;
    if (!SkinFiles::WriteCurrentSkin(m_frm.ctx().programFolder(), skin, &error) && !m_reportedWriteFailure) {
        // Said once per opening of the panel, not at every step.
        m_reportedWriteFailure = true;
        m_frm.ctx().dialogs().messageBox(&m_frm, Frm1Texts::SkinNotSaved(error), ProgramTitle(), MsgButtons::Ok,
                                         MsgIcon::Exclamation, true);
    }
    if (m_txtthema->text() != skin)
        m_txtthema->setText(skin);
}
