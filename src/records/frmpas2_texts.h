#pragma once

#include "gui/subject_texts.h"

#include <QString>

// Captions and messages of the answer sheet editor Frmpas2.
namespace Frmpas2Texts {

using SubjectTexts::CodeReminder;
using SubjectTexts::NoSuchSubject;

inline QString Caption() { return QStringLiteral("پاسخنامه"); }
inline QString Title() { return QStringLiteral("پاسخ سوالات را براساس 0 و 1 و 2 و 3  وارد نماييد"); }
inline QString SelectSubject() { return QStringLiteral("انتخاب آزمودني"); }
inline QString Save() { return QStringLiteral("ذخيره"); }
inline QString Exit() { return QStringLiteral("خروج"); }
inline QString Saved() { return QStringLiteral("تغييرات با موفقيت ذخيره گرديد"); }

// "ذخيره" could not write the answers (or the identity row).
inline QString SaveFailed(const QString &reason)
{
    return QStringLiteral("تغییرات ذخیره نشد.\n(%1)").arg(reason);
}

// The answers typed since the last write could not be written before leaving the
// subject (closing the window or selecting another subject).
inline QString LeaveUnsaved(const QString &reason)
{
    return QStringLiteral("پاسخ‌های واردشده ذخیره نشد.\n(%1)\n"
                          "آیا بدون ذخیره ادامه می‌دهید؟\n"
                          "اگر ادامه ندهید، پاسخ‌ها روی صفحه می‌مانند تا دوباره ذخیره کنید.")
        .arg(reason);
}

// The subject had no answer row and none could be made.
inline QString AnswerRowFailed(const QString &reason)
{
    return QStringLiteral("ردیف پاسخ این آزمودنی ساخته نشد.\n(%1)").arg(reason);
}

}  // namespace Frmpas2Texts
