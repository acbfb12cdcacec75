#pragma once

#include <QString>

// The skin number file skin/skin.txt and the skin files skin/N.skn of the program folder.
namespace SkinFiles {

constexpr int kFirstSkin = 1;
constexpr int kLastSkin = 48;

// The first field of skin.txt: the text up to the first comma or line end, leading
// blanks skipped and surrounding double quotes removed; "" when the file is missing.
QString ReadCurrentSkin(const QString &programFolder);

// Replaces skin.txt by one line holding the number and CR LF. The old file stays
// whole if the write fails; the error text then describes why.
bool WriteCurrentSkin(const QString &programFolder, const QString &skin, QString *error = nullptr);

// Whether the text is a skin number from 1 to 48; the number goes to *number.
bool IsSkinNumber(const QString &skin, int *number = nullptr);

// The style sheet of skin file "<skin>.skn", or "" when the skin is not a number
// from 1 to 48 or its file cannot be read.
QString LoadSkinSheet(const QString &programFolder, const QString &skin);

QString SkinFolder(const QString &programFolder);

}  // namespace SkinFiles
