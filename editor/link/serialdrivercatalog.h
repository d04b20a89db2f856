#ifndef SERIALDRIVERCATALOG_H
#define SERIALDRIVERCATALOG_H

#include "serialdriverinfo.h"

#include <QMap>
#include <QString>
#include <QVector>

class QXmlStreamReader;

// The serial driver catalogue beside the program: "Link/serial" of the current folder, one
// folder per maker holding one XML ".ini" file per driver (root CFG, one PLC element per
// driver), and "Link/serial/serial_driver.ini", the makers' display texts for the Chinese
// interface. Read once when the main window is built; nothing here reports to the user.

constexpr char kSerialCatalogDir[] = "Link/serial";

// Every maker folder that yields a driver, in folder-name order with letter case ignored
// (directory listings have no order of their own on Linux). A missing folder gives none.
QVector<SerialMakerEntry> loadSerialDriverCatalog();

// The drivers of one maker folder, its "*.ini" files in file-name order with letter case
// ignored. One working record serves the whole folder: a value a driver does not give is the
// one the driver before it left.
QVector<SerialDriverInfo> scanSerialMakerDir(const QString &makerDir);

// With the reader on a PLC start tag: reads the driver's elements into the record up to the
// PLC end tag (true); false when the document ends or breaks first.
bool parseSerialDriverIni(QXmlStreamReader &reader, SerialDriverInfo &info);

// With the reader on the start tag of a driver element: stores its text in the record.
void readSerialDriverFields(QXmlStreamReader &reader, SerialDriverInfo &info);

// The maker labels: folder name -> the whole label line ("MITSUBISHI(三菱)"), read in the
// editor's local 8-bit encoding. Missing file or a bad count line: no labels.
QMap<QString, QString> loadSerialMakerLabels();

#endif
