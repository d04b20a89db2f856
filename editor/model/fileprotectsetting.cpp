#include "projectsysdata.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

namespace {

const QLatin1String kPrefix("pbkdf2-sha256$");
const int kRounds = 20000;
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

bool FileProtectSetting::isEarlierDigest(const QString &text)
{
    return text.startsWith(kPrefix);
}

bool FileProtectSetting::digestMatches(const QString &digest, const QString &entry)
{
    if (!isEarlierDigest(digest))
        return false;
    const QStringList parts = digest.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int rounds = parts.at(0).toInt(&ok);
    // A damaged field matches nothing; a round count beyond any this editor wrote would only
    // stall the prompt.
    if (!ok || rounds < 1 || rounds > 10 * kRounds)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(1).toLatin1());
    const QByteArray stored = QByteArray::fromBase64(parts.at(2).toLatin1());
    if (salt.isEmpty() || stored.size() != kDigestBytes)
        return false;
    return sameBytes(derive(entry, salt, rounds), stored);
}
