#pragma once

#include "app_context.h"
#include "ui_seams.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

// Everything a window asked of the dialogs seam, in order.
struct ShownDialog {
    enum Kind { Message, Input, OpenFile, SaveFile, TimedNotice, Beep } kind = Message;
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
// answers its first button, an input box is cancelled and a file dialog is cancelled.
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

    QQueue<MsgAnswer> nextMessageAnswers;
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

// A fresh program folder in a temporary directory, laid out from the project's
// data folder, with fake seams and the context every window receives.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();

    bool isValid() const { return m_valid; }
    QString folder() const { return m_dir.path(); }
    QString mainDatabase() const;
    QString themeDatabase() const;

    // Runs SQL on a database file of this folder outside the program, as a fixture.
    bool exec(const QString &databaseFile, const QString &sql, const QVariantList &values = {});
    // First column of the first row of a query, or an invalid QVariant.
    QVariant scalar(const QString &databaseFile, const QString &sql, const QVariantList &values = {});
    // Adds subjects: an IDE row and an Answer row per code.
    bool addSubjects(const QStringList &codes);

    FakeDialogs dialogs;
    FakeClock clock;
    FakeShell shell;
    AppContext &ctx() { return *m_ctx; }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    std::unique_ptr<AppContext> m_ctx;
};

// Finds a named child and fails loudly (null) when it is missing.
template <class T>
T *Named(QObject *parent, const QString &name)
{
    return parent ? parent->findChild<T *>(name) : nullptr;
}
