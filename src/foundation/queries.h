#pragma once

#include <QString>

// The record sources of the data controls: every control reads one whole table,
// in the table's own order.
namespace Queries {

inline QString Theme() { return QStringLiteral("SELECT * FROM Theme "); }
inline QString Ide() { return QStringLiteral("SELECT * FROM IDE "); }
inline QString Answer() { return QStringLiteral("SELECT * FROM Answer "); }
inline QString Qus() { return QStringLiteral("SELECT * FROM QUS "); }

}  // namespace Queries
