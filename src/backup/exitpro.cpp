/*
 * Runs the exit confirmation window. It holds two overlaid pairs of picture buttons, where
 * hovering swaps a plain picture for its highlighted twin and only the twin takes clicks, plus a
 * backup check box and an off-screen button for Esc. Yes ends the program or, with the box ticked,
 * hands over to the backup window; no brings the main window back and unloads this one. Three 500
 * ms timers keep the caption and the check box text changing while the window exists, and closing
 * the window ends the program once no other window is visible.
 */
#include "backup/exitpro.h"

#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "backup/exitpro_texts.h"
#include "backup/picture_button.h"
#include "platform/twips.h"
#include "gui/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Each timer is already running when it is returned, so the caption changes begin as soon as the
// window is built.
QTimer *MakeTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->start();
    return timer;
}

void Enable(QTimer *timer)
{
    // Enabling a running timer leaves its rhythm alone.
    if (!timer->isActive())
        timer->start();
}

}  // namespace

// Controls are built before Load, because Load shows and hides the picture buttons.
exitpro::exitpro(AppContext &ctx)
    : QWidget(nullptr), m_ctx(ctx)
{
    setObjectName(QStringLiteral("exitpro"));
    setLayoutDirection(Qt::RightToLeft);
    SetClientSizeTwips(this, 4305, 3330);
    setMouseTracking(true);
    BuildControls();
    Load();
}

exitpro::~exitpro() = default;

void Navigation::ShowExitConfirmation(AppContext &ctx, int leftTwips, int topTwips)
{
    exitpro::ShowAt(ctx, leftTwips, topTwips);
}

// Moving after show puts the window at the caller's position, replacing the one Load chose.
exitpro *exitpro::ShowAt(AppContext &ctx, int leftTwips, int topTwips)
{
    exitpro *w = ctx.windows().get<exitpro>();
    w->show();
    MoveWindowTwips(w, leftTwips, topTwips);
    return w;
}

