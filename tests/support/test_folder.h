#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

// A fresh program folder in a temporary directory, laid out from the project's
// data folder (database files, skins, Back/), with SQL helpers that play a second
// program using the files.
class TestFolder {
public:
    TestFolder();
    virtual ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    bool isValid() const { return m_valid; }
    QString folder() const { return m_dir.path(); }
    QString mainDatabase() const;
    QString themeDatabase() const;

    // Runs SQL on a database file of this folder outside the program, as a fixture.
    bool exec(const QString &databaseFile, const QString &sql, const QVariantList &values = {});
    // First column of the first row of a query, or an invalid QVariant.
    QVariant scalar(const QString &databaseFile, const QString &sql, const QVariantList &values = {});
    // Adds subjects: an IDE row and an Answer row per code.
    bool addSubjects(const QStringList &codes);
    // Adds `count` subjects with codes from `firstCode` on, each with a full answer
    // row, in two statements (fast enough for a database of some size).
    bool addManySubjects(int count, int firstCode);

    // skin/skin.txt of this folder: its bytes ("<missing>" when absent), or replaced by `content`.
    QString skinTxtPath() const;
    QByteArray skinTxt() const;
    bool setSkinTxt(const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// File contents and names, for checks on what reached the disk.
QByteArray FileBytes(const QString &path);
bool WriteBytes(const QString &path, const QByteArray &bytes);
// Bytes that differ from chunk to chunk, so a misplaced chunk shows.
QByteArray PatternBytes(qint64 size, char seed = 1);
// Names in a folder (files and folders, hidden ones too), sorted.
QStringList FolderNames(const QString &folder);
