#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// Solar Hijri (Persian) calendar arithmetic: a day count from 21 March 1953
// (1332/01/01) and the program's own arithmetic leap-year rule.

struct SolarYmd {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Year, month and day for a count of days since the epoch; nothing for a negative count.
std::optional<SolarYmd> SolarFromDays(qint64 days);

// Whether a Solar Hijri year has 366 days.
bool IsSolarLeapYear(int year);

// The date as Solar Hijri text in one of the layouts 0 to 4; empty text for any
// other layout and for a date before the epoch.
QString SolarDate(const QDate &date, int layout = 0);

// The time of day in a long time format with seconds, as stored in IDE.Time.
QString LongTimeText(const QTime &time);
