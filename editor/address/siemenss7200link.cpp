/*
 * Raises a 16-bit data type index by one when the named device on the given link uses the Siemens
 * S7-200 protocol and the register is VD.
 */
#include "siemenss7200link.h"

#include "linkinfo.h"
#include "projectrecords.h"
#include "sysparameter.h"

void isSiemensS7200Link(int, int linkNumber, const QString &linkName, const QString &reg, int *dataType)
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (linkNumber <= 0 || !sys || linkNumber > sys->links.size())
        return;
    QString protocol;
    for (const ProtocolInfo &device : sys->links.at(linkNumber - 1).protocols) {
        if (device.deviceName == linkName)
            protocol = device.protocol;
    }
    // Raised indexes no longer match, so repeated calls change nothing more: 2 becomes 3 and stays
    // 3.
    if (protocol == QLatin1String("Siemens_S7_200") && reg == QLatin1String("VD")
        && (*dataType == 0 || *dataType == 2 || *dataType == 4))
        ++*dataType;
}
