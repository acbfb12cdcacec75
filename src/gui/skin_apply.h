#pragma once

#include <QString>

class QWidget;

// Reads the current skin number from skin.txt, loads that skin and applies it to
// the window; returns the number read (the window's CurrentSkin). A missing or
// broken file leaves the window in the default look.
QString ApplyCurrentSkin(QWidget *window, const QString &programFolder);

// Loads skin "<skin>.skn" and applies it to the window.
void ApplySkin(QWidget *window, const QString &programFolder, const QString &skin);
