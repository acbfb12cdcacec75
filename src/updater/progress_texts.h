#pragma once

#include <QString>

// Captions and messages of the updater window.
namespace ProgressTexts {

inline QString Caption() { return QStringLiteral("Downloading File ... "); }
inline QString Label3() { return QStringLiteral("Halden Depression- 21"); }
inline QString Label1() { return QStringLiteral("Address File :"); }
inline QString Download() { return QStringLiteral("دانلود"); }
inline QString Cancel() { return QStringLiteral("انصراف"); }
inline QString Exit() { return QStringLiteral("خروج"); }

// Where the new setup is published on the update server, and its file name.
inline QString SetupPath() { return QStringLiteral("/Soft/HaldenDepression/21/setup-Talvex.exe"); }
inline QString SetupFileName() { return QStringLiteral("setup-Talvex.exe"); }
inline QString SignatureSuffix() { return QStringLiteral(".sig"); }

inline QString SuccessTitle() { return QStringLiteral("Success"); }
inline QString ErrorTitle() { return QStringLiteral("Error"); }
inline QString Completed() { return QStringLiteral("دانلود فايل با موفقيت به پايان رسيد "); }
inline QString NotSigned() { return QStringLiteral("The downloaded file is not signed by the maker."); }

}  // namespace ProgressTexts
