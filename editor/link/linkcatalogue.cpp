#include "linkcatalogue.h"

#include "mainwindow.h"

const QVector<SerialMakerEntry> &mainSerialCatalogue()
{
    static const QVector<SerialMakerEntry> none;
    return pwnd ? pwnd->serial_drivers : none;
}

const QMap<QString, QString> &mainSerialMakerLabels()
{
    static const QMap<QString, QString> none;
    return pwnd ? pwnd->serial_maker_labels : none;
}
