#include "button_hints.h"

#include "frm1.h"
#include "links_texts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const char *const kHintButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command9"};

}  // namespace

ButtonHints::ButtonHints(Frm1 &frm)
    : QObject(&frm), m_frm(frm)
{
    for (const char *name : kHintButtons) {
        if (QPushButton *b = frm.button(name)) {
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }
    }
}

QString ButtonHints::HintFor(const QString &button, const QString &codeTerm)
{
    using namespace LinksTexts;
    if (button == QLatin1String("Command1"))
        return Command1Before() + codeTerm + Command1After();
    if (button == QLatin1String("Command2"))
        return Command2Before() + codeTerm + Command2After();
    if (button == QLatin1String("Command3"))
        return Command3Hint();
    if (button == QLatin1String("Command4"))
        return Command4Before() + codeTerm + Command4After();
    if (button == QLatin1String("Command9"))
        return Command9Hint();
    return QString();
}

void ButtonHints::ShowHint(const QString &button)
{
    QLabel *bar = m_frm.HintBar();
    bar->setText(HintFor(button, m_frm.codeTerm()));
    bar->show();
    bar->raise();
}

bool ButtonHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->isEnabled())
        return false;
    ShowHint(button->objectName());
    // A button ignores a move while it is not pressed, and the move would then
    // reach the button frame, which hides the hint again: keep it here.
    return static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
}
