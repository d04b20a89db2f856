/*
 * Builds two images that describe a compiled project to the panel: a streamed summary written to
 * disk and a fixed-size little-endian record returned in memory. Both are filled from the same
 * DownloadImageSource and ModelParam, and both take their driver names from linkDrivers, so a
 * change there reaches the two images together. The record also holds the sizes of files in the
 * compile folder, so those files must be written before usbLoadRecord runs. The functions keep no
 * state between calls.
 */
#include "downloadimages.h"

#include "compilefilenames.h"
#include "packedproject.h"
#include "projectfile.h"
#include "projectversion.h"
#include "systemdatacompiler.h"
#include "tvndatastream.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtEndian>

#include <cstring>

namespace DownloadImages {

namespace {

// An empty workDir keeps the path relative to the process's current folder; joining it anyway
// would give "/relative", a path from the root.
QString under(const QString &workDir, const QString &relative)
{
    return workDir.isEmpty() ? relative : workDir + QLatin1Char('/') + relative;
}

// Writes four bytes without a bounds check: the caller keeps offset + 4 within the record.
void putU32(QByteArray &record, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, record.data() + offset);
}

// The size is cut to its low 32 bits, and an empty file gives the same 0 as one that cannot be
// opened.
quint32 fileSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return quint32(file.size());
}

} // namespace

QVector<LinkDriver> linkDrivers(const QVector<LinkInfo> &links, const ModelParam &model)
{
    QVector<LinkDriver> drivers;
    for (int port = 0; port < kPanelPorts; ++port) {
        const LinkInfo *link = linkOnPanelPort(links, port);
        if (!link || link->protocols.isEmpty())
            continue;
        // Only the first protocol of the link decides the driver; further ones on the same port
        // are not looked at.
        const ProtocolInfo &first = link->protocols.first();
        LinkDriver d;
        d.port = port;
        d.maker = first.manufacturer;
        d.driver = first.text1;
        const QString suffix = port == 0 ? model.com1Suffix : model.com2Suffix;
        d.fileName = first.text1 + suffix;
        // drivePath is joined without a separator, so it has to bring its own. With drivePath
        // "d/", maker "M", driver "X" and ending "_1" the path is "d/M/X_1" and the file name
        // "X_1".
        d.path = model.drivePath + first.manufacturer + QLatin1Char('/') + first.text1 + suffix;
        drivers.append(d);
    }
    return drivers;
}

QStringList driverFilePaths(const QVector<LinkInfo> &links, const ModelParam &model)
{
    QStringList paths;
    for (const LinkDriver &d : linkDrivers(links, model))
        paths.append(d.path);
    return paths;
}

QStringList driverFileNames(const QVector<LinkInfo> &links, const ModelParam &model)
{
    QStringList names;
    for (const LinkDriver &d : linkDrivers(links, model)) {
        // Pads the ports that have no driver. With a driver on COM2 alone, d.port is 1, so one
        // empty name goes in first and the driver lands at index 1. This relies on linkDrivers
        // returning ports in rising order.
        while (names.size() < d.port)
            names.append(QString());
        names.append(d.fileName);
    }
    return names;
}

