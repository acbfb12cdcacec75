/*
 * Checks that ApplyCurrentSkin styles a window only when skin.txt names an existing, in-range skin
 * number. Each row writes skin.txt into a fresh TestFolder, may delete skin 3's file, applies the
 * skin to a bare QWidget and compares whether a style sheet was set.
 */
#include "gui/skin_apply.h"
#include "test_folder.h"
#include "test_main.h"

#include <QFile>
#include <QTest>
#include <QWidget>

class TestSkinApply : public QObject {
    Q_OBJECT
private slots:
    void brokenChoicesLeaveDefaultLook_data();
    void brokenChoicesLeaveDefaultLook();
};

void TestSkinApply::brokenChoicesLeaveDefaultLook_data()
{
    QTest::addColumn<QByteArray>("skinTxt");
    QTest::addColumn<bool>("removeSkinFile");
    QTest::addColumn<bool>("styled");
    QTest::newRow("valid") << QByteArray("3\r\n") << false << true;
    QTest::newRow("not a number") << QByteArray("abc\r\n") << false << false;
    QTest::newRow("out of range") << QByteArray("49\r\n") << false << false;
    QTest::newRow("skin file missing") << QByteArray("3\r\n") << true << false;
    QTest::newRow("path in skin.txt") << QByteArray("../skin/3\r\n") << false << false;
}

void TestSkinApply::brokenChoicesLeaveDefaultLook()
{
    QFETCH(QByteArray, skinTxt);
    QFETCH(bool, removeSkinFile);
    QFETCH(bool, styled);
    TestFolder p;
    // A failed write of skin.txt stops the row before the skin is applied.
    QVERIFY(p.setSkinTxt(skinTxt));
    if (removeSkinFile)
        QVERIFY(QFile::remove(p.folder() + "/skin/3.skn"));
    QWidget window;
    ApplyCurrentSkin(&window, p.folder());
    QCOMPARE(!window.styleSheet().isEmpty(), styled);
}

TALVEX_REGISTER_TEST(TestSkinApply);
#include "tst_skin_apply.moc"
