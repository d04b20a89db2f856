#ifndef SERIALMAKERNAMES_H
#define SERIALMAKERNAMES_H

#include "serialdriverinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// How the PLC makers of the serial driver catalogue are shown and found again: the maker boxes
// of the device protocol dialog and of the new-link wizard show display texts, and a chosen
// display text leads back to the maker's entry and its drivers. The context names the class
// whose translation the texts pass through ("ProtocolDlg", "QNewLinkWizard").

// The text shown for a maker folder name: in the Chinese interface the label line the label
// file holds for it, otherwise the name itself.
QString localizedMakerName(const QString &key, const QMap<QString, QString> &labels);

// The display text of a maker folder name: a labelled maker (Chinese interface) shows its label
// line, which already holds the folder name and its text in brackets; any other maker shows
// its name followed by the Chinese name of the fixed maker table ("DELTA(台达)", "MODBUS").
// Empty for a name the table does not hold.
QString makerDisplayText(const QString &key, const QMap<QString, QString> &labels,
                         const char *context = "ProtocolDlg");

// The position of the first maker whose display text is exactly the given text; -1 when none.
int findMakerByDisplayText(const QVector<SerialMakerEntry> &catalog, const QMap<QString, QString> &labels,
                           const QString &displayText, const char *context = "ProtocolDlg");

// The protocol names of a maker's drivers that serve a link of the given kind (1 serial,
// 2 Ethernet), in catalogue order.
QStringList protocolsForPortType(const SerialMakerEntry &maker, int portType);

// The driver of the protocol (exact name) of the first maker shown with the display text;
// null when that maker has no such driver or no maker is shown so.
const SerialDriverInfo *findDriverByDisplayText(const QVector<SerialMakerEntry> &catalog,
                                                const QMap<QString, QString> &labels,
                                                const QString &makerText, const QString &protocol,
                                                const char *context = "ProtocolDlg");

// The note on the largest read/write length: shown for a maker text containing "PANASONIC" or a
// protocol containing "Sorvik_XC" (pass an empty maker text to judge the protocol alone).
// Empty when no note is due.
QString lengthNoteText(const QString &makerText, const QString &protocol);

#endif
