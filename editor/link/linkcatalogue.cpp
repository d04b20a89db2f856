/*
 * Gives the link dialogs one place to read the serial driver catalogue and the maker labels from
 * the project records, and copies a driver record into a device. copyDriverInfo builds on
 * copyCatalogDriverFields, so a field added to the latter reaches both kinds of copy.
 */
#include "linkcatalogue.h"

#include "projectrecords.h"
#include "protocolinfo.h"

#include <QStringList>

#include <iterator>

const QVector<SerialMakerEntry> &mainSerialCatalogue()
{
    // Handed out by reference, so it has to be static; it stands in when there are no records or
    // they return null.
    static const QVector<SerialMakerEntry> none;
    const QVector<SerialMakerEntry> *drivers = g_projectRecords ? g_projectRecords->serialDrivers() : nullptr;
    return drivers ? *drivers : none;
}

const QMap<QString, QString> &mainSerialMakerLabels()
{
    static const QMap<QString, QString> none;
    const QMap<QString, QString> *labels = g_projectRecords ? g_projectRecords->serialMakerLabels() : nullptr;
    return labels ? *labels : none;
}

void copyCatalogDriverFields(ProtocolInfo &p, const SerialDriverInfo &d)
{
    p.text1 = d.DriverName;
    // The order fixes the slots: these six lists go to slots 0 to 5, and copyDriverInfo puts
    // SpareList in the last one.
    const QStringList lists[] = {d.ALL_ADDR_REG, d.BIT_ADDR_REG, d.WORT_ADDR_REG, d.DWORT_ADDR_REG,
                                 d.ALL_ADDR_RADIX, d.ADDR_RANGE};
    for (int i = 0; i < int(std::size(lists)); ++i)
        p.registerLists[i] = lists[i];
    p.driverBaud = d.Baud;
    p.driverParity = d.Parity;
    p.driverDataBits = d.DataBits;
    p.driverStopBits = d.StopBits;
    p.driverWorkMode = d.WorkMode;
    p.driverPortType = d.LinkKind;
}

void copyDriverInfo(ProtocolInfo &p, const SerialDriverInfo &d)
{
    copyCatalogDriverFields(p, d);
    p.text2 = d.DriverFile;
    p.registerLists[ProtocolInfo::kRegisterLists - 1] = d.SpareList;
    p.value1 = d.DefaultStation;
    p.value2 = d.DefaultTimeout;
    p.value3 = d.DefaultMaxRwLen;
    p.value4 = d.DefaultRetryTimes;
    p.value5 = d.DefaultIntervalTime;
    p.value6 = d.DefaultCollectRate;
}
