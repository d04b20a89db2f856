#ifndef COLORTEXT_H
#define COLORTEXT_H

#include <QColor>
#include <QString>

// The text form of a colour in item records and settings: red, green and blue in decimal
// joined by "+" ("255+0+128"). An invalid colour is written as black; reading always gives an
// opaque colour, fewer than three parts black, a part that is no number 0, and numbers out of
// range are clamped.
QString colorToString(const QColor &colour);
QColor stringToColor(const QString &text);

#endif
