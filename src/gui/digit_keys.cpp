#include "gui/digit_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

bool DigitKeyPasses(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;  // focus moves or a character is deleted: no character is typed
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        if (!(c == 8 || c == 13 || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

DigitKeyFilter::DigitKeyFilter(QLineEdit *box, std::function<void()> rejected)
    : QObject(box), m_rejected(std::move(rejected))
{
    box->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || DigitKeyPasses(*static_cast<QKeyEvent *>(event)))
        return QObject::eventFilter(watched, event);
    if (m_rejected)
        m_rejected();
    return true;
}
