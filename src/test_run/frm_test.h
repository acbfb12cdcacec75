#pragma once

#include <QDialog>
#include <QList>

class AppContext;
class DataControl;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The test run: the title and instructions, then, after "شروع", the subject's
// identity and one item of the questionnaire at a time. Choosing a statement puts
// its score into the item's field of the subject's answer row, which is written at
// "قبلي", "بعدي", passing item 21 and on leaving. The launcher narrows Adodc2
// (Answer) and Adodc3 (IDE) to the subject before showing the window modally.
class FrmTest : public QDialog {
    Q_OBJECT
public:
    explicit FrmTest(AppContext &ctx);
    ~FrmTest() override;

    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }
    DataControl *Adodc3() const { return m_adodc3; }
    DataControl *Adodc4() const { return m_adodc4; }
    DataControl *Adodc5() const { return m_adodc5; }
    DataControl *Adodc6() const { return m_adodc6; }

    // The item display, run on every change of the item number box Text6.
    void ShowItem();
    // Sets the option buttons from the answer holder Text12.
    void SyncOptions();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load();
    void BuildTitlePage();
    void BuildIdentityPanel();
    void BuildItemArea();
    void OpenDataControls();

    void Command1_Click();
    void Option_Click(int index);
    void CmdBack_Click();
    void CmdNext_Click();
    void Command5_Click();
    void DigitKeyRefused();

    void ShowItemNumber(const QString &number);
    void Step(int delta);
    bool WriteAnswerRow(QString *error = nullptr);
    // Writes both rows; on failure asks whether to leave anyway. True: may leave.
    bool WriteRowsBeforeLeaving();

    AppContext &m_ctx;
    bool m_leaving = false;

    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;
    DataControl *m_adodc4 = nullptr;
    DataControl *m_adodc5 = nullptr;
    DataControl *m_adodc6 = nullptr;

    QLabel *m_skinLabel3 = nullptr;  // title
    QLabel *m_skinLabel4 = nullptr;  // instructions
    QPushButton *m_command1 = nullptr;
    QFrame *m_frame1 = nullptr;
    QLineEdit *m_codeBox = nullptr;
    QLineEdit *m_text5 = nullptr;
    QLabel *m_skinLbl5 = nullptr;
    QLineEdit *m_text6 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QList<QRadioButton *> m_options;
    QPushButton *m_cmdBack = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_command5 = nullptr;
    QLineEdit *m_text12 = nullptr;
    QList<QLabel *> m_lblqu;
};
