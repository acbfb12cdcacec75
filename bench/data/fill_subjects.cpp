// Fills a program folder's database with registered subjects for the benchmarks:
// Persian first and family names, ages, marital status, education, groups, dates,
// times and 21 answers each, with their totals.
//
//   fill_subjects DATA_FOLDER PROGRAM_FOLDER COUNT
//
// The program folder is laid out from the data folder first (files kept when present).
#include "core/database.h"
#include "core/program_files.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Splits a space-separated UTF-8 list into words and drops empty pieces, so doubled spaces add no
// empty names.
QStringList Words(const char *spaced)
{
    return QString::fromUtf8(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fill_subjects DATA_FOLDER PROGRAM_FOLDER COUNT\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // A COUNT that is not a number reads as 0. No rows are then written, the empty transaction
    // still commits, and the program prints "subjects 0".
    const int count = QString::fromLatin1(argv[3]).toInt();
    QString error;
    // The folder is laid out before the database is opened, because the connection below is made
    // to its main database file.
    if (!ProgramFiles::LayOutProgramFolder(data, folder, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QStringList women = Words("مريم زهرا فاطمه سارا نازنين ليلا مينا نرگس الهام شيوا پريسا سميرا ندا مهسا آزاده");
    const QStringList men = Words("علي محمد حسين رضا مهدي امير سعيد حميد مجيد بهروز کامران فرهاد داريوش پيمان آرش");
    const QStringList families = Words(
        "احمدي محمدي رضايي حسيني کريمي موسوي جعفري صادقي رحيمي هاشمي نوري کاظمي قاسمي عباسي "
        "مرادي سليماني اکبري رستمي نجفي باقري شريفي طاهري ملکي زماني");
    const QStringList marital = Words("مجرد متأهل مطلقه بيوه");
    const QStringList education = Words("ديپلم کارداني کارشناسي کارشناسي‌ارشد دکتري سيکل");
    // A fixed seed gives the same subjects for the same COUNT on every run, so benchmark runs work
    // on identical data.
    QRandomGenerator random(1403);

    QSqlDatabase db = Database::Connection(ProgramFiles::MainDatabase(folder));
    QSqlQuery ide(db), answer(db);
    QString marks;
    QString fields;
    // Builds the 21 quoted numeric column names and one placeholder for each, so the Answer insert
    // has 22 placeholders: the code, then items 1 to 21.
    for (int item = 1; item <= 21; ++item) {
        fields += QStringLiteral(",\"%1\"").arg(item);
        marks += QStringLiteral(",?");
    }
    ide.prepare(QStringLiteral("INSERT INTO IDE (Code,FName,LName,Sen,Jens,Taahol,Tahsil,\"Group\",\"Date\",\"Time\",Kol) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    answer.prepare(QStringLiteral("INSERT INTO Answer (Code") + fields + QStringLiteral(") VALUES (?") + marks +
                   QLatin1Char(')'));
    // All inserts share one transaction, committed only after the last subject. A failed insert
    // returns before the commit is reached.
    db.transaction();
    for (int i = 1; i <= count; ++i) {
        const bool woman = random.bounded(2) == 0;
        const QString code = QString::number(i);
        QVariantList answers;
        int total = 0;
        // Each of the 21 answers scores 0 to 3, so the total stored with the identity row ranges
        // from 0 to 63.
        for (int item = 0; item < 21; ++item) {
            const int score = int(random.bounded(4));
            total += score;
            answers << QString::number(score);
        }
        // Values follow the order of the IDE column list. For example, a year draw of 6, a month
        // draw of 10 and a day draw of 1 give "1406/11/02". Ages run from 18 to 77, hours from 8
        // to 17, and groups from A to G.
        const QVariantList identity{
            code,
            (woman ? women : men).at(int(random.bounded(15))),
            families.at(int(random.bounded(families.size()))),
            QString::number(18 + random.bounded(60)),
            woman ? QStringLiteral("زن") : QStringLiteral("مرد"),
            marital.at(int(random.bounded(4))),
            education.at(int(random.bounded(education.size()))),
            QString(QLatin1Char(char('A' + random.bounded(7)))),
            QStringLiteral("14%1/%2/%3")
                .arg(random.bounded(10), 2, 10, QLatin1Char('0'))
                .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                .arg(1 + random.bounded(29), 2, 10, QLatin1Char('0')),
            QStringLiteral("%1:%2:%3")
                .arg(8 + random.bounded(10), 2, 10, QLatin1Char('0'))
                .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                .arg(random.bounded(60), 2, 10, QLatin1Char('0')),
            QString::number(total),
        };
        // Binding is positional, so values must be added in placeholder order. The answer query
        // gets the code first, then the 21 scores.
        for (const QVariant &v : identity)
            ide.addBindValue(v);
        answer.addBindValue(code);
        for (const QVariant &v : std::as_const(answers))
            answer.addBindValue(v);
        // Evaluation short-circuits: when the IDE insert fails, the Answer insert is not run, yet
        // the last errors of both queries are printed.
        if (!ide.exec() || !answer.exec()) {
            std::fprintf(stderr, "insert failed: %s %s\n", qPrintable(ide.lastError().text()),
                         qPrintable(answer.lastError().text()));
            return 1;
        }
    }
    if (!db.commit()) {
        std::fprintf(stderr, "commit failed: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    std::printf("subjects %d\n", count);
    return 0;
}
