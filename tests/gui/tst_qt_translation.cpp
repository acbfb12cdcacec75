/*
 * Checks that Qt's own Persian translation is in effect while the program's captions are left
 * alone. Buttons of QMessageBox and QDialogButtonBox, the label and buttons of the non-native
 * QFileDialog, and the system's file error text must all pass IsPersian. The backup window's
 * captions must match their written text exactly.
 */
#include "backup/frmbackup.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"
#include "gui/window_registry.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Whether a text is written in the Persian (Arabic) script and holds no Latin letter.
bool IsPersian(const QString &text)
{
    // Returns false at the first Latin letter. Otherwise it is true only if some Arabic-script
    // character was seen, so empty text, or digits and punctuation alone, give false.
    bool persian = false;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Latin)
            return false;
        persian = persian || c.script() == QChar::Script_Arabic;
    }
    return persian;
}

}  // namespace

// The program's set-up loads Qt's own Persian translation: the platform's dialogs
// speak Persian, the program's own captions stay as they are.
class TestQtTranslation : public QObject {
    Q_OBJECT
private slots:
    void messageBoxButtons_data();
    void messageBoxButtons();
    void dialogButtonBox_data();
    void dialogButtonBox();
    void fileDialog();
    void fileErrorsReadPersian();
    void ownCaptionsUnchanged();
};

void TestQtTranslation::messageBoxButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Yes") << int(QMessageBox::Yes);
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("OK") << int(QMessageBox::Ok);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel);
}

void TestQtTranslation::messageBoxButtons()
{
    QFETCH(int, button);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Talvex V:"), QStringLiteral("آيا ميخواهيد اطلاعات را بازيابي کنيد؟"),
                    QMessageBox::StandardButton(button));
    QAbstractButton *b = box.button(QMessageBox::StandardButton(button));
    QVERIFY(b);
    QVERIFY2(IsPersian(b->text()), qPrintable(b->text()));
}

void TestQtTranslation::dialogButtonBox_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel);
    QTest::newRow("Open") << int(QDialogButtonBox::Open);
    QTest::newRow("Save") << int(QDialogButtonBox::Save);
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes);
    QTest::newRow("No") << int(QDialogButtonBox::No);
}

void TestQtTranslation::dialogButtonBox()
{
    QFETCH(int, button);
    QDialogButtonBox box{QDialogButtonBox::StandardButton(button)};
    QPushButton *b = box.button(QDialogButtonBox::StandardButton(button));
    QVERIFY(b);
    QVERIFY2(IsPersian(b->text()), qPrintable(b->text()));
}

void TestQtTranslation::fileDialog()
{
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto *lookIn = dialog.findChild<QLabel *>("lookInLabel");
    QVERIFY(lookIn);
    // The text is checked without its '&' shortcut marker.
    QVERIFY2(IsPersian(lookIn->text().remove(QLatin1Char('&'))), qPrintable(lookIn->text()));
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(buttons);
    // Every button the dialog's button box holds is checked, whatever the accept mode puts there.
    for (QAbstractButton *b : buttons->buttons())
        QVERIFY2(IsPersian(b->text().remove(QLatin1Char('&'))), qPrintable(b->text()));
}

void TestQtTranslation::fileErrorsReadPersian()
{
    // The system's description that a failed copy shows after its own message.
    QFile missing(QDir::temp().filePath("no-such-folder-for-talvex/DBTX.mdb"));
    // The folder does not exist, so the open must fail and errorString holds the system's message,
    // which must also read in Persian.
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QVERIFY2(IsPersian(missing.errorString()), qPrintable(missing.errorString()));
}

void TestQtTranslation::ownCaptionsUnchanged()
{
    TestProgram p;
    Frmbackup *w = Frmbackup::ShowBackupWindow(p.ctx());
    // These captions are the program's own and must come through untranslated, Latin spelling
    // included.
    QCOMPARE(w->windowTitle(), QStringLiteral("Back up ...  Reastor"));
    QCOMPARE(Named<QPushButton>(w, "VisualButtonEx2")->text(), QStringLiteral("BACKUP"));
    QCOMPARE(Named<QPushButton>(w, "VisualButtonEx3")->text(), QStringLiteral("REASTOR"));
    QCOMPARE(Named<QPushButton>(w, "Command1")->text(), QStringLiteral("خروج"));
    QCOMPARE(Named<QPushButton>(w, "b1")->text(), QStringLiteral("---"));
    // Closes the windows so none stays open into the next test.
    p.ctx().windows().unloadAll();
}

TALVEX_REGISTER_TEST(TestQtTranslation);
#include "tst_qt_translation.moc"
