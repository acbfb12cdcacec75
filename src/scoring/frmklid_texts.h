#pragma once

#include "gui/subject_texts.h"

#include <QString>
#include <QStringList>

// Captions and messages of the scoring window FrmkLID.
namespace FrmkLIDTexts {

using SubjectTexts::CodePrompt;
using SubjectTexts::CodeTitle;
using SubjectTexts::CodeReminder;
using SubjectTexts::NoSuchSubject;

inline QString Caption() { return QStringLiteral("کليد گذاري"); }
inline QString Command1() { return QStringLiteral("انتخاب آزمودني"); }
inline QString Command8() { return QStringLiteral("مشاهده پروفايل"); }
inline QString Command3() { return QStringLiteral("پرينت کل  آزمودني ها "); }
inline QString Command5() { return QStringLiteral("راهنما"); }
inline QString Command7() { return QStringLiteral("خروج"); }
inline QString Command4() { return QStringLiteral(" خروج"); }
inline QString Command2() { return QStringLiteral("ذخيره "); }
inline QString FNameLabel() { return QStringLiteral(" :نام"); }
inline QString LNameLabel() { return QStringLiteral(" :نام خانوادگي"); }
inline QString GenderLabel() { return QStringLiteral(" :جنس"); }
inline QString AgeLabel() { return QStringLiteral(" :سن"); }
inline QString MaritalLabel() { return QStringLiteral(" :وضعيت تاهل"); }
inline QString EducationLabel() { return QStringLiteral(" :ميزان تحصيلات"); }
inline QString DateLabel() { return QStringLiteral(" :تاريخ"); }
inline QString TimeLabel() { return QStringLiteral(" :ساعت"); }
inline QString ResultLabel() { return QStringLiteral("درجه افسردگي"); }
inline QString LblKhaliDesign() { return QStringLiteral("Label1"); }
inline QString Check1Design() { return QStringLiteral("logo"); }
inline QString UnansweredStart() { return QStringLiteral("شما به سوالات زير پاسخ نداده ايد"); }
inline QString Saved() { return QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد"); }
inline QString SelectFirst() { return QStringLiteral("ابتدا روي دكمه انتخاب آزمودني کليک کرده سپس کد آزمودني را وارد کنيد  "); }
inline QString UnansweredCountStart() { return QStringLiteral("تعداد سوالات بدون پاسخ"); }
inline QString HelpFace() { return QStringLiteral("Arabic Transparent"); }

// The "خطا" box listing the unanswered items: the heading, two line breaks, the list.
inline QString Unanswered(const QString &list) { return UnansweredStart() + QStringLiteral("\r\n\r\n") + list; }

// The chart's unanswered caption: the words, three blanks, the count.
inline QString UnansweredCount(const QString &count) { return UnansweredCountStart() + QStringLiteral("   ") + count; }

// The help panel, one line each, every line ended by a line break.
inline QStringList HelpLines()
{
    return {
        QStringLiteral("در اين قسمت از نرم افزار ابتدا روي انتخاب آزمودني "),
        QStringLiteral("کليک کرده سپس کد آزمودني را وارد کنيد و دکمه "),
        QStringLiteral("اينتر را فشار دهيد نتيجه آزمون نمايش داده و ذخيره "),
        QStringLiteral("خواهد شد  در صورتيکه تمايل داريد پروفايل آزمودني انتخاب شده را مشاهده نماييد روي دكمه مشاهده پروفايل  "),
        QStringLiteral("کليک کنيد و در صورتيکه تمايل به پرينت نتيجه آزمون "),
        QStringLiteral("کل آزمودنيها را داريد روي دکمه پرينت کل آزمودنيها "),
        QStringLiteral("کليک کنيد")};
}

// The total and verdict could not be written to the subject's row.
inline QString SaveFailed(const QString &reason)
{
    return QStringLiteral("نمره و نتیجه آزمون در مشخصات آزمودنی ذخیره نشد.\n(%1)\n"
                          "محاسبه روی صفحه باقی است؛ پس از رفع مشکل دوباره آزمودنی را انتخاب کنید.")
        .arg(reason);
}

// Why a save found no row to write: the subject has answers but no identity row.
inline QString NoIdentityRow() { return QStringLiteral("ردیف مشخصات این آزمودنی پیدا نشد"); }

// Export of every subject for research: the button, the file dialog, the outcome.
inline QString CmdExport() { return QStringLiteral("خروجي اطلاعات براي پژوهش (CSV)"); }
inline QString ExportTitle() { return QStringLiteral("ذخيره اطلاعات همه آزمودني ها در فايل CSV"); }
inline QString ExportFilter() { return QStringLiteral("CSV (*.csv)"); }
inline QString ExportFileName() { return QStringLiteral("talvex-subjects.csv"); }
inline QString Exported() { return QStringLiteral("اطلاعات همه آزمودني ها در فايل CSV ذخيره شد"); }
inline QString ExportFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("فايل CSV ساخته نشد و چيزي از آن نوشته نشد:\r\n%1\r\n(%2)").arg(path, reason);
}

}  // namespace FrmkLIDTexts
