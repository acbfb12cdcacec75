/*
 * Inline functions that return the fixed Persian captions of two report layouts. One set is the
 * column headings of the table that lists every subject. The other is the field labels of the
 * profile report of a single subject. None of them takes an argument, so each report prints its
 * values beside these fixed captions.
 */
#pragma once

#include <QString>

// The fixed texts of the two report designs.
namespace ReportTexts {

// The report of all subjects (DataRPrint).
inline QString AllSubjectsTitle() { return QStringLiteral("گزارش نتيجه تست افسردگي هالدن فرم 21 سوالي   "); }
// These headings carry no colon, unlike the profile labels below, because they head table columns
// instead of standing in front of a value.
inline QString RowHeading() { return QStringLiteral("رديف"); }
inline QString CodeHeading() { return QStringLiteral("کد"); }
inline QString GroupHeading() { return QStringLiteral("گروه"); }
inline QString AgeHeading() { return QStringLiteral("سن"); }
inline QString GenderHeading() { return QStringLiteral("جنس"); }
inline QString MaritalHeading() { return QStringLiteral("تاهل"); }
inline QString EducationHeading() { return QStringLiteral("تحصيلات"); }
inline QString TotalHeading() { return QStringLiteral("نمره"); }
inline QString VerdictHeading() { return QStringLiteral("درجات افسردگي"); }

// The profile report (DR1).
inline QString ProfileTitle() { return QStringLiteral("پرسشنامه افسردگي هالدن فرم 21 سوالي"); }
inline QString TestDateLabel() { return QStringLiteral("تاريخ اجراي آزمون:"); }
inline QString CodeTermDesign() { return QStringLiteral("كد:"); }
inline QString GroupLabel() { return QStringLiteral("گروه:"); }
inline QString FirstNameLabel() { return QStringLiteral("نام:"); }
inline QString LastNameLabel() { return QStringLiteral("نام خانوادگي:"); }
inline QString GenderLabel() { return QStringLiteral("جنس:"); }
inline QString AgeLabel() { return QStringLiteral("سن:"); }
inline QString MaritalLabel() { return QStringLiteral("تاهل:"); }
inline QString EducationLabel() { return QStringLiteral("تحصيلات:"); }
inline QString UnansweredLabel() { return QStringLiteral("تعداد بدون پاسخ:"); }

}  // namespace ReportTexts
