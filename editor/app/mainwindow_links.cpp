// The rules of the PLC links shared by the commands that change a link's devices.
#include "mainwindow.h"

#include "linkinfo.h"
#include "protocolinfo.h"
#include "sysparameter.h"

#include <QStringList>

#include <iterator>

void MainWindow::copyCatalogDriverFields(ProtocolInfo &p, const SerialDriverInfo &d)
{
    p.text1 = d.DriverName;
    const QStringList lists[] = {d.ALL_ADDR_REG, d.BIT_ADDR_REG, d.WORT_ADDR_REG, d.DWORT_ADDR_REG,
                                 d.ALL_ADDR_RADIX, d.ADDR_RANGE};
    for (int i = 0; i < int(std::size(lists)); ++i)
        p.registerLists[i] = lists[i];
    p.driverBaud = d.Baud;
    p.driverParity = d.Parity;
    p.driverDataBits = d.DataBits;
    p.driverStopBits = d.StopBits;
    p.driverWorkMode = d.WorkMode;
    p.driverPortType = d.PortType;
}

void MainWindow::applyProtocolSerialDefaults(int linkIndex)
{
    // Links from the fourth on keep the settings the user gave them.
    if (!sys_param || linkIndex < 0 || linkIndex > 2 || linkIndex >= sys_param->links.size())
        return;
    LinkInfo &link = sys_param->links[linkIndex];
    if (link.protocols.isEmpty())
        return;
    const ProtocolInfo &p = link.protocols.first();
    link.baudRate = p.driverBaud;
    const int dataBits = QStringList{QStringLiteral("7"), QStringLiteral("8")}.indexOf(QString::number(p.driverDataBits));
    if (dataBits >= 0)
        link.dataBitsIndex = dataBits;
    link.rsModeIndex = p.driverWorkMode;
    // The catalogue's parity codes 1 to 3 are the positions 0 to 2 of the parity choice.
    if (p.driverParity >= 1 && p.driverParity <= 3)
        link.parityIndex = p.driverParity - 1;
    const int stopBits = QStringList{QStringLiteral("1"), QStringLiteral("2")}.indexOf(QString::number(p.driverStopBits));
    if (stopBits >= 0)
        link.stopBitsIndex = stopBits;
}
