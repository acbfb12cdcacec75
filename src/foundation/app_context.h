#pragma once

#include "ui_seams.h"

#include <QString>

class Windows;

// What every window receives: the platform seams, the program folder and the
// registry of loaded windows.
class AppContext {
public:
    AppContext(Dialogs &dialogs, Clock &clock, Shell &shell, const QString &programFolder);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Dialogs &dialogs() const { return m_dialogs; }
    Clock &clock() const { return m_clock; }
    Shell &shell() const { return m_shell; }
    const QString &programFolder() const { return m_programFolder; }
    Windows &windows() const { return *m_windows; }

    QString mainDatabase() const;
    QString themeDatabase() const;

private:
    Dialogs &m_dialogs;
    Clock &m_clock;
    Shell &m_shell;
    QString m_programFolder;
    Windows *m_windows;
};

// The title of every message box that names none of its own.
QString ProgramTitle();

// A short notice through the dialogs seam; 1000 ms unless a caller says otherwise.
void ShowTimedNotice(const AppContext &ctx, QWidget *owner, const QString &text, int delayMs = 1000);
