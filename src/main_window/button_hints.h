#pragma once

#include <QObject>
#include <QString>

class Frm1;

// The hints of the main window's first buttons: moving the mouse over one of
// them shows its hint, built with the current code term, in the hint bar.
class ButtonHints : public QObject {
    Q_OBJECT
public:
    explicit ButtonHints(Frm1 &frm);

    // The hint of a button for a code term; "" for a button without a hint.
    static QString HintFor(const QString &button, const QString &codeTerm);

    // Shows the button's hint, reading the code term afresh.
    void ShowHint(const QString &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Frm1 &m_frm;
};
