#ifndef EARLIERDIGEST_H
#define EARLIERDIGEST_H

// The password field of a protected project's file as earlier builds of the editor wrote it:
// "pbkdf2-sha256$", the round count, the salt and the PBKDF2-SHA256 digest in base 64, with
// '$' between them. Tests make such files to show that they still open.
#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QString>

inline QString earlierDigest(const QString &plain, const QByteArray &salt = QByteArrayLiteral("0123456789abcdef"),
                             int rounds = 20000)
{
    const QByteArray digest =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt, rounds, 32);
    return QStringLiteral("pbkdf2-sha256$") + QString::number(rounds) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(digest.toBase64());
}

#endif
