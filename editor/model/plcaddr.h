#ifndef PLCADDR_H
#define PLCADDR_H

#include <QString>
#include <functional>

class QDataStream;

// One memory cell that an item, a project setting or a macro reads or writes: either the
// panel's own internal memory ("LB0", "LW12", "RWI3") or a register of a PLC reached over one
// of the project's links ("[PLC1]D100"). A plain value, copied freely.
class PlcAddr
{
public:
    PlcAddr();

    // Resets to the default bit address (word false, "LB0") or word address (word true, "LW0").
    void setDefault(bool word);

    bool operator==(const PlcAddr &other) const;
    bool operator!=(const PlcAddr &other) const { return !(*this == other); }

    // Tells the reader whether the project being read has a device of the given protocol;
    // older records of some protocols are converted on load. The owner of the project's
    // links installs it while it holds them; with none installed no protocol is present.
    using ProtocolQuery = std::function<bool(const QString &protocol)>;
    static void setProtocolQuery(ProtocolQuery query);
    static ProtocolQuery protocolQuery();
    static bool projectHasProtocol(const QString &protocol);

    qint8 nLinkNo;   // 0 internal memory, else the 1-based position of the link
    qint8 nRegIndex; // position of the register in the register list of the address's link
    qint8 nStation;
    qint8 nAddrType; // 0 bit, 1 word
    QString sText;   // the full text as shown: "LB0", "[PLC1]D100" or a system register
    QString sNumber;
    QString sRegister;
    QString sLinkName; // device name of a PLC address, empty for internal memory
    qint32 nLength;
};

// Writes the record's nine fields in their stored order.
QDataStream &operator<<(QDataStream &out, const PlcAddr &addr);
// Reads what the writer wrote and converts records of older projects. When the stream fails
// part way the record is left at its defaults and the stream's status says so; the caller
// stops reading.
QDataStream &operator>>(QDataStream &in, PlcAddr &addr);

// Rebuilds sText from the link name, register and number; the text of a panel system
// register is kept as it was entered.
void refreshAddrText(PlcAddr &addr);

#endif
