#pragma once

#include <QString>

class QIODevice;

// All subjects as a CSV file for spreadsheets and statistics packages: one row per
// subject in the table's order, under a header row, with the identity, the date and
// time of registration, the 21 answers, and the stored total and verdict. UTF-8 with
// a byte-order mark, CR LF line ends, fields quoted as RFC 4180 asks (text always,
// so commas, quotes and line breaks in names survive), numbers bare.
namespace SubjectExport {

// The header row's names, in the order of the fields.
QStringList Header();

// Writes the CSV of the subjects in a main database file to `out`.
bool Write(const QString &mainDatabase, QIODevice &out, QString *error);

// Writes it to `path` all at once: a failure leaves no file and no half file behind.
bool Save(const QString &mainDatabase, const QString &path, QString *error);

// One field: a number as it is, anything else between double quotes with its
// quotes doubled.
QString Field(const QString &value, bool mayBeNumber);

}  // namespace SubjectExport
