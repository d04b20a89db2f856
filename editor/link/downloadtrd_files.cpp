// The data-file, driver and font steps of the USB download.
#include "downloadtrd.h"

#include "compilefilenames.h"
#include "language.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Carries the USB download's data files, PLC drivers, upload copy and font to the panel. A step
// usually sends a command block, waits for its acknowledgement, writes the data and closes with a
// segment end; returning false ends the download, while true also covers a step with nothing to
// send. UsbKind 0 selects a simpler form for the control parameters and the upload copy, and has
// no picture index. checkCompiledFiles has to run before the panel is told to clear its project.
// Limits and options come from m_in, which has to be filled before any step runs.
bool downloadTrd::readWhole(const char *file, QByteArray &content) const
{
    QFile f(filePath(QString::fromLatin1(file)));
    // On failure content is left as it was, and false tells an unreadable file from an empty one,
    // a difference several steps act on.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    return true;
}

bool downloadTrd::sendPiece(PanelCmdBlock &block, const char *data, int len)
{
    // The data may only follow an acknowledged block. A length of 0 skips the data but still sends
    // the segment end, so the panel sees a closed exchange.
    if (!writeBlockAcked(block))
        return false;
    if (len > 0) {
        // This write goes straight to the library, past the stop test in writeBlock, so the stop
        // flag is tested here as well.
        if (m_stop || CommonUsb_writeRaw(const_cast<char *>(data), len) != 1)
            return false;
    }
    return writeSegEnd();
}

// Cuts data into pieces of kSegmentSize, each sent as its own exchange and numbered from 0. Two
// full sizes plus 10 bytes go out as segments 0, 1 and 2, the last with 10 bytes. Empty data sends
// nothing and returns true.
bool downloadTrd::sendSegments(quint8 code, const QByteArray &data, int seqAt, int lengthAt, int totalLengthAt)
{
    const int total = int(data.size());
    for (int n = 0, offset = 0; offset < total; ++n, offset += PanelProtocol::kSegmentSize) {
        const int len = std::min(PanelProtocol::kSegmentSize, total - offset);
        PanelCmdBlock block(code);
        block.setSequence(seqAt, n);
        // A negative position leaves the field out of the block. The two lengths differ in byte
        // order: the piece length goes high byte first, the total low byte first.
        if (lengthAt >= 0)
            block.setU32BigEndian(lengthAt, quint32(len));
        if (totalLengthAt >= 0)
            block.setU32LittleEndian(totalLengthAt, quint32(total));
        if (!sendPiece(block, data.constData() + offset, len))
            return false;
    }
    return true;
}

void downloadTrd::sayControlParaLimit()
{
    refuse(pickText("控件数目过多，下位无法支持，请适当删除",
                    "The controls  number is too much, we can not support, please delete some"));
}

// runDownload calls this before downloadInitControl, so a false here leaves the project in the
// panel untouched. Only the first missing file is named. A missing control parameter file passes
// the size test, because QFileInfo reports size 0 for it.
bool downloadTrd::checkCompiledFiles()
{
    // Files that every compile writes. The control parameters, data collection and recipes
    // exist only when the project has items with records, a data-log group or a recipe.
    const char *required[] = {CompileFileNames::SYSPARA_FILE,   CompileFileNames::SHEETPARA_FILE,
                              CompileFileNames::ALARMPARA_FILE, CompileFileNames::ALARMMUTI_FILE,
                              CompileFileNames::ADDRPARA_FILE,  CompileFileNames::CURVE_FILE,
                              CompileFileNames::SHEETPIXEL_FILE};
    for (const char *file : required) {
        if (!QFileInfo::exists(filePath(QString::fromLatin1(file)))) {
            sayMissing(file);
            return false;
        }
    }
    // The picture index is asked for only where downloadPicLenPara will send it; with kind 0 that
    // step does nothing.
    if (UsbKind != 0 && !QFileInfo::exists(filePath(QString::fromLatin1(CompileFileNames::PICLENPARA_FILE)))) {
        sayMissing(CompileFileNames::PICLENPARA_FILE);
        return false;
    }
    // Control parameters the panel cannot hold would leave it with a part of a project.
    if (QFileInfo(filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE))).size()
        > m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    return true;
}

void downloadTrd::sayMissing(const char *file)
{
    refuse(pickText("缺少编译文件，请重新编译：", "A compiled file is missing, please compile again: ")
           + QString::fromLatin1(file));
}

