#ifndef CURVEMESSAGEFILES_H
#define CURVEMESSAGEFILES_H

#include "compilelimits.h"
#include "systemrecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class MainWindowServices;

// The bytes of "compile/Curve.dat", "compile/SimMessage.dat" and "compile/PicLenPara.dat",
// built from the tables that the scene and system-data steps fill during a compile. Bytes no
// table fills are 0.
namespace CurveMessageFiles {

// What the editor's tables hold.
constexpr int kCurveSlots = 9;
constexpr int kCurveEntrySize = 52;
constexpr int kDataTransSlots = 20;
constexpr int kDataTransEntrySize = 120;
constexpr int kCurveFileHead = 501;     // curve count, curve entries, transfer count at 500
constexpr int kMessageHeadSize = 512;
constexpr int kMessageItems = 255;      // lengths the head has room for
constexpr int kPicturesPerScene = 1000;
constexpr int kPicLenHead = 2400;

// byte 0 the curve count, the curve entries from byte 1, byte 500 the transfer count, the
// transfer records from byte 501. Counts beyond the tables are taken as the tables' size.
QByteArray curveFileBytes(quint32 curveCount, const quint8 *curveEntries, quint8 dataTransCount,
                          const CurveDataRecord *dataTrans);

// Stores the text length of message display i into the head; false when the head has no
// room for it (the 256th message display and beyond).
bool storeMessageLength(quint8 *head, int index, quint16 length);

// The 512-byte head (byte 0 the message display count) followed by the message texts.
QByteArray simMessageBytes(quint32 messageCount, const quint8 *head, const QByteArray &messages);

// The three 200-entry tables (background length, item picture length, item picture count)
// and the 1000 picture lengths of each of the first sceneCount scenes (at most 200).
QByteArray picLenParaBytes(const quint32 *sheetPicLen, const quint32 *screenPicLen, const quint32 *screenPicNum,
                           const quint32 *picLen, int sceneCount);

// The writers of the three files below workDir (each file written whole, once per compile).
// A failed write is reported as an error and gives false.

// Curve.dat.
bool writeCurveData(MainWindowServices *services, const QString &workDir, quint32 curveCount,
                    const quint8 *curveEntries, quint8 dataTransCount, const CurveDataRecord *dataTrans,
                    const CompileReport &report);

// SimMessage.dat from the head and "compile/Message.dat"; nothing (and true) when no message
// display wrote Message.dat. More message displays than the head has lengths for is an error.
bool writeSimMessage(MainWindowServices *services, const QString &workDir, quint32 messageCount,
                     const quint8 *head, const CompileReport &report);

bool writePicLenPara(MainWindowServices *services, const QString &workDir, const quint32 *sheetPicLen,
                     const quint32 *screenPicLen, const quint32 *screenPicNum, const quint32 *picLen,
                     int sceneCount, const CompileReport &report);

} // namespace CurveMessageFiles

#endif
