#include "fakes.h"

#include "program_files.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#ifndef TALVEX_DATA_DIR
#error "TALVEX_DATA_DIR must name the project's data folder"
#endif

void FakeDialogs::record(const ShownDialog &d)
{
    shown.append(d);
    if (onShown)
        onShown(d);
}

MsgAnswer FakeDialogs::messageBox(QWidget *owner, const QString &text, const QString &title, MsgButtons buttons,
                                  MsgIcon icon, bool rightToLeft)
{
    ShownDialog d;
    d.kind = ShownDialog::Message;
    d.owner = owner;
    d.text = text;
    d.title = title;
    d.buttons = buttons;
    d.icon = icon;
    d.rightToLeft = rightToLeft;
    record(d);
    if (!nextMessageAnswers.isEmpty())
        return nextMessageAnswers.dequeue();
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes : MsgAnswer::Ok;
}

std::optional<QString> FakeDialogs::inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                             const QString &defaultText)
{
    ShownDialog d;
    d.kind = ShownDialog::Input;
    d.owner = owner;
    d.text = prompt;
    d.title = title;
    d.defaultText = defaultText;
    record(d);
    return nextInputs.isEmpty() ? std::nullopt : nextInputs.dequeue();
}

QString FakeDialogs::openFileName(QWidget *owner, const FileDialogRequest &request)
{
    ShownDialog d;
    d.kind = ShownDialog::OpenFile;
    d.owner = owner;
    d.file = request;
    record(d);
    return nextFileNames.isEmpty() ? QString() : nextFileNames.dequeue();
}

QString FakeDialogs::saveFileName(QWidget *owner, const FileDialogRequest &request)
{
    ShownDialog d;
    d.kind = ShownDialog::SaveFile;
    d.owner = owner;
    d.file = request;
    record(d);
    return nextFileNames.isEmpty() ? QString() : nextFileNames.dequeue();
}

void FakeDialogs::timedNotice(QWidget *owner, const QString &text, int delayMs)
{
    ShownDialog d;
    d.kind = ShownDialog::TimedNotice;
    d.owner = owner;
    d.text = text;
    d.title = QStringLiteral("پيام");
    d.delayMs = delayMs;
    record(d);
}

void FakeDialogs::beep()
{
    ShownDialog d;
    d.kind = ShownDialog::Beep;
    record(d);
}

QList<ShownDialog> FakeDialogs::ofKind(ShownDialog::Kind kind) const
{
    QList<ShownDialog> result;
    for (const ShownDialog &d : shown) {
        if (d.kind == kind)
            result.append(d);
    }
    return result;
}

QStringList FakeDialogs::noticeTexts() const
{
    QStringList texts;
    for (const ShownDialog &d : ofKind(ShownDialog::TimedNotice))
        texts << d.text;
    return texts;
}

QStringList FakeDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownDialog &d : ofKind(ShownDialog::Message))
        texts << d.text;
    return texts;
}

int FakeDialogs::beeps() const
{
    return int(ofKind(ShownDialog::Beep).size());
}

bool FakeShell::openUrl(const QString &address)
{
    openedUrls << address;
    return true;
}

bool FakeShell::startProgram(const QString &program, const QStringList &arguments, WindowState state)
{
    started.append({program, arguments, state});
    return startSucceeds;
}

TestProgram::TestProgram()
{
    QString error;
    m_valid = m_dir.isValid() &&
        ProgramFiles::LayOutProgramFolder(QStringLiteral(TALVEX_DATA_DIR), m_dir.path(), &error);
    if (!m_valid)
        qWarning("test program folder: %s", qPrintable(error));
    m_ctx = std::make_unique<AppContext>(dialogs, clock, shell, m_dir.path());
}

TestProgram::~TestProgram()
{
    m_ctx.reset();
}

QString TestProgram::mainDatabase() const { return ProgramFiles::MainDatabase(folder()); }
QString TestProgram::themeDatabase() const { return ProgramFiles::ThemeDatabase(folder()); }

namespace {

template <class F>
auto WithDatabase(const QString &file, F &&f)
{
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString();
    decltype(f(std::declval<QSqlDatabase &>())) result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            result = f(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

}  // namespace

bool TestProgram::exec(const QString &databaseFile, const QString &sql, const QVariantList &values)
{
    return WithDatabase(databaseFile, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning("fixture SQL failed: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    });
}

QVariant TestProgram::scalar(const QString &databaseFile, const QString &sql, const QVariantList &values)
{
    return WithDatabase(databaseFile, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (q.exec() && q.next())
            return q.value(0);
        return QVariant();
    });
}

bool TestProgram::addSubjects(const QStringList &codes)
{
    for (const QString &code : codes) {
        if (!exec(mainDatabase(),
                  QStringLiteral("INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, \"Group\", \"Date\", "
                                 "\"Time\") VALUES (?, 'Sara', 'Ahmadi', '30', 'زن', 'مجرد', 'BA', 'A', "
                                 "'1403/01/01', '09:05:07')"),
                  {code}) ||
            !exec(mainDatabase(), QStringLiteral("INSERT INTO Answer (Code) VALUES (?)"), {code.trimmed()}))
            return false;
    }
    return true;
}
