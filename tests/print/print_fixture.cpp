/*
 * Builds the data that the print tests and the sample writer share. It stores a clinic row in the
 * Theme table, draws a PNG logo, and inserts subjects into IDE and Answer in the main database.
 * The text getters return exactly what SetUpClinic stores, so tests can compare report items with
 * them directly. OpenPreviews and CloseAllPreviews find ReportPreview windows among Qt's top-level
 * widgets.
 */
#include "print_fixture.h"

#include "print/report_preview.h"
#include "test_program.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace PrintFixture {

namespace {

// Fills items 1 to 21 by cycling through scores: item k gets scores[(k - 1) % size] as text. For
// example, {1, 0, 2, 1} gives items 1 to 4 the values 1, 0, 2, 1, and item 5 starts again at 1.
// Items listed in unanswered get a null QVariant. scores must hold at least one value.
QVariantList Answers(const QList<int> &scores, const QList<int> &unanswered = {})
{
    QVariantList answers;
    for (int k = 1; k <= 21; ++k)
        answers << (unanswered.contains(k) ? QVariant() : QVariant(QString::number(scores.at((k - 1) % scores.size()))));
    return answers;
}

}  // namespace

QList<Subject> ThreeSubjects()
{
    // Codes 101 to 103; the second subject leaves items 4 and 17 unanswered.
    return {
        {"101",
         {"سارا", "احمدي", "زن", "34", "مجرد", "کارشناسي", "A", "1403/02/03", "09:15:40"},
         Answers({1, 0, 2, 1})},
        {"102",
         {"علي", "رضايي", "مرد", "41", "متاهل", "ديپلم", "B", "1403/02/05", "10:02:11"},
         Answers({2, 1, 3, 2}, {4, 17})},
        {"103",
         {"مريم", "کريمي", "زن", "27", "مجرد", "کارشناسي ارشد", "A", "1403/02/09", "16:40:05"},
         Answers({0, 1, 0, 0})},
    };
}

QString ClinicName()
{
    return QStringLiteral("کلينيک روان درماني آرامش");
}

QString ClinicAddress()
{
    return QStringLiteral("تهران، خيابان وليعصر، کوچه نسترن، پلاک 12");
}

QString CodeTerm()
{
    return QStringLiteral("شماره پرونده");
}

QString ContactBlock()
{
    return QStringLiteral("info@aramesh-clinic.ir\r\nwww.aramesh-clinic.ir\r\n021-88776655\r\n");
}

QByteArray LogoBytes()
{
    // A 240 × 220 image on a transparent background; tests check the logo's size against these
    // numbers.
    QImage logo(240, 220, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x8a, 0x8a));
    p.drawEllipse(QPointF(120, 110), 100, 100);
    p.setBrush(Qt::white);
    p.drawRect(102, 45, 36, 130);
    p.drawRect(55, 92, 130, 36);
    p.end();
    QByteArray bytes;
    // The buffer writes into bytes, so saving as PNG leaves the encoded file in the returned
    // array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

bool SetUpClinic(TestProgram &p, bool logoSwitch)
{
    // An UPDATE without a WHERE clause changes rows already in Theme; it adds none. The three
    // contacts go to T1, T4 and T6, with T2, T3 and T5 left empty, matching the three lines of
    // ContactBlock.
    return p.exec(p.themeDatabase(),
                  "UPDATE Theme SET Name = ?, Adress = ?, T1 = ?, T2 = ?, T3 = ?, T4 = ?, T5 = ?, T6 = ?, T11 = ?, "
                  "logo = ?, Check1 = ?",
                  {ClinicName(), ClinicAddress(), "info@aramesh-clinic.ir", "", "", "www.aramesh-clinic.ir", "",
                   "021-88776655", CodeTerm(), LogoBytes(), logoSwitch ? 1 : 0});
}

bool AddSubjects(TestProgram &p, const QList<Subject> &subjects)
{
    for (const Subject &s : subjects) {
        if (!p.exec(p.mainDatabase(),
                    "INSERT INTO IDE (Code, FName, LName, Jens, Sen, Taahol, Tahsil, \"Group\", \"Date\", \"Time\") "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    QVariantList{s.code} + s.identity))
            return false;
        // Answer's item columns are named by the numbers 1 to 21, so each name is quoted. Each
        // name gets one placeholder, which takes one of the 21 values that Answers produces.
        QStringList fields{"Code"};
        QStringList marks{"?"};
        for (int k = 1; k <= 21; ++k) {
            fields << QString("\"%1\"").arg(k);
            marks << "?";
        }
        if (!p.exec(p.mainDatabase(),
                    "INSERT INTO Answer (" + fields.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                    QVariantList{s.code} + s.answers))
            return false;
    }
    return true;
}

QList<ReportPreview *> OpenPreviews()
{
    QList<ReportPreview *> previews;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A preview that has been closed but not yet deleted is left out, so callers can compare
        // lists taken before and after a print.
        if (auto *preview = qobject_cast<ReportPreview *>(w); preview && preview->isVisible())
            previews << preview;
    }
    return previews;
}

void CloseAllPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Deletes every preview, whether it is visible or not.
        if (auto *preview = qobject_cast<ReportPreview *>(w))
            delete preview;
    }
}

}  // namespace PrintFixture
