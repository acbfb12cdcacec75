#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

// The hints of the main window's first buttons: moving the mouse over one of
// them shows its hint, built with the current code term, in the hint bar.
class ButtonHints : public QObject {
    Q_OBJECT
public:
    // `buttons` are watched; the hint shows in `hintBar`; `codeTerm` is read afresh at every hint.
    ButtonHints(QLabel *hintBar, const QList<QPushButton *> &buttons, std::function<QString()> codeTerm,
                QObject *parent);

    // The hint of a button for a code term; "" for a button without a hint.
    static QString HintFor(const QString &button, const QString &codeTerm);
    // The names of the buttons that have hints.
    static QStringList HintButtons();

    // Shows the button's hint, reading the code term afresh.
    void ShowHint(const QString &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_hintBar;
    std::function<QString()> m_codeTerm;
};
