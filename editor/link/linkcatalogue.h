#ifndef LINKCATALOGUE_H
#define LINKCATALOGUE_H

#include "serialdriverinfo.h"

#include <QMap>
#include <QString>
#include <QVector>

// The main window's serial driver catalogue and maker labels, as the link dialogs read them;
// empty while no main window exists.
const QVector<SerialMakerEntry> &mainSerialCatalogue();
const QMap<QString, QString> &mainSerialMakerLabels();

#endif
