#include "siemenss7200link.h"

#include "linkinfo.h"
#include "mainwindow.h"
#include "sysparameter.h"

void isSiemensS7200Link(int, int linkNumber, const QString &linkName, const QString &reg, int &dataType)
{
    if (linkNumber <= 0 || !pwnd || !pwnd->sys_param || linkNumber > pwnd->sys_param->links.size())
        return;
    QString protocol;
    for (const ProtocolInfo &device : pwnd->sys_param->links.at(linkNumber - 1).protocols) {
        if (device.deviceName == linkName)
            protocol = device.protocol;
    }
    if (protocol == QLatin1String("Siemens_S7_200") && reg == QLatin1String("VD")
        && (dataType == 0 || dataType == 2 || dataType == 4))
        ++dataType;
}
