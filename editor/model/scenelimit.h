#ifndef SCENELIMIT_H
#define SCENELIMIT_H

namespace ProjectFile {

// The most scenes (screens, windows and custom keyboards) a project holds. The project file
// refuses more, and the compiled tables and the panel's download records keep one slot per
// scene index below it.
constexpr int kMaxScenes = 200;

} // namespace ProjectFile

#endif