// The common exchange for a file that goes out in one write. With required false a missing file is
// not an error: sendFile returns true for it, and the panel gets the block and the segment end
// with no data between them.
bool downloadTrd::plainFileStep(quint8 code, const char *chinese, const char *english, const char *file,
                                bool required)
{
    // Callers that have already announced the step pass null for both texts, which avoids a second
    // line.
    if (chinese)
        say(chinese, english);
    // Every file of this kind is written by each compile: one that is not there means the
    // compile folder is damaged, and the panel must not be left with a part of a project.
    if (required && !QFileInfo::exists(filePath(QString::fromLatin1(file)))) {
        sayMissing(file);
        return false;
    }
    PanelCmdBlock block(code);
    if (!writeBlockAcked(block))
        return false;
    if (!sendFile(filePath(QString::fromLatin1(file))))
        return false;
    return writeSegEnd();
}

// For files that exist only when the project uses the feature. A missing file is reported and an
// empty one is passed over silently; in both cases no block is sent and the download goes on.
bool downloadTrd::presenceTestedStep(quint8 code, const char *chinese, const char *english,
                                     const char *missingChinese, const char *missingEnglish, const char *file)
{
    say(chinese, english);
    QByteArray content;
    if (!readWhole(file, content)) {
        say(missingChinese, missingEnglish);
        return true;
    }
    if (content.isEmpty())
        return true;
    // The content was read only to test it; plainFileStep reads the file from disk again.
    return plainFileStep(code, nullptr, nullptr, file, false);
}

bool downloadTrd::downloadControlPara()
{
    // Kind 0 takes the parameters as one file, the other kinds as numbered segments.
    if (UsbKind == 0)
        return downloadControlParaInOne();
    QByteArray content;
    if (!readWhole(CompileFileNames::CONTROLPARA_FILE, content))
        return true;
    // The same limit as in checkCompiledFiles, applied to the bytes actually read; a file of
    // exactly the limit passes.
    if (content.size() > m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    if (content.isEmpty())
        return true;
    return sendSegments(PanelCmd::ControlParaCMD, content, 18, -1);
}

bool downloadTrd::downloadControlParaInOne()
{
    say("下载控件参数", "Download the control parameters");
    PanelCmdBlock block(PanelCmd::ControlParaCMD);
    // In this form byte 18 holds the number of scenes, where the segmented form has its sequence
    // number.
    block.setByte(18, int(m_in.scenes.size()));
    if (!writeBlockAcked(block))
        return false;
    const QString path = filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE));
    if (QFileInfo(path).size() > m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    if (!sendFile(path))
        return false;
    return writeSegEnd();
}

bool downloadTrd::downloadSheetPara()
{
    return plainFileStep(PanelCmd::SheetParaCMD, "下载画面参数", "Download page parameters", CompileFileNames::SHEETPARA_FILE);
}

bool downloadTrd::downloadMarcoVar()
{
    return presenceTestedStep(PanelCmd::MarcoVarCMD, "开始下载宏指令变量表",
                              "Start to download macro instruction variable table", "没有宏指令变量表",
                              "No macro instruction variable table", CompileFileNames::MARCOVAR_FILE);
}

// Macros are optional, so none of the tests here ends the download: a missing, empty or oversized
// file gives a line of text and the project goes on without macros. Only a failed exchange returns
// false.
bool downloadTrd::downloadMarcoRun()
{
    say("开始下载宏指令", "Start Load Macros");
    QByteArray content;
    if (!readWhole(CompileFileNames::MARCORUN_FILE, content) || content.isEmpty()) {
        say("没有宏指令", "No macro");
        return true;
    }
    if (content.size() > m_in.model.macrofileSize) {
        say("宏指令编译占用空间太大，下位无法支持，请适当删除",
            "Under the macro instruction compilation takes up too much space, cannot support, please delete the "
            "appropriate");
        return true;
    }
    return plainFileStep(PanelCmd::MarcoRunCMD, nullptr, nullptr, CompileFileNames::MARCORUN_FILE, false);
}

bool downloadTrd::downloadAlarmPara()
{
    return plainFileStep(PanelCmd::AlarmParaCMD, "下载报警参数", "Download the alarm parameters",
                         CompileFileNames::ALARMPARA_FILE);
}

bool downloadTrd::downloadAlarmMuti()
{
    return plainFileStep(PanelCmd::AlarmMutiCMD, "下载报警多语言数据", "Download alarm multilingual data",
                         CompileFileNames::ALARMMUTI_FILE);
}

