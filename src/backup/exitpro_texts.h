#pragma once

#include <QString>

// Captions of the exit confirmation and the words on its two choices.
namespace ExitproTexts {

inline QString Caption() { return QStringLiteral("تهيه نسخه پشتيبان"); }
inline QString Label1() { return QStringLiteral("آيا براي خروج از برنامه اطمينان داريد"); }
inline QString Check1() { return QStringLiteral("تهيه نسخه پشتيبان"); }
inline QString Command1() { return QStringLiteral("Command1"); }
inline QString TitleBackup() { return QStringLiteral(" تهيه نسخه پشتيبان"); }
inline QString TitleBackingUp() { return QStringLiteral("پشتيبان گيري"); }
inline QString Yes() { return QStringLiteral("بله"); }
inline QString No() { return QStringLiteral("خير"); }

}  // namespace ExitproTexts
