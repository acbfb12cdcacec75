#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class AppContext;
class ClinicPanel;
class DataControl;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QuestionEditor;
class RegistrationPanel;
class SettingsPanel;
class ThemePanel;
struct MainWindowValues;

// The main window: start-up checks, the data controls on both database files, the
// button frame Frame7 and the panels shown one group at a time over its middle.
// The panels report back through signals; the main window decides what shows.
class Frm1 : public QWidget {
    Q_OBJECT
public:
    explicit Frm1(AppContext &ctx);
    ~Frm1() override;

    // Loads the main window (anew if it had been unloaded) and shows it; nothing
    // when its load refused to go on (a second copy, an unreadable database).
    static Frm1 *ShowMainWindow(AppContext &ctx);

    AppContext &ctx() const { return m_ctx; }
    bool loadRefused() const { return m_loadRefused; }

    // Values other windows are handed.
    QString codeTerm() const;       // Text23
    QString contactBlock() const;   // Txtmosh
    MainWindowValues values() const;
    QString currentSkin() const { return m_currentSkin; }

    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }
    DataControl *Adodc3() const { return m_adodc3; }
    DataControl *Adodc4() const { return m_adodc4; }
    DataControl *Adodc5() const { return m_adodc5; }
    DataControl *Adodc12() const { return m_adodc12; }
    DataControl *Adodc13() const { return m_adodc13; }

    QPushButton *button(const char *name) const;

    void HidePanels();
    void BuildContactBlock();
    void ReapplySkin();       // reads skin.txt again and applies it to this window
    void setCloseFlag(const QString &flag);
    QString closeFlag() const;

    // The close steps: what closing the window does, whatever the cause.
    void RunClosingSteps();

    // Empties and hides the hint bar (mouse over the background or the button frame).
    void HideHint();
    QLabel *HintBar() const { return m_skinLabel2; }
    QLabel *TitleLabel() const { return m_skinLabel1; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool Load();
    bool CheckDatabaseFiles();
    void OpenDataControls();
    void BuildFixedParts();
    void BuildButtonFrame();
    bool AnswersExist() const;

    // The panels, made when first needed.
    SettingsPanel *Settings();
    ThemePanel *Theme();
    ClinicPanel *Clinic();
    RegistrationPanel *Registration();
    QuestionEditor *Questions();

    // What the panels ask for.
    void ShowSettingsAlone();
    void OpenThemePanel();
    void OpenClinicPanel();
    void OpenQuestionEditor();
    void ApplyChosenSkin(const QString &skin);
    void ThemeRow_Change();
    void CodeTerm_Change(const QString &term);
    void RegistrationSaved();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command9_Click();
    void Command11_Click();
    void Command12_Click();
    void CmdPasokh_Click();
    void Command13_Click();

    AppContext &m_ctx;
    bool m_loadRefused = false;
    QString m_currentSkin;
    QString m_shownCodeTerm;
    QStringList m_heldFiles;

    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;
    DataControl *m_adodc4 = nullptr;
    DataControl *m_adodc5 = nullptr;
    DataControl *m_adodc12 = nullptr;
    DataControl *m_adodc13 = nullptr;

    QLabel *m_skinLabel1 = nullptr;
    QLabel *m_skinLabel2 = nullptr;
    QLabel *m_skinLabel9 = nullptr;
    QFrame *m_frame7 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QLineEdit *m_txtmosh = nullptr;
    QLineEdit *m_code = nullptr;

    SettingsPanel *m_settings = nullptr;
    ThemePanel *m_theme = nullptr;
    ClinicPanel *m_clinic = nullptr;
    RegistrationPanel *m_registration = nullptr;
    QuestionEditor *m_questions = nullptr;
};
