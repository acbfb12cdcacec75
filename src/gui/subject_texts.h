#pragma once

#include <QString>

// Texts that every window asking for a subject code shares.
namespace SubjectTexts {

inline QString CodePrompt() { return QStringLiteral(" Enter Code "); }
inline QString CodeTitleGap() { return QStringLiteral("  "); }
inline QString CodeTitleEnd() { return QStringLiteral("را وارد کنيد"); }
inline QString ReminderStart() { return QStringLiteral("شما بايد "); }
inline QString ReminderEnd() { return QStringLiteral("  مورد نظر را وارد كنيد "); }
inline QString NoSuchSubject() { return QStringLiteral("فردي با اين مشخصات وجود ندارد"); }
inline QString DigitsOnly() { return QStringLiteral("شما بايد عدد وارد كنيد"); }

// Title of the code prompt: the code term, two blanks, the request.
inline QString CodeTitle(const QString &codeTerm) { return codeTerm + CodeTitleGap() + CodeTitleEnd(); }
// The code reminder: shown when an action needs a subject code and none was given.
inline QString CodeReminder(const QString &codeTerm) { return ReminderStart() + codeTerm + ReminderEnd(); }

}  // namespace SubjectTexts
