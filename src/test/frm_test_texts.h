#pragma once

#include <QString>

// Captions and messages of the test run window FrmTest and of its launch from Frm1.
namespace FrmTestTexts {

inline QString Caption() { return QStringLiteral("صفحه اجراي تست"); }
inline QString Title() { return QStringLiteral("تست افسردگي هالدن"); }
inline QString Start() { return QStringLiteral("شروع"); }
inline QString Back() { return QStringLiteral("قبلي"); }
inline QString Next() { return QStringLiteral("بعدي"); }
inline QString SaveAndExit() { return QStringLiteral("ذخيره و خروج"); }
inline QString StartNotice() { return QStringLiteral("شروع"); }
inline QString EndNotice() { return QStringLiteral("پايان"); }
inline QString CodeLabel() { return QStringLiteral(" :کد آزمودني"); }
inline QString FNameLabel() { return QStringLiteral(" :نام"); }
inline QString LNameLabel() { return QStringLiteral(" :نام خانوادگي"); }
inline QString GenderLabel() { return QStringLiteral(" :جنس"); }
inline QString AgeLabel() { return QStringLiteral(" :سن"); }
inline QString MaritalLabel() { return QStringLiteral(" :وضعيت تاهل"); }
inline QString EducationLabel() { return QStringLiteral(" :ميزان تحصيلات"); }
inline QString DateLabel() { return QStringLiteral(" :تاريخ"); }
inline QString TimeLabel() { return QStringLiteral(" :ساعت"); }
inline QString DigitsOnly() { return QStringLiteral("شما بايد عدد وارد كنيد"); }
inline QString CodePrompt() { return QStringLiteral(" Enter Code "); }
inline QString CodeTitleGap() { return QStringLiteral("  "); }
inline QString CodeTitleEnd() { return QStringLiteral("را وارد کنيد"); }
inline QString ReminderStart() { return QStringLiteral("شما بايد "); }
inline QString ReminderEnd() { return QStringLiteral("  مورد نظر را وارد كنيد "); }
inline QString NoSuchSubject() { return QStringLiteral("فردي با اين مشخصات وجود ندارد"); }

// The instructions shown under the title before the questionnaire starts.
inline QString Instructions()
{
    return QStringLiteral("این پرسشنامه از چند گروه جمله تشکیل شده است و هر گروه، حالتی را توصیف می‌کند.\n"
                          "جمله‌های هر گروه را با دقت و به ترتیب بخوانید.\n"
                          "سپس از هر گروه، جمله‌ای را انتخاب کنید که احساس کنونی شما را، یعنی همین حالا و "
                          "در زمان انجام این آزمون، بهتر از همه بیان می‌کند.");
}

// Title of the code prompt: the code term, two blanks, the request.
inline QString CodeTitle(const QString &codeTerm) { return codeTerm + CodeTitleGap() + CodeTitleEnd(); }
inline QString CodeReminder(const QString &codeTerm) { return ReminderStart() + codeTerm + ReminderEnd(); }

// The answers or the identity edits could not be written when leaving the window.
inline QString SaveFailed(const QString &reason)
{
    return QStringLiteral("پاسخ‌ها یا مشخصات آزمودنی ذخیره نشد.\n(%1)\n"
                          "آیا بدون ذخیره از صفحه اجرای تست خارج می‌شوید؟\n"
                          "اگر خارج نشوید، صفحه باز می‌ماند تا دوباره ذخیره کنید.")
        .arg(reason);
}

}  // namespace FrmTestTexts