bool writeLoadBin(const QString &workDir, const QString &path, const DownloadImageSource &source,
                  const ModelParam &model)
{
    // Creates one folder level only, so the parent must exist. The result is ignored because mkdir
    // also fails for a folder that is already there; a folder that is really missing shows up when
    // the file is opened.
    QDir().mkdir(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (source.pageSizes.size() > ProjectFile::kMaxScenes)
        return false;

    QStringList programs;
    for (const QString &name : source.macroNames)
        programs.append(name + QStringLiteral(".bin"));

    // The panel's font, firmware and drivers travel beside the summary. A file that is not
    // there is left out; the summary still names every driver.
    const QString compileDir = under(workDir, QLatin1String(CompileFileNames::COMPILE_DIR));
    const QString firmwareDir = under(workDir, QStringLiteral("Firmware"));
    QFile::copy(firmwareDir + QLatin1Char('/') + model.HzFile,
                compileDir + QLatin1Char('/') + model.HzFile);
    // This copy changes the name: it is read as fbottomFile and stored as cbottomFile.
    QFile::copy(firmwareDir + QLatin1Char('/') + model.fbottomFile,
                compileDir + QLatin1Char('/') + model.cbottomFile);
    const QVector<LinkDriver> linked = linkDrivers(source.links, model);
    QStringList drivers;
    for (const LinkDriver &d : linked) {
        drivers.append(d.path);
        // Maker and driver come from the project file: only plain names may pick a file.
        if (PackedProject::isPlainName(d.maker) && PackedProject::isPlainName(d.driver))
            QFile::copy(under(workDir, d.path), compileDir + QLatin1Char('/') + d.fileName);
    }

    qDebug() << "CURRENT_PROJECT" << source.orientation;

    TvnDataStream out(&file);
    // The stream carries no field names, so the order and the integer widths are the format:
    // moving an item or dropping a cast shifts everything a reader takes after it.
    out << ProjectFile::header() << qint32(PROJECT_FILE_VERSION) << source.modelName
        << qint32(source.pageSizes.size()) << source.startLogo << source.startLogoPath
        << source.uploadNeedsPassword << source.uploadAllowed << source.highLevelPassword
        << qint32(source.macroNames.size()) << programs << drivers;
    // The map goes from its greatest key down, as the panel reads it.
    out << quint32(source.compileMap.size());
    // constEnd() points past the last entry, so the iterator steps back before it is read. Keys
    // "a" and "b" go out as "b", "a"; an empty map writes only its count of 0.
    for (auto it = source.compileMap.constEnd(); it != source.compileMap.constBegin();) {
        --it;
        out << it.key() << it.value();
    }
    out << source.orientation << source.uploadPassword << source.fontDownload
        << qint32(source.links.size()) << source.messageItems;
    out << quint32(source.pageSizes.size());
    for (const QSizeF &s : source.pageSizes)
        out << double(s.width()) << double(s.height());
    out << source.dataLogGroups;
    file.close();
    return true;
}

QByteArray usbLoadRecord(const QString &workDir, const DownloadImageSource &source,
                         const ModelParam &model, quint32 number)
{
    // Starting from zeros matters: gaps between fields, driver slots without a driver and bitmap
    // sizes past the last scene are never written and must read as 0.
    QByteArray record(kUsbLoadSize, '\0');
    // r stays valid across the putU32 calls because record is neither resized nor shared before
    // the return; either could make data() move the bytes.
    char *r = record.data();
    r[kStartLogoAt] = source.startLogo ? 1 : 0;
    r[kUploadPasswordFlagAt] = source.uploadNeedsPassword ? 1 : 0;
    r[kUploadAllowedAt] = source.uploadAllowed ? 1 : 0;
    r[kHighLevelAt] = source.highLevelPassword ? 1 : 0;
    // Keeps the low 15 bits, so 40000 would be stored as 7232.
    putU32(record, kCompileNumberAt, number & 0x7fff);
    putU32(record, kMessageItemsAt, quint32(source.messageItems));
    putU32(record, kVersionAt, kUsbLoadVersion);
    putU32(record, kSceneCountAt, quint32(qMin(int(source.pageSizes.size()), 256)));
    putU32(record, kMacroCountAt, quint32(source.macroNames.size()));
    putU32(record, kOrientationAt, quint32(source.orientation));
    putU32(record, kLinkCountAt, quint32(source.links.size()));
    putU32(record, kDataLogAt, quint32(source.dataLogGroups));
    putGbText(r + kModelNameAt, 10, source.modelName);
    putGbText(r + kUploadPasswordAt, 10, source.uploadPassword);
    putGbText(r + kProductAt, 32, ProjectFile::header());
    putGbText(r + kStartLogoPathAt, 128, source.startLogoPath);

    const QStringList names = driverFileNames(source.links, model);
    for (int port = 0; port < names.size(); ++port) {
        // Port 1 goes to 304 + 1 * 50 = 354. names has at most kPanelPorts entries, which the
        // header asserts to fit the driver slots.
        if (!names.at(port).isEmpty())
            putGbText(r + kDriverTableAt + port * kDriverSlotWidth, kDriverSlotWidth, names.at(port));
    }

    using namespace CompileFileNames;
    // This constant needs ".dat" added to name the file, while the other three are used as they
    // stand.
    putU32(record, kControlPixelSizeAt,
           fileSize(under(workDir, QLatin1String(CONTROLPIXEL_FILE) + QStringLiteral(".dat"))));
    putU32(record, kSheetPixelSizeAt, fileSize(under(workDir, QLatin1String(SHEETPIXEL_FILE))));
    putU32(record, kAddrParaSizeAt, fileSize(under(workDir, QLatin1String(ADDRPARA_FILE))));
    putU32(record, kPicLenParaSizeAt, fileSize(under(workDir, QLatin1String(PICLENPARA_FILE))));

    qDebug() << "CURRENT_PROJECT" << source.orientation;
    for (int i = 0; i < source.pageSizes.size() && i < ProjectFile::kMaxScenes; ++i) {
        const QSizeF &s = source.pageSizes.at(i);
        // The product is computed in floating point and its fraction dropped: 800 by 480 gives
        // 768000. The last possible index, 199, is stored at 904 + 796 = 1700, the final four
        // bytes of the record.
        putU32(record, kBitmapSizesAt + 4 * i, quint32(qint64(s.height() * s.width() * 2)));
    }
    return record;
}

quint32 compileNumber(quint32 seconds)
{
    quint32 state = seconds;
    // Unsigned arithmetic wraps at 32 bits by definition, which this step relies on. A seed of 1
    // gives 1103527590, whose upper half is 16838; a seed of 0 gives 0.
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7fff;
}

quint32 compileNumberNow()
{
    // Two compiles within the same second, or at the same time on different days, get the same
    // number.
    return compileNumber(quint32(QTime::currentTime().msecsSinceStartOfDay() / 1000));
}

} // namespace DownloadImages
