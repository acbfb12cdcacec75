#pragma once

#include <QFrame>
#include <QString>

class AppContext;
class QLineEdit;

// The theme panel Frame6: steps through the 48 skins, saving each in skin.txt and
// announcing it, so the main window wears it at once.
class ThemePanel : public QFrame {
    Q_OBJECT
public:
    ThemePanel(AppContext &ctx, QWidget *parent);

    // Shows the panel on the main window's current skin.
    void Open(const QString &currentSkin);
    QLineEdit *Txtthema() const { return m_txtthema; }

    // The change step of Txtthema: corrects the number to 1 … 48, announces that
    // skin and saves it in skin.txt.
    void Txtthema_Change();

signals:
    void skinChosen(const QString &skin);

private:
    void Step(int delta);

    AppContext &m_ctx;
    QLineEdit *m_txtthema = nullptr;
    bool m_reportedWriteFailure = false;
};
