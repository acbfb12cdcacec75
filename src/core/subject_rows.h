#pragma once

#include <QString>
#include <optional>

class DataControl;

// The rules of a subject's two rows: the IDE row with its identity and the Answer
// row that carries the code and later the answers. Registration, deletion, the
// answer sheet and scoring all go through these.
namespace SubjectRows {

// The criterion that finds a subject's rows by its code, used exactly as typed.
QString CodeCriterion(const QString &code);

// A text without its leading and trailing blanks (only blanks: tabs and line
// breaks stay), as the Answer row keeps a code and IDE keeps a total and verdict.
QString WithoutOuterBlanks(const QString &text);

// The code as the Answer row keeps it: leading and trailing blanks removed.
inline QString AnswerCode(const QString &typedCode) { return WithoutOuterBlanks(typedCode); }

// The code proposed for a new subject: the leading number of the last IDE row's
// code plus one, raised while a subject already has it, worked out exactly on the
// number's decimal digits ("12.5" proposes "13.5"). Nothing (leave the box as it
// is) when IDE is empty. `ide` is left filtered on the last proposal it checked.
std::optional<QString> SuggestNextCode(DataControl &ide);

// Whether a subject with exactly this code is registered. Re-reads `ide` and
// leaves it filtered on the code.
bool CodeTaken(DataControl &ide, const QString &code);

// Writes the new subject row begun with AddNew on `ide` and, with it, a new
// Answer row holding the code without outer blanks: both or neither. On failure
// `error` says why and nothing has reached the file.
bool Register(DataControl &ide, DataControl &answers, const QString &code, QString *error);

// Deletes a subject: the current row of `answers` and the current row of `ide`,
// both narrowed to the subject's code beforehand, in one transaction: both or
// neither. A missing row of either is a failure too. On failure `error` says why,
// nothing has left the file, and both controls are read again (unnarrowed) so
// that their sets match the file.
bool Delete(DataControl &answers, DataControl &ide, QString *error);

}  // namespace SubjectRows
