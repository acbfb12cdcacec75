/*
 * Frees the windows it keeps track of: each one is dropped one at a time or all together, and any
 * still alive are deleted when the registry itself is destroyed.
 */
#include "windows.h"

Windows::~Windows()
{
    // Deleting is immediate here, unlike the deferred deletion below, and a window that has
    // already gone leaves a null QPointer.
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

void Windows::unload(QWidget *window)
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

void Windows::unloadAll()
{
    // The list is copied and then cleared, so the registry is already empty while the windows are
    // hidden and queued for deletion.
    const auto windows = m_windows;
    m_windows.clear();
    for (const QPointer<QWidget> &w : windows) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
}
