/*
 * Wraps an OpenSSL Ed25519 key for tests. The constructor generates the key, publicKeyPem and
 * writePublicKey export the public half as PEM, and sign signs raw bytes. If generation fails, the
 * key stays null, which isValid reports.
 */
#include "signing_key.h"

#include <QFile>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

struct SigningKey::Key {
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

SigningKey::SigningKey() : m_key(std::make_unique<Key>())
{
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // If creating the context or starting keygen fails, keygen is skipped and pkey stays null.
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1)
        EVP_PKEY_keygen(ctx, &m_key->pkey);
    EVP_PKEY_CTX_free(ctx);
}

SigningKey::~SigningKey() = default;

bool SigningKey::isValid() const
{
    return m_key->pkey != nullptr;
}

QByteArray SigningKey::publicKeyPem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    QByteArray pem;
    if (bio && PEM_write_bio_PUBKEY(bio, m_key->pkey) == 1) {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, int(size));
    }
    BIO_free(bio);
    return pem;
}

bool SigningKey::writePublicKey(const QString &path) const
{
    QFile file(path);
    const QByteArray pem = publicKeyPem();
    // The PEM is built before the file is opened, so a failed export never creates or truncates
    // the file.
    return !pem.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pem) == pem.size();
}

QByteArray SigningKey::sign(const QByteArray &bytes) const
{
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // Ed25519 signs in one pass with no separate digest, hence the null digest type and a single
    // EVP_DigestSign call.
    const bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key->pkey) == 1 &&
                    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                                   reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size())) == 1;
    EVP_MD_CTX_free(ctx);
    // Anything other than a full 64-byte signature comes back as an empty array.
    return ok && size == 64 ? signature : QByteArray();
}
