#ifndef PROJECTVERSION_H
#define PROJECTVERSION_H

// Version numbers of the project file. Readers of the project's records take the version of
// the file being read and read a field only when that version carries it; writers always
// write the current layout.
constexpr int PROJECT_FILE_VERSION = 114;

namespace ProjectVersion {
// The first version whose file password is kept only as a salted digest. The writer gives it
// to the file of a protected project alone, so an unprotected project's file stays as it has
// always been; a reader takes a password in the clear only from a file older than this.
constexpr int kPasswordDigest = 115;
// The newest version a reader accepts.
constexpr int kNewest = kPasswordDigest;
}

#endif
