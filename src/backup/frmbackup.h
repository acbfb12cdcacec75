#pragma once

#include <QWidget>

class AppContext;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The backup window: copies DBTX.mdb to a backup file, or a backup file back over
// DBTX.mdb. Every way out of it ends the program.
class Frmbackup : public QWidget {
    Q_OBJECT
public:
    explicit Frmbackup(AppContext &ctx);
    ~Frmbackup() override;

    // Loads the window when it is not loaded and shows it modeless at its place.
    static Frmbackup *ShowBackupWindow(AppContext &ctx);

    // The file name the save dialog proposes: built from Label3 and Label2.
    QString ProposedName() const;
    // Where a restore keeps the database it replaces: the proposed name in Back/,
    // with "-2", "-3" … before the extension when a file already has that name.
    QString KeptDatabasePath() const;
    bool copying() const { return m_copying; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void BuildHelpPanel();
    void Load();
    void ShowClock();
    QString BackupFolder() const;

    void MakeBackup();
    void Restore();
    bool CopyWithWindowBusy(const QString &source, const QString &destination);
    bool ReplaceDatabase(const QString &source, const QString &database);
    void SetBusy(bool busy);
    void EndProgram();

    void b1_Click();
    void b2_Click();
    void VisualButtonEx2_Click();
    void VisualButtonEx3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();

    AppContext &m_ctx;
    bool m_copying = false;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QPushButton *m_b1 = nullptr;
    QPushButton *m_b2 = nullptr;
    QPushButton *m_backup = nullptr;   // VisualButtonEx2
    QPushButton *m_restore = nullptr;  // VisualButtonEx3
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command3 = nullptr;
    QFrame *m_frame1 = nullptr;
    QPlainTextEdit *m_text4 = nullptr;
    QPushButton *m_command2 = nullptr;
    QTimer *m_timer1 = nullptr;
};
