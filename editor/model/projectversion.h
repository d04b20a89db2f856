#ifndef PROJECTVERSION_H
#define PROJECTVERSION_H

// Version numbers of the project file. Readers of the project's records take the version of
// the file being read and read a field only when that version carries it; writers always
// write the current layout.
namespace ProjectVersion {
constexpr int kCurrent = 114;
}

#endif
