/*
 * Fixes version, byte order and floating-point precision in the body of each constructor, before a
 * caller can stream anything; applyFormat does the same for streams created elsewhere.
 */
#include "tvndatastream.h"

#include <QByteArray>

TvnDataStream::TvnDataStream(QIODevice *device) : QDataStream(device)
{
    applyFormat(*this);
}

TvnDataStream::TvnDataStream(QByteArray *bytes, QIODevice::OpenMode mode) : QDataStream(bytes, mode)
{
    applyFormat(*this);
}

TvnDataStream::TvnDataStream(const QByteArray &bytes) : QDataStream(bytes)
{
    applyFormat(*this);
}

void TvnDataStream::applyFormat(QDataStream &stream)
{
    stream.setVersion(kStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}
