#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

class QPrinter;
class QWidget;

// The few ways windows reach the platform. Production code gets the real ones
// (real_seams.h); tests get fakes that record every call and script the answers.

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString initialFolder;
    QString fileName;  // proposed name, may be empty
    QString filter;    // e.g. "Database Backup |*.mdbB"; empty for none
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The platform's modal message box; waits for the user.
    virtual MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons,
                                 MsgIcon icon, bool rightToLeft) = 0;
    // Input box: the typed text, or nothing when cancelled.
    virtual std::optional<QString> inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                            const QString &defaultText) = 0;
    // File dialogs: the chosen path, or "" when cancelled.
    virtual QString openFileName(QWidget *owner, const FileDialogRequest &request) = 0;
    virtual QString saveFileName(QWidget *owner, const FileDialogRequest &request) = 0;
    // A modal box titled "پيام", OK only, no icon, that closes itself after delayMs.
    virtual void timedNotice(QWidget *owner, const QString &text, int delayMs) = 0;
    virtual void beep() = 0;
    // The platform's print dialog for a printer: true when the user chose to print.
    virtual bool printDialog(QWidget *owner, QPrinter *printer) = 0;
};

// The application-wide busy (hourglass) pointer.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
};

// Shows the busy pointer for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(BusyPointer &pointer) : m_pointer(pointer) { m_pointer.setBusy(true); }
    ~BusyScope() { m_pointer.setBusy(false); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    BusyPointer &m_pointer;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QTime timeOfDay() const = 0;
};

enum class WindowState { Normal, Minimized };

class Shell {
public:
    virtual ~Shell() = default;
    // Opens an address with the desktop's default handler.
    virtual bool openUrl(const QString &address) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments, WindowState state) = 0;
    // Whether a program of that name can be found on this machine.
    virtual bool programExists(const QString &program) const = 0;
    // Ends the whole program at once: windows close without further events.
    virtual void endProgram() = 0;
    virtual bool ending() const = 0;
};
