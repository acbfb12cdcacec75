#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// An Ed25519 key pair made for one test, as the maker makes its own: the public
// half goes into a program folder, the private half signs test setups and is
// never written anywhere.
class SigningKey {
public:
    SigningKey();
    ~SigningKey();
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    bool isValid() const;
    // The public key as PEM ("-----BEGIN PUBLIC KEY-----").
    QByteArray publicKeyPem() const;
    bool writePublicKey(const QString &path) const;
    // The 64-byte signature of the bytes.
    QByteArray sign(const QByteArray &bytes) const;

private:
    struct Key;
    std::unique_ptr<Key> m_key;
};
