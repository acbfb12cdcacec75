#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

// The key filter of the number boxes (ages, item numbers): of the keys that type a
// character, only Backspace, Enter and the digits 0 to 9 pass; the digits may be
// typed as ASCII, Persian or Arabic-Indic digits. Keys that type no character
// (arrows, Delete, Home, Tab) are not key presses in this sense and pass.
bool DigitKeyPasses(const QKeyEvent &event);

// Watches a box's key presses: a key that does not pass is dropped and `rejected`
// runs (the window beeps and shows its notice there). A Persian or Arabic-Indic
// digit reaches the box as the ASCII digit it stands for, so the box, and what is
// stored from it, always holds ASCII digits. Text committed by an input method is
// held to the same rule.
class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    DigitKeyFilter(QLineEdit *box, std::function<void()> rejected);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_rejected;
};
