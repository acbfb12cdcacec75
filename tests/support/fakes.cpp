/*
 * Fake implementations of the dialog and shell seams for tests. Each dialog call builds a
 * ShownDialog and passes it to record(), which appends it to `shown` and then runs `onShown`. The
 * call then answers from the matching scripted queue, or from a fixed default when that queue is
 * empty. The query helpers filter `shown` afterwards. FakeShell records programs and addresses
 * instead of starting anything.
 */
#include "fakes.h"

void FakeDialogs::record(const ShownDialog &d)
{
    // Appended before onShown runs, so the callback already finds this dialog in `shown`.
    shown.append(d);
    if (onShown)
        onShown(d);
}

MsgAnswer FakeDialogs::messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons,
                                  MsgIcon icon, bool rightToLeft)
{
    ShownDialog d;
    d.kind = ShownDialog::Message;
    d.owner = owner;
    d.text = text;
    d.title = title;
    d.buttons = buttons;
    d.icon = icon;
    d.rightToLeft = rightToLeft;
    record(d);
    // Queued answers are used in order, one per call. Once the queue is empty, YesNo and
    // YesNoCancel boxes get Yes and every other button set gets Ok.
    if (!nextMessageAnswers.isEmpty())
        return nextMessageAnswers.dequeue();
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes : MsgAnswer::Ok;
}

std::optional<QString> FakeDialogs::inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                             const QString &defaultText)
{
    ShownDialog d;
    d.kind = ShownDialog::Input;
    d.owner = owner;
    d.text = prompt;
    d.title = title;
    d.defaultText = defaultText;
    record(d);
    // A queued std::nullopt cancels just that one input box; an empty queue cancels too.
    return nextInputs.isEmpty() ? std::nullopt : nextInputs.dequeue();
}

QString FakeDialogs::openFileName(QWidget *owner, const FileDialogRequest &request)
{
    ShownDialog d;
    d.kind = ShownDialog::OpenFile;
    d.owner = owner;
    d.file = request;
    record(d);
    // Open and save dialogs draw from the same nextFileNames queue, so names must be queued in the
    // order both kinds are asked for. An empty QString means cancelled.
    return nextFileNames.isEmpty() ? QString() : nextFileNames.dequeue();
}

QString FakeDialogs::saveFileName(QWidget *owner, const FileDialogRequest &request)
{
    ShownDialog d;
    d.kind = ShownDialog::SaveFile;
    d.owner = owner;
    d.file = request;
    record(d);
    return nextFileNames.isEmpty() ? QString() : nextFileNames.dequeue();
}

void FakeDialogs::timedNotice(QWidget *owner, const QString &text, int delayMs)
{
    ShownDialog d;
    d.kind = ShownDialog::TimedNotice;
    d.owner = owner;
    d.text = text;
    // The title is fixed here; callers cannot choose it.
    d.title = QStringLiteral("پيام");
    d.delayMs = delayMs;
    record(d);
}

void FakeDialogs::beep()
{
    ShownDialog d;
    d.kind = ShownDialog::Beep;
    record(d);
}

bool FakeDialogs::printDialog(QWidget *owner, QPrinter *)
{
    ShownDialog d;
    d.kind = ShownDialog::Print;
    d.owner = owner;
    record(d);
    // The printer is ignored; with nothing queued, printing is cancelled.
    return nextPrintAnswers.isEmpty() ? false : nextPrintAnswers.dequeue();
}

// Returns copies, in the order the dialogs were shown.
QList<ShownDialog> FakeDialogs::ofKind(ShownDialog::Kind kind) const
{
    QList<ShownDialog> result;
    for (const ShownDialog &d : shown) {
        if (d.kind == kind)
            result.append(d);
    }
    return result;
}

QStringList FakeDialogs::noticeTexts() const
{
    QStringList texts;
    for (const ShownDialog &d : ofKind(ShownDialog::TimedNotice))
        texts << d.text;
    return texts;
}

QStringList FakeDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownDialog &d : ofKind(ShownDialog::Message))
        texts << d.text;
    return texts;
}

int FakeDialogs::beeps() const
{
    return int(ofKind(ShownDialog::Beep).size());
}

bool FakeShell::openUrl(const QString &address)
{
    openedUrls << address;
    return true;
}

bool FakeShell::startProgram(const QString &program, const QStringList &arguments, WindowState state)
{
    // Recorded even when startSucceeds is false, so failed attempts also show in `started`.
    started.append({program, arguments, state});
    return startSucceeds;
}
