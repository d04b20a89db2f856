/*
 * Builds the display texts of a panel model from its fields. Ports that are not set give empty
 * texts, which joinNonEmpty drops together with their slash.
 */
#include "modeldesc.h"

namespace {

QString flagText(bool set, const char *text)
{
    return set ? QString::fromLatin1(text) : QString();
}

} // namespace

QString joinNonEmpty(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char('/') + second;
}

QString ModelDesc::inchText() const
{
    return QStringLiteral("%1 inch").arg(Inch, 0, 'f', 1);
}

QString ModelDesc::lcdText() const
{
    // The 'g' format drops trailing zeros: 7.0 becomes "7" and 10.1 stays "10.1", whereas inchText
    // always shows one decimal.
    return QStringLiteral("%1 Colors %2 TFT LCD").arg(Colors).arg(Inch, 0, 'g', 6);
}

QString ModelDesc::flashText() const
{
    return Flash + QStringLiteral("(nandFlash)");
}

QString ModelDesc::comText() const
{
    // With COM1 and COM3 set, the inner join gives "COM1" and the outer one "COM1/COM3".
    return joinNonEmpty(joinNonEmpty(flagText(COM1, "COM1"), flagText(COM2, "COM2")), flagText(COM3, "COM3"));
}

QString ModelDesc::canText() const
{
    return joinNonEmpty(flagText(CAN1, "CAN1"), flagText(CAN2, "CAN2"));
}

QString ModelDesc::usbText() const
{
    return flagText(USB, "USB device");
}

QString ModelDesc::ethernetText() const
{
    return flagText(Ethernet, "Ethernet");
}
