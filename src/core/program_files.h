#pragma once

#include <QString>

// Names and first contents of the files in the program folder.
namespace ProgramFiles {

QString MainDatabase(const QString &programFolder);   // DBTX.mdb
QString ThemeDatabase(const QString &programFolder);  // Theme.adz
QString BackupFolder(const QString &programFolder);   // Back

// Creates a database file from an SQL script (statements separated by ';' at line
// ends). Fails, and leaves no file behind, when the file exists or a statement fails.
bool CreateDatabase(const QString &filePath, const QString &sqlScript, QString *error);

// Lays out a program folder from the data folder: the two database files, skin.txt
// and Back/ only when missing (a user's data is never overwritten); the skin files
// and the update server's public key (update_key.pem) always, since they belong to
// the program.
bool LayOutProgramFolder(const QString &dataFolder, const QString &programFolder, QString *error);

}  // namespace ProgramFiles
