/*
 * Turns colours into their stored text and back; alpha is not written, so a translucent colour
 * comes back opaque.
 */
#include "colortext.h"

#include <QStringList>

QString colorToString(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("0+0+0");
    return QStringLiteral("%1+%2+%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QColor stringToColor(const QString &text)
{
    // Empty parts are dropped before the count, so "10++20" has two parts and gives black.
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    auto component = [](const QString &part) { return qBound(0, part.toInt(), 255); };
    return QColor(component(parts[0]), component(parts[1]), component(parts[2]), 255);
}
