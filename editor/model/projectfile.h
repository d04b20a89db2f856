#ifndef PROJECTFILE_H
#define PROJECTFILE_H

#include <QDataStream>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "scenelimit.h"

class MacroLib;
class MacroVar;
class QSaveFile;
class ProjectInfo;
class ProjectSysData;
class SysParameter;
class TvnDrawScene;

// The project file (".xdh"): one data stream of, in order, the header text, the version, the
// leading text, the system parameters, the project system data, the scene count, the scenes,
// the start-logo screen (when the project has one), the macro part, the save kind, the
// creation record, the screen table and, in files of older editors only, a trailing address
// list. Nothing stands between the items and nothing follows the last one.
//
// The writer always writes the current layout and version. The reader comes in the steps the open
// procedure takes, which checks the password and the panel model between them; every step
// tests the stream, so a file that ends early is reported as damaged instead of opening half
// empty.
namespace ProjectFile {

inline QString header() { return QStringLiteral("TolvaneStudio-V1.0.2"); }
constexpr int kMaxTrailingAddrs = 1000;
// The version in which the start-logo screen first follows the scenes.
constexpr int kFirstLogoVersion = 102;

// What the project holds, as the main window keeps it.
struct Parts {
    const SysParameter *sys = nullptr;
    const ProjectSysData *data = nullptr;
    const ProjectInfo *info = nullptr;
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    const QVector<MacroLib> *macroLibs = nullptr;
    const QVector<MacroVar> *macroVars = nullptr;
};

// The leading text as the file keeps it: up to, not including, its first "(".
QString leadingText(const QString &text);
// Whether the project has a start-logo screen in its file: the flag set and the picture text
// not empty.
bool hasLogoScene(const SysParameter &sys);
// (ordinal, scene index) of every screen and window (kind 0 or 1) in the order the file
// stores them: the largest ordinal first.
QVector<QPair<qint32, qint32>> screenTable(const QVector<TvnDrawScene *> &scenes);

enum class WriteResult { Written, TooManyScenes };
// Writes the whole file. With more than kMaxScenes scenes it stops after the scene count and
// says so; the caller throws the partial output away.
WriteResult write(QDataStream &out, const Parts &parts, int saveKind);

enum class CommitResult { Written, DiskFull, WriteFailed };
// Puts the whole file, already written to memory, into the open save file in one checked
// write, flushes it and checks the device before the save file replaces its target: a save
// file of its own would take a short write for a whole one. On any failure the writing is
// cancelled and the file on disk stays as it was; `reason` gets the device's error text.
CommitResult commitWhole(QSaveFile &file, const QByteArray &bytes, QString *reason = nullptr);

enum class ReadResult { Ok, WrongHeader, NewerVersion, Damaged, TooFewScenes, TooManyScenes };

// Items 1 and 2. A file whose first four bytes cannot start the header is refused without
// reading a text of whatever length they claim.
ReadResult readHeader(QDataStream &in, QString &header, qint32 &version);
// Items 3 to 5, into the given records, older layouts by the file's version. What the
// readers had to leave out of what the file holds is added to `warnings`. A file of an
// earlier build's digest version without the digest is a newer editor's file.
ReadResult readObjects(QDataStream &in, int version, SysParameter &sys, ProjectSysData &data,
                       QStringList *warnings = nullptr);
// Items 6 to 8: new scenes (owned by the caller) appended to `scenes`, and the start-logo
// screen into `logo` when the file has one. On failure the scenes read so far are deleted.
ReadResult readScenes(QDataStream &in, int version, const SysParameter &sys, QVector<TvnDrawScene *> &scenes,
                      TvnDrawScene *&logo);
// Item 9, the macro part, is read by readMacroPart (macrostream.h). Items 10 to 13: the save
// kind (ignored), the creation record, the screen table (discarded) and the trailing address
// list, which replaces the system parameters'. Reaching the end of the file before the
// address list is the normal end.
ReadResult readTail(QDataStream &in, ProjectInfo &info, SysParameter &sys);

} // namespace ProjectFile

#endif
