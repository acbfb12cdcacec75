#include "core/leading_number.h"

#include <cmath>
#include <limits>

namespace {

// The leading number of a text, its digits in ASCII.
struct Leading {
    bool negative = false;
    QString whole;     // digits before the point
    QString fraction;  // digits after the point
    bool found = false;
};

bool IsSkipped(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

Leading ReadLeading(const QString &text)
{
    Leading number;
    int i = 0;
    const int n = int(text.size());
    while (i < n && IsSkipped(text[i]))
        ++i;
    // A sign with no digits after it leaves found false, so "-" alone reads as 0.
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number.negative = text[i++] == QLatin1Char('-');
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        const int digit = DigitValue(c);
        if (digit >= 0) {
            (seenPoint ? number.fraction : number.whole) += QLatin1Char(char('0' + digit));
            number.found = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    return number;
}

// Drops leading zeros of the whole part and trailing zeros of the fraction.
void Normalize(QString &whole, QString &fraction)
{
    int start = 0;
    // Stopping one short of the end keeps one "0" for an all-zero whole part: "007" becomes "7",
    // and "000" becomes "0".
    while (start < whole.size() - 1 && whole[start] == QLatin1Char('0'))
        ++start;
    // An empty whole part, as in ".5", becomes "0".
    whole = whole.isEmpty() ? QStringLiteral("0") : whole.mid(start);
    int end = int(fraction.size());
    while (end > 0 && fraction[end - 1] == QLatin1Char('0'))
        --end;
    fraction.truncate(end);
}

QString Written(bool negative, QString whole, QString fraction)
{
    Normalize(whole, fraction);
    // A value that normalizes to zero loses its sign, so "-0.00" is written "0".
    const bool zero = whole == QLatin1String("0") && fraction.isEmpty();
    QString text = negative && !zero ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

// Adds one to a run of ASCII digits.
QString Increment(QString digits)
{
    int i = int(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    // Every digit was 9, so "999" became "000" and gains a leading 1, giving "1000".
    return QLatin1Char('1') + digits;
}

// Takes one from a run of ASCII digits that is at least 1.
QString Decrement(QString digits)
{
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('0')) {
            digits[i] = QChar(digits[i].unicode() - 1);
            return digits;
        }
        digits[i] = QLatin1Char('9');
    }
    return digits;
}

// 1 - 0.fraction, as the digits after the point. The fraction ends in a digit
// other than 0, so its last digit is taken from 10 and every other one from 9.
QString Complement(const QString &fraction)
{
    QString digits = fraction;
    for (int i = 0; i < digits.size(); ++i) {
        // Example: "25" gives 9-2=7 and 10-5=5, so the result is "75", and -0.25 + 1 = 0.75.
        const int from = i == digits.size() - 1 ? 10 : 9;
        digits[i] = QLatin1Char(char('0' + from - (digits[i].unicode() - '0')));
    }
    return digits;
}

}  // namespace

int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    return -1;
}

double LeadingNumber(const QString &text)
{
    const Leading number = ReadLeading(text);
    if (!number.found)
        return 0.0;
    QString ascii = number.negative ? QStringLiteral("-") : QString();
    ascii += number.whole.isEmpty() ? QStringLiteral("0") : number.whole;
    if (!number.fraction.isEmpty())
        ascii += QLatin1Char('.') + number.fraction;
    bool ok = false;
    const double value = ascii.toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 LeadingInteger(const QString &text)
{
    const double value = std::trunc(LeadingNumber(text));
    // 9.2e18 lies just below the qint64 maximum of about 9.22e18, so every value that reaches the
    // cast fits; anything larger is clamped.
    constexpr double kMax = 9.2e18;  // just inside qint64
    if (value >= kMax)
        return std::numeric_limits<qint64>::max();
    if (value <= -kMax)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString LeadingDecimal(const QString &text)
{
    const Leading number = ReadLeading(text);
    if (!number.found)
        return QStringLiteral("0");
    return Written(number.negative, number.whole, number.fraction);
}

QString DecimalPlusOne(const QString &decimal)
{
    const Leading number = ReadLeading(decimal);
    QString whole = number.whole;
    QString fraction = number.fraction;
    Normalize(whole, fraction);
    // A non-negative number only changes its whole part: "12.5" gives "13.5".
    if (!number.negative)
        return Written(false, Increment(whole), fraction);
    // The whole part is at least 1 here, so Decrement cannot run below zero: "-1.5" gives whole
    // "0" and is written "-0.5".
    if (whole != QLatin1String("0"))
        return Written(true, Decrement(whole), fraction);  // -13.5 + 1 = -12.5
    if (fraction.isEmpty())
        return QStringLiteral("1");                        // -0 + 1
    return Written(false, QStringLiteral("0"), Complement(fraction));  // -0.25 + 1 = 0.75
}
