#pragma once

#include "test_program.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class SubjectGridModel;

namespace Records {

// A registered subject: its IDE row and, unless told otherwise, its Answer row.
struct Subject {
    QString code;
    QString fname;
    QString lname;
    QString group;
    bool answerRow = true;
};
bool AddSubjects(TestProgram &p, const QList<Subject> &subjects);

// The codes the grid shows, top to bottom, read as the grid reads them.
QStringList GridCodes(const SubjectGridModel *model);

// Stored answer of an item of the subject's Answer row; "<none>" when no row has the code.
QString StoredAnswer(TestProgram &p, const QString &code, int item);
int RowCount(TestProgram &p, const QString &table);

// Clicks a button that opens a modal window (found by `findWindow`); while it is
// open `inside` acts in it, then it is closed (by its close box) if still open.
// Returns whether it opened.
bool OpenModal(QWidget *button, const std::function<QWidget *()> &findWindow,
               const std::function<void(QWidget *)> &inside);

}  // namespace Records
