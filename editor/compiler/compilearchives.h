#ifndef COMPILEARCHIVES_H
#define COMPILEARCHIVES_H

#include <QString>
#include <QStringList>

// The two archives of the compile folder that leave the editor with a download: load.tvn, a
// ZIP archive of every file of the folder, and compile.bin, the same files as one flat run of
// (name length, name, contents length, contents) entries, little-endian, names in GB2312.
namespace CompileArchives {

// The regular files that lie directly in the folder, hidden ones left out, in the order the
// file system lists them: nothing on the panel depends on the order of the entries.
QStringList folderFiles(const QString &folder);

// Writes folder/load.tvn. True only when every listed file went in and the archive closed
// without an error; an archive abandoned half way keeps the entries made so far.
bool packLoadArchive(const QString &folder);

// Writes folder/compile.bin, leaving out the font file "HZ.bin", the packed project
// "upLoad.tvr", the archive "load.tvn" and every empty or unreadable file. Nothing is written
// for an empty folder. False when nothing was written.
bool packCompileBin(const QString &folder);

} // namespace CompileArchives

#endif
