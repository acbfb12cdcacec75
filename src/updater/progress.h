#pragma once

#include "updater/updater_settings.h"

#include <QWidget>

class Dialogs;
class FileDownloader;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class Shell;

// The updater's only window: "دانلود" downloads the new setup from the update
// server into the program folder, the bar follows the download, "انصراف" stops it,
// and a complete setup whose signature verifies is started before the updater ends.
class Progress : public QWidget {
    Q_OBJECT
public:
    Progress(Dialogs &dialogs, Shell &shell, const UpdaterSettings &settings);
    ~Progress() override;

    // The file name at the end of an "http://" address, or "" when it has none.
    static QString GetFileName(const QString &strURL);

    FileDownloader *fileDownloader() const { return m_fileDownloader; }
    FileDownloader *signatureDownloader() const { return m_signatureDownloader; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildControls();
    void Load();
    void StartDownload();
    void StopDownload();
    void ReturnToIdle();
    // Fetches the setup's signature and checks it; on failure says why (or
    // nothing, when the user cancelled) and deletes the setup.
    bool SignatureHolds(const QString &setup);
    void StartSetup(const QString &setup);

    void cmdUpdate_Click();
    void Command1_Click();
    void Timer1_Timer();
    void FileDownloader_DownloadProgress(const QString &intPercent);
    void FileDownloader_DowloadComplete();
    void FileDownloader_DownloadErrors(const QString &strError);

    Dialogs &m_dialogs;
    Shell &m_shell;
    UpdaterSettings m_settings;
    QString m_destination;
    QString m_signatureError;
    bool m_userCancelled = false;

    QLabel *m_label3 = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_email = nullptr;  // Label2(0)
    QLabel *m_web = nullptr;    // Label2(1)
    FileDownloader *m_fileDownloader = nullptr;
    FileDownloader *m_signatureDownloader = nullptr;
    QPushButton *m_cmdUpdate = nullptr;
    QPushButton *m_command1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLineEdit *m_text = nullptr;
    QTimer *m_timer1 = nullptr;
};
