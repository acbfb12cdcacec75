/*
 * Checks SkinFiles against a TestFolder, covering four things: reading the current skin name from
 * skin/skin.txt, writing it back, reporting a failed write, and loading the style sheets for skins
 * 1 to 48. ReadCurrentSkin returns only the first field of the file. Blanks before it, a comma
 * after it, surrounding quotes and the line end are all dropped. An empty or missing file gives an
 * empty string.
 */
#include "core/skin_files.h"
#include "test_folder.h"
#include "test_main.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

class TestSkinFiles : public QObject {
    Q_OBJECT
private slots:
    void readFirstField_data();
    void readFirstField();
    void writeEndsInCrLf();
    void writeFailureIsReported();
    void fortyEightDistinctSkins();
};

void TestSkinFiles::readFirstField_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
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
    TestFolder p;
    QVERIFY(p.setSkinTxt(content));
    QCOMPARE(SkinFiles::ReadCurrentSkin(p.folder()), expected);
}

void TestSkinFiles::writeEndsInCrLf()
{
    TestFolder p;
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "23"));
    QFile f(p.folder() + "/skin/skin.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    // WriteCurrentSkin writes the bare name followed by CR LF, and ReadCurrentSkin strips that
    // line end again.
    QCOMPARE(f.readAll(), QByteArray("23\r\n"));
    QVERIFY(QFile::remove(f.fileName()));
    // With skin.txt removed, reading gives an empty string rather than an error.
    QCOMPARE(SkinFiles::ReadCurrentSkin(p.folder()), QString());
}

void TestSkinFiles::writeFailureIsReported()
{
    TestFolder p;
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "5"));
    // Once the skin folder is gone, the next write cannot create the file, so it must return false
    // and fill the error text.
    QVERIFY(QDir(p.folder() + "/skin").removeRecursively());
    QString error;
    QVERIFY(!SkinFiles::WriteCurrentSkin(p.folder(), "6", &error));
    QVERIFY(!error.isEmpty());
}

void TestSkinFiles::fortyEightDistinctSkins()
{
    TestFolder p;
    QSet<QByteArray> hashes;
    for (int n = 1; n <= 48; ++n) {
        const QString sheet = SkinFiles::LoadSkinSheet(p.folder(), QString::number(n));
        QVERIFY2(sheet.contains("QPushButton"), qPrintable(QString::number(n)));
        // The contains check only shows that each sheet styles buttons. Counting distinct SHA-1
        // hashes proves that no two of the 48 skins share a sheet.
        hashes.insert(QCryptographicHash::hash(sheet.toUtf8(), QCryptographicHash::Sha1));
    }
    QCOMPARE(hashes.size(), 48);
}

TALVEX_REGISTER_TEST(TestSkinFiles);
#include "tst_skin_files.moc"
