#ifndef SHEETPARAENTRY_H
#define SHEETPARAENTRY_H

#include <QByteArray>
#include <QString>

// One entry of "compile/SheetPara.dat": how the panel finds a screen or window, its size, its
// place and its records. 60 bytes, little-endian.
struct SheetParaEntry {
    static constexpr int kSize = 60;
    static constexpr int kNameSize = 40;

    quint8 kind = 0;        // 0 screen, 1 window
    quint8 recordCount = 0; // item records plus macro records of the scene
    quint8 centred = 0;     // a window placed in the middle of the panel
    quint8 number = 0;      // the scene number
    quint8 spareWindowFlag = 0;
    quint8 closeButton = 0;
    QString name;           // stored in the local 8-bit encoding, cut to 40 bytes
    quint16 width = 0;
    quint16 height = 0;
    quint16 x = 0;
    quint16 y = 0;
    quint32 pictureTotal = 0; // bytes of the scene's item pictures

    QByteArray toBytes() const;
    // The name field: the local 8-bit text, its first 40 bytes, zero-padded; no terminator
    // when it fills the field.
    static QByteArray nameField(const QString &name);
};

#endif
