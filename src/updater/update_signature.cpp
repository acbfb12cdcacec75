/*
 * Checks that a downloaded file carries a valid detached Ed25519 signature, using OpenSSL. Verify
 * reads the PEM public key into an EVP_PKEY, reads the signature file, which must be exactly 64
 * bytes, and maps the data file into memory. It then runs one-shot EVP_DigestVerify over the whole
 * mapping. The unique_ptr deleters free each OpenSSL object on every early return, and any failed
 * step gives false.
 */
#include "updater/update_signature.h"

#include <QByteArray>
#include <QFile>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace UpdateSignature {

namespace {

// An Ed25519 signature is always 64 bytes, so a file of any other size is refused before it is
// read.
constexpr qint64 kSignatureSize = 64;
// Caps the key file at 64 KiB so that readAll is never run on a large file.
constexpr qint64 kMaxKeyFile = 64 * 1024;

struct PkeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree {
    void operator()(BIO *bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, PkeyFree> ReadPublicKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFile)
        return nullptr;
    const QByteArray pem = file.readAll();
    // A memory BIO reads from pem's buffer in place, so pem must outlive bio. It does, because
    // locals are destroyed in reverse order.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A key that parses but is not Ed25519, such as an RSA key, is refused here.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

}  // namespace

QString PublicKeyFileName()
{
    return QStringLiteral("update_key.pem");
}

bool Verify(const QString &file, const QString &signatureFile, const QString &publicKeyFile)
{
    const auto key = ReadPublicKey(publicKeyFile);
    if (!key)
        return false;

    QFile signature(signatureFile);
    if (!signature.open(QIODevice::ReadOnly) || signature.size() != kSignatureSize)
        return false;
    const QByteArray sig = signature.readAll();
    // readAll can return fewer bytes than size() reported, so the length is checked again.
    if (sig.size() != kSignatureSize)
        return false;

    // Ed25519 signs the message whole, so the file is mapped rather than read.
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly) || data.size() <= 0)
        return false;
    const uchar *bytes = data.map(0, data.size());
    if (!bytes)
        return false;

    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest is null and the data goes to one
    // EVP_DigestVerify call rather than Update and Final.
    const bool good = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                      EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(sig.constData()),
                                       size_t(sig.size()), bytes, size_t(data.size())) == 1;
    // The mapping is released whether or not the check passed.
    data.unmap(const_cast<uchar *>(bytes));
    return good;
}

}  // namespace UpdateSignature
