#ifndef QRCODERECORDS_H
#define QRCODERECORDS_H

#include <QString>

#include "pictureblock.h"
#include "plcaddr.h"

// A QR code: the words whose text the panel encodes, how many characters it takes from them,
// the description it encodes when the words hold none, and the mark the editor shows.
struct QRcodePara {
    QString sWriteAddr;
    QString sLink;
    PlcAddr writeAddr;
    PictureBlock picture;
    qint32 nLength = 0; // characters, 0 to 99
};

#endif
