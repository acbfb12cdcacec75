#pragma once

#include <QStringList>

class AppContext;
class QWidget;

// The desktop calculators looked for, in order of preference.
QStringList CalculatorPrograms();

// Starts the first calculator installed, minimized; tells the user when there is
// none or when it does not start. Returns whether one was started.
bool StartCalculator(AppContext &ctx, QWidget *owner);
