#include "core/leading_number.h"

#include <cmath>
#include <limits>

double LeadingNumber(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 LeadingInteger(const QString &text)
{
    const double value = std::trunc(LeadingNumber(text));
    constexpr double kMax = 9.2e18;  // just inside qint64
    if (value >= kMax)
        return std::numeric_limits<qint64>::max();
    if (value <= -kMax)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}
