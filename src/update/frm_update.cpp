/*
 * Runs the update check window. The constructor builds the controls in twips, and Load shows the
 * program title with its version in the caption and Label1, moves the window and applies the skin.
 * Command1 fetches the version file with a size-capped, time-limited request that waits in a local
 * event loop. It then compares the file's leading number with the running version and either
 * starts the updater minimised and ends the program, or reports and makes the window ready again.
 * m_checking stays set for the whole check, and while it is set Command2 and closing the window
 * are refused.
 */
#include "update/frm_update.h"

#include "core/leading_number.h"
#include "core/version.h"
#include "gui/app_context.h"
#include "gui/window_setup.h"
#include "gui/messages.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "update/frm_update_texts.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// A version file is a few bytes; an answer longer than this is not one.
constexpr qint64 kMaxVersionFile = 64 * 1024;

// The program title, one space, then the version text; Load gives it to both the caption and
// Label1.
QString TitleText()
{
    return ProgramTitle() + QLatin1Char(' ') + Version::Text();
}

}  // namespace

FrmUpdate::FrmUpdate(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    // The caption comes with the version text at load.
    SetUpWindow(this, QStringLiteral("FrmUpdate"), QString(), 5025, 3225);
    BuildControls();
    Load();
}

FrmUpdate::~FrmUpdate() = default;

void Navigation::ShowUpdateCheck(AppContext &ctx)
{
    ctx.windows().execOnce<FrmUpdate>();
}

void FrmUpdate::BuildControls()
{
    m_skinLabel1 = new QLabel(FrmUpdateTexts::SkinLabel1(), this);
    m_skinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    m_skinLabel1->setWordWrap(true);
    m_skinLabel1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QFont instruction = m_skinLabel1->font();
    // The instruction font grows to 1.2 times its inherited size, for example 9 pt becomes 10.8
    // pt.
    instruction.setPointSizeF(instruction.pointSizeF() * 1.2);
    m_skinLabel1->setFont(instruction);
    PlaceTwips(m_skinLabel1, 300, 240, 4425, 1260);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setProperty("role", QStringLiteral("title"));
    m_label1->setAlignment(Qt::AlignCenter);
    // The version reads from the left, like the program title it follows.
    m_label1->setLayoutDirection(Qt::LeftToRight);
    QFont title = m_label1->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    m_label1->setFont(title);
    PlaceTwips(m_label1, 300, 1620, 4425, 540);

    m_command1 = new QPushButton(FrmUpdateTexts::Command1(), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(m_command1, 1935, 2385, 2430, 450);
    connect(m_command1, &QPushButton::clicked, this, &FrmUpdate::Command1_Click);

    m_command2 = new QPushButton(FrmUpdateTexts::Command2(), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(m_command2, 450, 2385, 1170, 450);
    connect(m_command2, &QPushButton::clicked, this, &FrmUpdate::Command2_Click);
    // With auto-default off, neither button becomes the dialog's default, so Enter does not start
    // a check or close the window.
    for (QPushButton *b : {m_command1, m_command2})
        b->setAutoDefault(false);

    m_inet1 = new QNetworkAccessManager(this);
    m_inet1->setObjectName(QStringLiteral("Inet1"));
}

void FrmUpdate::Load()
{
    const QString title = TitleText();
    setWindowTitle(title);
    m_label1->setText(title);
    MoveWindowTwips(this, 4085, 2745);
    ApplyCurrentSkin(this, m_ctx.programFolder());
}

void FrmUpdate::Command1_Click()
{
    CheckForUpdate();
}

void FrmUpdate::Command2_Click()
{
    // A check under way finishes first.
    if (m_checking)
        return;
    reject();
}

void FrmUpdate::CheckForUpdate()
{
    // Command1 is disabled and m_checking set before the fetch, so the event loop inside
    // FetchVersionText cannot start a second check, cancel or close.
    m_command1->setEnabled(false);
    setWindowTitle(FrmUpdateTexts::PleaseWait());
    m_ctx.busyPointer().setBusy(true);
    m_checking = true;

    // The remote number is compared with the running one as doubles: for example, a file starting
    // with 5 against a running 4 starts the updater, while 4 against 4 reports no new version.
    const double remote = LeadingNumber(FetchVersionText());
    if (remote > double(Version::RunningNumber())) {
        const QString updater = m_ctx.programFolder() + QLatin1Char('/') + FrmUpdateTexts::UpdaterProgram();
        if (m_ctx.shell().startProgram(updater, {}, WindowState::Minimized)) {
            // The flag is cleared before the unload because closeEvent refuses to close while it
            // is set.
            m_checking = false;
            m_ctx.windows().unload(this);
            m_ctx.busyPointer().setBusy(false);
            m_ctx.shell().endProgram();
            return;
        }
        // No updater to hand over to: say so, and the window is ready again.
        m_ctx.busyPointer().setBusy(false);
        m_ctx.dialogs().messageBox(this, FrmUpdateTexts::UpdaterNotStarted(), ProgramTitle(), MsgButtons::Ok,
                                   MsgIcon::Critical, true);
        FinishCheck();
        return;
    }
    Messages::Show(m_ctx, this, FrmUpdateTexts::NoNewVersion(), MsgIcon::Information);
    FinishCheck();
}

void FrmUpdate::FinishCheck()
{
    // The caption returns to the version text alone, not the title-and-version text given at load.
    setWindowTitle(Version::Text());
    m_ctx.busyPointer().setBusy(false);
    m_command1->setEnabled(true);
    m_checking = false;
}

QString FrmUpdate::FetchVersionText()
{
    QNetworkRequest request(QUrl(m_ctx.updateServer() + FrmUpdateTexts::VersionPath()));
    // AlwaysNetwork keeps a cached copy of an older version file from being read.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_inet1->get(request);
    QByteArray body;
    bool tooLong = false;
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        // Reading at most one byte past the cap shows an over-long answer without keeping more.
        // With the 64 KiB cap, at most 65537 bytes are held before the abort.
        body += reply->read(kMaxVersionFile + 1 - body.size());
        if (body.size() > kMaxVersionFile) {
            tooLong = true;
            reply->abort();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    // An abort from the timer finishes the reply with an error, which ends the loop and makes the
    // result empty.
    connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QEventLoop waiting;
    connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    limit.start(m_ctx.requestTimeLimitMs());
    // The window repaints while it waits, but takes no input.
    if (!reply->isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // Bytes that arrived after the last readyRead are collected here, still under the same cap.
    if (!tooLong && reply->isOpen())
        body += reply->read(kMaxVersionFile + 1 - body.size());

    // Only the file itself counts: an error page never names a version, even one
    // that begins with its status number.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status == 200 && !tooLong &&
                    body.size() <= kMaxVersionFile;
    // Disconnecting keeps the readyRead handler, which captures this method's locals by reference,
    // from running after the method returns.
    reply->disconnect(this);
    reply->deleteLater();
    return ok ? QString::fromLatin1(body) : QString();
}

void FrmUpdate::closeEvent(QCloseEvent *event)
{
    // A check under way finishes first.
    if (m_checking) {
        // Ignoring the event keeps the window open until the check clears m_checking.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmUpdate::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the window's cancel button.
    if (!HandleEscape(event, m_command2))
        QDialog::keyPressEvent(event);
}
