#include "gui/window_setup.h"

#include "platform/twips.h"

#include <QWidget>

void SetUpWindow(QWidget *window, const QString &name, const QString &caption, int widthTwips, int heightTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    SetClientSizeTwips(window, widthTwips, heightTwips);
}
