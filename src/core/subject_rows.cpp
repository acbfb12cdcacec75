/*
 * Implements the subject-row rules on two DataControl cursors, IDE and Answer, which the caller
 * passes in already open on one database file. A subject's rows are found through a text criterion
 * that DataControl::setFilter parses back into a bound equality query. Registration and deletion
 * wrap both writes in one DbTransaction on the control's file and report failures through `error`.
 * These functions move or refilter the controls they are given, so callers cannot count on an
 * earlier position or filter surviving a call.
 */
#include "core/subject_rows.h"

#include "core/data_control.h"
#include "core/database.h"
#include "core/leading_number.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace SubjectRows {

QString CodeCriterion(const QString &code)
{
    // The code goes in unescaped: setFilter takes the value up to the final apostrophe, so a code
    // such as O'Neil still filters on exactly O'Neil.
    return QStringLiteral("code='") + code + QLatin1Char('\'');
}

QString WithoutOuterBlanks(const QString &text)
{
    int start = 0;
    int end = int(text.size());
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

std::optional<QString> SuggestNextCode(DataControl &ide)
{
    if (!ide.HasRows())
        return std::nullopt;
    ide.MoveLast();
    // Worked on the digits of the code's leading number, so a decimal code or one
    // longer than any machine number gets the next number exactly.
    QString proposal = DecimalPlusOne(LeadingDecimal(ide.text(QStringLiteral("Code"))));
    // Each pass asks the file about one proposal. For example, with last code "12" and subjects
    // "13" and "14" registered, it tries 13 and 14, then returns "15".
    for (;;) {
        ide.setFilter(CodeCriterion(proposal));
        // A row counts as taken only when its Code text equals the proposal exactly.
        if (!ide.hasCurrentRow() || ide.text(QStringLiteral("Code")) != proposal)
            return proposal;
        proposal = DecimalPlusOne(proposal);
    }
}

bool CodeTaken(DataControl &ide, const QString &code)
{
    // Refresh first, so rows written since the last read are seen and any earlier filter is
    // dropped.
    ide.Refresh();
    ide.setFilter(CodeCriterion(code));
    return ide.HasRows();
}

bool Register(DataControl &ide, DataControl &answers, const QString &code, QString *error)
{
    const QString file = ide.databaseFile();
    DbTransaction transaction(file);
    if (!transaction.started()) {
        *error = Database::Connection(file).lastError().text();
        return false;
    }
    // AddNew needs the Answer control's columns, which only a successful Refresh loads.
    if (!answers.isOpen())
        answers.Refresh();
    answers.AddNew();
    answers.setField(QStringLiteral("Code"), AnswerCode(code));
    // The IDE row is written before the Answer row. Returning before the commit leaves the
    // transaction uncommitted.
    if (!ide.Update()) {
        *error = ide.lastError();
        return false;
    }
    if (!answers.Update()) {
        *error = answers.lastError();
        return false;
    }
    // When the commit fails, the rollback is issued explicitly on the same connection.
    if (!transaction.commit()) {
        QSqlDatabase db = Database::Connection(file);
        *error = db.lastError().text();
        db.rollback();
        Database::NoteWrite();
        return false;
    }
    return true;
}

bool Delete(DataControl &answers, DataControl &ide, QString *error)
{
    const QString file = answers.databaseFile();
    bool ok = false;
    {
        DbTransaction transaction(file);
        if (!transaction.started()) {
            *error = Database::Connection(file).lastError().text();
        } else if (!answers.hasCurrentRow() || answers.isNewRow()) {
            *error = QStringLiteral("no answer row to delete");
        } else if (!ide.hasCurrentRow() || ide.isNewRow()) {
            *error = QStringLiteral("no subject row to delete");
        } else if (!answers.Delete()) {
            *error = answers.lastError();
        } else if (!ide.Delete()) {
            *error = ide.lastError();
        } else if (!transaction.commit()) {
            QSqlDatabase db = Database::Connection(file);
            *error = db.lastError().text();
            db.rollback();
        } else {
            ok = true;
        }
    }
    if (!ok) {
        // The controls dropped rows that the rollback kept: read them again.
        answers.Refresh();
        ide.Refresh();
    }
    return ok;
}

}  // namespace SubjectRows
