/*
 * Judges a limit by its text: valueText writes the number out, and textFits tests that text for
 * both form and range of the data type. The check functions turn a failure into a message and
 * passes shows it, so an empty text means success all the way through. channelsPass and axisPasses
 * chain these calls with short-circuit operators, which gives the user one box per call at most.
 */
#include "curvevaluecheck.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "language.h"

namespace CurveValueCheck {

namespace {

// An integer without leading zeros, with or without a minus sign.
const QRegularExpression &signedInteger()
{
    // Refuses "007", "-0" and any fraction, so 1.5 fails every integer type.
    static const QRegularExpression re(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
    return re;
}

const QRegularExpression &unsignedInteger()
{
    static const QRegularExpression re(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return re;
}

const QRegularExpression &floatText()
{
    // Up to four fraction digits, the same number that valueText writes.
    static const QRegularExpression re(QStringLiteral("^(0|-?[1-9][0-9]*(\\.[0-9]{1,4})?|-?0\\.[0-9]{1,4})$"));
    return re;
}

// Whether an integer text lies within [low, high]; texts too long for 64 bits do not.
bool integerWithin(const QString &text, const QRegularExpression &form, qint64 low, qint64 high)
{
    if (!form.match(text).hasMatch())
        return false;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok && v >= low && v <= high;
}

QString prefix(int channel, bool spaced)
{
    // Channels count from 0 in code and from 1 in messages: channel 2 reads "channel 3". A
    // negative number selects the axis wording.
    if (channel >= 0)
        return spaced ? pickText(QStringLiteral("第%1个通道 "), QStringLiteral("channel %1 ")).arg(channel + 1)
                      : pickText(QStringLiteral("第%1个通道"), QStringLiteral("channel %1")).arg(channel + 1);
    return spaced ? pickText("显示界面X或Y ", "Display interface X or Y ")
                  : pickText("显示界面X或Y", "Display interface X or Y");
}

} // namespace

QString valueText(double value)
{
    static const QRegularExpression trailing(QStringLiteral("((\\.){0,1}0+$)"));
    // Fixed notation keeps exponents out, which the patterns would refuse. 12.5 becomes "12.5000"
    // and then "12.5"; 3 becomes "3.0000" and then "3", the point going with its zeros.
    QString text = QString::number(value, 'f', 4);
    // Only zeros behind a point are trailing zeros: 1000 keeps its own.
    if (text.contains(QLatin1Char('.')))
        text.replace(trailing, QString());
    return text;
}

bool textFits(const QString &text, int dataType)
{
    switch (dataType) {
    case 0: return integerWithin(text, signedInteger(), -32768, 32767);
    case 1: return integerWithin(text, signedInteger(), -2147483648LL, 2147483647LL);
    case 2: return integerWithin(text, unsignedInteger(), 0, 65535);
    case 3: return integerWithin(text, unsignedInteger(), 0, 4294967295LL);
    // BCD spends four bits on a digit, so 16 bits end at 9999 and 32 bits at 99999999.
    case 4: return integerWithin(text, unsignedInteger(), 0, 9999);
    case 5: return integerWithin(text, unsignedInteger(), 0, 99999999);
    case 6: {
        // The size test below ends at 2147483647 for either sign, so the lowest 32-bit value is
        // let in by its exact text; -2147483648.5 still fails.
        if (text == QLatin1String("-2147483648"))
            return true;
        if (!floatText().match(text).hasMatch())
            return false;
        QString whole = text.section(QLatin1Char('.'), 0, 0);
        if (whole.startsWith(QLatin1Char('-')))
            whole.remove(0, 1);
        bool ok = false;
        // Only the part before the point is measured, without its sign. A whole part too long for
        // 64 bits fails through ok.
        const qint64 v = whole.toLongLong(&ok);
        return ok && v <= 2147483647LL;
    }
    default: return false;
    }
}

QString checkValue(double value, int dataType, Which which, int channel)
{
    if (textFits(valueText(value), dataType))
        return QString();
    return prefix(channel, true) + (which == Minimum ? pickText("最小值", "Min") : pickText("最大值", "Max"))
           + pickText("是无效值!", "invalid value!");
}

QString checkMinMax(double minimum, double maximum, int channel)
{
    // Equal limits pass.
    if (minimum <= maximum)
        return QString();
    return prefix(channel, false) + pickText("  最小值大于最大值!", "  Min is greater than Max!");
}

bool passes(QWidget *parent, const QString &message, QMessageBox::Icon icon)
{
    if (message.isEmpty())
        return true;
    // Created without a standard button, so that the one added below can carry the text of the
    // chosen language.
    QMessageBox box(icon, QStringLiteral("Pelrin HMI"), message, QMessageBox::NoButton, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

bool channelsPass(QWidget *parent, const QVector<ChannelPara> &channels, int dataType, QMessageBox::Icon icon)
{
    for (int i = 0; i < channels.size(); ++i) {
        const ChannelPara &c = channels.at(i);
        if (!passes(parent, checkMinMax(c.dMin, c.dMax, i), icon)
            || !passes(parent, checkValue(c.dMin, dataType, Minimum, i), icon)
            || !passes(parent, checkValue(c.dMax, dataType, Maximum, i), icon))
            return false;
    }
    return true;
}

bool axisPasses(QWidget *parent, double minimum, double maximum, int dataType, QMessageBox::Icon icon)
{
    // Unlike the channel checks, both values are tested before their order, so a limit outside the
    // type is reported ahead of a reversed range.
    return passes(parent, checkValue(minimum, dataType, Minimum, kAxes), icon)
           && passes(parent, checkValue(maximum, dataType, Maximum, kAxes), icon)
           && passes(parent, checkMinMax(minimum, maximum, kAxes), icon);
}

} // namespace CurveValueCheck
