// Where two stored forms part, for a failure message that points at the byte rather than only
// saying the two differ.
#ifndef BYTEDIFFERENCE_H
#define BYTEDIFFERENCE_H

#include <QByteArray>

#include <string>

inline std::string firstDifference(const QByteArray &a, const QByteArray &b)
{
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte "
        + std::to_string(at) + ": " + a.mid(at, 24).toHex(' ').toStdString() + " | "
        + b.mid(at, 24).toHex(' ').toStdString();
}

#endif
