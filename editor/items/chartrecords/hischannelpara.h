#ifndef HISCHANNELPARA_H
#define HISCHANNELPARA_H

#include <QColor>
#include <QString>

// The pen and data source of one curve of the history trend item.
struct HisChannelPara
{
    QColor color = QColor(255, 0, 0);
    int nLineStyle = 1;         // line type of the curve, 1 to 5
    QString sDataSource = QLatin1String(""); // channel of the data-log group; empty, not null
    double dMax = 1000.0;
    double dMin = 0.0;
};

#endif
