#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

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

    // Loads a window, lets `prepare` hand it what it works on (false: it is not
    // shown), shows it modally and unloads it afterwards, so that every opening
    // loads it anew. Whether it was shown.
    template <class W>
    bool execOnce(const std::function<bool(W &)> &prepare = {})
    {
        QPointer<W> window = get<W>();
        const bool show = !prepare || prepare(*window);
        if (show && window)
            window->exec();
        if (window)
            unload(window);
        return show;
    }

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
