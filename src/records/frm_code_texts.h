#pragma once

#include "gui/subject_texts.h"

#include <QString>
#include <QStringList>

// Captions and messages of the subject lookup window FrmCode.
namespace FrmCodeTexts {

using SubjectTexts::CodeReminder;

inline QString Caption() { return QStringLiteral("کد آزمودني"); }
inline QString GridCaption() { return QStringLiteral("مشخصات آزمودني"); }
inline QString CodeColumn() { return QStringLiteral("کد"); }
inline QString FNameColumn() { return QStringLiteral("نام"); }
inline QString LNameColumn() { return QStringLiteral("نام خانوادگي"); }
inline QString GroupColumn() { return QStringLiteral("گروه"); }
inline QString FNameLabel() { return QStringLiteral(" :نام "); }
inline QString LNameLabel() { return QStringLiteral(" :نام خانوادگي"); }
inline QString GroupLabel() { return QStringLiteral(" :گروه"); }
inline QString GroupTip() { return QStringLiteral("جنسيت را انتخاب كنيد"); }
inline QString DeletePanel() { return QStringLiteral("حذف کردن آزمودني"); }
inline QString CodeLabelDesign() { return QStringLiteral("کد آزمودني را وارد کنيد"); }
inline QString CodeLabelEnd() { return QStringLiteral("را وارد کنيد"); }
inline QString Delete() { return QStringLiteral("حذف "); }
inline QString Exit() { return QStringLiteral("خروج"); }
inline QString NoSuchCode() { return QStringLiteral("فردي با اين کد وجود ندارد"); }
inline QString ConfirmDelete() { return QStringLiteral("آيا براي حذف کردن مطمئن هستيد؟"); }
inline QString Deleted() { return QStringLiteral("حذف با موفقيت انجام گرفت"); }

// The deletion box's caption: the code term, a blank, the request.
inline QString CodeLabel(const QString &codeTerm) { return codeTerm + QLatin1Char(' ') + CodeLabelEnd(); }

// The groups a subject can belong to.
inline QStringList Groups()
{
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
            QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")};
}

// A deletion that could not be completed: nothing was deleted.
inline QString DeleteFailed(const QString &reason)
{
    return QStringLiteral("آزمودنی حذف نشد و هیچ ردیفی تغییر نکرد.\n(%1)").arg(reason);
}

// Why a deletion stopped when the code has an answer row but no subject row.
inline QString NoSubjectRow() { return QStringLiteral("مشخصات آزمودنی با این کد ثبت نشده است"); }

}  // namespace FrmCodeTexts
