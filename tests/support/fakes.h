#pragma once

#include "platform/ui_seams.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <functional>
#include <optional>

// Fakes of the platform seams: they record what a window asked and answer from
// scripts, so tests check the exact wording without waiting for anyone.

// Everything a window asked of the dialogs seam, in order.
struct ShownDialog {
    enum Kind { Message, Input, OpenFile, SaveFile, TimedNotice, Beep, Print } kind = Message;
    QWidget *owner = nullptr;
    QString text;     // message text, input prompt, notice text
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    bool rightToLeft = false;
    int delayMs = 0;
    QString defaultText;
    FileDialogRequest file;
};

// Records every dialog and answers from queues; with an empty queue a message box
// answers its first button, an input box is cancelled, a file dialog is cancelled
// and the print dialog is cancelled.
class FakeDialogs : public Dialogs {
public:
    MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon,
                         bool rightToLeft) override;
    std::optional<QString> inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    QString openFileName(QWidget *owner, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *owner, const FileDialogRequest &request) override;
    void timedNotice(QWidget *owner, const QString &text, int delayMs) override;
    void beep() override;
    bool printDialog(QWidget *owner, QPrinter *printer) override;

    QQueue<MsgAnswer> nextMessageAnswers;
    QQueue<bool> nextPrintAnswers;
    QQueue<std::optional<QString>> nextInputs;
    QQueue<QString> nextFileNames;
    // Run while a dialog is "open", as a user would act meanwhile.
    std::function<void(const ShownDialog &)> onShown;

    QList<ShownDialog> shown;
    QList<ShownDialog> ofKind(ShownDialog::Kind kind) const;
    QStringList noticeTexts() const;
    QStringList messageTexts() const;
    int beeps() const;
    void clear() { shown.clear(); }

private:
    void record(const ShownDialog &d);
};

// Records every change of the busy pointer.
class FakeBusyPointer : public BusyPointer {
public:
    void setBusy(bool busy) override
    {
        m_busy = busy;
        changes << busy;
    }
    bool isBusy() const override { return m_busy; }
    QList<bool> changes;

private:
    bool m_busy = false;
};

class FakeClock : public Clock {
public:
    QDate today() const override { return date; }
    QTime timeOfDay() const override { return time; }
    QDate date{2024, 3, 20};
    QTime time{9, 5, 7};
};

class FakeShell : public Shell {
public:
    bool openUrl(const QString &address) override;
    bool startProgram(const QString &program, const QStringList &arguments, WindowState state) override;
    bool programExists(const QString &program) const override { return installedPrograms.contains(program); }
    void endProgram() override { ++endCount; }
    bool ending() const override { return endCount > 0; }

    struct Started {
        QString program;
        QStringList arguments;
        WindowState state;
    };
    QStringList openedUrls;
    QList<Started> started;
    QStringList installedPrograms;
    bool startSucceeds = true;
    int endCount = 0;
};
