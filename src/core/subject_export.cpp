/*
 * Exports every subject with their answers and total as a UTF-8 CSV file. Query joins each IDE row
 * to at most one answer row and yields columns in Header's order, so Write pairs result column c
 * with header field c. Field quotes each value unless its column may hold a number and the value
 * looks like one. Save wraps Write in a QSaveFile, so a failed export leaves any existing file at
 * the path as it was.
 */
#include "core/subject_export.h"

#include "core/database.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace SubjectExport {

namespace {

bool IsNumber(const QString &value)
{
    // Accepts an optional minus, digits and an optional fraction with digits on both sides, so
    // 1e5, +3 and .5 are quoted as text.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(value).hasMatch();
}

// The subject's answer row is the first in table order with the code without its blanks.
QString Query()
{
    QStringList answers;
    for (int item = 1; item <= 21; ++item)
        answers << QStringLiteral("a.\"%1\"").arg(item);
    return QStringLiteral("SELECT i.Code, i.FName, i.LName, i.Jens, i.Sen, i.Taahol, i.Tahsil, i.\"Group\", "
                          "i.\"Date\", i.\"Time\", ") +
        answers.join(QStringLiteral(", ")) +
        QStringLiteral(", i.Kol, i.comment FROM IDE i LEFT JOIN Answer a ON a.rowid = "
                       "(SELECT min(rowid) FROM Answer WHERE Code = trim(i.Code, ' ')) ORDER BY i.rowid");
}

// Which fields hold numbers when they look like one: age, the answers, the total.
bool MayBeNumber(int column)
{
    // The indexes follow the query: 4 is age, 10 to 30 are the 21 answers and 31 is the total; the
    // verdict at 32 is always quoted.
    return column == 4 || (column >= 10 && column <= 30) || column == 31;
}

}  // namespace

QStringList Header()
{
    QStringList names{QStringLiteral("Code"),      QStringLiteral("FirstName"), QStringLiteral("FamilyName"),
                      QStringLiteral("Gender"),    QStringLiteral("Age"),       QStringLiteral("MaritalStatus"),
                      QStringLiteral("Education"), QStringLiteral("Group"),     QStringLiteral("Date"),
                      QStringLiteral("Time")};
    for (int item = 1; item <= 21; ++item)
        names << QStringLiteral("Item%1").arg(item);
    names << QStringLiteral("Total") << QStringLiteral("Verdict");
    return names;
}

QString Field(const QString &value, bool mayBeNumber)
{
    if (mayBeNumber && IsNumber(value))
        return value;
    QString quoted = value;
    // Inner quotes are doubled, so a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool Write(const QString &mainDatabase, QIODevice &out, QString *error)
{
    const QByteArray lineEnd("\r\n");
    QSqlQuery q(Database::Connection(mainDatabase));
    q.setForwardOnly(true);
    if (!q.exec(Query())) {
        *error = q.lastError().text();
        return false;
    }
    QStringList header;
    for (const QString &name : Header())
        header << Field(name, false);
    // The three bytes are the UTF-8 byte order mark, and the header names are always quoted.
    bool ok = out.write("\xEF\xBB\xBF") == 3 && out.write(header.join(QLatin1Char(',')).toUtf8() + lineEnd) > 0;
    // 33 fields: 10 subject fields, 21 items, the total and the verdict, matching the query's
    // column count.
    const int columns = int(Header().size());
    QStringList fields;
    // A failed write ends the loop, and the device's error text is reported.
    while (ok && q.next()) {
        fields.clear();
        for (int c = 0; c < columns; ++c)
            fields << Field(q.value(c).toString(), MayBeNumber(c));
        ok = out.write(fields.join(QLatin1Char(',')).toUtf8() + lineEnd) > 0;
    }
    q.finish();
    if (!ok)
        *error = out.errorString();
    return ok;
}

bool Save(const QString &mainDatabase, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!Write(mainDatabase, file, error)) {
        // cancelWriting discards the temporary file, so nothing at path is replaced.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace SubjectExport
