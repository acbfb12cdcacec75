/*
 * Builds a program folder's files from a data folder. New SQLite files are made from SQL scripts,
 * and the files that belong to the program are refreshed by copying. CreateDatabaseWith runs a
 * script, and optionally the questionnaire rows, in one transaction on a temporary file, and
 * renames that file into place only on success. LayOutProgramFolder calls it for each missing
 * database, copies the skins and the key with CopyIfDifferent, and copies skin.txt only when
 * absent. Every step stops at the first failure and puts its reason in *error.
 */
#include "core/program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace ProgramFiles {

QString MainDatabase(const QString &programFolder) { return programFolder + QStringLiteral("/DBTX.mdb"); }
QString ThemeDatabase(const QString &programFolder) { return programFolder + QStringLiteral("/Theme.adz"); }
QString BackupFolder(const QString &programFolder) { return programFolder + QStringLiteral("/Back"); }

namespace {

QString ReadText(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool RunScript(QSqlDatabase &db, const QString &script, QString *error)
{
    QSqlQuery q(db);
    QString statement;
    // A statement ends only at a line whose trimmed text ends in ';', so a semicolon inside a line
    // does not split it. Lines starting with "--" are dropped, and text after the last ';' is
    // never run.
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().startsWith(QStringLiteral("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            if (!q.exec(statement)) {
                *error = q.lastError().text();
                return false;
            }
            statement.clear();
        }
    }
    return true;
}

// The questionnaire rows: item number, heading and four statements, tab-separated.
bool InsertQuestions(QSqlDatabase &db, const QString &tsv, QString *error)
{
    QSqlQuery q(db);
    // The statement is prepared once and rebound for each line; addBindValue fills the six
    // placeholders in cell order.
    q.prepare(QStringLiteral("INSERT INTO QUS (ID, QU1, QU2, QU3, QU4, QU5) VALUES (?, ?, ?, ?, ?, ?)"));
    const QStringList lines = tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Empty cells are kept by the split, so a line needs exactly five tabs; trimmed() below
        // removes a trailing carriage return from the last cell.
        if (cells.size() != 6) {
            *error = QStringLiteral("bad questionnaire line: ") + line;
            return false;
        }
        for (const QString &cell : cells)
            q.addBindValue(cell.trimmed());
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool CreateDatabaseWith(const QString &filePath, const QString &sqlScript, const QString &questions, QString *error)
{
    if (QFileInfo::exists(filePath)) {
        *error = filePath + QStringLiteral(" already exists");
        return false;
    }
    // Built under a temporary name and renamed, so a failure leaves no half file.
    const QString temp = filePath + QStringLiteral(".new");
    // Removes a leftover temporary file from an earlier failed run, so the new database starts
    // empty.
    QFile::remove(temp);
    const QString name = QStringLiteral("talvex-create-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            // The whole script and every questionnaire row commit together; on any failure they
            // are rolled back and the temporary file is deleted.
            db.transaction();
            ok = RunScript(db, sqlScript, error) && (questions.isEmpty() || InsertQuestions(db, questions, error));
            ok = ok && db.commit();
            if (!ok)
                db.rollback();
            // Leaves the file in delete-journal mode, so no journal file stays beside it once it
            // is closed.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            db.close();
        }
    }
    // removeDatabase runs after the inner block has destroyed the db handle that refers to the
    // connection.
    QSqlDatabase::removeDatabase(name);
    if (ok && !QFile::rename(temp, filePath)) {
        *error = QStringLiteral("cannot rename ") + temp;
        ok = false;
    }
    if (!ok)
        QFile::remove(temp);
    return ok;
}

bool CopyIfDifferent(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = from + QStringLiteral(": ") + source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    QFile target(to);
    // A target with identical bytes is left untouched. A target that cannot be opened for reading
    // falls through to being written.
    if (target.open(QIODevice::ReadOnly) && target.readAll() == bytes)
        return true;
    target.close();
    // The target is truncated before writing, and a short write counts as a failure.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(bytes) != bytes.size()) {
        *error = to + QStringLiteral(": ") + target.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool CreateDatabase(const QString &filePath, const QString &sqlScript, QString *error)
{
    return CreateDatabaseWith(filePath, sqlScript, QString(), error);
}

bool LayOutProgramFolder(const QString &dataFolder, const QString &programFolder, QString *error)
{
    QDir dir(programFolder);
    if (!dir.mkpath(QStringLiteral("skin")) || !dir.mkpath(QStringLiteral("Back"))) {
        *error = QStringLiteral("cannot create folders in ") + programFolder;
        return false;
    }
    if (!QFileInfo::exists(MainDatabase(programFolder))) {
        const QString script = ReadText(dataFolder + QStringLiteral("/DBTX.sql"), error);
        const QString questions = ReadText(dataFolder + QStringLiteral("/questions.tsv"), error);
        // Both files are read before the check, so a failed read of the script can have its
        // message overwritten by the read of the questions.
        if (script.isEmpty() || questions.isEmpty() ||
            !CreateDatabaseWith(MainDatabase(programFolder), script, questions, error))
            return false;
    }
    if (!QFileInfo::exists(ThemeDatabase(programFolder))) {
        const QString script = ReadText(dataFolder + QStringLiteral("/Theme.sql"), error);
        if (script.isEmpty() || !CreateDatabase(ThemeDatabase(programFolder), script, error))
            return false;
    }
    const QString skinFolder = programFolder + QStringLiteral("/skin");
    // Each of 1.skn to 48.skn must exist in the data folder; the first one that cannot be copied
    // stops the layout.
    for (int n = 1; n <= 48; ++n) {
        const QString file = QStringLiteral("/%1.skn").arg(n);
        if (!CopyIfDifferent(dataFolder + QStringLiteral("/skin") + file, skinFolder + file, error))
            return false;
    }
    // The maker's public key, which the updater checks new setups against: it
    // belongs to the program, like the skins.
    const QString updateKey = QStringLiteral("/update_key.pem");
    if (!CopyIfDifferent(dataFolder + updateKey, programFolder + updateKey, error))
        return false;
    const QString skinNumber = skinFolder + QStringLiteral("/skin.txt");
    // skin.txt holds the user's own choice, so it is copied only when absent.
    if (!QFileInfo::exists(skinNumber) &&
        !QFile::copy(dataFolder + QStringLiteral("/skin/skin.txt"), skinNumber)) {
        *error = QStringLiteral("cannot create ") + skinNumber;
        return false;
    }
    return true;
}

}  // namespace ProgramFiles
