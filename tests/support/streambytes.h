// A value, or a shape through its stream writer, in the stored form's bytes.
#ifndef STREAMBYTES_H
#define STREAMBYTES_H

#include <QByteArray>

#include "tvndatastream.h"

template <typename T>
QByteArray streamBytes(const T &value)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

#endif
