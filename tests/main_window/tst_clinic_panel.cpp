/*
 * Drives the main window's clinic-details panel, logo picker and show-logo check box with
 * simulated clicks and keystrokes, then checks both the widgets and the Theme row of the theme
 * database. Each test builds a fresh TestProgram, sets up rows with direct SQL before the window
 * loads, opens the settings panel with Command9 and, where needed, the clinic panel with
 * Command67, and unloads the window at the end. File prompts are answered from names queued on the
 * program's dialog recorder; with none queued the prompt counts as cancelled. Afterwards the tests
 * read columns back with scalar queries, so they check what the code wrote and not only what the
 * widgets show.
 */
#include "core/data_control.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "core/skin_files.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using UiDriver::Click;

namespace {

const QString kSaved = QStringLiteral("تغييرات با موفقيت ذخيره شد");
const QString kLogoSaved = QStringLiteral(" لوگو ذخيره شد");
const QString kLogoSavedTitle = QStringLiteral("توجه");
const QString kShowPrefix = QStringLiteral("نمايش ");
const QString kStoredTerm = QStringLiteral("کد آزمودني");
const QString kLogoShown = QStringLiteral("آرم را نمايش مي دهد");
const QString kLogoHidden = QStringLiteral("آرم را نمايش نمي دهد");

// Opens the panels in the order a user must: Command9 shows the settings panel, and only inside it
// does Command67 show the clinic panel. It returns null without clicking when the window refuses
// to load, so callers check the result before using it.
Frm1 *OpenClinicPanel(TestProgram &p)
{
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    if (!frm)
        return nullptr;
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Command67"), Qt::LeftButton);
    return frm;
}

// Select-all followed by Backspace empties the box whatever it held, and the text then goes in key
// by key, so the editor's change handlers run for the clearing and for each typed character, as
// they would for a user.
void Retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, text);
}

// The column name is put in double quotes, so it is read as a column name and never as a string
// literal; callers pass names such as "T11" or "Name".
QString ThemeText(TestProgram &p, const QString &field)
{
    return p.scalar(p.themeDatabase(), QStringLiteral("SELECT \"%1\" FROM Theme").arg(field)).toString();
}

QByteArray StoredLogo(TestProgram &p)
{
    return p.scalar(p.themeDatabase(), "SELECT logo FROM Theme").toByteArray();
}

// One colour over the whole 48 by 32 image lets a later test tell which picture was stored by
// reading a single pixel. An empty string means saving failed, which callers detect with isEmpty.
QString WritePng(const QString &path, const QColor &colour)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG") ? path : QString();
}

// A label that is missing counts as not shown, the same as one that holds no pixmap.
bool PictureShown(Frm1 *frm, const char *name)
{
    QLabel *label = Named<QLabel>(frm, QString::fromLatin1(name));
    return label && !label->pixmap().isNull();
}

// Makes every write to a table fail inside SQLite, as a full disk would.
bool RefuseWrites(TestProgram &p, const QString &file, const QString &table)
{
    // The table name goes into the trigger name as well, so "Theme" gives refuse_Theme. The
    // trigger only fires on UPDATE, and its message "disk I/O error" is the text the failure test
    // looks for in the shown error.
    return p.exec(file, QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                            .arg(table));
}

// Clicks a check box on its indicator, where a user aims.
void ClickCheckBox(QCheckBox *box)
{
    // The indicator rectangle comes from the widget's current style, so the click lands on the box
    // itself rather than on its caption, whichever style the skin sets.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Keeps only message boxes from everything the recorder saw, leaving out file prompts, so counts
// of messages are not thrown off by a file dialog.
QList<ShownDialog> Messages(TestProgram &p)
{
    return p.dialogs.ofKind(ShownDialog::Message);
}

}  // namespace

class TestClinicPanel : public QObject {
    Q_OBJECT
private slots:
    void openingShowsStoredRowOverSettings();
    void typedCodeTermChangesCaptionsCancelKeepsStoredTerm();
    void save_data();
    void save();
    void choosingPictureStoresItsBytes();
    void nonPictureIsRefused();
    void cancelledDialogRightAfterStartStoresNothing();
    void cancelledDialogStoresEarlierPictureAgain();
    void logoDoesNotWriteCancelledDetails();
    void check1ClickedTwice_data();
    void check1ClickedTwice();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
};

