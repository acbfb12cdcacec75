/*
 * Holds every caption, file-name piece and message of the backup window and its copy as inline
 * functions returning fixed strings, so the window's code carries no literal text. Most functions
 * return a constant. Filter derives the dialog filter from FilterVb, HelpText returns the whole
 * help panel as one string, and NotAProgramDatabase and BackFolderNotMade put a path into their
 * message with arg.
 */
#pragma once

#include <QString>

// Captions and messages of the backup window and of the file copy it runs.
namespace FrmbackupTexts {

inline QString Caption() { return QStringLiteral("Back up ...  Reastor"); }
// These are the pieces of the proposed backup file name. NameExtension must match the pattern
// inside FilterVb, so that the file dialogs list the files the window writes under that name.
inline QString NamePrefix() { return QStringLiteral("Haldendepression"); }
inline QString NameDateWord() { return QStringLiteral("در تاريخ"); }
// The hour word starts with a space and ends with a closing parenthesis, which is the same
// character NameClose returns on its own.
inline QString NameHourWord() { return QStringLiteral(" ساعت)"); }
inline QString NameClose() { return QStringLiteral(")"); }
inline QString NameExtension() { return QStringLiteral(".mdbB"); }
// Kept in "Description |pattern" form with a single bar. Filter turns it into the notation the
// file dialogs read.
inline QString FilterVb() { return QStringLiteral("Database Backup |*.mdbB"); }
inline QString b1() { return QStringLiteral("---"); }
inline QString VisualButtonEx2() { return QStringLiteral("BACKUP"); }
inline QString VisualButtonEx3() { return QStringLiteral("REASTOR"); }
inline QString Command3() { return QStringLiteral("راهنما"); }
inline QString Command2() { return QStringLiteral("خروج"); }
// Command1 and Command2 return the same caption, so both exit buttons read alike.
inline QString Command1() { return QStringLiteral("خروج"); }
inline QString EnterBackupPath() { return QStringLiteral("لطفا مسير تهيه نسخه پشتيبان را وارد کنيد"); }
inline QString OverwriteQuestion() { return QStringLiteral("فايل پشتيباني با اين نام قبلا ايجاد شده آيا ميخواهيد اين فايل را جايگزين کنيد؟"); }
inline QString BackupDone() { return QStringLiteral("نسخه پشتيبان تهيه گرديد"); }
inline QString BackupRefused() { return QStringLiteral("عدم موفقيت در تهيه نسخه پشتيبان"); }
inline QString EnterRestorePath() { return QStringLiteral("لطفا مسير فايل مربوطه را وارد کنيد"); }
inline QString RestoreQuestion() { return QStringLiteral("آيا ميخواهيد اطلاعات را بازيابي کنيد؟"); }
inline QString RestoreDone() { return QStringLiteral("بازيابي اطلاعات انجام شد"); }
inline QString RestoreRefused() { return QStringLiteral("عدم موفقيت در بازيابي اطلاعات "); }
inline QString CopyFailed() { return QStringLiteral("اشکال در ايجاد نسخه پشتيباني"); }
inline QString CloseOtherWindows() { return QStringLiteral("تمامي فرم ها را ببندبد به جز فرم اصلي و اين پنجره"); }

// The filter in the file dialogs' own notation: "Description (pattern)".
inline QString Filter()
{
    const QString vb = FilterVb();
    // Field 0 keeps its trailing space, and section from field 1 takes everything after the first
    // bar. For example, "Database Backup |*.mdbB" becomes "Database Backup (*.mdbB)". A second bar
    // would stay inside the parentheses.
    return vb.section(QLatin1Char('|'), 0, 0) + QLatin1Char('(') + vb.section(QLatin1Char('|'), 1) + QLatin1Char(')');
}

// The help panel, line by line, each line ended by CR LF.
inline QString HelpText()
{
    // Adjacent literals join into one string, and each piece ends in \r\n. The line breaks fall
    // exactly where the pieces end, including after the last line.
    return QStringLiteral(
        "اين قسمت از برنامه جهت پشتيبان گيري و \r\n"
        "برگرداندن \r\n"
        "برنامه به حالت قبلي باستفاده از فايل پشتيبان \r\n"
        "روش کار به اين صورت مي باشد که ابتدا بايد \r\n"
        "روي \r\n"
        "دکمه کنار بکاپ کليک کرده دريچه اي باز مي شود \r\n"
        "بعد محلي که بکاپ را مي خواهيم ذخيره نماييم \r\n"
        "مشخص مي کنيم و روي دکمه ذخيره کليک مي \r\n"
        "کنيم دريچه بسته ميشود بعد رويدکمه بکاپ \r\n"
        "کليک مي کنيم تا پيغام نسخه پشتيبان تهيه \r\n"
        "گرديد نمايان گردد \r\n"
        "سعي کنيد هر ازگاهي از برنامه خود بکاپ \r\n"
        "گيري \r\n"
        "کرده تا در صورتي که برنامه دچار مشکل کردد و \r\n"
        "يا \r\n"
        "نياز به تعويض ويندوز داشتيد پس از نصب \r\n"
        "مجدد \r\n"
        "برنامه بتوانيد اطلاعات خود را به حالت قبل \r\n"
        "برگردانيد \r\n"
        "توجه: در صورتيکه نياز به تعويض ويندوز \r\n"
        "داريد فايل پشتيبان از برنامه خود تهيه نموده و \r\n"
        "آنرا \r\n"
        "در محلي غير از درايوي که ويندوز را در آن \r\n"
        "نصب \r\n"
        "مي کنيد ذخيره نماييد و پس از نصب ويندوز \r\n"
        "آنرا \r\n"
        "بازيابي نماييد\r\n"
        "روش بازيابي کردن اطلاعات\r\n"
        "ابتدا روي دکمه کنار رستور کليک کرده دريچه \r\n"
        "اي \r\n"
        "باز مي شود آخرين فايل پشتيباني را که ذخيره \r\n"
        "نموده ايد انتخاب کرده روي اوپن کليک کرده \r\n"
        "سپس \r\n"
        "روي دکمه رستور کليک نماييد دريچه اي باز \r\n"
        "مي \r\n"
        "شود که آيا ميخواهيد اطلاعات را بازيابي کنيد \r\n"
        "روي بله کليک کنيد تا پيغام بازيابي \r\n"
        "اطلاعات \r\n"
        "انجام شد نمايان گردد\r\n"
        "موفق و پيروز باشيد\r\n");
}

// A restore source that is not a database of this program: nothing is replaced.
inline QString NotAProgramDatabase(const QString &path)
{
    // The %1 placeholder follows the second CR LF, so the path shows on a third line of its own.
    return QStringLiteral("فایل انتخاب شده پشتیبان اطلاعات این برنامه نیست و بازیابی نشد.\r\nاطلاعات فعلی برنامه بدون تغییر باقی ماند.\r\n%1").arg(path);
}

// The folder that keeps the replaced database could not be made: nothing is replaced.
inline QString BackFolderNotMade(const QString &folder)
{
    return QStringLiteral("پوشه نگهداری پشتیبان‌ها ساخته نشد: %1").arg(folder);
}

}  // namespace FrmbackupTexts
