/*
 * Drives the updater window. BuildControls lays out the labels, bar, buttons and two
 * FileDownloader objects, and the update button switches between starting and stopping a run.
 * DownloadFile runs synchronously, so the main downloader's progress, error and completion events
 * arrive inside StartDownload. On completion, the signature is fetched through the hidden second
 * downloader and verified; then the setup is either deleted or started, and the program ends.
 * m_userCancelled, set by StopDownload, keeps a cancelled signature check silent.
 */
#include "updater/progress.h"

#include "platform/maker_addresses.h"
#include "platform/ui_seams.h"
#include "updater/file_downloader.h"
#include "updater/file_downloader_texts.h"
#include "updater/progress_texts.h"
#include "updater/update_signature.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// A face that shapes Persian well when one is installed.
QFont PersianFont(QFont font)
{
    // The first of the two families that is installed wins and is enlarged by 1.3. With neither
    // installed, the font comes back unchanged.
    for (const QString &family : {QStringLiteral("Nazli"), QStringLiteral("B Nazanin")}) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            font.setPointSizeF(font.pointSizeF() * 1.3);
            break;
        }
    }
    return font;
}

}  // namespace

Progress::Progress(Dialogs &dialogs, Shell &shell, const UpdaterSettings &settings)
    : QWidget(nullptr), m_dialogs(dialogs), m_shell(shell), m_settings(settings)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(ProgressTexts::Caption());
    BuildControls();
    Load();
}

Progress::~Progress() = default;

