/*
 * Checks UpdateSignature::Verify against a fresh key pair in a temporary folder, changing one
 * thing per row, such as the file's bytes, the signature or the public key, and expecting success
 * only for the untouched row. It also checks that the key placed in a program folder matches the
 * data directory's copy and is an Ed25519 public key, and that no data file carries a PEM
 * private-key marker.
 */
#include "signing_key.h"
#include "test_folder.h"
#include "test_main.h"
#include "updater/update_signature.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

class TestUpdateSignature : public QObject {
    Q_OBJECT
private slots:
    void verifiesOnlyTheMakersSignatureOfTheWholeFile_data();
    void verifiesOnlyTheMakersSignatureOfTheWholeFile();
    void programFolderGetsTheMakersPublicKey();
    void dataHoldsNoPrivateKey();
};

void TestUpdateSignature::verifiesOnlyTheMakersSignatureOfTheWholeFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("good");
    // Every change, including an empty file signed by the right key, must make Verify fail.
    QTest::newRow("as signed") << "" << true;
    QTest::newRow("one byte changed") << "flip byte" << false;
    QTest::newRow("one byte added") << "append" << false;
    QTest::newRow("signature of another key") << "other key" << false;
    QTest::newRow("signature cut short") << "short signature" << false;
    QTest::newRow("signature missing") << "no signature" << false;
    QTest::newRow("public key missing") << "no key" << false;
    QTest::newRow("public key not a key") << "garbage key" << false;
    QTest::newRow("public key of another kind") << "ec key" << false;
    QTest::newRow("empty file") << "empty file" << false;
}

void TestUpdateSignature::verifiesOnlyTheMakersSignatureOfTheWholeFile()
{
    QFETCH(QString, change);
    QFETCH(bool, good);
    QTemporaryDir dir;
    const QString file = dir.filePath("setup-Talvex.exe");
    const QString sig = file + ".sig";
    const QString pub = dir.filePath("update_key.pem");
    SigningKey key;
    QVERIFY(key.isValid());
    QByteArray bytes = PatternBytes(200000, 4);
    QByteArray signature = key.sign(bytes);
    // A full signature is 64 bytes; the short row cuts it to 63.
    QCOMPARE(signature.size(), 64);
    QVERIFY(key.writePublicKey(pub));

    if (change == "flip byte")
        bytes[150000] = char(bytes[150000] ^ 0x01);
    else if (change == "append")
        bytes += '\n';
    else if (change == "other key")
        signature = SigningKey().sign(bytes);
    else if (change == "short signature")
        signature.chop(1);
    else if (change == "garbage key")
        QVERIFY(WriteBytes(pub, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"));
    else if (change == "empty file")
        bytes.clear(), signature = key.sign(bytes);
    else if (change == "ec key") {
        // A valid PEM public key of the wrong algorithm: a P-256 EC key is written to a memory BIO
        // and then over the key file.
        EVP_PKEY *ec = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        QVERIFY(ec);
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, ec);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QVERIFY(WriteBytes(pub, QByteArray(data, int(size))));
        BIO_free(bio);
        EVP_PKEY_free(ec);
    }
    // Files are written after the change so that the disk carries it; the no-signature and no-key
    // rows skip or remove one file.
    QVERIFY(WriteBytes(file, bytes));
    if (change != "no signature")
        QVERIFY(WriteBytes(sig, signature));
    if (change == "no key")
        QVERIFY(QFile::remove(pub));

    QCOMPARE(UpdateSignature::Verify(file, sig, pub), good);
}

void TestUpdateSignature::programFolderGetsTheMakersPublicKey()
{
    TestFolder program;
    QVERIFY(program.isValid());
    const QString laidOut = program.folder() + "/" + UpdateSignature::PublicKeyFileName();
    // The copy in the program folder must match the data directory's key byte for byte.
    QCOMPARE(FileBytes(laidOut), FileBytes(TALVEX_DATA_DIR "/update_key.pem"));

    const QByteArray pem = FileBytes(laidOut);
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    QVERIFY(key);
    QCOMPARE(EVP_PKEY_get_id(key), EVP_PKEY_ED25519);
    EVP_PKEY_free(key);
    BIO_free(bio);
}

void TestUpdateSignature::dataHoldsNoPrivateKey()
{
    QDirIterator it(TALVEX_DATA_DIR, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Fails on, and names, any data file whose bytes contain a PEM private-key marker.
        QVERIFY2(!FileBytes(path).contains("PRIVATE KEY"), qPrintable(path));
    }
}

TALVEX_REGISTER_TEST(TestUpdateSignature);
#include "tst_update_signature.moc"
