/*
 * Gathers the platform seams, program folder and update settings shared by every window. It owns
 * the WindowRegistry it creates, which receives this context.
 */
#include "gui/app_context.h"

#include "core/program_files.h"
#include "gui/window_registry.h"
#include "platform/maker_addresses.h"

AppContext::AppContext(Dialogs &dialogs, Clock &clock, Shell &shell, BusyPointer &busyPointer,
                       const QString &programFolder)
    : m_dialogs(dialogs),
      m_clock(clock),
      m_shell(shell),
      m_busyPointer(busyPointer),
      m_programFolder(programFolder),
      m_windows(new WindowRegistry(*this)),
      m_updateServer(MakerAddresses::UpdateServer())
{
}

AppContext::~AppContext()
{
    // The registry is freed only here, and copying is deleted so that it is never freed twice.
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
