/*
 * Provides the fixed captions and messages of the test run window as inline functions that each
 * return a QStringLiteral. It also brings the subject-code prompts, reminders and refusals from
 * SubjectTexts into this namespace, so callers reach every text of the window and its launch under
 * FrmTestTexts.
 */
#pragma once

#include "gui/subject_texts.h"

#include <QString>

// Captions and messages of the test run window FrmTest and of its launch from Frm1.
namespace FrmTestTexts {

using SubjectTexts::CodePrompt;
using SubjectTexts::CodeTitleGap;
using SubjectTexts::CodeTitleEnd;
using SubjectTexts::ReminderStart;
using SubjectTexts::ReminderEnd;
using SubjectTexts::NoSuchSubject;
using SubjectTexts::DigitsOnly;
using SubjectTexts::CodeTitle;
using SubjectTexts::CodeReminder;

inline QString Caption() { return QStringLiteral("صفحه اجراي تست"); }
inline QString Title() { return QStringLiteral("تست افسردگي هالدن"); }
inline QString Start() { return QStringLiteral("شروع"); }
inline QString Back() { return QStringLiteral("قبلي"); }
inline QString Next() { return QStringLiteral("بعدي"); }
inline QString SaveAndExit() { return QStringLiteral("ذخيره و خروج"); }
// The same words as Start, kept as a separate function, so changing one caption leaves the other
// as it is.
inline QString StartNotice() { return QStringLiteral("شروع"); }
inline QString EndNotice() { return QStringLiteral("پايان"); }
// Each identity label starts with a space and then the colon, ahead of its words; a label edited
// alone can end up looking different from the rest.
inline QString CodeLabel() { return QStringLiteral(" :کد آزمودني"); }
inline QString FNameLabel() { return QStringLiteral(" :نام"); }
inline QString LNameLabel() { return QStringLiteral(" :نام خانوادگي"); }
inline QString GenderLabel() { return QStringLiteral(" :جنس"); }
inline QString AgeLabel() { return QStringLiteral(" :سن"); }
inline QString MaritalLabel() { return QStringLiteral(" :وضعيت تاهل"); }
inline QString EducationLabel() { return QStringLiteral(" :ميزان تحصيلات"); }
inline QString DateLabel() { return QStringLiteral(" :تاريخ"); }
inline QString TimeLabel() { return QStringLiteral(" :ساعت"); }

// The instructions shown under the title before the questionnaire starts.
inline QString Instructions()
{
    // The literal holds line breaks after its first two sentences, so the instructions always
    // break there, besides any wrapping done where they are shown.
    return QStringLiteral("این پرسشنامه از چند گروه جمله تشکیل شده است و هر گروه، حالتی را توصیف می‌کند.\n"
                          "جمله‌های هر گروه را با دقت و به ترتیب بخوانید.\n"
                          "سپس از هر گروه، جمله‌ای را انتخاب کنید که احساس کنونی شما را، یعنی همین حالا و "
                          "در زمان انجام این آزمون، بهتر از همه بیان می‌کند.");
}


// The answers or the identity edits could not be written when leaving the window.
inline QString SaveFailed(const QString &reason)
{
    // The reason is placed in parentheses on a line of its own, between the failure notice and the
    // question; the question expects a leave-or-stay answer, and staying keeps the window open for
    // another save.
    return QStringLiteral("پاسخ‌ها یا مشخصات آزمودنی ذخیره نشد.\n(%1)\n"
                          "آیا بدون ذخیره از صفحه اجرای تست خارج می‌شوید؟\n"
                          "اگر خارج نشوید، صفحه باز می‌ماند تا دوباره ذخیره کنید.")
        .arg(reason);
}

}  // namespace FrmTestTexts
