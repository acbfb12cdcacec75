#pragma once

#include <QString>

// The maker signs every setup it publishes with its Ed25519 private key; the
// updater holds the matching public key in the program folder and starts a
// downloaded setup only when its signature verifies.
namespace UpdateSignature {

// The maker's public key (PEM) in the program folder.
QString PublicKeyFileName();

// True when `signatureFile` holds the 64-byte Ed25519 signature of the whole of
// `file`, made with the private key that matches the PEM public key in
// `publicKeyFile`. Any missing, unreadable or malformed file gives false.
bool Verify(const QString &file, const QString &signatureFile, const QString &publicKeyFile);

}  // namespace UpdateSignature
