#pragma once

#include "gui/navigation.h"

#include <QDialog>
#include <QList>

class AppContext;
class DataControl;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The scoring window: the user selects a subject by code; the window shows the
// subject's identity, lists the unanswered items, adds the answers into the total,
// classifies the total into its severity band, stores total and verdict on the
// subject's IDE row, and opens the profile chart. It replaces the main window
// while it is open and brings it back when it unloads.
class FrmkLID : public QDialog {
    Q_OBJECT
public:
    explicit FrmkLID(AppContext &ctx);
    ~FrmkLID() override;

    // Loads the window with the values of the main window and shows it, modeless.
    static FrmkLID *Open(AppContext &ctx, const MainWindowValues &values);

    // The code term and contact block handed over by the main window.
    const MainWindowValues &mainWindowValues() const { return m_values; }
    void setMainWindowValues(const MainWindowValues &values);

    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }
    DataControl *Adodc3() const { return m_adodc3; }
    DataControl *Adodc4() const { return m_adodc4; }
    DataControl *Adodc5() const { return m_adodc5; }
    DataControl *Adodc6() const { return m_adodc6; }

    // The texts of the answer boxes Txt3(1) … Txt3(21).
    QStringList AnswerTexts() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load();
    void BuildIdentityPanel();
    void BuildResultPanel();
    void BuildButtons();
    void BuildHelpPanel();
    void BuildSettingsItems();
    void OpenDataControls();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void CmdExport_Click();
    void Text2_Change(const QString &text);

    // Shows the warning for item 9 of the selected subject, or hides it.
    void ShowSafetyFlag();

    // Narrows the answer and identity sets to a code; false when no answer row has it.
    bool ShowSubject(const QString &code);
    // Count and total into LblKhali and Text2; returns the list of unanswered items.
    QString CountAndTotal();
    // The report of all subjects, filled from this window and shown.
    void PrintAllSubjects();
    // What the profile report prints of the selected subject and the clinic.
    SubjectPrintValues PrintValues() const;
    QByteArray LogoBytes() const;

    AppContext &m_ctx;
    MainWindowValues m_values;

    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;
    DataControl *m_adodc4 = nullptr;
    DataControl *m_adodc5 = nullptr;
    DataControl *m_adodc6 = nullptr;

    QFrame *m_frame1 = nullptr;  // identity panel
    QFrame *m_frame3 = nullptr;  // result panel
    QFrame *m_frame2 = nullptr;  // help panel
    QLabel *m_skinLbl = nullptr;
    QLineEdit *m_text5 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text17 = nullptr;
    QLabel *m_lblKhali = nullptr;
    QLabel *m_skinLabel3 = nullptr;
    QLabel *m_lblSafety = nullptr;
    QList<QLineEdit *> m_txt3;  // Txt3(1) … Txt3(21)
    QPlainTextEdit *m_text4 = nullptr;
    QLineEdit *m_text13 = nullptr;
    QLineEdit *m_text14 = nullptr;
    QLineEdit *m_text16 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QLabel *m_image2 = nullptr;
};
