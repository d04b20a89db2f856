#ifndef DOWNLOADIMAGES_H
#define DOWNLOADIMAGES_H

#include "linkinfo.h"
#include "modelparam.h"
#include "scenelimit.h"

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// What the two download images of a compile sum up about the project, gathered from the
// project and the main window when the compile has ended. The writers below read nothing
// else, so a test can give them any project.
struct DownloadImageSource
{
    QString modelName;
    QVector<QSizeF> pageSizes; // one per scene (screens, windows, custom keyboards), in order
    bool startLogo = false;
    QString startLogoPath;
    bool uploadNeedsPassword = false;
    bool uploadAllowed = false;
    bool highLevelPassword = false;
    QStringList macroNames; // every macro of the project, compiled or not
    QVector<LinkInfo> links;
    QMap<QString, QString> compileMap;
    qint32 orientation = 1;
    QString uploadPassword;
    qint32 fontDownload = 1;
    qint32 messageItems = 0;
    qint32 dataLogGroups = 0;
};

// The driver of one of the panel's PLC ports: the first device protocol of the link set to the
// port (linkOnPanelPort), its driver file name (driver name and the port's ending, com1Suffix
// on COM1, com2Suffix on COM2) and the file's path below the program folder.
struct LinkDriver
{
    int port = 0; // 0 COM1, 1 COM2
    QString maker;
    QString driver;
    QString fileName;
    QString path;
};

namespace DownloadImages {

constexpr int kUsbLoadSize = 1704;
constexpr int kUsbLoadVersion = 115;
constexpr int kDriverSlots = 5;
constexpr int kDriverSlotWidth = 50;

// Offsets of the fields of the system image.
enum UsbLoadOffset {
    kStartLogoAt = 0,
    kUploadPasswordFlagAt = 1,
    kUploadAllowedAt = 2,
    kHighLevelAt = 3,
    kCompileNumberAt = 4,
    kMessageItemsAt = 8,
    kVersionAt = 12,
    kSceneCountAt = 16,
    kMacroCountAt = 20,
    kOrientationAt = 24,
    kLinkCountAt = 28,
    kDataLogAt = 32,
    kModelNameAt = 66,
    kUploadPasswordAt = 76,
    kProductAt = 86,
    kStartLogoPathAt = 118,
    kSheetPixelSizeAt = 248,
    kControlPixelSizeAt = 252,
    kAddrParaSizeAt = 256,
    kPicLenParaSizeAt = 260,
    kDriverTableAt = 304,
    kBitmapSizesAt = 904,
};
static_assert(kDriverTableAt + kDriverSlots * kDriverSlotWidth == 554);
static_assert(kPanelPorts <= kDriverSlots);
// The bitmap sizes are one per scene index.
static_assert(kBitmapSizesAt + ProjectFile::kMaxScenes * 4 == kUsbLoadSize);

// The driver of each panel port whose link has a device protocol, COM1 first. A port without
// a device has no driver, and links on ports the panel does not have get none (the compile
// refuses their devices).
QVector<LinkDriver> linkDrivers(const QVector<LinkInfo> &links, const ModelParam &model);

// The driver file paths (relative to the program folder) of the ports that have a driver.
QStringList driverFilePaths(const QVector<LinkInfo> &links, const ModelParam &model);

// The driver file names by port: entry 0 belongs to COM1, entry 1 to COM2, empty for a port
// without a device; nothing after the last port that has one. The system image stores entry k
// in driver slot k.
QStringList driverFileNames(const QVector<LinkInfo> &links, const ModelParam &model);

// Writes the download summary load.bin at path and copies the model's font and firmware and
// the links' drivers from workDir ("" for the current folder) into workDir's compile folder; a copy
// that cannot be made (a file the installation does not ship, a destination already there)
// is passed over. False, with nothing copied, when the file cannot be opened or the project
// has more than 200 scenes (the file is then left empty).
bool writeLoadBin(const QString &workDir, const QString &path, const DownloadImageSource &source,
                  const ModelParam &model);

// The 1704-byte system image. compileNumber is 0 to 32767; the four file sizes are taken from
// the compile folder below workDir (0 for a file that cannot be opened).
QByteArray usbLoadRecord(const QString &workDir, const DownloadImageSource &source,
                         const ModelParam &model, quint32 compileNumber);

// A 15-bit pseudo-random number generator of the compile number, seeded with the seconds since
// local midnight; it leaves the C library's generator alone.
quint32 compileNumber(quint32 secondsSinceMidnight);
quint32 compileNumberNow();

} // namespace DownloadImages

#endif
