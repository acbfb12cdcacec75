/*
 * Converts Gregorian dates to Solar Hijri by counting days from a fixed epoch, and formats the
 * result in five text layouts. SolarFromDays walks year by year from the base year, using
 * IsSolarLeapYear for each year's length. It then splits the remaining day of the year into six
 * months of 31 days followed by months of 30.
 */
#include "core/solar_date.h"

#include <array>

namespace {

const QDate kEpoch(1953, 3, 21);
constexpr int kBaseYear = 1332;
constexpr int kLeapReferenceYear = 1309;
// The 0-based day of year of the last day of month 6: six months of 31 days cover days 0 to 185.
constexpr int kFirstHalfLastDay = 185;

const std::array<const char *, 12> kMonthNames = {
    "فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور",
    "مهر", "آبان", "آذر", "دي", "بهمن", "اسفند",
};

// Sunday first.
const std::array<const char *, 7> kWeekdayNames = {
    "يکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه",
};

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool IsSolarLeapYear(int year)
{
    const int n = year - kLeapReferenceYear;
    // Example: 1332 gives n 23 and a 23, not a multiple of 4, so 365 days; 1342 gives n 33 and a 1
    // - 1 = 0, so a leap year.
    const int a = (n % 32) - (n / 32);  // C++ division truncates, as the rule wants
    return a % 4 == 0;
}

std::optional<SolarYmd> SolarFromDays(qint64 days)
{
    if (days < 0)
        return std::nullopt;
    int year = kBaseYear;
    qint64 rest = days;
    for (;;) {
        const int length = IsSolarLeapYear(year) ? 366 : 365;
        // Stops once the remaining days fit in the current year, leaving rest as the 0-based day
        // of that year.
        if (rest - length < 0)
            break;
        rest -= length;
        ++year;
    }
    SolarYmd ymd;
    ymd.year = year;
    if (rest <= kFirstHalfLastDay) {
        ymd.month = int(rest / 31) + 1;
        ymd.day = int(rest % 31) + 1;
    } else {
        rest -= kFirstHalfLastDay + 1;
        // Example: rest 200 becomes 14 after the first half, giving month 7, day 15.
        ymd.month = int(rest / 30) + 7;
        ymd.day = int(rest % 30) + 1;
    }
    return ymd;
}

QString SolarDate(const QDate &date, int layout)
{
    if (layout < 0 || layout > 4 || !date.isValid())
        return {};
    // The epoch itself gives 1332/01/01; any earlier date gives a negative count and empty text.
    const auto ymd = SolarFromDays(kEpoch.daysTo(date));
    if (!ymd)
        return {};
    // QDate: Monday = 1 … Sunday = 7; the table starts on Sunday.
    const QString weekday = QString::fromUtf8(kWeekdayNames[date.dayOfWeek() % 7]);
    const QString month = QString::fromUtf8(kMonthNames[ymd->month - 1]);
    const QString y = QString::number(ymd->year);
    const QString m = QString::number(ymd->month);
    const QString d = QString::number(ymd->day);
    const QString blank = QStringLiteral(" ");
    switch (layout) {
    case 0:
        // Layout 0 pads month and day to two digits; the other layouts print them unpadded.
        return y + QLatin1Char('/') + TwoDigits(ymd->month) + QLatin1Char('/') + TwoDigits(ymd->day);
    case 1:
        return d + blank + month + blank + y;
    case 2:
        return weekday + blank + y + QLatin1Char('/') + m + QLatin1Char('/') + d;
    case 3:
        return weekday + blank + d + blank + month + blank + y;
    // Only layout 4 reaches default, because other values were rejected above.
    default:
        return y + QLatin1Char('.') + m + QLatin1Char('.') + d;
    }
}

QString LongTimeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}
