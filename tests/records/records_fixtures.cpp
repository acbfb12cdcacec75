#include "records_fixtures.h"

#include "records/subject_grid_model.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace Records {

bool AddSubjects(TestProgram &p, const QList<Subject> &subjects)
{
    for (const Subject &s : subjects) {
        if (!p.exec(p.mainDatabase(),
                    "INSERT INTO IDE (Code, FName, LName, Sen, Jens, \"Group\", \"Date\", \"Time\") "
                    "VALUES (?, ?, ?, '30', 'زن', ?, '1403/01/01', '09:05:07')",
                    {s.code, s.fname, s.lname, s.group}))
            return false;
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

bool OpenModal(QWidget *button, const std::function<QWidget *()> &findWindow,
               const std::function<void(QWidget *)> &inside)
{
    bool opened = false;
    QTimer poll;  // dies with this call, so nothing is left over when no window opens
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = findWindow();
        if (opened || !w || !w->isVisible())
            return;
        opened = true;
        poll.stop();
        if (inside)
            inside(w);
        if (w->isVisible())
            w->close();
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);  // never leave the test hanging in the modal loop
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return opened;
}

}  // namespace Records
