/*
 * Keeps a PLC address as separate parts plus the full text made from them, and stores and loads it
 * as a flat record. Loading reads the fields into a temporary, runs the conversions for older
 * records on it and only then hands it over. The conversions must keep text, number and register
 * in step, because equality compares them all. One query shared by the whole program tells the
 * loader which protocols the project has, so it has to be installed before addresses are read.
 */
#include "plcaddr.h"

#include "sysregistertable.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Built at first use, so it is ready even for calls made during static initialisation; the setter
// assigns through the reference.
PlcAddr::ProtocolQuery &installedQuery()
{
    static PlcAddr::ProtocolQuery query;
    return query;
}

// A bit number after the point is stored with two digits: "10.1" becomes "10.01".
QString twoDigitBitNumber(const QString &value)
{
    const QStringList pieces = value.split(QLatin1Char('.'));
    if (pieces.size() < 2 || pieces.at(1).size() >= 2)
        return value;
    return pieces.at(0) + QLatin1String(".0") + pieces.at(1);
}

void convertOmronCp1h(PlcAddr &addr)
{
    static const char *const bitAreas[] = {"CIO_BIT", "W_BIT", "H_BIT", "A_BIT", "D_BIT"};
    for (const char *area : bitAreas) {
        if (addr.sRegister.contains(QLatin1String(area))) {
            addr.sText = twoDigitBitNumber(addr.sText);
            addr.sNumber = twoDigitBitNumber(addr.sNumber);
            return;
        }
    }
    if ((addr.sRegister == QLatin1String("T") || addr.sRegister == QLatin1String("C"))
        && !addr.sNumber.contains(QLatin1Char('.'))) {
        // Timer 5 on link PLC1 gets the number 5.00 and the text [PLC1]T5.00; a number that
        // already has a point is left alone, so loading again changes nothing.
        addr.sNumber += QLatin1String(".00");
        addr.sText = QLatin1Char('[') + addr.sLinkName + QLatin1Char(']') + addr.sRegister + addr.sNumber;
    }
}

void convertDeltaDvpCounter(PlcAddr &addr)
{
    if (addr.sLinkName != QLatin1String("DELTA_DVP") || addr.sRegister != QLatin1String("CV32"))
        return;
    // 15 is the length of [DELTA_DVP]CV32. With number 200 the text becomes [DELTA_DVP]32CV200.
    QString head = addr.sText.left(15);
    if (head == QLatin1String("[DELTA_DVP]CV32"))
        head = QStringLiteral("[DELTA_DVP]32CV");
    addr.sText = head + addr.sNumber;
    addr.sRegister = QStringLiteral("32CV");
}

// Records stored before the link name was kept carry it only inside their text.
void recoverLinkName(PlcAddr &addr)
{
    if (!addr.sLinkName.isEmpty() || addr.nLinkNo == 0)
        return;
    const int open = addr.sText.indexOf(QLatin1Char('['));
    const int close = addr.sText.indexOf(QLatin1Char(']'));
    // With the bracket first in the text, close - 1 is the length of the name: in [PLC1]D100 close
    // is 5, giving the four characters PLC1.
    addr.sLinkName = addr.sText.mid(open + 1, close - 1);

    // The leftmost match wins, so D10.05 yields 10.05 and not just the 05 at its end.
    static const QRegularExpression number(QStringLiteral("(\\d+$)|([0-9]+\\.[0-9]+)$"));
    const QRegularExpressionMatch numberMatch = number.match(addr.sText);
    addr.sNumber = numberMatch.hasMatch() ? numberMatch.captured(0) : QString();

    static const QRegularExpression afterBracket(QStringLiteral("([^\\]]+)$"));
    const QRegularExpressionMatch tail = afterBracket.match(addr.sText);
    const QString registerAndNumber = tail.hasMatch() ? tail.captured(0) : QString();
    // What remains before the number is the register: D100 less the three characters of 100 leaves
    // D.
    addr.sRegister = registerAndNumber.left(qMax(0, int(registerAndNumber.size() - addr.sNumber.size())));
}

} // namespace

PlcAddr::PlcAddr()
{
    setDefault(false);
}

void PlcAddr::setDefault(bool word)
{
    nLinkNo = 0;
    // Relies on LB and LW standing at positions 0 and 1 of the internal register list.
    nRegIndex = word ? 1 : 0;
    nStation = 0;
    nAddrType = word ? 1 : 0;
    sText = word ? QStringLiteral("LW0") : QStringLiteral("LB0");
    sNumber = QStringLiteral("0");
    sRegister = word ? QStringLiteral("LW") : QStringLiteral("LB");
    sLinkName.clear();
    nLength = 1;
}

bool PlcAddr::operator==(const PlcAddr &other) const
{
    return nLinkNo == other.nLinkNo && nRegIndex == other.nRegIndex && nStation == other.nStation
        && nAddrType == other.nAddrType && sText == other.sText && sNumber == other.sNumber
        && sRegister == other.sRegister && sLinkName == other.sLinkName && nLength == other.nLength;
}

void PlcAddr::setProtocolQuery(ProtocolQuery query)
{
    installedQuery() = std::move(query);
}

PlcAddr::ProtocolQuery PlcAddr::protocolQuery()
{
    // Returns a copy, so a caller can keep the present query and install it again later.
    return installedQuery();
}

bool PlcAddr::projectHasProtocol(const QString &protocol)
{
    const ProtocolQuery &query = installedQuery();
    // Calling an empty std::function throws, so an absent query is answered with false first.
    return query && query(protocol);
}

QDataStream &operator<<(QDataStream &out, const PlcAddr &addr)
{
    // The order is the file format: the reader must take the fields in the same order and with the
    // same widths.
    out << addr.sText << addr.nLinkNo << addr.nRegIndex << addr.nStation << addr.sNumber << addr.sRegister
        << addr.nAddrType << addr.nLength << addr.sLinkName;
    return out;
}

QDataStream &operator>>(QDataStream &in, PlcAddr &addr)
{
    PlcAddr read;
    in >> read.sText >> read.nLinkNo >> read.nRegIndex >> read.nStation >> read.sNumber >> read.sRegister
        >> read.nAddrType >> read.nLength >> read.sLinkName;
    if (in.status() != QDataStream::Ok) {
        addr = PlcAddr();
        return in;
    }
    // Asked of the project as a whole; the record's own link is not looked up.
    if (PlcAddr::projectHasProtocol(QStringLiteral("OMRON_CP1H")))
        convertOmronCp1h(read);
    convertDeltaDvpCounter(read);
    recoverLinkName(read);
    addr = read;
    return in;
}

void refreshAddrText(PlcAddr &addr)
{
    if (isSysRegisterText(addr.sText))
        return;
    // Link number 0 drops the prefix even if a link name is still set: LB and 0 give LB0.
    const QString prefix = addr.nLinkNo == 0 ? QString() : QLatin1Char('[') + addr.sLinkName + QLatin1Char(']');
    addr.sText = prefix + addr.sRegister + addr.sNumber;
}