// Stores Name and T4 before the load, then types a new name and cancels. The test expects that
// reopening the panel reads the stored row again instead of keeping the cancelled text.
void TestClinicPanel::openingShowsStoredRowOverSettings()
{
    TestProgram p;
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET Name = 'Clinic A', T4 = 'a.example'"));
    Frm1 *frm = OpenClinicPanel(p);
    QVERIFY(frm);
    QFrame *frame9 = Named<QFrame>(frm, "Frame9");
    QVERIFY(frame9->isVisible());
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
    // The clinic panel's place and size are pinned: 445 by 329 at (109, 43) inside the window.
    QCOMPARE(frame9->geometry(), QRect(109, 43, 445, 329));
    QLineEdit *name = Named<QLineEdit>(frm, "Text31");
    Retype(name, "typed, not saved");
    // The title label follows the typed name at once, before any save.
    QCOMPARE(Named<QLabel>(frm, "SkinLabel1")->text(), QStringLiteral("typed, not saved"));
    Click(frm, "Command7");
    // Command7 closes only the clinic panel; the settings panel under it stays open.
    QVERIFY(!frame9->isVisible());
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
    // Opening again reads the stored row: the cancelled text is gone from box and title.
    Click(frm, "Command67");
    QCOMPARE(name->text(), QStringLiteral("Clinic A"));
    QCOMPARE(Named<QLineEdit>(frm, "Text14")->text(), QStringLiteral("a.example"));
    QCOMPARE(Named<QLabel>(frm, "SkinLabel1")->text(), QStringLiteral("Clinic A"));
    // Neither the typing nor the cancel may raise any dialog.
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::typedCodeTermChangesCaptionsCancelKeepsStoredTerm()
{
    TestProgram p;
    // Skin "3" is current at load. It is switched to "21" on disk before the cancel below, so the
    // cancel's effect on the style sheet can be told apart from the load's.
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "3"));
    Frm1 *frm = OpenClinicPanel(p);
    QVERIFY(frm);
    QLineEdit *term = Named<QLineEdit>(frm, "Text23");
    QCOMPARE(term->text(), kStoredTerm);
    QLabel *label = Named<QLabel>(frm, "SkinLabel5(4)");
    QPushButton *command4 = Named<QPushButton>(frm, "Command4");
    QLabel *skinLbl = Named<QLabel>(frm, "SkinLbl");  // the registration panel's code label, when built

    // The whole term is selected, so the first typed character replaces it rather than adding to
    // it.
    term->selectAll();
    TypeText(term, QStringLiteral("پرونده"));
    // Each key changes the captions at once.
    QCOMPARE(label->text(), QStringLiteral("پرونده"));
    QCOMPARE(command4->text(), kShowPrefix + QStringLiteral("پرونده"));
    // The registration panel's label is only checked when it was found, because it may not have
    // been built yet.
    if (skinLbl)
        QCOMPARE(skinLbl->text(), QStringLiteral("پرونده"));
    TypeText(term, QStringLiteral(" 2"));
    QCOMPARE(label->text(), QStringLiteral("پرونده 2"));
    QCOMPARE(command4->text(), kShowPrefix + QStringLiteral("پرونده 2"));
    QCOMPARE(frm->codeTerm(), QStringLiteral("پرونده 2"));
    if (skinLbl)
        QCOMPARE(skinLbl->text(), QStringLiteral("پرونده 2"));

    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "21"));
    Click(frm, "Command7");
    QVERIFY(!Named<QFrame>(frm, "Frame9")->isVisible());
    // The cancel applies the sheet of the skin now current on disk, "21", and not the "3" the
    // window loaded with.
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "21"));
    // The captions keep the typed term until the next load; the stored one stays.
    QCOMPARE(command4->text(), kShowPrefix + QStringLiteral("پرونده 2"));
    QCOMPARE(ThemeText(p, "T11"), kStoredTerm);
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::save_data()
{
    // Each row gives the six texts typed into the contact boxes and the block expected afterwards:
    // each non-empty field in T1 to T6 order followed by CR LF, and an empty string when all six
    // are empty.
    QTest::addColumn<QStringList>("contacts");  // typed into T1 … T6
    QTest::addColumn<QString>("block");
    QTest::newRow("all six empty") << QStringList{"", "", "", "", "", ""} << "";
    QTest::newRow("telephone only") << QStringList{"", "", "", "", "", "021-5555"} << "021-5555\r\n";
    QTest::newRow("mail and site") << QStringList{"m@c.ir", "", "", "c.ir", "", ""} << "m@c.ir\r\nc.ir\r\n";
}