bool downloadTrd::downloadSimMessage()
{
    return presenceTestedStep(PanelCmd::MessageCMD, "开始下载消息显示器", "Start downloading message display",
                              "没有消息显示器", "No message display", CompileFileNames::SIMMESSAGE_FILE);
}

// Not required, since the file exists only with a data-log group. Without it the panel still gets
// the command block and the segment end.
bool downloadTrd::downloadCollect()
{
    return plainFileStep(PanelCmd::CollectCMD, "下载历史数据采集器参数", "Download historical data collector parameters",
                         CompileFileNames::COLLECT_FILE, false);
}

bool downloadTrd::downloadRecipe()
{
    // The same option makes downloadInitControl ask the panel to clear its recipes. With 0 they
    // are not cleared, and none are sent over them.
    if (m_in.clearRecipe == 0)
        return true;
    return plainFileStep(PanelCmd::RecipeCMD, "下载配方参数", "Download the formula parameters", CompileFileNames::RECIPE_FILE,
                         false);
}

bool downloadTrd::downloadAddrPara()
{
    return plainFileStep(PanelCmd::AddrParaCMD, "下载地址数据", "Download address data", CompileFileNames::ADDRPARA_FILE);
}

bool downloadTrd::downloadPicLenPara()
{
    if (UsbKind == 0)
        return true;
    return plainFileStep(PanelCmd::PicLenParaCMD, "下载控件索引", "Download the control index",
                         CompileFileNames::PICLENPARA_FILE);
}

bool downloadTrd::downloadCurve()
{
    return plainFileStep(PanelCmd::CurveCMD, "下载曲线数据", "Download the curve data", CompileFileNames::CURVE_FILE);
}

// Builds the upload copy: four bytes of file length, high byte first, then the file, then zeros up
// to padTo. A 1000-byte file starts with 00 00 03 E8 and with padTo 0 gives 1004 bytes.
QByteArray uploadImage(const QByteArray &file, int padTo)
{
    QByteArray image(std::max(padTo, int(file.size()) + 4), '\0');
    const quint32 n = quint32(file.size());
    for (int i = 0; i < 4; ++i)
        image[i] = char(n >> (8 * (3 - i)));
    std::copy(file.cbegin(), file.cend(), image.begin() + 4);
    return image;
}

bool downloadTrd::downloadUpLoadFile()
{
    if (UsbKind == 0)
        return downloadUpLoadFileInPackets();
    say("下载组态数据", "Download the configuration data");
    QByteArray content;
    if (!readWhole(CompileFileNames::UPLOAD_FILE, content))
        return true;
    // An oversized copy is reported but does not end the download; the panel just gets no project
    // to upload. The limit is compared with the file alone, without the four length bytes.
    if (content.size() > m_in.model.UploadSize) {
        say("上载组态过大，下位无法支持，请适当删除",
            "The configuration is too big, who can not support, please delete the appropriate");
        return true;
    }
    qDebug() << " ConfFile length" << content.size();
    return sendSegments(PanelCmd::UploadFileCMD, uploadImage(content, 0), 18, -1);
}

bool downloadTrd::downloadUpLoadFileInPackets()
{
    constexpr int kPacket = 256;
    say("下载组态数据", "Download the configuration data");
    PanelCmdBlock block(PanelCmd::UploadFileCMD);
    if (!writeBlockAcked(block))
        return false;
    QByteArray content;
    if (!readWhole(CompileFileNames::UPLOAD_FILE, content))
        return true;
    const int n = int(content.size());
    if (n > m_in.model.UploadSize) {
        say("上载文件过大，下位无法支持上载功能，请适当删除",
            "The loadfile is too big, who can not support the upload function, please delete the appropriate");
        return true;
    }
    // Rounds up to whole packets with room for the length bytes and at least 2049 zeros after the
    // file. For 1000 bytes, 3052 / 256 is 11, plus 1 gives 12 packets or 3072 bytes, of which 1004
    // are used.
    const int writes = (n + 2052) / kPacket + 1;
    QByteArray image = uploadImage(content, writes * kPacket);
    // A packet the link refused would leave the panel with a damaged copy of the project.
    for (int i = 0; i < writes; ++i) {
        // Each write is a full packet, which stays inside the image because it was padded to
        // writes * kPacket. Single packets are not acknowledged; only the segment end after the
        // last one is.
        if (m_stop || CommonUsb_writeRaw(image.data() + i * kPacket, kPacket) != 1)
            return false;
    }
    return writeSegEnd();
}

