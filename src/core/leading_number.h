#pragma once

#include <QString>

// Reads the leading decimal number of a text the way answers, totals, codes and
// version numbers are read throughout the program: blanks are skipped, the
// number at the start is taken (an optional sign, digits, one decimal point),
// and a text that does not start with a number gives 0.
double LeadingNumber(const QString &text);

// The leading number as a whole number, truncated towards zero and clamped to
// the range of qint64, so an absurdly long run of digits never overflows.
qint64 LeadingInteger(const QString &text);
