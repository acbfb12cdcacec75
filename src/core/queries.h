#pragma once

#include "core/database.h"

#include <QList>
#include <QString>
#include <initializer_list>

class DataControl;
class QObject;

// The record sources of the data controls: every control reads one whole table,
// in the table's own order, from the database file that holds it.
namespace Queries {

inline QString Theme() { return QStringLiteral("SELECT * FROM Theme "); }
inline QString Ide() { return QStringLiteral("SELECT * FROM IDE "); }
inline QString Answer() { return QStringLiteral("SELECT * FROM Answer "); }
inline QString Qus() { return QStringLiteral("SELECT * FROM QUS "); }

enum class Source { Theme, Ide, Answer, Qus };

// The tables of DBTX.mdb with the fields the program reads and writes: a file
// without them is no database of this program.
QList<Database::TableFields> MainDatabaseFields();

QString Text(Source source);
// Theme.adz for the settings, DBTX.mdb for the rest.
QString File(Source source, const QString &programFolder);

}  // namespace Queries

// A window's data control, named and set on its record source; not opened yet,
// so the window can bind its boxes first and see the first row arrive.
DataControl *MakeDataControl(QObject *owner, const char *name, Queries::Source source,
                             const QString &programFolder);

// Opens (Refreshes) a window's controls in the order given, as its load does.
void OpenDataControls(std::initializer_list<DataControl *> controls);
