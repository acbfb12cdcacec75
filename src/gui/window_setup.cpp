/*
 * Set-up helpers shared by windows and panels, and the Esc handling that windows call from their
 * keyPressEvent.
 */
#include "gui/window_setup.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QWidget>

void SetUpWindow(QWidget *window, const QString &name, const QString &caption, int widthTwips, int heightTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    SetClientSizeTwips(window, widthTwips, heightTwips);
}

void SetUpPanel(QFrame *frame, const QString &name)
{
    frame->setObjectName(name);
    frame->setProperty("panel", true);
    frame->setFrameShape(QFrame::StyledPanel);
}

QFrame *MakePanel(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    SetUpPanel(frame, name);
    return frame;
}

bool HandleEscape(QKeyEvent *event, QAbstractButton *cancelButton)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    if (cancelButton)
        cancelButton->click();
    // Accepted and true even without a cancel button, so the caller skips QDialog's own Esc
    // handling, which would close the dialog.
    event->accept();
    return true;
}
