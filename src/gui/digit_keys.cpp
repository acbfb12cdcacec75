/*
 * Keeps number boxes to digits: DigitKeyPasses judges a key press by its key code and then by each
 * character of its text, and DigitKeyFilter, installed on a box, drops what fails and calls the
 * rejection callback. A non-ASCII digit is sent on again as a new event with the ASCII digit, and
 * input-method commits take the same path through AsciiDigits.
 */
#include "gui/digit_keys.h"

#include "core/leading_number.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The text with every digit in ASCII; `allDigits` tells whether it held only digits.
QString AsciiDigits(const QString &text, bool *allDigits)
{
    // Works on a copy: a character whose DigitValue is 5 becomes '5'; any other character stays
    // and clears allDigits. An empty text keeps allDigits true.
    QString ascii = text;
    *allDigits = true;
    for (QChar &c : ascii) {
        const int digit = DigitValue(c);
        if (digit >= 0)
            c = QLatin1Char(char('0' + digit));
        else
            *allDigits = false;
    }
    return ascii;
}

}  // namespace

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
        // Characters 8 and 13 are the texts of Backspace and Return; an empty text, as arrow keys
        // send, skips the loop and passes.
        if (!(c == 8 || c == 13 || DigitValue(ch) >= 0))
            return false;
    }
    return true;
}

// The box becomes the filter's parent, so the filter is deleted with the box.
DigitKeyFilter::DigitKeyFilter(QLineEdit *box, std::function<void()> rejected)
    : QObject(box), m_rejected(std::move(rejected))
{
    box->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString().isEmpty())
            return QObject::eventFilter(watched, event);
        bool allDigits = false;
        const QString ascii = AsciiDigits(input->commitString(), &allDigits);
        if (!allDigits) {
            if (m_rejected)
                m_rejected();
            return true;
        }
        if (ascii == input->commitString())
            return QObject::eventFilter(watched, event);
        // The new event keeps the pre-edit text, its attributes and the replacement range, so only
        // the committed characters differ; returning true drops the original.
        QInputMethodEvent converted(input->preeditString(), input->attributes());
        converted.setCommitString(ascii, input->replacementStart(), input->replacementLength());
        QCoreApplication::sendEvent(watched, &converted);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!DigitKeyPasses(*key)) {
        if (m_rejected)
            m_rejected();
        return true;
    }
    bool allDigits = false;
    const QString ascii = AsciiDigits(key->text(), &allDigits);
    // Example: a key whose text is the Persian digit five gives ascii "5", so the new key is
    // Qt::Key_0 + 5 with text "5".
    if (ascii == key->text())
        return QObject::eventFilter(watched, event);
    // A Persian or Arabic-Indic digit: the box gets the same key as an ASCII digit.
    QKeyEvent converted(QEvent::KeyPress, Qt::Key_0 + (ascii.at(0).unicode() - '0'), key->modifiers(), ascii,
                        key->isAutoRepeat(), ushort(key->count()));
    // The new event comes through this filter again and now passes unchanged, since its text is
    // already ASCII.
    QCoreApplication::sendEvent(watched, &converted);
    return true;
}
