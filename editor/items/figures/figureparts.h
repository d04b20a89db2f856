#ifndef FIGUREPARTS_H
#define FIGUREPARTS_H

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>

#include "itemmodifier.h"
#include "qlineitem.h"
#include "qsimpletextitem.h"

// Small pieces that the figure builders share.
namespace FigureParts {

// A straight line item from a to b with the line item's default pen.
inline QLineItem *line(const QPointF &a, const QPointF &b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return new QLineItem(path, nullptr);
}

// The bounding box of text in `font` at the given pixel size, in whole pixels.
inline QRect textBox(QFont font, int pixelSize, const QString &text)
{
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return QFontMetrics(font).boundingRect(text);
}

// Gives a label the pixel size and a rectangle at the origin just large enough for its text
// (5 units of room on the right); returns the text's box.
inline QRect fitLabel(QSimpleTextItem *label, int pixelSize, const QString &text)
{
    label->setFontSize(pixelSize);
    const QRect box = textBox(label->getFont(), pixelSize, text);
    label->setRect(QRectF(0, 0, box.width() + 5, box.height()));
    return box;
}

// Entries of a property list: colour texts, decimal integers and plain texts.
inline QColor colourAt(const QStringList &list, int k)
{
    return ItemModifier::stringToColor(list.at(k));
}

inline int intAt(const QStringList &list, int k)
{
    return list.at(k).toInt();
}

} // namespace FigureParts

#endif
