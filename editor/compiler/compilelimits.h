#ifndef COMPILELIMITS_H
#define COMPILELIMITS_H

#include "modelparam.h"
#include "msgtype.h"

#include <QString>
#include <QVector>

#include <functional>

class TvnDrawScene;

// How the compile's worker steps report a line to the output pane.
using CompileReport = std::function<void(const QString &text, MSG_TYPE type)>;

// The head of messages about one scene: "Compile error: NO<number>Page: [<name>] ,".
QString scenePrefix(const QString &numberText, const QString &name);
QString scenePrefix(const TvnDrawScene &scene);

// The error of a compiled file that could not be written (a full disk, a read-only folder).
QString cannotWriteText(const QString &path);

// A byte count in the messages' KB: divided by 1024, rounded toward zero.
QString kbText(qint64 bytes);

// What the limits of the panel model are compared with once every file is written.
struct CompileLimitInput {
    ModelParam model;
    // The scene list in project order (number text and name are read).
    QVector<const TvnDrawScene *> scenes;
    bool hasDataLogs = false;
    // Per scene index, ProjectFile::kMaxScenes entries each: raw item picture bytes, compressed item
    // picture bytes, compressed background bytes.
    const quint32 *screenPicBytesOf = nullptr;
    const quint32 *screenPicLen = nullptr;
    const quint32 *sheetPicLen = nullptr;
    // The compiled files are looked for below it (empty: the current folder).
    QString workDir;
};

// Compares the compiled project with the model's limits: the page count, each scene's raw,
// compressed and background picture bytes, the packed project, and the item picture, screen
// picture and item record files (a missing file counts as empty). The first limit exceeded
// is reported as an error and ends the check with false.
bool checkCompileLimits(const CompileLimitInput &input, const CompileReport &report);

#endif
