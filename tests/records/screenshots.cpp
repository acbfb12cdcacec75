// Renders the subject lookup and the answer sheet editor under a real display and
// saves them as pictures:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/records_screenshots docs
#include "gui/talvex_app.h"
#include "gui/window_registry.h"
#include "records/frm_code.h"
#include "records/frmpas2.h"
#include "records_fixtures.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// Pending events are processed first, so the picks and keys sent just before are painted. The
// widget is then grabbed and saved, with the image format taken from the file suffix.
void Save(QWidget *w, const QString &path)
{
    QApplication::processEvents();
    w->grab().save(path);
    qInfo("saved %s", qPrintable(path));
}

}  // namespace

// The output folder is the first argument, or the current folder if none is given, and it is
// created when missing. Returns 1 if a window is never exposed or the sheet never becomes active,
// and 0 once both pictures are saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    TestProgram p;
    const QString term = QStringLiteral("شماره پرونده");
    p.exec(p.themeDatabase(), "UPDATE Theme SET T11 = ?", {term});
    const QStringList first{"مریم", "علی", "زهرا", "محمد", "فاطمه", "حسین", "سارا", "رضا", "نرگس", "امیر", "لیلا", "مهدی"};
    const QStringList family{"احمدی", "رضایی", "کریمی", "حسینی", "موسوی", "جعفری", "صادقی", "رحیمی", "نوری", "قاسمی"};
    QList<Records::Subject> subjects;
    // For example, i = 1 gives code 1401002, first name index 7, family index 3 and group 'A' + 5
    // = 'F'. The group is always one of A to G, because (i * 5) % 7 lies in 0..6.
    for (int i = 0; i < 120; ++i)
        subjects.append({QString::number(1401 * 1000 + i + 1), first[(i * 7) % first.size()],
                         family[(i * 3 + i / 5) % family.size()], QString(QChar('A' + (i * 5) % 7))});
    Records::AddSubjects(p, subjects);

    FrmCode *lookup = p.ctx().windows().get<FrmCode>();
    lookup->ApplyCodeTerm(term);
    lookup->show();
    if (!QTest::qWaitForWindowExposed(lookup))
        return 1;
    UiDriver::Pick(lookup, "Combo3", "C");
    Named<QLineEdit>(lookup, "Text5")->setText(subjects[3].code);
    Save(lookup, out + "/lookup.png");
    lookup->close();

    Frmpas2 *sheet = p.ctx().windows().get<Frmpas2>();
    sheet->ApplyCodeTerm(term);
    sheet->show();
    if (!QTest::qWaitForWindowExposed(sheet))
        return 1;
    // Keys go to the focus widget, so the sheet must be the active window before typing.
    sheet->activateWindow();
    if (!QTest::qWaitForWindowActive(sheet))
        return 1;
    UiDriver::Type(sheet, "Text4", subjects[5].code);
    UiDriver::Click(sheet, "Command3");
    // Each accepted digit moves focus to the next box, so the focus widget is read again for each
    // key.
    for (const QChar c : QStringLiteral("2103120301231"))
        QTest::keyClick(sheet->focusWidget(), c.toLatin1());
    Save(sheet, out + "/answer-sheet.png");
    sheet->close();
    // Windows are unloaded before the program they use is destroyed.
    p.ctx().windows().unloadAll();
    return 0;
}
