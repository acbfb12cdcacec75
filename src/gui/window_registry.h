#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class AppContext;

// Owns the loaded windows, one per class. Asking for a window loads it when it is
// not loaded; unloading deletes it, so that showing it again runs its load anew.
class WindowRegistry {
public:
    explicit WindowRegistry(AppContext &ctx) : m_ctx(ctx) {}
    ~WindowRegistry();

    template <class W>
    W *get()
    {
        if (W *w = loaded<W>())
            return w;
        W *w = new W(m_ctx);
        m_windows.insert(key<W>(), w);
        return w;
    }

    template <class W>
    W *loaded() const
    {
        return qobject_cast<W *>(m_windows.value(key<W>()).data());
    }

    template <class W>
    void unload()
    {
        unload(loaded<W>());
    }

    // Deletes the window later, outside any of its own handlers.
    void unload(QWidget *window);

    // Closes and deletes every window without running their close handlers.
    void unloadAll();

private:
    template <class W>
    static QByteArray key()
    {
        return QByteArray(W::staticMetaObject.className());
    }

    AppContext &m_ctx;
    QHash<QByteArray, QPointer<QWidget>> m_windows;
};
