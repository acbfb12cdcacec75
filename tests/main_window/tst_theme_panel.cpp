/*
 * Tests the main window's skin panel by driving its widgets the way a user does. Each test builds
 * a TestProgram with its own folder and skin.txt. It opens the panel, types into Txtthema or
 * presses the step buttons, then checks three things: the number shown, the bytes written back to
 * skin.txt, and the style sheet applied. The expected values keep the number within 1 to 48:
 * values above the range become 48, and unreadable or too-small values become 1. Every write ends
 * in CR LF, and each test ends by unloading its window through the program's window registry.
 */
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "core/skin_files.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Shows the main window, then clicks Command9 and Command68 in that order. Returns null only when
// the main window could not be shown, so callers check the result before looking up the panel's
// widgets.
Frm1 *OpenThemePanel(TestProgram &p)
{
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    if (!frm)
        return nullptr;
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Command68"), Qt::LeftButton);
    return frm;
}

}  // namespace

// QTest runs these slots in declaration order. Each slot ending in _data fills the rows for the
// slot of the same name without the suffix.
class TestThemePanel : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningReappliesAndRewrites();
    void stepsStopAtBounds_data();
    void stepsStopAtBounds();
    void typedNumbersAreCorrected_data();
    void typedNumbersAreCorrected();
    void typingTwelveAppliesOneThenTwelve();
    void missingOrBrokenSkinTxtStillOpens_data();
    void missingOrBrokenSkinTxtStillOpens();
    void failedWriteIsReported();
};

void TestThemePanel::firstOpeningReappliesAndRewrites()
{
    TestProgram p;
    QVERIFY(p.setSkinTxt("9"));  // no line end: the opening rewrites it in full
    Frm1 *frm = OpenThemePanel(p);
    QVERIFY(frm);
    QCOMPARE(Named<QLineEdit>(frm, "Txtthema")->text(), QStringLiteral("9"));
    // The value is unchanged, yet opening the panel writes the whole file again, this time with CR
    // LF.
    QCOMPARE(p.skinTxt(), QByteArray("9\r\n"));
    // The sheet is compared with what SkinFiles loads for the same folder and number, so the check
    // holds whatever a skin file contains.
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "9"));
    p.ctx().windows().unload(frm);
}

void TestThemePanel::stepsStopAtBounds_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("expected");
    QTest::newRow("previous at 1 stays") << QByteArray("1\r\n") << "Comdtback" << 1 << "1";
    QTest::newRow("next at 48 stays") << QByteArray("48\r\n") << "Comdtnext" << 1 << "48";
    QTest::newRow("next from 5") << QByteArray("5\r\n") << "Comdtnext" << 3 << "8";
    // From 3, two presses reach 1; the other three presses find the lower bound and leave 1 shown.
    QTest::newRow("previous from 3 past 1") << QByteArray("3\r\n") << "Comdtback" << 5 << "1";
}

void TestThemePanel::stepsStopAtBounds()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(QString, expected);
    TestProgram p;
    QVERIFY(p.setSkinTxt(start));
    Frm1 *frm = OpenThemePanel(p);
    // Removing the file after the panel opens means the later comparison can pass only if the step
    // presses write skin.txt themselves.
    QVERIFY(QFile::remove(p.folder() + "/skin/skin.txt"));
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(Named<QPushButton>(frm, button), Qt::LeftButton);
    QCOMPARE(Named<QLineEdit>(frm, "Txtthema")->text(), expected);
    QCOMPARE(p.skinTxt(), expected.toUtf8() + "\r\n");  // rewritten even at a bound
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), expected));
    p.ctx().windows().unload(frm);
}

void TestThemePanel::typedNumbersAreCorrected_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("60") << "60" << "48";
    QTest::newRow("0") << "0" << "1";
    // The minus typed alone is not a number, so it becomes 1; the 3 then appends to give 13, which
    // lies within range.
    QTest::newRow("minus, then 3: each key is corrected") << "-3" << "13";
    QTest::newRow("not a number") << "abc" << "1";
    // A number too big for any integer type still comes out as the upper bound.
    QTest::newRow("huge") << "99999999999999999999999" << "48";
    // Persian and Arabic-Indic digits are read as numbers and shown back in Latin digits.
    QTest::newRow("Persian 12") << "۱۲" << "12";
    QTest::newRow("Arabic-Indic 31") << "٣١" << "31";
    QTest::newRow("Persian 60") << "۶۰" << "48";
}

