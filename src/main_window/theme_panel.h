#pragma once

#include <QObject>

class Frm1;
class QLineEdit;

// The theme panel Frame6: steps through the 48 skins, applying and saving each.
class ThemePanel : public QObject {
    Q_OBJECT
public:
    explicit ThemePanel(Frm1 &frm);

    void Open();
    QLineEdit *Txtthema() const { return m_txtthema; }

    // The change step of Txtthema: corrects the number to 1 … 48, applies that skin
    // to the main window and saves it in skin.txt.
    void Txtthema_Change();

private:
    void Step(int delta);

    Frm1 &m_frm;
    QLineEdit *m_txtthema = nullptr;
    bool m_reportedWriteFailure = false;
};
