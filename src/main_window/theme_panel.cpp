#include "main_window/theme_panel.h"

#include "core/leading_number.h"
#include "core/skin_files.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/frm1_texts.h"

#include <QLineEdit>
#include <QPushButton>

ThemePanel::ThemePanel(AppContext &ctx, QWidget *parent)
    : QFrame(parent), m_ctx(ctx)
{
    SetUpPanel(this, QStringLiteral("Frame6"));
    hide();

    m_txtthema = new QLineEdit(this);
    m_txtthema->setObjectName(QStringLiteral("Txtthema"));
    m_txtthema->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_txtthema, 1395, 300, 900, 420);

    auto *back = new QPushButton(Frm1Texts::Previous(), this);
    back->setObjectName(QStringLiteral("Comdtback"));
    PlaceTwips(back, 2400, 900, 1050, 480);
    auto *next = new QPushButton(Frm1Texts::Next(), this);
    next->setObjectName(QStringLiteral("Comdtnext"));
    PlaceTwips(next, 240, 900, 1050, 480);
    auto *exit = new QPushButton(Frm1Texts::Exit(), this);
    exit->setObjectName(QStringLiteral("Command46"));
    PlaceTwips(exit, 1320, 1650, 1050, 480);

    connect(m_txtthema, &QLineEdit::textChanged, this, &ThemePanel::Txtthema_Change);
    connect(back, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
}

void ThemePanel::Open(const QString &currentSkin)
{
    PlaceTwips(this, 3015, 1080, 3690, 2415);
    show();
    raise();
    m_reportedWriteFailure = false;
    m_txtthema->setText(currentSkin);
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
    emit skinChosen(skin);
    QString error;
    if (!SkinFiles::WriteCurrentSkin(m_ctx.programFolder(), skin, &error) && !m_reportedWriteFailure) {
        // Said once per opening of the panel, not at every step.
        m_reportedWriteFailure = true;
        Messages::Show(m_ctx, window(), Frm1Texts::SkinNotSaved(error), MsgIcon::Exclamation);
    }
    if (m_txtthema->text() != skin)
        m_txtthema->setText(skin);
}
