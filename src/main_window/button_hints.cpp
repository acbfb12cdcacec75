/*
 * Watches a list of buttons through an event filter. On each mouse move over an enabled one, it
 * writes that button's hint into a shared label, shows it and raises it. Hints are chosen by the
 * button's object name, and some of them wrap the code term, which a callback supplies afresh each
 * time.
 */
#include "main_window/button_hints.h"

#include "main_window/links_texts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

ButtonHints::ButtonHints(QLabel *hintBar, const QList<QPushButton *> &buttons, std::function<QString()> codeTerm,
                         QObject *parent)
    : QObject(parent), m_hintBar(hintBar), m_codeTerm(std::move(codeTerm))
{
    for (QPushButton *b : buttons) {
        // Mouse tracking makes move events arrive even while no mouse button is held.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

QStringList ButtonHints::HintButtons()
{
    return {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3"),
            QStringLiteral("Command4"), QStringLiteral("Command9")};
}

QString ButtonHints::HintFor(const QString &button, const QString &codeTerm)
{
    using namespace LinksTexts;
    // Command1, 2 and 4 put the term between two fixed pieces, while 3 and 9 have fixed hints. Any
    // other name gives an empty string, which blanks the bar.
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
    m_hintBar->setText(HintFor(button, m_codeTerm()));
    m_hintBar->show();
    m_hintBar->raise();
}

bool ButtonHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<QPushButton *>(watched);
    // Non-buttons and disabled buttons get no hint, and the move continues on its normal path.
    if (!button || !button->isEnabled())
        return false;
    ShowHint(button->objectName());
    // A button ignores a move while it is not pressed, and the move would then
    // reach the button frame, which hides the hint again: keep it here.
    return static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
}
