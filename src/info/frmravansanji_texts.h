#pragma once

#include <QString>

// Texts of the questionnaire introduction.
namespace FrmravansanjiTexts {

inline QString Caption() { return QStringLiteral("معرفي پرسشنامه"); }
inline QString Title() { return QStringLiteral("تست افسردگي هالدن"); }
inline QString InstructionsHeading() { return QStringLiteral("دستور اجرا"); }
// What the respondent is asked to do, in the window's own words.
inline QString Instructions()
{
    return QStringLiteral("اين پرسشنامه از چند گروه عبارت تشکيل شده است. لطفاً هر گروه را با دقت و به ترتيب بخوانيد، سپس از هر گروه عبارتي را انتخاب کنيد که احساس شما را در همين زمان انجام آزمون بهتر از عبارت‌هاي ديگر بيان مي کند.");
}
inline QString TableTitle() { return QStringLiteral("جدول تعيين درجه افسردگي بر اساس پرسشنامه افسردگي"); }
inline QString RangeHeading() { return QStringLiteral("سطح نمره ها"); }
inline QString DegreeHeading() { return QStringLiteral("درجات افسردگي"); }

struct Band {
    QString range;
    QString degree;
};

// The table of severity bands, as the window shows it: display text only.
inline const Band *Bands()
{
    static const Band bands[] = {
        {QStringLiteral("0 - 13"), QStringLiteral("جزئي")},
        {QStringLiteral("14 - 19"), QStringLiteral("خفيف")},
        {QStringLiteral("20 - 28"), QStringLiteral("متوسط")},
        {QStringLiteral("29 - 63"), QStringLiteral("شديد")},
    };
    return bands;
}
constexpr int kBandCount = 4;

inline QString Command1() { return QStringLiteral("خروج"); }

}  // namespace FrmravansanjiTexts
