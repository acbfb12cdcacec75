/*
 * Deletes the registry's windows: at once when the registry ends, later when one or all are
 * unloaded.
 */
#include "gui/window_registry.h"

WindowRegistry::~WindowRegistry()
{
    // A window already destroyed gives a null pointer here, and deleting null does nothing.
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

void WindowRegistry::unload(QWidget *window)
{
    if (!window)
        return;
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if (it.value() == window) {
            m_windows.erase(it);
            break;
        }
    }
    window->hide();
    window->deleteLater();
}

void WindowRegistry::unloadAll()
{
    const auto windows = m_windows;
    m_windows.clear();
    for (const QPointer<QWidget> &w : windows) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
}
