/*
 * Reads and writes the current skin number in skin.txt and loads the style sheet of a numbered
 * skin file, all under the program folder's skin subfolder.
 */
#include "core/skin_files.h"

#include <QFile>
#include <QSaveFile>

namespace SkinFiles {

QString SkinFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/skin");
}

QString ReadCurrentSkin(const QString &programFolder)
{
    QFile file(SkinFolder(programFolder) + QStringLiteral("/skin.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 4096 bytes are read, and the field is taken from the start of that text.
    const QString content = QString::fromUtf8(file.read(4096));
    int i = 0;
    while (i < content.size() && (content[i] == QLatin1Char(' ') || content[i] == QLatin1Char('\t')))
        ++i;
    QString field;
    if (i < content.size() && content[i] == QLatin1Char('"')) {
        const int close = content.indexOf(QLatin1Char('"'), i + 1);
        // With no closing quote, the field runs to the end of what was read, line breaks included;
        // a quoted field is not trimmed. Example: ` "12",x` gives 12.
        field = content.mid(i + 1, close < 0 ? -1 : close - i - 1);
    } else {
        int end = i;
        while (end < content.size() && content[end] != QLatin1Char(',') && content[end] != QLatin1Char('\r') &&
               content[end] != QLatin1Char('\n'))
            ++end;
        // Example: ` 7 ,foo` stops at the comma and trims to 7.
        field = content.mid(i, end - i).trimmed();
    }
    return field;
}

bool WriteCurrentSkin(const QString &programFolder, const QString &skin, QString *error)
{
    // QSaveFile writes a temporary file and replaces skin.txt only on commit, which is what keeps
    // the old file whole on failure.
    QSaveFile file(SkinFolder(programFolder) + QStringLiteral("/skin.txt"));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(skin.toUtf8() + "\r\n");
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool IsSkinNumber(const QString &skin, int *number)
{
    bool ok = false;
    const int n = skin.toInt(&ok);
    // The text must parse as an int in 1 to 48; *number is left untouched when it does not.
    if (!ok || n < kFirstSkin || n > kLastSkin)
        return false;
    if (number)
        *number = n;
    return true;
}

QString LoadSkinSheet(const QString &programFolder, const QString &skin)
{
    int number = 0;
    if (!IsSkinNumber(skin, &number))
        return {};
    // The file name is built from the parsed number, so the text 07 loads 7.skn.
    QFile file(SkinFolder(programFolder) + QLatin1Char('/') + QString::number(number) + QStringLiteral(".skn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 1 MiB is read; a longer file is cut there.
    return QString::fromUtf8(file.read(1 << 20));
}

}  // namespace SkinFiles
