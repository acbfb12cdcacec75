#pragma once

#include <QDialog>

class AppContext;
class QLabel;
class QNetworkAccessManager;
class QPushButton;

// The update check: asks the update server for the latest version number and,
// when it is newer than the running one, starts the updater and ends the program.
// Opened modally from the main window.
class FrmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit FrmUpdate(AppContext &ctx);
    ~FrmUpdate() override;

    bool checking() const { return m_checking; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void Load();
    void CheckForUpdate();
    // The body of the version file, or "" when the request failed, ran past the
    // time limit or was answered with anything but the file.
    QString FetchVersionText();
    void FinishCheck();

    void Command1_Click();
    void Command2_Click();

    AppContext &m_ctx;
    bool m_checking = false;
    QLabel *m_skinLabel1 = nullptr;
    QLabel *m_label1 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QNetworkAccessManager *m_inet1 = nullptr;
};