void TestThemePanel::typedNumbersAreCorrected()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestProgram p;
    Frm1 *frm = OpenThemePanel(p);
    QLineEdit *box = Named<QLineEdit>(frm, "Txtthema");
    // Selecting all lets the first key replace the opening value instead of appending to it.
    box->selectAll();
    // TypeText is used because the Persian and Arabic-Indic rows cannot go through
    // QTest::keyClicks.
    TypeText(box, typed);
    QCOMPARE(box->text(), expected);
    QCOMPARE(p.skinTxt(), expected.toUtf8() + "\r\n");
    QCOMPARE(frm->currentSkin(), expected);
    p.ctx().windows().unload(frm);
}

void TestThemePanel::typingTwelveAppliesOneThenTwelve()
{
    TestProgram p;
    QVERIFY(p.setSkinTxt("30\r\n"));
    Frm1 *frm = OpenThemePanel(p);
    QLineEdit *box = Named<QLineEdit>(frm, "Txtthema");
    QStringList applied;
    // On every textChanged, the handler records skin.txt with its CR LF trimmed. It is connected
    // after the panel opens, so the opening's own write is not recorded. Typing 1 then 2 over 30
    // therefore records 1, then 12.
    connect(box, &QLineEdit::textChanged, frm, [&] { applied << QString::fromUtf8(p.skinTxt()).trimmed(); });
    box->selectAll();
    QTest::keyClicks(box, "12");
    QCOMPARE(applied, (QStringList{"1", "12"}));
    QCOMPARE(p.skinTxt(), QByteArray("12\r\n"));
    QCOMPARE(frm->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "12"));
    // A window loaded after the change takes the new skin.
    p.ctx().windows().unload(frm);
    QTest::qWait(1);
    // Delivering the pending deferred deletes destroys the unloaded window, so the next
    // ShowMainWindow builds a new one that reads skin.txt again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frm1 *again = Frm1::ShowMainWindow(p.ctx());
    QCOMPARE(again->currentSkin(), QStringLiteral("12"));
    p.ctx().windows().unload(again);
}

void TestThemePanel::missingOrBrokenSkinTxtStillOpens_data()
{
    QTest::addColumn<QByteArray>("content");  // "<none>": no skin.txt at all
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing") << QByteArray("<none>") << "1";
    QTest::newRow("empty") << QByteArray("") << "1";
    QTest::newRow("text") << QByteArray("blue\r\n") << "1";
    QTest::newRow("too big") << QByteArray("77\r\n") << "48";
}

void TestThemePanel::missingOrBrokenSkinTxtStillOpens()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    TestProgram p;
    if (content == "<none>")
        QVERIFY(QFile::remove(p.folder() + "/skin/skin.txt"));
    else
        QVERIFY(p.setSkinTxt(content));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    QVERIFY(frm->isVisible());
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Command68"), Qt::LeftButton);
    QCOMPARE(Named<QLineEdit>(frm, "Txtthema")->text(), shown);
    // Even a missing or unreadable file is written again with the corrected number.
    QCOMPARE(p.skinTxt(), shown.toUtf8() + "\r\n");
    QCOMPARE(p.dialogs.shown.size(), 0);
    p.ctx().windows().unload(frm);
}

void TestThemePanel::failedWriteIsReported()
{
    TestProgram p;
    QVERIFY(p.setSkinTxt("4\r\n"));
    Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
    // A folder where skin.txt should be: the file cannot be replaced.
    QVERIFY(QFile::remove(p.folder() + "/skin/skin.txt"));
    // A directory named skin.txt cannot be opened as a file, so every write to it fails.
    QVERIFY(QDir(p.folder() + "/skin").mkdir("skin.txt"));
    QTest::mouseClick(Named<QPushButton>(frm, "Command9"), Qt::LeftButton);
    QTest::mouseClick(Named<QPushButton>(frm, "Command68"), Qt::LeftButton);
    // A step makes a second failing write after the one made on opening.
    QTest::mouseClick(Named<QPushButton>(frm, "Comdtnext"), Qt::LeftButton);
    const auto messages = p.dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 1);  // once per opening, not at every step
    QCOMPARE(messages.first().icon, MsgIcon::Exclamation);
    QVERIFY(p.dialogs.noticeTexts().isEmpty());  // never a success notice
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestThemePanel);
#include "tst_theme_panel.moc"
