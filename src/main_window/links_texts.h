#pragma once

#include <QString>

// Hints of the main window's first buttons, its link controls and the calculator.
namespace LinksTexts {

inline QString Command1Before() { return QStringLiteral(" شما بايد هر آزمودني را ابتدا ثبت نام کرده و سپس روي دکمه اجراي تست کليک کرده و "); }
inline QString Command1After() { return QStringLiteral(" را وارد کنيد"); }
inline QString Command2Before() { return QStringLiteral(" جهت پاسخ دادن به سؤالها روي اين دکمه کليک کنيد و  "); }
inline QString Command2After() { return QStringLiteral(" مورد نظر را وارد کنيد"); }
inline QString Command3Hint() { return QStringLiteral(" جهت کليد گذاري و محاسبه نتيجه تست روي اين دکمه کليک مي کنيد"); }
inline QString Command4Before() { return QStringLiteral(" درصورتيکه "); }
inline QString Command4After() { return QStringLiteral(" را فراموش کرده ايد با کليک بر روي  اين قسمت مي توانيد آن را بدست بياوريد. همچنين براي حذف آزمودني به اين قسمت مراجه نمائيد"); }
inline QString Command9Hint() { return QStringLiteral("با کليک بر روي اين دکمه شمامي توانيد:1- تم برنامه را عوض کنيد 2- نام و آدرس کلينيک را وارد کنيد"); }
inline QString Cmandkanal() { return QStringLiteral("عضويت در کانال"); }
inline QString Command19() { return QStringLiteral("دانلود ليست نرم افزار "); }
inline QString SoftListPath() { return QStringLiteral("/Soft/soft-list2.pdf"); }
inline QString CmdHelp() { return QStringLiteral("Help"); }
inline QString CmdHelpTip() { return QStringLiteral("براي مشاهده اين قسمت بايد به اينترنت کانکت شويد"); }
inline QString DiscussionsPath() { return QStringLiteral("/discussions.html"); }
inline QString Picture1Tip() { return QStringLiteral("جهت ورود به سايت کليک کنيد"); }
inline QString HomePath() { return QStringLiteral("/"); }

// Texts of our own: the channel note, the banner, and what the calculator button
// says when no calculator can be started.
inline QString ChannelNote(const QString &handle)
{
    // The left-to-right mark keeps the handle's "@" in front of its name.
    return QStringLiteral("برای باخبر شدن از به‌روزرسانی‌های نرم‌افزار به کانال ما بپیوندید: \u200E%1").arg(handle);
}
inline QString BannerTitle() { return QStringLiteral("تالوکس"); }
inline QString BannerLine() { return QStringLiteral("نرم‌افزارهای روان‌سنجی و مشاوره"); }
inline QString NoCalculator()
{
    return QStringLiteral("هیچ برنامهٔ ماشین حسابی روی این رایانه پیدا نشد.\nیکی از ماشین حساب‌ها (مانند gnome-calculator یا kcalc) را نصب کنید.");
}
inline QString CalculatorNotStarted(const QString &program)
{
    return QStringLiteral("ماشین حساب (%1) اجرا نشد.").arg(program);
}

}  // namespace LinksTexts
