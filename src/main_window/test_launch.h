#pragma once

#include <QString>

class AppContext;
class QWidget;

// "اجراي تست" of the main window: asks for the subject code and hands it to the
// test window, which shows itself modally on that subject. `owner` is the main window.
void LaunchTestRun(AppContext &ctx, QWidget *owner, const QString &codeTerm);
