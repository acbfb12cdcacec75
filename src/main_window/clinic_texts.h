/*
 * Returns the fixed captions and messages used by the clinic details panel and the logo settings,
 * as inline functions that build each QString from a literal, so nothing here holds state. The
 * four failure messages take a reason or a file path and insert it through QString::arg at their
 * single %1 placeholder, after the fixed wording.
 */
#pragma once

#include <QString>

// Captions and messages of the clinic details panel, the logo and the show-logo box.
namespace ClinicTexts {

// Leading and trailing spaces and the side the colon sits on differ from caption to caption and
// are kept exactly as written, since they are shown in a right-to-left layout.
inline QString NameLabel() { return QStringLiteral(":نام كلينيك "); }
inline QString AdressLabel() { return QStringLiteral(" :آدرس"); }
inline QString T1Label() { return QStringLiteral(":ايميل"); }
inline QString T2Label() { return QStringLiteral(" :تلگرام"); }
inline QString T3Label() { return QStringLiteral(":اينستاگرام"); }
inline QString T4Label() { return QStringLiteral(" :سايت"); }
inline QString T5Label() { return QStringLiteral(":تويتر"); }
inline QString T6Label() { return QStringLiteral(" :تلفن"); }
inline QString CodeTermDesign() { return QStringLiteral(" :كد آزمودني"); }
inline QString Save() { return QStringLiteral("ذخيره "); }
inline QString Cancel() { return QStringLiteral("انصراف"); }

inline QString Saved() { return QStringLiteral("تغييرات با موفقيت ذخيره شد"); }
inline QString LogoSaved() { return QStringLiteral(" لوگو ذخيره شد"); }
inline QString LogoSavedTitle() { return QStringLiteral("توجه"); }

// Messages of our own for faults the program reports instead of hiding.
inline QString SaveFailed(const QString &reason)
{
    // %1 takes the reason and lands on its own line, inside parentheses, after the fixed text; an
    // empty reason leaves empty parentheses.
    return QStringLiteral("مشخصات کلینیک ذخیره نشد. آنچه نوشته‌اید هنوز در فرم هست؛ دوباره «ذخيره» را بزنید یا «انصراف» را.\n(%1)").arg(reason);
}
inline QString LogoSaveFailed(const QString &reason)
{
    return QStringLiteral("آرم کلینیک ذخیره نشد و آرم قبلی به جای خود ماند.\n(%1)").arg(reason);
}
inline QString NotAPicture(const QString &path)
{
    // Here %1 is the file path, placed between two line breaks so it stands on a line of its own.
    return QStringLiteral("این فایل تصویر نیست یا خوانده نمی‌شود و به عنوان آرم ذخیره نشد:\n%1\nیک فایل تصویری (مانند PNG یا JPG) انتخاب کنید.").arg(path);
}
inline QString ShowLogoSaveFailed(const QString &reason)
{
    return QStringLiteral("وضعیت نمایش آرم ذخیره نشد.\n(%1)").arg(reason);
}

}  // namespace ClinicTexts
