/*
 * Maps each record source to its SQL text and its database file, and lists the tables and fields
 * the main database must hold. It also builds and opens data controls from these. MakeDataControl
 * sets a control's file and record source without opening it; OpenDataControls later refreshes the
 * controls in the caller's order.
 */
#include "core/queries.h"

#include "core/data_control.h"
#include "core/program_files.h"

namespace Queries {

QString Text(Source source)
{
    switch (source) {
    case Source::Theme: return Theme();
    case Source::Ide: return Ide();
    case Source::Answer: return Answer();
    case Source::Qus: return Qus();
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString File(Source source, const QString &programFolder)
{
    return source == Source::Theme ? ProgramFiles::ThemeDatabase(programFolder)
                                   : ProgramFiles::MainDatabase(programFolder);
}

QList<Database::TableFields> MainDatabaseFields()
{
    // Answer must have Code and one column per questionnaire item, named "1" to "21".
    QStringList answers{QStringLiteral("Code")};
    for (int item = 1; item <= 21; ++item)
        answers << QString::number(item);
    return {
        {QStringLiteral("IDE"),
         {QStringLiteral("Code"), QStringLiteral("FName"), QStringLiteral("LName"), QStringLiteral("Sen"),
          QStringLiteral("Jens"), QStringLiteral("Taahol"), QStringLiteral("Tahsil"), QStringLiteral("Group"),
          QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Kol"), QStringLiteral("comment")}},
        {QStringLiteral("Answer"), answers},
        {QStringLiteral("QUS"),
         {QStringLiteral("ID"), QStringLiteral("QU1"), QStringLiteral("QU2"), QStringLiteral("QU3"),
          QStringLiteral("QU4"), QStringLiteral("QU5")}},
    };
}

}  // namespace Queries

DataControl *MakeDataControl(QObject *owner, const char *name, Queries::Source source, const QString &programFolder)
{
    auto *control = new DataControl(QString::fromLatin1(name), owner);
    control->setConnection(Queries::File(source, programFolder));
    control->setRecordSource(Queries::Text(source));
    return control;
}

void OpenDataControls(std::initializer_list<DataControl *> controls)
{
    // Each control opens in list order, so a control listed earlier has its rows before the next
    // one loads.
    for (DataControl *control : controls)
        control->Refresh();
}
