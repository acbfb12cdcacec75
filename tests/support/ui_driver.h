#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

// Drives windows as a user does: controls are found by their objectName, and a
// missing, hidden or disabled control fails the test loudly instead of crashing it.

// Finds a named child; null when it is missing.
template <class T>
T *Named(QObject *parent, const QString &name)
{
    return parent ? parent->findChild<T *>(name) : nullptr;
}

template <class T>
T *Named(QObject *parent, const char *name)
{
    return Named<T>(parent, QString::fromUtf8(name));
}

// Types any text, Persian included, key by key into a widget: QTest::keyClicks
// takes Latin-1 only.
inline void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// Records a failed step in the running test (as QVERIFY2 does) and gives up the step.
#define UI_DRIVER_REQUIRE(condition, what)                                                      \
    do {                                                                                       \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, what, __FILE__, __LINE__)) \
            return false;                                                                      \
    } while (false)

namespace UiDriver {

// Clicks the named button `times` times with the mouse.
inline bool Click(QObject *window, const char *name, int times = 1)
{
    auto *button = Named<QAbstractButton>(window, name);
    UI_DRIVER_REQUIRE(button, name);
    UI_DRIVER_REQUIRE(button->isVisible(), (QByteArray(name) + " is hidden").constData());
    UI_DRIVER_REQUIRE(button->isEnabled(), (QByteArray(name) + " is disabled").constData());
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Replaces the text of the named box by typing, as a user who selected it all.
inline bool Type(QObject *window, const char *name, const QString &text)
{
    auto *box = Named<QLineEdit>(window, name);
    UI_DRIVER_REQUIRE(box, name);
    box->setFocus();
    box->selectAll();
    if (!box->text().isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, text);
    return true;
}

// Picks an item of the named list by its text, as a click in the open list does.
inline bool Pick(QObject *window, const char *name, const QString &item)
{
    auto *combo = Named<QComboBox>(window, name);
    UI_DRIVER_REQUIRE(combo, name);
    const int index = combo->findText(item);
    UI_DRIVER_REQUIRE(index >= 0, (QByteArray(name) + ": no item " + item.toUtf8()).constData());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// For the programs that take pictures (not tests): presses the named button and
// lets the window react; false, and a line on stderr, when it is missing or hidden.
inline bool Press(QObject *window, const char *name)
{
    auto *button = Named<QAbstractButton>(window, name);
    if (!button || !button->isVisible()) {
        qWarning("no button %s", name);
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace UiDriver
