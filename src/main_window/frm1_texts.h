#pragma once

#include <QString>

// Captions and messages of the main window and its settings and theme panels.
namespace Frm1Texts {

inline QString Command1() { return QStringLiteral("ثبت نام آزمودني"); }
inline QString Command2() { return QStringLiteral("اجراي تست"); }
inline QString Command3() { return QStringLiteral("کليد گذاري"); }
inline QString Command4() { return QStringLiteral("نمايش کد آزمودني"); }
inline QString Command11() { return QStringLiteral("معرفي پرسشنامه"); }
inline QString Command5() { return QStringLiteral("ماشين حساب"); }
inline QString Command9() { return QStringLiteral("تنظيمات"); }
inline QString CmdPasokh() { return QStringLiteral("پاسخنامه"); }
inline QString Command12() { return QStringLiteral("درباره ما"); }
inline QString Command13() { return QStringLiteral("بروز رساني"); }
inline QString Exit() { return QStringLiteral("خروج"); }
inline QString AlreadyRunning() { return QStringLiteral("برنامه در حال اجراست"); }
inline QString Command68() { return QStringLiteral("تغيير تم برنامه"); }
inline QString Command67() { return QStringLiteral(" مشخصات کلينيک"); }
inline QString Cmndedit() { return QStringLiteral(" ويرايش سوالات"); }
inline QString Command65() { return QStringLiteral("انتخاب آرم کلينيک"); }
inline QString Label1() { return QStringLiteral("وضعيت نمايش آرم را مشخص نمائيد"); }
inline QString Check1Design() { return QStringLiteral("آرم را نمايش ندهد"); }
inline QString LogoHidden() { return QStringLiteral("آرم را نمايش نمي دهد"); }
inline QString LogoShown() { return QStringLiteral("آرم را نمايش مي دهد"); }
inline QString Previous() { return QStringLiteral("قبلي"); }
inline QString Next() { return QStringLiteral("بعدي"); }
inline QString ShowCodePrefix() { return QStringLiteral("نمايش "); }

// A database file that cannot be used: the program names it and stops.
inline QString DatabaseUnreadable(const QString &path, const QString &problem)
{
    return QStringLiteral("فایل اطلاعات برنامه پیدا نشد یا قابل استفاده نیست:\n%1\n(%2)\nبرنامه بسته می‌شود.").arg(path, problem);
}

// skin.txt could not be replaced: the chosen skin shows now but is not kept.
inline QString SkinNotSaved(const QString &reason)
{
    return QStringLiteral("تم انتخاب شده ذخیره نشد و در اجرای بعدی برنامه نمایش داده نمی‌شود:\n%1").arg(reason);
}

}  // namespace Frm1Texts
