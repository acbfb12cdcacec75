#pragma once

#include <QFrame>

class AppContext;
class DataControl;
class LogoChoice;
class QCheckBox;
class QLabel;

// The settings panel Frame8: the doors to the theme, clinic and question editor
// panels, the logo choice and picture, and the show-logo check box. The main
// window opens the other panels when it hears the requests below.
class SettingsPanel : public QFrame {
    Q_OBJECT
public:
    SettingsPanel(AppContext &ctx, QWidget *parent);

    // Shows Frame8 at its place (the callers hide the other panels first when they should).
    void Show();

    // Picture2 shows the logo of Adodc1's row; Check1 writes through Adodc13.
    void BindLogo(DataControl *adodc1);
    void BindCheck1(DataControl *adodc13);

    QLabel *Picture2() const { return m_picture2; }
    QLabel *Image1() const;
    QCheckBox *Check1() const { return m_check1; }

signals:
    void themeRequested();      // Command68
    void clinicRequested();     // Command67
    void questionsRequested();  // Cmndedit
    void closeRequested();      // Command69
    // The logo choice shows this panel alone before it asks for a file.
    void showAloneRequested();

private:
    // Every change of the value: the caption follows it and the row is written at once.
    void Check1_Change();
    void Command65_Click();

    AppContext &m_ctx;
    QLabel *m_picture2 = nullptr;
    QCheckBox *m_check1 = nullptr;
    DataControl *m_adodc13 = nullptr;
    LogoChoice *m_logo = nullptr;
};
