// Writes both reports of a three-subject clinic as PDF files, the way a user does:
// scoring window, its print button, the preview's "save as PDF"; then the profile
// chart of one subject, its print button and the preview's "save as PDF".
//   build/tests/report_samples OUT_FOLDER
// writes OUT_FOLDER/report-all-subjects.pdf and OUT_FOLDER/report-profile.pdf, and a
// picture of the preview window, OUT_FOLDER/report-preview.png (best under a real
// display: xvfb-run -a -s "-screen 0 1280x1024x24").
#include "gui/talvex_app.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "print/report_preview.h"
#include "print_fixture.h"
#include "profile/frm_nemudar.h"
#include "scoring/frmklid.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

namespace {

ReportPreview *OnlyPreview()
{
    const QList<ReportPreview *> previews = PrintFixture::OpenPreviews();
    return previews.size() == 1 ? previews.first() : nullptr;
}

bool SavePdf(TestProgram &p, const QString &path)
{
    ReportPreview *preview = OnlyPreview();
    if (!preview)
        return false;
    QFile::remove(path);
    p.dialogs.nextFileNames.enqueue(path);
    if (!UiDriver::Press(preview, "CmdPdf") || !QFile::exists(path))
        return false;
    std::printf("%s: %d page(s)\n", qPrintable(path), preview->pageCount());
    preview->close();
    QApplication::processEvents();
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    app.setQuitOnLastWindowClosed(false);
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(out);

    TestProgram p;
    if (!PrintFixture::SetUpClinic(p, true) || !PrintFixture::AddSubjects(p, PrintFixture::ThreeSubjects()))
        return 1;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    if (!UiDriver::Press(frm, "Command3"))
        return 1;
    FrmkLID *scoring = p.ctx().windows().loaded<FrmkLID>();
    for (const char *code : {"101", "102", "103"}) {
        p.dialogs.nextInputs.enqueue(QString::fromLatin1(code));
        if (!UiDriver::Press(scoring, "Command1"))
            return 1;
    }
    if (!UiDriver::Press(scoring, "Command3"))
        return 1;
    if (ReportPreview *preview = OnlyPreview()) {
        if (!QTest::qWaitForWindowExposed(preview))
            return 1;
        preview->grab().save(out + "/report-preview.png");
    }
    if (!SavePdf(p, out + "/report-all-subjects.pdf"))
        return 1;

    p.dialogs.nextInputs.enqueue(QStringLiteral("102"));
    if (!UiDriver::Press(scoring, "Command1") || !UiDriver::Press(scoring, "Command8"))
        return 1;
    FrmNemudar *chart = p.ctx().windows().loaded<FrmNemudar>();
    if (!QTest::qWaitForWindowExposed(chart) || !UiDriver::Press(chart, "CmdPrint") ||
        !SavePdf(p, out + "/report-profile.pdf"))
        return 1;
    p.ctx().windows().unloadAll();
    return 0;
}
