#pragma once

#include <QString>

class QWidget;

// What every window of the program sets first: its name (the one other code and
// the tests find it by), its caption, right-to-left reading and its client area in
// twips. Its face is the application's Persian text face.
void SetUpWindow(QWidget *window, const QString &name, const QString &caption, int widthTwips, int heightTwips);