void exitpro::BuildControls()
{
    setWindowTitle(ExitproTexts::Caption());

    m_label1 = new QLabel(ExitproTexts::Label1(), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignCenter);
    QFont questionFont = m_label1->font();
    questionFont.setBold(true);
    // The question is bold and 15 percent larger than the label's default font, e.g. 10 points
    // becomes 11.5.
    questionFont.setPointSizeF(questionFont.pointSizeF() * 1.15);
    m_label1->setFont(questionFont);
    PlaceTwips(m_label1, 360, 480, 3552, 1032);

    m_check1 = new QCheckBox(ExitproTexts::Check1(), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setCheckState(Qt::Unchecked);
    PlaceTwips(m_check1, 840, 1440, 2475, 375);

    const QSize pictureSize(Twips(1440), Twips(525));
    const QFont font = this->font();
    m_k1 = new PictureButton(QStringLiteral("k1"), ChoiceArtwork(ChoiceKind::Yes, false, pictureSize, font), this);
    m_k2 = new PictureButton(QStringLiteral("k2"), ChoiceArtwork(ChoiceKind::Yes, true, pictureSize, font), this);
    m_c1 = new PictureButton(QStringLiteral("C1"), ChoiceArtwork(ChoiceKind::No, false, pictureSize, font), this);
    m_c2 = new PictureButton(QStringLiteral("C2"), ChoiceArtwork(ChoiceKind::No, true, pictureSize, font), this);
    // Both members of a pair share one rectangle, so which of them is shown decides what the user
    // sees there.
    for (PictureButton *yes : {m_k1, m_k2})
        PlaceTwips(yes, 2460, 2220, 1440, 525);
    for (PictureButton *no : {m_c1, m_c2})
        PlaceTwips(no, 360, 2220, 1440, 525);
    // Hovering is taken only from the plain pictures and clicks only from the highlighted ones, so
    // a choice is made by pointing at it first.
    connect(m_k1, &PictureButton::mouseMoved, this, &exitpro::k1_MouseMove);
    connect(m_c1, &PictureButton::mouseMoved, this, &exitpro::C1_MouseMove);
    connect(m_k2, &PictureButton::clicked, this, &exitpro::k2_Click);
    connect(m_c2, &PictureButton::clicked, this, &exitpro::C2_Click);

    // The keyboard's way to "yes": Esc clicks it. It sits outside the visible area.
    m_command1 = new QPushButton(ExitproTexts::Command1(), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(m_command1, 13815, 900, 150, 195);
    connect(m_command1, &QPushButton::clicked, this, &exitpro::Command1_Click);

    m_timer2 = MakeTimer(this, "Timer2", 500);
    m_timer3 = MakeTimer(this, "Timer3", 500);
    m_tmCaptionAnimate = MakeTimer(this, "tmCaptionAnimate", 500);
    connect(m_timer2, &QTimer::timeout, this, &exitpro::Timer2_Timer);
    connect(m_timer3, &QTimer::timeout, this, &exitpro::Timer3_Timer);
    connect(m_tmCaptionAnimate, &QTimer::timeout, this, &exitpro::tmCaptionAnimate_Timer);
}

void exitpro::Load()
{
    MoveWindowTwips(this, 5000, 4500);
    ShowNormalPictures();
}

// Called at load and on every pointer move over the window itself rather than a button, which
// undoes any highlighting.
void exitpro::ShowNormalPictures()
{
    m_c1->show();
    m_k1->show();
    m_c2->hide();
    m_k2->hide();
}

void exitpro::Confirm()
{
    // A grayed box is not a tick.
    if (m_check1->checkState() == Qt::Checked) {
        // The window is only hidden here, so its close handler does not run and the program does
        // not end.
        Navigation::ShowBackupWindow(m_ctx);
        hide();
        return;
    }
    m_ctx.shell().endProgram();
}

void exitpro::Cancel()
{
    Navigation::ShowMainWindow(m_ctx);
    // Unloading follows the main window's return, so the program keeps a window to live in.
    m_ctx.windows().unload(this);
}

// Hidden windows do not count, so a hidden confirmation or backup window does not keep the program
// alive.
bool exitpro::OtherWindowVisible() const
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w != this && w->isWindow() && w->isVisible())
            return true;
    }
    return false;
}

void exitpro::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Once the program is ending, the window is just let close, without unloading or ending it
    // again.
    if (m_ctx.shell().ending())
        return;
    m_ctx.windows().unload(this);
    // The program ends with its last window, whatever closed it.
    if (!OtherWindowVisible())
        m_ctx.shell().endProgram();
}

void exitpro::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the window's cancel button.
    if (!HandleEscape(event, m_command1))
        QWidget::keyPressEvent(event);
}

void exitpro::mouseMoveEvent(QMouseEvent *event)
{
    ShowNormalPictures();
    QWidget::mouseMoveEvent(event);
}

void exitpro::k1_MouseMove()
{
    m_k1->hide();
    m_k2->show();
}

void exitpro::C1_MouseMove()
{
    m_c1->hide();
    m_c2->show();
}

void exitpro::k2_Click()
{
    Confirm();
}

void exitpro::C2_Click()
{
    Cancel();
}

void exitpro::Command1_Click()
{
    Confirm();
}

// Timer2 and Timer3 hand off: each sets its caption, makes sure the other runs and stops itself,
// so after their first ticks the title alternates between the two texts every 500 ms.
void exitpro::Timer2_Timer()
{
    setWindowTitle(ExitproTexts::TitleBackup());
    Enable(m_timer3);
    m_timer2->stop();
}

void exitpro::Timer3_Timer()
{
    setWindowTitle(ExitproTexts::TitleBackingUp());
    Enable(m_timer2);
    m_timer3->stop();
}

// A title longer than one character is copied into the check box text; a shorter one is replaced
// with the backup caption.
void exitpro::tmCaptionAnimate_Timer()
{
    if (windowTitle().size() > 1)
        m_check1->setText(windowTitle());
    else
        setWindowTitle(ExitproTexts::TitleBackup());
}
