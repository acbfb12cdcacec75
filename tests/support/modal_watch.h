#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QAbstractButton>
#include <QTest>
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
// `find` names the window to wait for; by default the active modal window.
inline ModalSeen WatchModal(const std::function<void()> &open, const std::function<void(QWidget *)> &act,
                            const std::function<QWidget *()> &find = {})
{
    ModalSeen seen;
    QPointer<QWidget> shown;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = find ? find() : QApplication::activeModalWidget();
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

// Closes a window the ways a user does: "click" its cancel button, "Esc" on the
// window, or "Esc on button" with the cancel button focused.
inline void CloseAsUser(QWidget *window, const QString &way, const char *cancelButton)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(cancelButton));
    if (way == QLatin1String("click") && button)
        QTest::mouseClick(button, Qt::LeftButton);
    else if (way == QLatin1String("Esc"))
        QTest::keyClick(window, Qt::Key_Escape);
    else if (button)
        QTest::keyClick(button, Qt::Key_Escape);
}
