#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

class QKeyEvent;
class QMenu;

// The answer digit a character stands for, 0 to 3, or -1 when it is none.
int AnswerDigit(QChar c);

// Whether a text is exactly one answer digit.
bool IsAnswerText(const QString &text);

// The key rule of the answer boxes: of the keys that type a character, only
// Backspace and the answer digits pass. Keys that type no character (arrows,
// Delete, Home) are not key presses in this sense and pass.
bool AnswerKeyPasses(const QKeyEvent &event);

// An entry box of the answer sheet: one character; keys are checked by the key
// rule, and text pasted or dropped into it is taken only when it is one answer
// digit. Every key press and every paste first tells the window (`typed`), since
// what follows is the user's entry; a key or text refused calls `refused`.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    AnswerBox(std::function<void()> typed, std::function<void()> refused, QWidget *parent = nullptr);

    // Inserts the clipboard's text as a paste from the user, when it is one digit.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);
    // The box's own context menu, whose Paste goes through pasteChecked.
    QMenu *createCheckedContextMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::function<void()> m_typed;
    std::function<void()> m_refused;
};