// All six fields start as 'old', so rows with empty boxes show that blanks are written over stored
// text and then dropped from the block. Before any typing the block is six "old" lines.
void TestClinicPanel::save()
{
    QFETCH(QStringList, contacts);
    QFETCH(QString, block);
    TestProgram p;
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET T1 = 'old', T2 = 'old', T3 = 'old', T4 = 'old', T5 = 'old', "
                                      "T6 = 'old'"));
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "5"));
    Frm1 *frm = OpenClinicPanel(p);
    QVERIFY(frm);
    QCOMPARE(frm->contactBlock(), QStringLiteral("old\r\nold\r\nold\r\nold\r\nold\r\nold\r\n"));
    // boxes[i] is the edit box for fields[i]; for example Text14 edits T4, the same box that shows
    // T4 when the panel opens.
    const char *boxes[] = {"Text24", "Text29", "Text2", "Text14", "Text27", "Text28"};
    const char *fields[] = {"T1", "T2", "T3", "T4", "T5", "T6"};
    for (int i = 0; i < 6; ++i)
        Retype(Named<QLineEdit>(frm, boxes[i]), contacts[i]);
    Retype(Named<QLineEdit>(frm, "Text31"), QStringLiteral("کلينيک مهر"));
    Retype(Named<QLineEdit>(frm, "Text23"), QStringLiteral("شماره پرونده"));
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "17"));

    Click(frm, "Command64");
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ThemeText(p, fields[i]), contacts[i]);
    QCOMPARE(ThemeText(p, "Name"), QStringLiteral("کلينيک مهر"));
    QCOMPARE(ThemeText(p, "T11"), QStringLiteral("شماره پرونده"));
    QCOMPARE(frm->contactBlock(), block);
    // A save shows exactly one notice, the saved text, and no other dialog of any kind.
    QCOMPARE(p.dialogs.noticeTexts(), QStringList{kSaved});
    QCOMPARE(p.dialogs.shown.size(), 1);
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "17"));
    QVERIFY(!Named<QFrame>(frm, "Frame9")->isVisible());
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
    p.ctx().windows().unload(frm);
}

