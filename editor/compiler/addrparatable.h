#ifndef ADDRPARATABLE_H
#define ADDRPARATABLE_H

#include "addresscompiler.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class MainWindowServices;

// "compile/AddrPara.dat", the PLC registers the panel polls while a screen is shown: a head of
// one count byte per scene index, then the 12-byte entries of scene 0, of scene 1, and so on.
// The head is written as zeros with the first scene and replaced by the real counts after the
// last one; the counts are kept meanwhile in a 200-byte block that the caller owns.
namespace AddrParaTable {

// What the panel's reader holds of one screen's table; a screen needing more cannot be polled
// as compiled, so it fails the compile (the count byte could not hold more than 255 anyway).
constexpr int kPanelEntries = 200;
constexpr int kEntrySize = 12;

// What the panel does with the values an entry reads. The editor's addresses are all read for
// the screen's items and the triggers the panel watches; alarm, curve and PLC-control reads
// (10 to 13) are the entries the panel adds of its own from the system files.
enum EntryKind : quint8 {
    kEntryItems = 0,
};

// The kind of the entry that polls an address entered with this use code.
quint8 entryKindOf(quint32 useCode);

// The first device (links in order, devices in order) named name, ignoring case; linkNo is
// the link's number written as the panel numbers its ports (0 becomes 1, 1 becomes 2). An
// empty record (empty device name) when none matches; linkNo is then left alone.
ProtocolInfo findProtocolByName(const QVector<LinkInfo> &links, const QString &name, int &linkNo);

// The blocks to poll for the used addresses of one device, by the address library's sorter;
// the addresses it gives no block are appended to *refused when that is given.
QVector<UsedAddrEntry> sortAddrListExternal(const ProtocolInfo &device, const QVector<UsedAddrEntry> &records,
                                             QVector<UsedAddrEntry> *refused = nullptr);

// A used address as the user reads it: "[link name]" and the register with its number as
// typed, and the length when it covers more than one unit.
QString addressText(const QString &linkName, const ProtocolInfo &device, const UsedAddrEntry &record);

// One 12-byte entry per block: register code, port, kind, station, count (0 beyond 16 bits),
// two spare bytes (0), address (0 when negative).
QByteArray entryBytes(const QVector<UsedAddrEntry> &blocks, const ProtocolInfo &device, int linkNo, quint8 kind);

// Puts the project-level addresses in front of the scene's own under each device name, in
// their own order, so that every scene polls them with its own.
void mergeSystemAddrs(UsedAddrMap &sceneAddrs, const UsedAddrMap &systemAddrs);

// Builds the entries of scene screenIndex from the used-address map (devices by name in key
// order, each device's addresses sorted into blocks kind by kind) and appends them to the
// file under workDir; scene 0 first writes the zero head and clears head. Refused with a
// message in the output pane and the compile-success flag cleared: a scene index the head
// has no byte for, an address the sorter gives no block (named in the message), more entries
// than the panel reads for one screen, a failed write. Nothing of a refused scene is written.
bool buildAddrPara(MainWindowServices *services, const QString &workDir, int screenIndex,
                   const UsedAddrMap &usedAddrs, const QVector<LinkInfo> &links, quint8 *head);

// Puts the head in front of the entries written so far. A file that cannot be read is left
// as it is (with its zero head); a file that cannot be written back is reported.
void rewriteAddrPara(MainWindowServices *services, const QString &workDir, const quint8 *head);

} // namespace AddrParaTable

#endif
