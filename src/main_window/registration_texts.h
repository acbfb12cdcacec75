/*
 * Holds the captions, list items, tips and check notices of the registration panel, and takes four
 * texts shared with other subject panels from SubjectTexts. The list items are also the exact
 * texts copied into the bound Taahol and Jens fields, so changing one changes what new rows store.
 * CheckFields shows the No… notices in its fixed order, and SaveFailed wraps the error that
 * SubjectRows::Register reports.
 */
#pragma once

#include "gui/subject_texts.h"

#include <QString>

// Captions and messages of the registration panel Frame10.
namespace RegistrationTexts {

using SubjectTexts::ReminderStart;
using SubjectTexts::ReminderEnd;
using SubjectTexts::DigitsOnly;
using SubjectTexts::CodeReminder;

// SkinLbl starts with this caption, and setCodeTerm replaces it.
inline QString SkinLblDesign() { return QStringLiteral(" :کدآزمودني"); }
inline QString FNameLabel() { return QStringLiteral(" :نام"); }
inline QString LNameLabel() { return QStringLiteral(" :نام خانوادگي"); }
inline QString AgeLabel() { return QStringLiteral(" :سن"); }
inline QString MaritalLabel() { return QStringLiteral(" :تاهل"); }
// These four fill Combo1 in this order, and the picked text itself is stored in Taahol.
inline QString Single() { return QStringLiteral("مجرد"); }
inline QString Married() { return QStringLiteral("متأهل"); }
inline QString Divorced() { return QStringLiteral("مطلقه"); }
inline QString Widowed() { return QStringLiteral("بيوه"); }
inline QString MaritalTip() { return QStringLiteral("وضعيت تأهل خود را مشخص کنيد"); }
inline QString DateLabel() { return QStringLiteral(" :تاريخ"); }
inline QString TimeLabel() { return QStringLiteral(" :ساعت"); }
inline QString GenderLabel() { return QStringLiteral(" :جنس"); }
// These two fill Combo2, and the picked text is stored in Jens.
inline QString Male() { return QStringLiteral("مرد"); }
inline QString Female() { return QStringLiteral("زن"); }
inline QString GenderTip() { return QStringLiteral("جنسيت را انتخاب كنيد"); }
inline QString GroupLabel() { return QStringLiteral(" :گروه"); }
inline QString GroupTip() { return QStringLiteral("جنسيت را انتخاب كنيد"); }
inline QString EducationLabel() { return QStringLiteral(" :تحصيلات"); }
inline QString Save() { return QStringLiteral("ذخيره"); }
inline QString Cancel() { return QStringLiteral("انصراف"); }
inline QString NoFName() { return QStringLiteral("نام آزمودني را وارد کنيد"); }
inline QString NoLName() { return QStringLiteral("نام خانوادگي آزمودني را وارد کنيد"); }
inline QString NoGender() { return QStringLiteral("جنسيت آزمودني را مشخص کنيد"); }
inline QString NoAge() { return QStringLiteral("سن آزمودني را وارد کنيد"); }
inline QString NoMarital() { return QStringLiteral("وضعيت تاهل آزمودني را مشخص کنيد"); }
inline QString NoGroup() { return QStringLiteral("گروه را مشخص کنيد"); }
inline QString NoEducation() { return QStringLiteral("ميزان تحصيلات آزمودني را وارد کنيد"); }
// CodeTaken shows this when Adodc5 already holds the typed code.
inline QString DuplicateCode() { return QStringLiteral("فردديگري با اين کد ثبت شده"); }


// The two rows could not be written: nothing was stored and the typed values stay.
inline QString SaveFailed(const QString &reason)
{
    // The reason is appended in parentheses on its own last line.
    return QStringLiteral("ثبت آزمودنی انجام نشد و هیچ اطلاعاتی ذخیره نشد.\n"
                          "اطلاعات واردشده روی صفحه باقی مانده است؛ پس از رفع مشکل دوباره روی «ذخيره» کلیک کنید.\n(%1)")
        .arg(reason);
}

}  // namespace RegistrationTexts
