#pragma once

#include "platform/ui_seams.h"

#include <QString>

class WindowRegistry;

// What every window receives: the platform seams, the program folder, the registry
// of loaded windows, and where the update check asks for the latest version.
class AppContext {
public:
    AppContext(Dialogs &dialogs, Clock &clock, Shell &shell, BusyPointer &busyPointer, const QString &programFolder);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Dialogs &dialogs() const { return m_dialogs; }
    Clock &clock() const { return m_clock; }
    Shell &shell() const { return m_shell; }
    BusyPointer &busyPointer() const { return m_busyPointer; }
    const QString &programFolder() const { return m_programFolder; }
    WindowRegistry &windows() const { return *m_windows; }

    QString mainDatabase() const;
    QString themeDatabase() const;

    // The update server's base address ("http://host[:port]") and the time limit
    // of one request; tests point them at a server of their own.
    QString updateServer() const { return m_updateServer; }
    void setUpdateServer(const QString &baseAddress) { m_updateServer = baseAddress; }
    int requestTimeLimitMs() const { return m_requestTimeLimitMs; }
    void setRequestTimeLimitMs(int ms) { m_requestTimeLimitMs = ms; }

private:
    Dialogs &m_dialogs;
    Clock &m_clock;
    Shell &m_shell;
    BusyPointer &m_busyPointer;
    QString m_programFolder;
    WindowRegistry *m_windows;
    QString m_updateServer;
    int m_requestTimeLimitMs = 60000;
};

// The title of every message box that names none of its own: "Talvex V:".
QString ProgramTitle();

// A short notice through the dialogs seam; 1000 ms unless a caller says otherwise.
void ShowTimedNotice(const AppContext &ctx, QWidget *owner, const QString &text, int delayMs = 1000);
