#ifndef PROJECTVERSION_H
#define PROJECTVERSION_H

// Version numbers of the project file. Readers of the project's records take the version of
// the file being read and read a field only when that version carries it; writers always
// write the current layout.
constexpr int PROJECT_FILE_VERSION = 114;

namespace ProjectVersion {
// Earlier builds of this editor gave this version to the file of a protected project, whose
// password they kept as a salted digest; the layout is that of the current version otherwise.
// Nothing writes it any more: it is read so that such a file still opens, and only with the
// digest in the password's place (anything else of this version is a newer editor's file).
constexpr int kEarlierDigest = 115;
// The newest version a reader accepts.
constexpr int kNewest = kEarlierDigest;
}

#endif
