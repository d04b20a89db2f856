#ifndef SCREENMACRORECORD_H
#define SCREENMACRORECORD_H

#include <QByteArray>

struct CompiledAddr;

// The compiled record of one screen or window macro in "compile/ControlPara.dat": a 640-byte
// item record of control type 127, little-endian, zero where nothing is said.
class ScreenMacroRecord
{
public:
    static constexpr int kSize = 640;
    static constexpr quint8 kControlType = 127;
    static constexpr int kAddrOffset = 32;
    static constexpr int kAddrSlot = 36; // the compiled address and the zero bytes behind it

    static QByteArray build(quint16 libraryIndex, quint16 runMode, quint32 period, quint32 runCount,
                            const CompiledAddr &address);
};

#endif
