#pragma once

#include <QChar>
#include <QString>

// The value of a decimal digit: the ASCII digits 0 to 9, the Persian digits
// U+06F0 to U+06F9 and the Arabic-Indic digits U+0660 to U+0669 (a Persian
// keyboard types the Persian ones). -1 for any other character.
int DigitValue(QChar c);

// Reads the leading decimal number of a text the way answers, totals, codes and
// version numbers are read throughout the program: blanks, tabs and line feeds
// are skipped, the number at the start is taken (an optional sign, digits, one
// decimal point; digits in any of the scripts above), and a text that does not
// start with a number gives 0.
double LeadingNumber(const QString &text);

// The leading number as a whole number, truncated towards zero and clamped to
// the range of qint64, so an absurdly long run of digits never overflows.
qint64 LeadingInteger(const QString &text);

// The leading number of a text, read as LeadingNumber reads it, written exactly
// as a plain decimal number in ASCII digits: no leading zeros, no trailing zeros
// after the point, no point without a fraction, "-" only before a number below 0,
// "0" when the text does not start with a number. Any number of digits is kept.
QString LeadingDecimal(const QString &text);

// A plain decimal number (as LeadingDecimal writes it) plus one, computed exactly
// on its digits: "12.5" gives "13.5", "99999999999999999999" gives
// "100000000000000000000", "-0.25" gives "0.75".
QString DecimalPlusOne(const QString &decimal);