// The queued path answers the file prompt that Command65 opens. The stored bytes must equal the
// file's bytes exactly, so the picture is stored as read and not encoded again.
void TestClinicPanel::choosingPictureStoresItsBytes()
{
    TestProgram p;
    const QString png = WritePng(p.folder() + "/logo.png", Qt::darkCyan);
    QVERIFY(!png.isEmpty());
    p.dialogs.nextFileNames.enqueue(png);
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    QVERIFY(!PictureShown(frm, "Picture2"));
    Click(frm, "Command65");

    const QList<ShownDialog> files = p.dialogs.ofKind(ShownDialog::OpenFile);
    QCOMPARE(files.size(), 1);
    // The prompt opens with no starting file name and no filter.
    QCOMPARE(files.first().file.fileName, QString());
    QCOMPARE(files.first().file.filter, QString());
    QCOMPARE(StoredLogo(p), FileBytes(png));
    QVERIFY(PictureShown(frm, "Image1"));
    QVERIFY(PictureShown(frm, "Picture2"));
    QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
    const QList<ShownDialog> messages = Messages(p);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, kLogoSaved);
    QCOMPARE(messages.first().title, kLogoSavedTitle);
    QCOMPARE(messages.first().icon, MsgIcon::Information);
    QCOMPARE(messages.first().buttons, MsgButtons::Ok);

    // A fresh load shows the stored logo.
    p.ctx().windows().unload(frm);
    // Flushes pending deferred deletions, so the unloaded window is gone before the next one loads
    // and cannot be found again by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    QVERIFY(PictureShown(frm, "Picture2"));
    // After a fresh load only Picture2 shows the stored logo; the Image1 preview stays empty until
    // a new pick.
    QVERIFY(!PictureShown(frm, "Image1"));
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::nonPictureIsRefused()
{
    TestProgram p;
    // The file has a picture's extension but text inside, so it can only be refused by reading its
    // content, not its name.
    const QString text = p.folder() + "/notes.png";
    {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture, only text named like one\n");
    }
    p.dialogs.nextFileNames.enqueue(text);
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    Click(frm, "Command65");
    QVERIFY(StoredLogo(p).isEmpty());
    QVERIFY(!PictureShown(frm, "Image1"));
    QVERIFY(!PictureShown(frm, "Picture2"));
    const QList<ShownDialog> messages = Messages(p);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().text != kLogoSaved);
    // The refusal message names the chosen path and is shown right to left.
    QVERIFY(messages.first().text.contains(text));
    QVERIFY(messages.first().rightToLeft);
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::cancelledDialogRightAfterStartStoresNothing()
{
    TestProgram p;
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    // One prompt is recorded even though it was cancelled.
    Click(frm, "Command65");  // the fake dialog is cancelled: no file name queued
    QCOMPARE(p.dialogs.ofKind(ShownDialog::OpenFile).size(), 1);
    QVERIFY(Messages(p).isEmpty());
    QVERIFY(StoredLogo(p).isEmpty());
    // Checks for NULL rather than an empty blob: a cancel on first use must leave the column
    // untouched, not write zero bytes.
    QVERIFY(p.scalar(p.themeDatabase(), "SELECT logo IS NULL FROM Theme").toBool());
    QVERIFY(!PictureShown(frm, "Image1"));
    QVERIFY(!PictureShown(frm, "Picture2"));
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::cancelledDialogStoresEarlierPictureAgain()
{
    TestProgram p;
    const QString png = WritePng(p.folder() + "/first.png", Qt::red);
    p.dialogs.nextFileNames.enqueue(png);
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    Click(frm, "Command65");
    QCOMPARE(StoredLogo(p), FileBytes(png));
    // The column is cleared and the file deleted, so whatever the next cancel stores can only come
    // from the picture the window holds from the first pick.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET logo = NULL"));
    QVERIFY(QFile::remove(png));  // the picture is kept in memory, not read again

    Click(frm, "Command65");  // cancelled
    QCOMPARE(StoredLogo(p).isEmpty(), false);
    QImage stored;
    // The stored bytes must still decode as a picture, and the red first pixel shows it is the
    // first pick's picture.
    QVERIFY(stored.loadFromData(StoredLogo(p)));
    QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::red));
    // Two messages in all: the first pick's and the one shown when the cancelled prompt stores the
    // held picture again.
    QCOMPARE(Messages(p).size(), 2);
    QCOMPARE(Messages(p).last().text, kLogoSaved);
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::logoDoesNotWriteCancelledDetails()
{
    TestProgram p;
    // Saving the logo must write only the logo column: a name typed into the clinic panel and then
    // cancelled must not reach Name.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET Name = 'Stored name'"));
    Frm1 *frm = OpenClinicPanel(p);
    Retype(Named<QLineEdit>(frm, "Text31"), "cancelled name");
    Click(frm, "Command7");
    p.dialogs.nextFileNames.enqueue(WritePng(p.folder() + "/logo.png", Qt::blue));
    Click(frm, "Command65");
    QVERIFY(!StoredLogo(p).isEmpty());
    QCOMPARE(ThemeText(p, "Name"), QStringLiteral("Stored name"));
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::check1ClickedTwice_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("shown at start") << 1;
    QTest::newRow("hidden at start") << 0;
}

