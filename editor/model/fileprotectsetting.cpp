#include "projectsysdata.h"

#include "projectversion.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QLatin1String kPrefix("pbkdf2-sha256$");
const int kRounds = 20000;
const int kSaltBytes = 16;
const int kDigestBytes = 32;

QByteArray derive(const QString &plain, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt, rounds,
                                              kDigestBytes);
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

QString FileProtectSetting::hashPassword(const QString &plain)
{
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return kPrefix + QString::number(kRounds) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(derive(plain, salt, kRounds).toBase64());
}

bool FileProtectSetting::isHashed() const
{
    return sPWD.startsWith(kPrefix);
}

bool FileProtectSetting::matches(const QString &entry) const
{
    if (!isHashed())
        return entry == sPWD;
    const QStringList parts = sPWD.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int rounds = parts.at(0).toInt(&ok);
    // A damaged field matches nothing; a round count beyond any this editor writes would only
    // stall the prompt.
    if (!ok || rounds < 1 || rounds > 10 * kRounds)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(1).toLatin1());
    const QByteArray digest = QByteArray::fromBase64(parts.at(2).toLatin1());
    if (salt.isEmpty() || digest.size() != kDigestBytes)
        return false;
    return sameBytes(derive(entry, salt, rounds), digest);
}

bool FileProtectSetting::takeFromFile(int version)
{
    if (isHashed()) {
        bUsePWD = true;
        return true;
    }
    if (version >= ProjectVersion::kPasswordDigest)
        return false;
    if (bUsePWD)
        sPWD = hashPassword(sPWD);
    else
        sPWD.clear();
    return true;
}
