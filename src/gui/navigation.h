#pragma once

#include <QString>

class AppContext;
class QWidget;

// What the main window hands to the windows it opens: the values they read from it.
struct MainWindowValues {
    QString codeTerm;      // Text23: the installation's word for the subject code
    QString contactBlock;  // Txtmosh: the clinic's contact lines, each ended by CR LF
};

// Movement between windows. Each function is defined in the file of the window it
// shows, so that no two windows include each other: a window calls these, never
// another window's class.
namespace Navigation {

// main_window/frm1.cpp: loads the main window (anew when it had been unloaded) and
// shows it; nullptr when its load refused to go on.
QWidget *ShowMainWindow(AppContext &ctx);

// backup/exitpro.cpp: the exit confirmation, modeless, at a screen position in twips.
void ShowExitConfirmation(AppContext &ctx, int leftTwips, int topTwips);

// backup/frmbackup.cpp: the backup window, modeless.
void ShowBackupWindow(AppContext &ctx);

// test_run/frm_test.cpp: loads the test window on the subject with this code and
// shows it modally, unloading it afterwards. False, and nothing shown, when no
// answer row has the code.
bool RunTest(AppContext &ctx, const QString &code);

// update/frm_update.cpp: the update check, modal, unloaded afterwards. When it
// finds a newer version it starts the updater and ends the program.
void ShowUpdateCheck(AppContext &ctx);

}  // namespace Navigation
