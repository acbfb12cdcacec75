/*
 * Tests how the current skin choice in skin/skin.txt is read and written, and what a bad choice
 * does to styling. Each test builds a fresh TestProgram folder, and WriteSkinTxt puts raw bytes
 * into its skin.txt. ReadCurrentSkin must return only the first field. WriteCurrentSkin must write
 * the value followed by CR LF and report a failure with a message. LoadSkinSheet must give 48
 * different sheets, and ApplyCurrentSkin must leave a window unstyled for every broken choice.
 */
#include "fakes.h"
#include "skin_apply.h"
#include "skin_files.h"
#include "test_main.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

void WriteSkinTxt(const QString &folder, const QByteArray &content)
{
    QFile f(folder + "/skin/skin.txt");
    // QVERIFY returns only from this helper, not from the calling test, so a failed open marks the
    // test failed while the caller carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

class TestSkinFiles : public QObject {
    Q_OBJECT
private slots:
    void readFirstField_data();
    void readFirstField();
    void writeEndsInCrLf();
    void writeFailureIsReported();
    void fortyEightDistinctSkins();
    void brokenChoicesLeaveDefaultLook_data();
    void brokenChoicesLeaveDefaultLook();
};

void TestSkinFiles::readFirstField_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // Each row gives the raw bytes of skin.txt and the field ReadCurrentSkin must return. Leading
    // blanks and quotes are dropped, a comma or line end stops the field, and an empty file gives
    // an empty string.
    QTest::newRow("plain") << QByteArray("12\r\n") << "12";
    QTest::newRow("leading blanks") << QByteArray("   7\r\n") << "7";
    QTest::newRow("comma ends field") << QByteArray("9,3\r\n") << "9";
    QTest::newRow("quoted") << QByteArray("\"31\"\r\n") << "31";
    QTest::newRow("no line end") << QByteArray("48") << "48";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("text") << QByteArray("blue\n") << "blue";
}

void TestSkinFiles::readFirstField()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    TestProgram p;
    WriteSkinTxt(p.folder(), content);
    QCOMPARE(SkinFiles::ReadCurrentSkin(p.folder()), expected);
}

void TestSkinFiles::writeEndsInCrLf()
{
    TestProgram p;
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "23"));
    QFile f(p.folder() + "/skin/skin.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("23\r\n"));
    // Once skin.txt is deleted, the read must give an empty string rather than fail.
    QVERIFY(QFile::remove(f.fileName()));
    QCOMPARE(SkinFiles::ReadCurrentSkin(p.folder()), QString());
}

void TestSkinFiles::writeFailureIsReported()
{
    TestProgram p;
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "5"));
    // After a first successful write, the skin folder is removed. The second write is expected to
    // fail rather than recreate the folder, and the error out-parameter must then carry a message.
    QVERIFY(QDir(p.folder() + "/skin").removeRecursively());
    QString error;
    QVERIFY(!SkinFiles::WriteCurrentSkin(p.folder(), "6", &error));
    QVERIFY(!error.isEmpty());
}

void TestSkinFiles::fortyEightDistinctSkins()
{
    TestProgram p;
    QSet<QByteArray> hashes;
    for (int n = 1; n <= 48; ++n) {
        const QString sheet = SkinFiles::LoadSkinSheet(p.folder(), QString::number(n));
        QVERIFY2(sheet.contains("QPushButton"), qPrintable(QString::number(n)));
        // Distinct hashes are counted so that two skins with identical text would leave fewer than
        // 48 entries in the set.
        hashes.insert(QCryptographicHash::hash(sheet.toUtf8(), QCryptographicHash::Sha1));
    }
    QCOMPARE(hashes.size(), 48);
}

void TestSkinFiles::brokenChoicesLeaveDefaultLook_data()
{
    QTest::addColumn<QByteArray>("skinTxt");
    QTest::addColumn<bool>("removeSkinFile");
    QTest::addColumn<bool>("styled");
    // 49 is one past the last skin, and a relative path must be refused rather than followed. So
    // only the row that names an existing skin 3 ends with a style sheet.
    QTest::newRow("valid") << QByteArray("3\r\n") << false << true;
    QTest::newRow("not a number") << QByteArray("abc\r\n") << false << false;
    QTest::newRow("out of range") << QByteArray("49\r\n") << false << false;
    QTest::newRow("skin file missing") << QByteArray("3\r\n") << true << false;
    QTest::newRow("path in skin.txt") << QByteArray("../skin/3\r\n") << false << false;
}

void TestSkinFiles::brokenChoicesLeaveDefaultLook()
{
    QFETCH(QByteArray, skinTxt);
    QFETCH(bool, removeSkinFile);
    QFETCH(bool, styled);
    TestProgram p;
    WriteSkinTxt(p.folder(), skinTxt);
    if (removeSkinFile)
        QVERIFY(QFile::remove(p.folder() + "/skin/3.skn"));
    QWidget window;
    ApplyCurrentSkin(&window, p.folder());
    // A non-empty style sheet is the sign that the skin was applied.
    QCOMPARE(!window.styleSheet().isEmpty(), styled);
}

TALVEX_REGISTER_TEST(TestSkinFiles);
#include "tst_skin_files.moc"
