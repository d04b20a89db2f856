#ifndef CHANNELPARA_H
#define CHANNELPARA_H

#include <QColor>

// The pen of one channel of the trend graph, X-Y curve and data group items.
struct ChannelPara
{
    QColor color = QColor(255, 0, 0);
    int nLineStyle = 1; // line type of the curve, 1 to 5
    double dMax = 1000.0;
    double dMin = 0.0;
};

inline bool operator==(const ChannelPara &a, const ChannelPara &b)
{
    return a.color == b.color && a.nLineStyle == b.nLineStyle && a.dMax == b.dMax && a.dMin == b.dMin;
}

#endif
