#ifndef SERIALDRIVERINFO_H
#define SERIALDRIVERINFO_H

#include <QString>
#include <QStringList>
#include <QVector>

// One serial PLC driver of the serial driver catalogue: its line settings, its default
// communication settings and its register lists. A plain value, copied whole.
class SerialDriverInfo
{
public:
    QString DriverName;   // the driver's name as its file states it
    QString DriverFile;   // the driver file's name up to its first "."; the protocol's name
    QStringList ALL_ADDR_REG;   // every register name of the device
    QStringList BIT_ADDR_REG;   // register names usable for bit addresses
    QStringList WORT_ADDR_REG;  // ... for word addresses
    QStringList DWORT_ADDR_REG; // ... for double-word addresses
    QStringList ALL_ADDR_RADIX; // number radix of each register of ALL_ADDR_REG: "2", "8", "10", "16"
    QStringList ADDR_RANGE;     // range of each register of ALL_ADDR_REG: "min-max" in its radix
    QStringList SpareList;      // no catalogue element fills it
    qint32 DefaultStation = 0;
    qint32 DefaultTimeout = 0;      // milliseconds
    qint32 DefaultMaxRwLen = 0;     // bytes
    qint32 DefaultRetryTimes = 0;
    qint32 DefaultIntervalTime = 0; // milliseconds between frames
    qint32 DefaultCollectRate = 0;  // shortest communication cycle, milliseconds
    qint32 Baud = 0;
    qint32 Parity = 0;    // 1 none, 2 even, 3 odd
    qint32 DataBits = 0;  // 7 or 8
    qint32 StopBits = 0;  // 1 or 2
    qint32 WorkMode = 0;  // 0 RS232, 1 RS485, 2 RS422, 3 anything else
    qint32 LinkKind = 1;  // links served: 1 serial, 2 Ethernet, 3 both; every catalogue driver is 1
};

// One maker of the catalogue: its folder name (the maker's key everywhere in the editor) and
// its drivers in catalogue order, never none.
class SerialMakerEntry
{
public:
    QString Maker;
    QVector<SerialDriverInfo> Drivers;
};

#endif
