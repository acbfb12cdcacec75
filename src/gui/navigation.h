#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class AppContext;
class QWidget;

// What the main window hands to the windows it opens: the values they read from it.
struct MainWindowValues {
    QString codeTerm;      // Text23: the installation's word for the subject code
    QString contactBlock;  // Txtmosh: the clinic's contact lines, each ended by CR LF
};

// What the profile report prints of the subject selected in the scoring window and
// of the clinic, as the scoring window shows them.
struct SubjectPrintValues {
    QString code;           // Text15
    QString group;          // Text17
    QString firstName;      // Text3(3)
    QString lastName;       // Text12
    QString gender;         // Text10
    QString age;            // Text6
    QString maritalStatus;  // Text11
    QString education;      // Text7
    QString date;           // Text8
    QString unanswered;     // LblKhali: the number of unanswered items
    QString codeTerm;       // SkinLbl
    QString clinicName;     // Text13
    QString clinicAddress;  // Text16
    bool logoSwitch = false;  // Check1
    QByteArray logo;        // Image2: the logo picture as stored
    QString contactBlock;   // the main window's Txtmosh
};

// What the scoring window hands to the profile chart when it opens it.
struct ProfileChartValues {
    QString total;              // the total as text, for the chart's TxtNomreh
    QString unansweredCaption;  // the caption of the chart's Lblpasokh
    // The 21 answer texts of the selected subject, item 1 first; read anew every
    // time the chart becomes the active window.
    std::function<QStringList()> answers;
    SubjectPrintValues print;   // for the chart's print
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

// info/about.cpp: the about window, modal; unloaded when it closes.
void ShowAbout(AppContext &ctx);

// info/frmravansanji.cpp: the questionnaire introduction, modal; unloaded when it
// closes.
void ShowQuestionnaireIntroduction(AppContext &ctx);

// scoring/frmklid.cpp: loads the scoring window with the main window's values and
// shows it, modeless.
QWidget *OpenScoring(AppContext &ctx, const MainWindowValues &values);

// scoring/frmklid.cpp: shows the loaded scoring window again (the chart closed); the
// main window when the scoring window is not loaded.
void ShowScoring(AppContext &ctx);

// profile/frm_nemudar.cpp: loads the profile chart, hands it the values and shows
// it, modeless.
QWidget *ShowProfileChart(AppContext &ctx, const ProfileChartValues &values);

// records/frm_code.cpp: the subject lookup and deletion, modal, unloaded afterwards.
void ShowSubjectLookup(AppContext &ctx, const MainWindowValues &values);

// records/frmpas2.cpp: the answer sheet editor, modal, unloaded afterwards.
void ShowAnswerSheet(AppContext &ctx, const MainWindowValues &values);

// update/frm_update.cpp: the update check, modal, unloaded afterwards. When it
// finds a newer version it starts the updater and ends the program.
void ShowUpdateCheck(AppContext &ctx);

}  // namespace Navigation
