#ifndef COMPILEMARKER_H
#define COMPILEMARKER_H

#include <QString>

// The marker file ("gEKip") that tells editors sharing a program folder that a compile, or the
// download or simulator start after it, is under way. The file stays empty; the editor that
// makes it holds a lock on it for as long as the marker is its own, so a marker left by an
// editor that is gone (killed, crashed) can be told from one a live editor holds.
//
// Every path names the marker file itself; an empty one means the marker in the current folder.
namespace CompileMarker {

// Whether the marker file is there, whoever made it and whether or not that editor still runs.
bool exists(const QString &path = QString());

// Whether a live editor's compile holds the marker: the file exists and the editor that made it
// still runs (this one included). A marker nobody holds any more is removed on the way.
bool isHeld(const QString &path = QString());

// Makes the marker (empty) and holds it until it is removed or this editor ends.
void create(const QString &path = QString());

// Removes the marker and lets go of it.
void remove(const QString &path = QString());

} // namespace CompileMarker

#endif
