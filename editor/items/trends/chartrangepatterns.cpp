#include "chartrangepatterns.h"

#include <QRegularExpression>

namespace {

const char kEmpty[] = "|\\t?";
// The magnitudes 1 to 2147483647 and 1 to 32767, digit by digit.
const char kInt32Body[] = "[1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}|2147[0-3][0-9]{5}"
                          "|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]"
                          "|214748364[0-7]";
const char kInt16Body[] = "[1-9][0-9]{0,3}|[12][0-9]{4}|3[01][0-9]{3}|32[0-6][0-9]{2}|327[0-5][0-9]|3276[0-7]";

QString joined(const QString &alternatives)
{
    return QStringLiteral("(") + alternatives + QStringLiteral(")") + QLatin1String(kEmpty);
}

} // namespace

namespace ChartRangePatterns {

QString general()
{
    // A number of two or more integer digits is complete only with its point, and a single
    // digit takes no point: "5" may stand while typing, "5." is refused. The point may be
    // typed more than once ("12..5"); such a text reads as no number and is stored as 0.
    return joined(QStringLiteral("0|-?[1-9][0-9]{1,10}\\.+[0-9]{0,4}|-?0\\.+[0-9]{1,4}"));
}

QString forDataType(int dataType)
{
    const QString int16 = QLatin1String(kInt16Body);
    const QString int32 = QLatin1String(kInt32Body);
    switch (dataType) {
    case 0: return joined(QStringLiteral("0|-?(%1)|-32768").arg(int16));
    case 1: return joined(QStringLiteral("0|-?(%1)|-2147483648").arg(int32));
    case 2:
        return joined(QStringLiteral("0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]"
                                     "|6553[0-5]"));
    case 3:
        return joined(QStringLiteral("0|[1-9][0-9]{0,8}|[1-3][0-9]{9}|4[0-1][0-9]{8}|42[0-8][0-9]{7}"
                                     "|429[0-3][0-9]{6}|4294[0-8][0-9]{5}|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}"
                                     "|4294967[0-1][0-9]{2}|42949672[0-8][0-9]|429496729[0-5]"));
    case 4: return joined(QStringLiteral("0|[1-9][0-9]{0,3}"));
    case 5: return joined(QStringLiteral("0|[1-9][0-9]{0,7}"));
    case 6: return joined(QStringLiteral("0|-?0\\.[0-9]{1,4}|-?(%1)(\\.[0-9]{1,4})?|-2147483648").arg(int32));
    default: return QString();
    }
}

bool accepts(const QString &pattern, const QString &text)
{
    if (pattern.isNull())
        return true;
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

} // namespace ChartRangePatterns