void Progress::BuildControls()
{
    m_label3 = new QLabel(ProgressTexts::Label3(), this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setAlignment(Qt::AlignCenter);
    QFont title = m_label3->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    m_label3->setFont(title);
    PlaceTwips(m_label3, 2295, 90, 3165, 420);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    PlaceTwips(m_progressBar, 45, 540, 7110, 750);

    m_label4 = new QLabel(this);
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setAlignment(Qt::AlignCenter);
    QFont number = m_label4->font();
    number.setBold(true);
    number.setPointSizeF(number.pointSizeF() * 1.6);
    m_label4->setFont(number);
    PlaceTwips(m_label4, 7245, 585, 900, 660);

    m_email = new QLabel(MakerAddresses::Email(), this);
    m_email->setObjectName(QStringLiteral("Label2(0)"));
    m_email->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(m_email, 3930, 1305, 3525, 360);
    // Only the host part of the web address is shown.
    m_web = new QLabel(QUrl(MakerAddresses::WebSite()).host(), this);
    m_web->setObjectName(QStringLiteral("Label2(1)"));
    m_web->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(m_web, 450, 1305, 3135, 360);

    m_fileDownloader = new FileDownloader(this);
    m_fileDownloader->move(Twips(120), Twips(1920));
    m_fileDownloader->setRequestTimeLimitMs(m_settings.requestTimeLimitMs);
    connect(m_fileDownloader, &FileDownloader::DownloadProgress, this, &Progress::FileDownloader_DownloadProgress);
    connect(m_fileDownloader, &FileDownloader::DowloadComplete, this, &Progress::FileDownloader_DowloadComplete);
    connect(m_fileDownloader, &FileDownloader::DownloadErrors, this, &Progress::FileDownloader_DownloadErrors);

    // The signature comes through a second downloader that is never shown; what
    // goes wrong with it is said once the check is over.
    m_signatureDownloader = new FileDownloader(this);
    m_signatureDownloader->setObjectName(QStringLiteral("SignatureDownloader"));
    m_signatureDownloader->setRequestTimeLimitMs(m_settings.requestTimeLimitMs);
    m_signatureDownloader->hide();
    // Only the error text is kept. SignatureHolds decides after the check whether to show it.
    connect(m_signatureDownloader, &FileDownloader::DownloadErrors, this,
            [this](const QString &error) { m_signatureError = error; });

    const QFont persian = PersianFont(font());
    m_cmdUpdate = new QPushButton(ProgressTexts::Download(), this);
    m_cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    m_cmdUpdate->setFont(persian);
    PlaceTwips(m_cmdUpdate, 4995, 2070, 1815, 375);
    connect(m_cmdUpdate, &QPushButton::clicked, this, &Progress::cmdUpdate_Click);

    m_command1 = new QPushButton(ProgressTexts::Exit(), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(persian);
    PlaceTwips(m_command1, 2430, 2070, 1815, 375);
    connect(m_command1, &QPushButton::clicked, this, &Progress::Command1_Click);

    m_label1 = new QLabel(ProgressTexts::Label1(), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(m_label1, 120, 3000, 1500, 300);
    // The address starts as the update server plus the setup path. Each download reads it from
    // this field, which Load hides.
    m_text = new QLineEdit(m_settings.updateServer + ProgressTexts::SetupPath(), this);
    m_text->setObjectName(QStringLiteral("Text"));
    PlaceTwips(m_text, 1700, 3000, 6400, 300);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Once a second, Timer1_Timer copies the bar's value into the number label.
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &Progress::Timer1_Timer);
    m_timer1->start();
}

void Progress::Load()
{
    // The window shows only the upper part of its design area.
    MoveWindowTwips(this, 2475, 1620);
    // The size stays fixed at 8280 by 2520 twips, so the window cannot be resized.
    setFixedSize(Twips(8400 - 120), Twips(2900 - 380));
    m_label1->hide();
    m_text->hide();
}

QString Progress::GetFileName(const QString &strURL)
{
    const int n = int(strURL.size());
    if (n - 1 <= 0 || !strURL.startsWith(QLatin1String("http://"), Qt::CaseSensitive) ||
        strURL == QLatin1String("http://"))
        return {};
    // Backwards from the next-to-last character: a "/" at the very end is not
    // the one sought.
    int slash = -1;
    for (int i = n - 2; i >= 0; --i) {
        if (strURL[i] == QLatin1Char('/')) {
            slash = i;
            break;
        }
    }
    if (slash < 0)
        return {};
    const QString candidate = strURL.mid(slash + 1);
    // The candidate needs a dot before its last character: "setup.exe" is returned, while "dir/"
    // gives an empty name.
    for (int i = int(candidate.size()) - 2; i >= 0; --i) {
        if (candidate[i] == QLatin1Char('.'))
            return candidate;
    }
    return {};
}

void Progress::cmdUpdate_Click()
{
    // The button's caption is the mode: the Download text starts a run, and any other caption,
    // such as Cancel during a run, stops it.
    if (m_cmdUpdate->text() == ProgressTexts::Download()) {
        // A cancelled download that is still winding up is let finish first.
        if (m_fileDownloader->isDownloading() || m_signatureDownloader->isDownloading())
            return;
        StartDownload();
    } else {
        StopDownload();
    }
}

void Progress::StartDownload()
{
    m_cmdUpdate->setText(ProgressTexts::Cancel());
    m_progressBar->setValue(0);
    m_userCancelled = false;
    const QString url = m_text->text();
    m_destination = m_settings.programFolder + QLatin1Char('/') + GetFileName(url);
    // DownloadFile returns only when the run is over, by which point DowloadComplete or
    // DownloadErrors has already been handled below.
    m_fileDownloader->DownloadFile(url, m_destination);
}

void Progress::StopDownload()
{
    // Set before cancelling, so that a signature check in progress ends without a dialog.
    m_userCancelled = true;
    m_fileDownloader->Cancel();
    m_signatureDownloader->Cancel();
    ReturnToIdle();
}

void Progress::ReturnToIdle()
{
    m_progressBar->setValue(0);
    m_cmdUpdate->setText(ProgressTexts::Download());
}

void Progress::Command1_Click()
{
    // Ends at once; a running download stops after its chunk and keeps what it
    // has for the next time.
    m_fileDownloader->Cancel();
    m_signatureDownloader->Cancel();
    m_shell.endProgram();
}

void Progress::closeEvent(QCloseEvent *event)
{
    event->accept();
    // When the shell is not already ending the program, closing the window acts like the exit
    // button.
    if (!m_shell.ending())
        Command1_Click();
}

void Progress::Timer1_Timer()
{
    m_label4->setText(QString::number(m_progressBar->value()));
}

void Progress::FileDownloader_DownloadProgress(const QString &intPercent)
{
    m_progressBar->setValue(intPercent.toInt());
}

void Progress::FileDownloader_DownloadErrors(const QString &strError)
{
    m_dialogs.messageBox(this, strError, ProgressTexts::ErrorTitle(), MsgButtons::Ok, MsgIcon::Critical, false);
    // The message box comes first. Afterwards, the button reads Download again so a new run can
    // start.
    ReturnToIdle();
    m_fileDownloader->Cancel();
}

void Progress::FileDownloader_DowloadComplete()
{
    const QString setup = m_destination;
    // A setup whose signature fails is deleted. SignatureHolds has already said why, unless the
    // user cancelled.
    if (!SignatureHolds(setup)) {
        QFile::remove(setup);
        ReturnToIdle();
        return;
    }
    m_dialogs.messageBox(this, ProgressTexts::Completed(), ProgressTexts::SuccessTitle(), MsgButtons::Ok,
                         MsgIcon::Information, true);
    ReturnToIdle();
    // After the completion message, the setup is started minimised and the updater ends.
    StartSetup(setup);
    m_shell.endProgram();
}

bool Progress::SignatureHolds(const QString &setup)
{
    const QString signature = setup + ProgressTexts::SignatureSuffix();
    // An old signature file and its partial file are removed first, so resuming cannot join an old
    // signature's bytes to a new one.
    QFile::remove(signature);
    QFile::remove(FileDownloader::PartialFile(signature));
    m_signatureError.clear();
    const bool fetched =
        m_signatureDownloader->DownloadFile(m_text->text() + ProgressTexts::SignatureSuffix(), signature);
    const QString publicKey = m_settings.programFolder + QLatin1Char('/') + UpdateSignature::PublicKeyFileName();
    // Verification runs only when the signature was fetched and the user did not cancel.
    const bool good = fetched && !m_userCancelled && UpdateSignature::Verify(setup, signature, publicKey);
    // The signature and its partial file are deleted whatever the outcome.
    QFile::remove(signature);
    QFile::remove(FileDownloader::PartialFile(signature));
    if (good || m_userCancelled)
        return good;

    // A signature that the server had but could not deliver is a transfer fault,
    // said as such; one that is missing or does not verify is refused.
    const QString status = m_signatureDownloader->lastStatus();
    // For example, an error after status "404" shows NotSigned. A reset connection after status
    // "200" or "206", or with no status at all, shows the downloader's own error.
    const bool transferFault = !m_signatureError.isEmpty() &&
                               m_signatureError != FileDownloaderTexts::NothingToDownload() &&
                               (status.isEmpty() || status == QLatin1String("200") || status == QLatin1String("206"));
    const QString message = transferFault ? m_signatureError : ProgressTexts::NotSigned();
    m_dialogs.messageBox(this, message, ProgressTexts::ErrorTitle(), MsgButtons::Ok, MsgIcon::Critical, false);
    return false;
}

void Progress::StartSetup(const QString &setup)
{
    // Execute permission is added for owner, group and others, and the permissions already set are
    // kept.
    QFile::setPermissions(setup, QFile::permissions(setup) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                     QFileDevice::ExeOther);
    m_shell.startProgram(setup, {}, WindowState::Minimized);
}

void Progress::paintEvent(QPaintEvent *)
{
    // The window's background: a soft sky with a band behind the title.
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0xdc, 0xe9, 0xf7));
    sky.setColorAt(0.55, QColor(0xf4, 0xf8, 0xfc));
    sky.setColorAt(1, QColor(0xe6, 0xee, 0xe4));
    p.fillRect(rect(), sky);
    // The band covers the top 500 twips and fades to transparent at both sides. A line at its
    // bottom is inset 300 twips from each edge.
    const int bandBottom = Twips(500);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x2b, 0x55, 0x8c, 0));
    band.setColorAt(0.5, QColor(0x2b, 0x55, 0x8c, 40));
    band.setColorAt(1, QColor(0x2b, 0x55, 0x8c, 0));
    p.fillRect(QRect(0, 0, width(), bandBottom), band);
    p.setPen(QColor(0x2b, 0x55, 0x8c, 90));
    p.drawLine(Twips(300), bandBottom, width() - Twips(300), bandBottom);
}
