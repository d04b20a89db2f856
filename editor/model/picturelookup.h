#ifndef PICTURELOOKUP_H
#define PICTURELOOKUP_H

#include <QString>

// Maps a picture path that a project stored (made on another machine or installation, or
// unpacked from a packed project into "Picture") onto this installation, whose folders
// "Extern", "Mycustom" and "Picture" lie in programDir. kind is the picture kind stored beside
// the path (0 raster, 1 vector) and may change from 1 to 0 for a JPG found under "Picture".
// A picture that cannot be found becomes one of the two built-in stand-ins below; a
// reference whose file exists is kept.
namespace PictureLookup {

constexpr char kLostVector[] = ":/btn/images/switch_ON.tvg";
constexpr char kLostRaster[] = ":/standardtool/images/standardtool/LossImage.jpg";

QString findPicturePath(const QString &reference, int &kind, const QString &programDir);

} // namespace PictureLookup

#endif
