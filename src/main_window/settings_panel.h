#pragma once

#include <QObject>

class DataControl;
class Frm1;
class LogoChoice;
class QCheckBox;
class QLabel;

// The settings panel Frame8: the doors to the theme, clinic and question editor
// panels, the logo choice and picture, and the show-logo check box.
class SettingsPanel : public QObject {
    Q_OBJECT
public:
    explicit SettingsPanel(Frm1 &frm);

    // Shows Frame8 at its place (the callers run HidePanels first when they should).
    void Show();

    QLabel *Picture2() const { return m_picture2; }
    QLabel *Image1() const;
    QCheckBox *Check1() const { return m_check1; }
    void BindCheck1(DataControl *adodc13);

private:
    // Every change of the value: the caption follows it and the row is written at once.
    void Check1_Change();

    Frm1 &m_frm;
    QLabel *m_picture2 = nullptr;
    QCheckBox *m_check1 = nullptr;
    DataControl *m_adodc13 = nullptr;
    LogoChoice *m_logo = nullptr;
};
