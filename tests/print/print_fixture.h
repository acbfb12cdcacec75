#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

class FakeDialogs;
class QWidget;
class ReportPreview;
class TestProgram;

// A clinic with its details, contacts and logo, and three registered subjects with
// their answers, for the reports.
namespace PrintFixture {

struct Subject {
    QString code;
    QVariantList identity;  // FName, LName, Jens, Sen, Taahol, Tahsil, Group, Date, Time
    QVariantList answers;   // items 1 to 21; a null QVariant leaves an item unanswered
};

QList<Subject> ThreeSubjects();
QString ClinicName();
QString ClinicAddress();
QString CodeTerm();
// The contact block as the main window builds it: each contact ended by CR LF.
QString ContactBlock();

// A small logo as PNG bytes.
QByteArray LogoBytes();

// Clinic details, contacts and code term into Theme; the logo stored, its switch
// on or off.
bool SetUpClinic(TestProgram &p, bool logoSwitch);
// Registers subjects with identity and answers (not scored).
bool AddSubjects(TestProgram &p, const QList<Subject> &subjects);

// The report previews now shown, in no particular order.
QList<ReportPreview *> OpenPreviews();
void CloseAllPreviews();

}  // namespace PrintFixture
