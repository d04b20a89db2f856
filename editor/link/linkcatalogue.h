#ifndef LINKCATALOGUE_H
#define LINKCATALOGUE_H

#include "serialdriverinfo.h"

#include <QMap>
#include <QString>
#include <QVector>

class ProtocolInfo;

// The main window's serial driver catalogue and maker labels, as the link dialogs read them;
// empty while no main window exists.
const QVector<SerialMakerEntry> &mainSerialCatalogue();
const QMap<QString, QString> &mainSerialMakerLabels();

// The driver fields a device takes from its catalogue entry and a project file does not
// keep: driver name, register lists, line settings and link kind.
void copyCatalogDriverFields(ProtocolInfo &p, const SerialDriverInfo &d);

// The whole driver record into the device: the fields above and those a project file keeps,
// the driver's file name, its last register list and its six default values.
void copyDriverInfo(ProtocolInfo &p, const SerialDriverInfo &d);

#endif
