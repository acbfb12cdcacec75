/*
 * Implements the platform seams with Qt: the dialogs, a self-closing notice, the wait cursor, the
 * system clock and the desktop shell. Two helpers map the seam's icon and button enums onto Qt's.
 * Each dialog method runs its Qt dialog modally and turns the result back into the seam's types.
 * The busy pointer and the shell each keep one flag, so repeated calls to setBusy or endProgram do
 * no extra work.
 */
#include "platform/real_seams.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    // MsgIcon::None, like any value outside the listed cases, falls through to NoIcon.
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons)
{
    // Ok falls through to a lone OK button, as any unlisted value would.
    switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MsgAnswer RealDialogs::messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons,
                                  MsgIcon icon, bool rightToLeft)
{
    QMessageBox box(ToQtIcon(icon), title, text, ToQtButtons(buttons), owner);
    box.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Yes, No and Cancel map straight across; any other result, Ok included, reaches the fallback
    // below.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    // Closing a box without Cancel counts as its only or first answer.
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

std::optional<QString> RealDialogs::inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                             const QString &defaultText)
{
    // ok stays false when the user cancels, which is how a cancel is told apart from an empty
    // entry.
    bool ok = false;
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString RealDialogs::openFileName(QWidget *owner, const FileDialogRequest &request)
{
    // The proposed name is joined to the folder only when there is one: folder "/data" and name
    // "b.txt" start the dialog at "/data/b.txt", while an empty name starts it at "/data".
    const QString start = request.fileName.isEmpty() ? request.initialFolder
                                                     : request.initialFolder + QLatin1Char('/') + request.fileName;
    return QFileDialog::getOpenFileName(owner, request.title, start, request.filter);
}

QString RealDialogs::saveFileName(QWidget *owner, const FileDialogRequest &request)
{
    const QString start = request.fileName.isEmpty() ? request.initialFolder
                                                     : request.initialFolder + QLatin1Char('/') + request.fileName;
    // The caller asks about overwriting itself, with its own words.
    return QFileDialog::getSaveFileName(owner, request.title, start, request.filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void RealDialogs::timedNotice(QWidget *owner, const QString &text, int delayMs)
{
    // The box is a local object run with exec, so this call blocks until the user or the timer
    // closes it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("پيام"), text, QMessageBox::Ok, owner);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setObjectName(QStringLiteral("TimedNotice"));
    // The timer belongs to this very box: it presses this box's OK and nothing else,
    // and dies with the box if the user closed it first.
    QTimer::singleShot(delayMs, &box, [&box] {
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            ok->click();
    });
    box.exec();
}

void RealDialogs::beep()
{
    QApplication::beep();
}

bool RealDialogs::printDialog(QWidget *owner, QPrinter *printer)
{
    QPrintDialog dialog(printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void RealBusyPointer::setBusy(bool busy)
{
    // Matching calls are ignored, so override cursors never stack: two setBusy(true) calls still
    // need only one setBusy(false), which keeps nested BusyScopes balanced.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

QTime SystemClock::timeOfDay() const
{
    return QTime::currentTime();
}

bool RealShell::openUrl(const QString &address)
{
    // fromUserInput turns a bare host name into a full URL, so callers may pass either form.
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

bool RealShell::startProgram(const QString &program, const QStringList &arguments, WindowState)
{
    // Window state is the desktop's business on this platform; the program is started detached.
    return QProcess::startDetached(program, arguments);
}

bool RealShell::programExists(const QString &program) const
{
    // An absolute path must name an executable file; any other name is looked up with
    // findExecutable.
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void RealShell::endProgram()
{
    // The flag makes a second call do nothing and lets ending() report that shutdown has begun.
    if (m_ending)
        return;
    m_ending = true;
    // Hiding every top-level window first takes the program off the screen before the event loop
    // acts on the exit.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        w->hide();
    QCoreApplication::exit(0);
    // When called before the event loop runs, quit as soon as it starts.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