void TestClinicPanel::check1ClickedTwice()
{
    QFETCH(int, stored);
    TestProgram p;
    // Rows run with the box shown at start (1) and hidden at start (0). A click writes the other
    // value at once with no save step. For stored 0, the first click checks the box, stores 1 and
    // sets the shown caption; the second click goes back to 0 with the hidden caption.
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET Check1 = ?", {stored}));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    Click(frm, "Command9");
    QCheckBox *check = Named<QCheckBox>(frm, "Check1");
    QCOMPARE(check->isChecked(), stored == 1);
    if (stored == 1)  // the stored value arriving at load is a change too
        QCOMPARE(check->text(), kLogoShown);
    // Maps a stored value to the caption expected for it: 1 gives the shown caption, any other
    // value the hidden one.
    auto caption = [&](int v) { return v == 1 ? kLogoShown : kLogoHidden; };
    ClickCheckBox(check);
    QCOMPARE(check->isChecked(), stored != 1);
    QCOMPARE(p.scalar(p.themeDatabase(), "SELECT Check1 FROM Theme").toInt(), 1 - stored);
    QCOMPARE(check->text(), caption(1 - stored));
    ClickCheckBox(check);
    QCOMPARE(check->isChecked(), stored == 1);
    QCOMPARE(p.scalar(p.themeDatabase(), "SELECT Check1 FROM Theme").toInt(), stored);
    QCOMPARE(check->text(), caption(stored));
    QVERIFY(p.dialogs.shown.isEmpty());
    p.ctx().windows().unload(frm);
}

void TestClinicPanel::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("what");
    // Each row makes a different write meet the refusing trigger: the clinic details save, the
    // logo store, and the show-logo box.
    QTest::newRow("clinic details") << "details";
    QTest::newRow("logo") << "logo";
    QTest::newRow("show-logo box") << "check";
}

void TestClinicPanel::failedWritesAreReported()
{
    QFETCH(QString, what);
    TestProgram p;
    QVERIFY(p.exec(p.themeDatabase(), "UPDATE Theme SET Name = 'Stored name'"));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    // The trigger is added after the window has loaded, so only the writes made by the clicks
    // below meet it.
    QVERIFY(RefuseWrites(p, p.themeDatabase(), "Theme"));
    Click(frm, "Command9");
    if (what == "details") {
        Click(frm, "Command67");
        Retype(Named<QLineEdit>(frm, "Text31"), "New name");
        Click(frm, "Command64");
        QCOMPARE(ThemeText(p, "Name"), QStringLiteral("Stored name"));
        // The typed details stay in the open panel for another try.
        QVERIFY(Named<QFrame>(frm, "Frame9")->isVisible());
        QCOMPARE(Named<QLineEdit>(frm, "Text31")->text(), QStringLiteral("New name"));
    } else if (what == "logo") {
        p.dialogs.nextFileNames.enqueue(WritePng(p.folder() + "/logo.png", Qt::green));
        Click(frm, "Command65");
        QVERIFY(StoredLogo(p).isEmpty());
        QVERIFY(!PictureShown(frm, "Picture2"));
    } else {
        ClickCheckBox(Named<QCheckBox>(frm, "Check1"));
        // The refused click leaves the stored value at 0.
        QCOMPARE(p.scalar(p.themeDatabase(), "SELECT Check1 FROM Theme").toInt(), 0);
    }
    // A failure shows no success notice. It shows one critical message with the program's title,
    // right to left, that carries the database's error text.
    QVERIFY(p.dialogs.noticeTexts().isEmpty());
    const QList<ShownDialog> messages = Messages(p);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().text != kLogoSaved);
    QVERIFY(messages.first().text.contains("disk I/O error"));
    QCOMPARE(messages.first().icon, MsgIcon::Critical);
    QCOMPARE(messages.first().title, ProgramTitle());
    QVERIFY(messages.first().rightToLeft);
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestClinicPanel);
#include "tst_clinic_panel.moc"
