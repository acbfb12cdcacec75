/*
 * Helpers for records tests: they seed subjects into the main database, read back grid codes,
 * stored answers and table row counts, and drive a button that should open a modal window.
 */
#include "records_fixtures.h"

#include "modal_watch.h"

#include "records/subject_grid_model.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace Records {

// Each subject goes into IDE with a fixed age, gender, date and time. The loop stops at the first
// failed insert, and earlier rows stay in place.
bool AddSubjects(TestProgram &p, const QList<Subject> &subjects)
{
    for (const Subject &s : subjects) {
        if (!p.exec(p.mainDatabase(),
                    "INSERT INTO IDE (Code, FName, LName, Sen, Jens, \"Group\", \"Date\", \"Time\") "
                    "VALUES (?, ?, ?, '30', 'زن', ?, '1403/01/01', '09:05:07')",
                    {s.code, s.fname, s.lname, s.group}))
            return false;
        // The Answer row gets the trimmed code, while IDE gets the code exactly as given.
        if (s.answerRow && !p.exec(p.mainDatabase(), "INSERT INTO Answer (Code) VALUES (?)", {s.code.trimmed()}))
            return false;
    }
    return true;
}

QStringList GridCodes(const SubjectGridModel *model)
{
    QStringList codes;
    for (int row = 0; row < model->rowCount(); ++row)
        codes << model->text(row, SubjectGridModel::CodeColumn);
    return codes;
}

QString StoredAnswer(TestProgram &p, const QString &code, int item)
{
    if (p.scalar(p.mainDatabase(), "SELECT count(*) FROM Answer WHERE Code = ?", {code}).toInt() == 0)
        return "<none>";
    return p.scalar(p.mainDatabase(), QString("SELECT \"%1\" FROM Answer WHERE Code = ?").arg(item), {code})
        .toString();
}

int RowCount(TestProgram &p, const QString &table)
{
    return p.scalar(p.mainDatabase(), "SELECT count(*) FROM " + table).toInt();
}

// Clicks the button, hands the modal window to inside, then closes it. Returns true when the watch
// recorded a name or a title.
bool OpenModal(QWidget *button, const std::function<QWidget *()> &findWindow,
               const std::function<void(QWidget *)> &inside)
{
    const ModalSeen seen = WatchModal([button] { QTest::mouseClick(button, Qt::LeftButton); },
                                      [&](QWidget *w) {
                                          if (inside)
                                              inside(w);
                                          if (w->isVisible())
                                              w->close();
                                          // Never leave the test hanging in the modal loop.
                                          if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                                              dialog->done(QDialog::Rejected);
                                      },
                                      findWindow);
    return !seen.name.isEmpty() || !seen.title.isEmpty();
}

}  // namespace Records
