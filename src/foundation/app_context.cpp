/*
 * Holds the seams and program folder shared by every window. It owns the Windows registry it
 * creates, which receives this context.
 */
#include "app_context.h"

#include "program_files.h"
#include "windows.h"

AppContext::AppContext(Dialogs &dialogs, Clock &clock, Shell &shell, const QString &programFolder)
    : m_dialogs(dialogs), m_clock(clock), m_shell(shell), m_programFolder(programFolder), m_windows(new Windows(*this))
{
}

AppContext::~AppContext()
{
    // The registry is created in the constructor and freed only here, and copying is deleted so
    // that it is never freed twice.
    delete m_windows;
}

QString AppContext::mainDatabase() const { return ProgramFiles::MainDatabase(m_programFolder); }
QString AppContext::themeDatabase() const { return ProgramFiles::ThemeDatabase(m_programFolder); }

QString ProgramTitle()
{
    return QStringLiteral("Talvex V:");
}

void ShowTimedNotice(const AppContext &ctx, QWidget *owner, const QString &text, int delayMs)
{
    ctx.dialogs().timedNotice(owner, text, delayMs);
}
