#include "curvemessagefiles.h"

#include "compilefilenames.h"
#include "language.h"
#include "mainwindowservices.h"
#include "scenelimit.h"

#include <QFile>

#include <QtEndian>

#include <cstring>

namespace CurveMessageFiles {

namespace {

bool writeWhole(MainWindowServices *services, const QString &workDir, const char *relativeName,
                const QByteArray &bytes, const CompileReport &report)
{
    const QString path = CompileFileNames::inWorkDir(workDir, relativeName);
    if (services->writeBufToFile(bytes.constData(), int(bytes.size()), path, true))
        return true;
    report(cannotWriteText(path), MSG_ERROR);
    return false;
}

} // namespace

QByteArray curveFileBytes(quint32 curveCount, const quint8 *curveEntries, quint8 dataTransCount,
                          const CurveDataRecord *dataTrans)
{
    const int curves = int(qMin<quint32>(curveCount, kCurveSlots));
    const int transfers = qMin<int>(dataTransCount, kDataTransSlots);
    QByteArray bytes(kCurveFileHead + kDataTransEntrySize * transfers, '\0');
    char *p = bytes.data();
    p[0] = char(quint8(curves));
    if (curves > 0)
        std::memcpy(p + 1, curveEntries, size_t(curves) * kCurveEntrySize);
    p[500] = char(quint8(transfers));
    if (transfers > 0)
        std::memcpy(p + kCurveFileHead, dataTrans, size_t(transfers) * kDataTransEntrySize);
    return bytes;
}

bool storeMessageLength(quint8 *head, int index, quint16 length)
{
    if (index < 0 || index >= kMessageItems)
        return false;
    qToLittleEndian<quint16>(length, head + 2 + 2 * index);
    return true;
}

QByteArray simMessageBytes(quint32 messageCount, const quint8 *head, const QByteArray &messages)
{
    QByteArray bytes(kMessageHeadSize, '\0');
    std::memcpy(bytes.data(), head, kMessageHeadSize);
    bytes[0] = char(quint8(messageCount));
    bytes[1] = 0;
    // Lengths beyond the count are not the project's.
    const int lengths = int(qMin<quint32>(messageCount, kMessageItems));
    std::memset(bytes.data() + 2 + 2 * lengths, 0, size_t(kMessageHeadSize - 2 - 2 * lengths));
    return bytes + messages;
}

QByteArray picLenParaBytes(const quint32 *sheetPicLen, const quint32 *screenPicLen, const quint32 *screenPicNum,
                           const quint32 *picLen, int sceneCount)
{
    const int scenes = qBound(0, sceneCount, ProjectFile::kMaxScenes);
    QByteArray bytes(kPicLenHead + scenes * kPicturesPerScene * 4, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    for (int i = 0; i < ProjectFile::kMaxScenes; ++i) {
        qToLittleEndian<quint32>(sheetPicLen[i], p + 4 * i);
        qToLittleEndian<quint32>(screenPicLen[i], p + 800 + 4 * i);
        qToLittleEndian<quint32>(screenPicNum[i], p + 1600 + 4 * i);
    }
    for (int i = 0; i < scenes * kPicturesPerScene; ++i)
        qToLittleEndian<quint32>(picLen[i], p + kPicLenHead + 4 * i);
    return bytes;
}

bool writeCurveData(MainWindowServices *services, const QString &workDir, quint32 curveCount,
                    const quint8 *curveEntries, quint8 dataTransCount, const CurveDataRecord *dataTrans,
                    const CompileReport &report)
{
    return writeWhole(services, workDir, CompileFileNames::CURVE_FILE,
                      curveFileBytes(curveCount, curveEntries, dataTransCount, dataTrans), report);
}

bool writeSimMessage(MainWindowServices *services, const QString &workDir, quint32 messageCount,
                     const quint8 *head, const CompileReport &report)
{
    if (messageCount > quint32(kMessageItems)) {
        report(pickText(QStringLiteral("编译错误：工程有%1个信息显示控件，下位最多支持%2个，请适当删除")
                            .arg(messageCount).arg(kMessageItems),
                        QStringLiteral("Compile error: the project has %1 message displays; the panel supports at "
                                       "most %2, please delete some")
                            .arg(messageCount).arg(kMessageItems)),
               MSG_ERROR);
        return false;
    }
    QFile messages(CompileFileNames::inWorkDir(workDir, CompileFileNames::MESSAGE_FILE));
    if (!messages.open(QIODevice::ReadOnly))
        return true;
    const QByteArray texts = messages.readAll();
    return writeWhole(services, workDir, CompileFileNames::SIMMESSAGE_FILE, simMessageBytes(messageCount, head, texts),
                      report);
}

bool writePicLenPara(MainWindowServices *services, const QString &workDir, const quint32 *sheetPicLen,
                     const quint32 *screenPicLen, const quint32 *screenPicNum, const quint32 *picLen,
                     int sceneCount, const CompileReport &report)
{
    return writeWhole(services, workDir, CompileFileNames::PICLENPARA_FILE,
                      picLenParaBytes(sheetPicLen, screenPicLen, screenPicNum, picLen, sceneCount), report);
}

} // namespace CurveMessageFiles
