#pragma once

#include <QString>

class QAbstractButton;
class QFrame;
class QKeyEvent;
class QWidget;

// What every window of the program sets first: its name (the one other code and
// the tests find it by), its caption, right-to-left reading and its client area in
// twips. Its face is the application's Persian text face.
void SetUpWindow(QWidget *window, const QString &name, const QString &caption, int widthTwips, int heightTwips);

// A panel: a framed area the skins draw as one (their QFrame[panel="true"] rule),
// with the name it is found by.
void SetUpPanel(QFrame *frame, const QString &name);
QFrame *MakePanel(QWidget *parent, const QString &name);

// The Esc key of a window: it clicks the window's cancel button, or, when the
// window has none, does nothing (a dialog would otherwise close itself). True when
// the key was Esc and has been dealt with.
bool HandleEscape(QKeyEvent *event, QAbstractButton *cancelButton);
