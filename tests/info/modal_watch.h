#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

// What a test saw of the modal window that a click opened.
struct ModalSeen {
    QString name;             // objectName; empty when no modal window showed
    QString title;
    bool modal = false;
    bool closedByTest = true;  // false: the window was still open when the watch gave up
};

// Runs `open`, which shows a modal window and waits until it closes. As soon as
// the window shows, `act` is given it (to look at it and to close it as a user
// would). A window still open after five seconds is closed by force and reported.
inline ModalSeen WatchModal(const std::function<void()> &open, const std::function<void(QWidget *)> &act)
{
    ModalSeen seen;
    QPointer<QWidget> shown;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == shown)
            return;
        poll.stop();
        shown = w;
        seen.name = w->objectName();
        seen.title = w->windowTitle();
        seen.modal = w->isModal();
        act(w);
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        seen.closedByTest = false;
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    poll.start();
    giveUp.start(5000);
    open();
    poll.stop();
    giveUp.stop();
    return seen;
}
