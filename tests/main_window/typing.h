#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types any text, Persian included, key by key into a widget: QTest::keyClicks
// takes Latin-1 only.
inline void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}
