/*
 * Each class overrides every pure method of its interface in ui_seams.h. Only the busy pointer and
 * the shell keep state, one flag each, which isBusy and ending read.
 */
#pragma once

#include "platform/ui_seams.h"

// The seams as the running program uses them: Qt's dialogs, the system clock,
// the desktop shell, the application's pointer.

class RealDialogs : public Dialogs {
public:
    MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons,
                         MsgIcon icon, bool rightToLeft) override;
    std::optional<QString> inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    QString openFileName(QWidget *owner, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *owner, const FileDialogRequest &request) override;
    void timedNotice(QWidget *owner, const QString &text, int delayMs) override;
    void beep() override;
    bool printDialog(QWidget *owner, QPrinter *printer) override;
};

class RealBusyPointer : public BusyPointer {
public:
    void setBusy(bool busy) override;
    // Reports the flag that setBusy last changed; it starts false, matching no override cursor.
    bool isBusy() const override { return m_busy; }

private:
    // True while this pointer has one override cursor pushed on the application.
    bool m_busy = false;
};

class SystemClock : public Clock {
public:
    QDate today() const override;
    QTime timeOfDay() const override;
};

class RealShell : public Shell {
public:
    bool openUrl(const QString &address) override;
    // This implementation ignores the state argument.
    bool startProgram(const QString &program, const QStringList &arguments, WindowState state) override;
    bool programExists(const QString &program) const override;
    void endProgram() override;
    // Turns true on the first endProgram call and stays true.
    bool ending() const override { return m_ending; }

private:
    bool m_ending = false;
};