QStringList downloadTrd::getDriverPathList() const
{
    return driverPathList(m_in);
}

// Returns one entry per protocol, in project order, so that a position in the list stands for a
// COM port.
QStringList driverPathList(const DownloadInputs &in)
{
    // A maker or driver name is a plain name the driver catalogue knows: a project cannot
    // make the download read any other file.
    auto plain = [](const QString &name) {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
            && name != QLatin1String(".") && name != QLatin1String("..");
    };
    QStringList paths;
    int k = 0;
    for (const DownloadInputs::Protocol &p : in.protocols) {
        // Being in the catalogue is not enough: both names must also be free of path separators
        // and dot names before they become part of a path.
        const bool known = plain(p.maker) && plain(p.driver) && in.knownMakers.contains(p.maker)
            && in.knownDrivers.contains(p.driver);
        // The first protocol gets the COM1 suffix and every later one the COM2 suffix.
        const QString suffix = k == 0 ? in.model.com1Suffix : in.model.com2Suffix;
        // An unknown driver leaves an empty entry instead of being dropped; otherwise the COM2
        // driver would move up to COM1.
        paths.append(known ? in.model.drivePath + p.maker + QLatin1Char('/') + p.driver + suffix : QString());
        ++k;
    }
    return paths;
}

bool downloadTrd::downloadPlcDrivers()
{
    say("下载PLC 驱动", "Download PLC driver");
    const QStringList paths = getDriverPathList();
    const quint8 codes[2] = {PanelCmd::DriverCom1CMD, PanelCmd::DriverCom2CMD};
    const char *labels[2] = {"---DownLoad::driverpath COM1---", "---DownLoad::driverpath COM2---"};
    // Only the first two protocols have a port. A project with one protocol sends just the COM1
    // exchange.
    for (int i = 0; i < std::min<int>(2, int(paths.size())); ++i) {
        const QString path = paths.at(i).isEmpty() ? QString() : filePath(paths.at(i));
        const QFileInfo info(path);
        // An unknown driver, a missing file, a folder and an empty file all come out as length 0
        // and are treated alike below.
        const qint64 length = path.isEmpty() || !info.isFile() ? 0 : info.size();
        qDebug() << labels[i] << path << QString::number(float(length) * (1.0f / 1024.0f), 'f', 2);
        if (length == 0)
            emit information(pickText("PLC 驱动文件不存在，发送空驱动：", "The PLC driver file is missing, an empty driver is sent: ")
                             + paths.at(i));
        PanelCmdBlock block(codes[i]);
        // The length is announced even when it is 0. The exchange is then the block and the
        // segment end alone, and the download goes on.
        block.setU32LittleEndian(18, quint32(length));
        if (!writeBlockAcked(block))
            return false;
        if (length > 0 && !sendFile(path))
            return false;
        if (!writeSegEnd())
            return false;
    }
    return true;
}

bool downloadTrd::downloadFontLibrary()
{
    if (m_in.downloadWord == 0)
        return true;
    say("下载汉字库", "Download Chinese character library");
    const QString name = QStringLiteral("Firmware/") + m_in.model.HzFile;
    QFile file(filePath(name));
    // An empty HzFile would leave only the folder name, so it is tested apart from the open.
    // Unlike a missing driver, a missing font ends the download.
    if (m_in.model.HzFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        refuse(pickText("汉字库文件不存在，下载中止：",
                        "The character library file is missing, the download stops: ")
               + name);
        return false;
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return true;
    // A model without a piece size would send the font for ever.
    const int piece = m_in.model.TransBuf;
    if (piece <= 0) {
        refuse(pickText("此型号没有汉字库的分包大小，下载中止",
                        "The model gives no piece size for the character library, the download stops"));
        return false;
    }
    // Pieces follow the model's TransBuf, not kSegmentSize, so sendSegments cannot be used. With
    // 10000 bytes and a TransBuf of 4096, pieces 0 and 1 hold 4096 bytes and piece 2 holds 1808.
    for (int p = 0, offset = 0; offset < content.size(); ++p, offset += piece) {
        PanelCmdBlock block(PanelCmd::FontCMD);
        block.setSequence(18, p);
        if (!sendPiece(block, content.constData() + offset, std::min(piece, int(content.size()) - offset)))
            return false;
    }
    return true;
}
