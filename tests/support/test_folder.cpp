/*
 * Provides a temporary program folder laid out from the project data folder, plus helpers that
 * write to its SQLite files directly. exec() and scalar() each open a private, uniquely named
 * connection through WithDatabase for one statement and remove it afterwards. This lets them run
 * while the program under test holds its own connections. The subject helpers build on exec(). The
 * free functions read, write, generate and list files for checks on what reached the disk.
 */
#include "test_folder.h"

#include "core/program_files.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#ifndef TALVEX_DATA_DIR
#error "TALVEX_DATA_DIR must name the project's data folder"
#endif

TestFolder::TestFolder()
{
    QString error;
    // Valid only when the temporary directory exists and the layout succeeded. Otherwise the
    // layout's error is logged and isValid() stays false.
    m_valid = m_dir.isValid() &&
        ProgramFiles::LayOutProgramFolder(QStringLiteral(TALVEX_DATA_DIR), m_dir.path(), &error);
    if (!m_valid)
        qWarning("test program folder: %s", qPrintable(error));
}

TestFolder::~TestFolder() = default;

QString TestFolder::mainDatabase() const { return ProgramFiles::MainDatabase(folder()); }
QString TestFolder::themeDatabase() const { return ProgramFiles::ThemeDatabase(folder()); }

namespace {

template <class F>
auto WithDatabase(const QString &file, F &&f)
{
    // A fresh UUID per call keeps this connection name from clashing with the program's
    // connections or another fixture's.
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString();
    // This default-constructed result (false, or an invalid QVariant) is returned when the file
    // cannot be opened.
    decltype(f(std::declval<QSqlDatabase &>())) result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Waits up to five seconds for a lock held by another connection instead of failing at
        // once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            result = f(db);
            db.close();
        }
    }
    // Called after the inner scope ends, so no QSqlDatabase handle to the connection is still
    // alive.
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace

bool TestFolder::exec(const QString &databaseFile, const QString &sql, const QVariantList &values)
{
    return WithDatabase(databaseFile, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(sql);
        // Values bind to the "?" placeholders by position, in order.
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning("fixture SQL failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    });
}

QVariant TestFolder::scalar(const QString &databaseFile, const QString &sql, const QVariantList &values)
{
    return WithDatabase(databaseFile, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        // No row, or a failed query, gives an invalid QVariant.
        if (q.exec() && q.next())
            return q.value(0);
        return QVariant();
    });
}

bool TestFolder::addSubjects(const QStringList &codes)
{
    for (const QString &code : codes) {
        // Stops at the first failed insert, leaving the rows of earlier codes in place. The Answer
        // row takes the trimmed code, while the IDE row keeps the code as given.
        if (!exec(mainDatabase(),
                  QStringLiteral("INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, \"Group\", \"Date\", "
                                 "\"Time\") VALUES (?, 'Sara', 'Ahmadi', '30', 'زن', 'مجرد', 'BA', 'A', "
                                 "'1403/01/01', '09:05:07')"),
                  {code}) ||
            !exec(mainDatabase(), QStringLiteral("INSERT INTO Answer (Code) VALUES (?)"), {code.trimmed()}))
            return false;
    }
    return true;
}

bool TestFolder::addManySubjects(int count, int firstCode)
{
    // The recursive query yields the numbers firstCode through firstCode + count - 1. For example,
    // count 3 and firstCode 100 give 100, 101 and 102.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
    const QVariantList range{firstCode, firstCode + count - 1};
    QString answers;
    for (int item = 1; item <= 21; ++item)
        answers += QStringLiteral(", \"%1\"").arg(item);
    QString scores;
    // Item n of subject i scores (i + n) % 4, so rows differ while values stay between 0 and 3.
    for (int item = 1; item <= 21; ++item)
        scores += QStringLiteral(", CAST((i + %1) % 4 AS TEXT)").arg(item);
    // The Answer insert runs only if the IDE insert succeeded.
    return exec(mainDatabase(),
                numbers + QStringLiteral("INSERT INTO IDE (Code, FName, LName, Sen, Jens, \"Date\", \"Time\", Kol) "
                                         "SELECT CAST(i AS TEXT), 'Nazanin', 'Karimi', '34', 'زن', '1403/01/01', "
                                         "'10:00:00', CAST(i % 64 AS TEXT) FROM n"),
                range) &&
        exec(mainDatabase(), numbers + QStringLiteral("INSERT INTO Answer (Code") + answers +
                 QStringLiteral(") SELECT CAST(i AS TEXT)") + scores + QStringLiteral(" FROM n"),
             range);
}

QString TestFolder::skinTxtPath() const
{
    return folder() + QStringLiteral("/skin/skin.txt");
}

QByteArray TestFolder::skinTxt() const
{
    QFile f(skinTxtPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool TestFolder::setSkinTxt(const QByteArray &content) const
{
    return WriteBytes(skinTxtPath(), content);
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncates any existing file; returns true only when every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray PatternBytes(qint64 size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Each byte is the low byte of a 32-bit state advanced by three shift-xor steps, so a given
    // size and seed always produce the same bytes.
    quint32 state = 2463534242u + quint8(seed);
    for (qint64 i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state & 0xff);
    }
    return bytes;
}

QStringList FolderNames(const QString &folder)
{
    // Leaves out "." and "..", includes hidden and system entries, and sorts by name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}
