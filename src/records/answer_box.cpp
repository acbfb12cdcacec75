#include "records/answer_box.h"

#include "core/leading_number.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

int AnswerDigit(QChar c)
{
    // Persian and Arabic-Indic digits count as the digits they are.
    const int digit = DigitValue(c);
    return digit >= 0 && digit <= 3 ? digit : -1;
}

bool IsAnswerText(const QString &text)
{
    return text.size() == 1 && AnswerDigit(text.at(0)) >= 0;
}

bool AnswerKeyPasses(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Backspace)
        return true;
    const QString text = event.text();
    if (text.isEmpty())
        return true;  // no character is typed: arrows, Delete, Home, End
    return IsAnswerText(text);
}

AnswerBox::AnswerBox(std::function<void()> typed, std::function<void()> refused, QWidget *parent)
    : QLineEdit(parent), m_typed(std::move(typed)), m_refused(std::move(refused))
{
    setMaxLength(1);
}

void AnswerBox::pasteChecked(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    m_typed();
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!IsAnswerText(text)) {
        m_refused();
        return;
    }
    insert(QString::number(AnswerDigit(text.at(0))));
}

QMenu *AnswerBox::createCheckedContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste is found by the caption the line edit gives it (with its
    // shortcut after a tab), in whatever language the program runs.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            action->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption)
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteChecked(); });
    }
    return menu;
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    m_typed();
    if (event->matches(QKeySequence::Paste)) {
        pasteChecked();
        event->accept();
        return;
    }
    if (!AnswerKeyPasses(*event)) {
        m_refused();
        event->accept();
        return;
    }
    // A Persian digit is stored as the ASCII one, as every other answer is.
    const QString text = event->text();
    if (IsAnswerText(text) && text.at(0).unicode() > 0x7f) {
        const int digit = AnswerDigit(text.at(0));
        QKeyEvent ascii(event->type(), Qt::Key_0 + digit, event->modifiers(), QString::number(digit));
        QLineEdit::keyPressEvent(&ascii);
        event->setAccepted(ascii.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createCheckedContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on some desktops.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteChecked(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void AnswerBox::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (event->source() != this) {
        m_typed();
        if (!mime || !IsAnswerText(mime->text())) {
            m_refused();
            event->ignore();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}
