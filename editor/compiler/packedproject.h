#ifndef PACKEDPROJECT_H
#define PACKEDPROJECT_H

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

#include <functional>

// The packed project (".tvr", and "compile/upLoad.tvr" kept on the panel for upload): one
// data stream compressed whole with qCompress at level 5. The stream holds a file entry (a
// start text, the file's bytes, an end text) for the project file and then the picture
// section: the picture folder "Picture/<project name>", a count and, per picture, its name
// "resource/<file>" and its bytes (an empty name alone for a picture that could not be read).
namespace PackedProject {

constexpr int kMaxPictures = 5000;
constexpr int kCompressionLevel = 5;

// Progress of a packing or unpacking: a value from 0 to 100, or -1 to move on by one.
using Progress = std::function<void(int)>;
// The value a listening display shows now; 0 when nothing listens.
using ProgressQuery = std::function<int()>;

// A name that is one plain file or folder name: not empty, not "." or "..", no separator.
bool isPlainName(const QString &name);

// Appends the file entry of path; an unreadable file gives an empty start text and no bytes.
void writeFileEntry(QDataStream &out, const QString &path);

// Appends the picture section. Each copy is read from the "resource" folder below workDir
// ("" for the current folder) under the part of its path after the last "/". One progress
// step per entry: -1 while the display stands below 99, else 99.
void writeResourceSection(QDataStream &out, const QString &projectName, const QStringList &copies,
                          const QString &workDir, const Progress &progress,
                          const ProgressQuery &query);

// What an unpacking did.
struct UnpackResult
{
    bool opened = false;         // the packed file could be read
    bool projectWritten = false; // the project file was written
    bool folderRefused = false;  // the picture folder was not "Picture/<plain name>"
    int pictures = 0;            // picture files written
};

// The file entry of an unpacking: the project file written into xdhPath when the entry holds
// one; true when it was written whole.
bool unpackProjectFile(const QString &xdhPath, QDataStream &in);
// The picture section of an unpacking, into the picture folder it names below workDir (see
// unpack for what is refused); the pictures written and a refused folder go into result.
void unpackResourceFiles(QDataStream &in, const QString &workDir, const Progress &progress, UnpackResult &result);

// Unpacks packedPath: the project file into xdhPath, the pictures into the picture folder the
// file names, below workDir. A picture folder other than "Picture/<plain name>" writes no
// picture; a picture whose name is not a plain name is passed over. At most 5000 pictures
// are read. Progress: 0 first, then step × i after picture i (step 90 / count, 0 above 90).
UnpackResult unpack(const QString &packedPath, const QString &xdhPath, const QString &workDir,
                    const Progress &progress);

} // namespace PackedProject

#endif
