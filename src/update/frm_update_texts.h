#pragma once

#include <QString>

// Captions and messages of the update check window.
namespace FrmUpdateTexts {

inline QString SkinLabel1()
{
    return QStringLiteral("جهت به روز رساني نرم افزار ابتدا اتصال به اينترنت را چک کرده و سپس روي دکمه بررسي آپديت جديد کليک کنيد");
}
inline QString Command1() { return QStringLiteral("بررسي آپديت جديد"); }
inline QString Command2() { return QStringLiteral("خروج"); }
inline QString PleaseWait() { return QStringLiteral("Please wait..."); }
inline QString NoNewVersion()
{
    return QStringLiteral("شما آخرين ورژن نرم افزار را داريد و يا اينکه ارتباط شما با اينترنت برقرار نمي باشد ");
}
// Said when the updater cannot be started: it is missing from the program folder
// or refuses to run.
inline QString UpdaterNotStarted()
{
    return QStringLiteral("برنامه بروز رساني (Orvelupdate) در پوشه برنامه پيدا نشد و يا اجرا نشد");
}

// The version file on the update server.
inline QString VersionPath() { return QStringLiteral("/Soft/HaldenDepression/21/LastVersion.txt"); }
// The updater's file name in the program folder.
inline QString UpdaterProgram() { return QStringLiteral("Orvelupdate"); }

}  // namespace FrmUpdateTexts
