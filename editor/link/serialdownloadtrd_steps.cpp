// The steps of the serial download: one per compiled file, the pictures within the model's
// memory limits, the PLC drivers, the character library and the firmware. A step gives 1 to go
// on and 0 to stop; a step that stops for a reason of its own says it.
#include "serialdownloadtrd.h"

#include "compilefilenames.h"
#include "language.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Gives false only when the file cannot be opened, and content is then left as it was. An empty
// file gives true with empty content, so callers that must not send an empty file test isEmpty()
// as well.
bool SerialDownLoadTrd::readWhole(const char *file, QByteArray &content) const
{
    QFile f(filePath(QString::fromLatin1(file)));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    return true;
}

// A missing file and a path that is no plain file both give 0, the same as an empty file. A limit
// check built on this lets a missing file pass, and the read or write that follows decides what
// happens.
qint64 SerialDownLoadTrd::fileSize(const char *file) const
{
    const QFileInfo info(filePath(QString::fromLatin1(file)));
    return info.isFile() ? info.size() : 0;
}

// The exchange shared by the steps that send one file in a single go: the command block, its
// acknowledgement, the file, then the segment end, whose result becomes the step's result. Each
// part goes out only when the one before it succeeded. A null chinese text suppresses the
// announcement, for callers that have already made it.
int SerialDownLoadTrd::wholeFileStep(quint8 code, const char *chinese, const char *english, const char *file,
                                     int sceneByte)
{
    if (chinese)
        say(chinese, english);
    PanelCmdBlock block(code);
    // A negative sceneByte leaves byte 18 alone; otherwise its low eight bits are stored there.
    if (sceneByte >= 0)
        block.setByte(18, sceneByte & 0xFF);
    if (!writeBlockAcked(block))
        return 0;
    // Data the panel did not take would leave it with a part of a project.
    if (!writeFile(filePath(QString::fromLatin1(file))))
        return 0;
    return writeSegEnd();
}

// For files a project may do without. Absence is announced and gives 1, so the download goes on,
// and the panel gets no block for this code.
int SerialDownLoadTrd::presenceTestedStep(quint8 code, const char *chinese, const char *english,
                                          const char *missingChinese, const char *missingEnglish, const char *file)
{
    say(chinese, english);
    QByteArray content;
    if (!readWhole(file, content)) {
        say(missingChinese, missingEnglish);
        return 1;
    }
    // An empty file is skipped silently, before a command block has announced any data to the
    // panel.
    if (content.isEmpty())
        return 1;
    return wholeFileStep(code, nullptr, nullptr, file);
}

// Cuts data into runs of at most kSegmentSize bytes, each behind its own acknowledged block that
// carries the running number k, from 0, at byte 18. With a segment size S and 2S + 10 bytes, three
// blocks go out numbered 0, 1 and 2, the last for 10 bytes. Empty data sends nothing and still
// gives 1.
int SerialDownLoadTrd::sendSegments(quint8 code, const QByteArray &data, bool withLength, bool segEndEach)
{
    const int total = int(data.size());
    for (int k = 0, offset = 0; offset < total; ++k, offset += PanelProtocol::kSegmentSize) {
        const int len = std::min(PanelProtocol::kSegmentSize, total - offset);
        PanelCmdBlock block(code);
        block.setSequence(18, k);
        // The length is this segment's own, not the total, and big-endian, unlike the
        // little-endian lengths in the logo, driver and firmware blocks.
        if (withLength)
            block.setU32BigEndian(20, quint32(len));
        if (!writeBlockAcked(block))
            return 0;
        // The same test as in linkData: a stop request ends the step before further data goes out
        // and gives 0, like a failed write.
        if (m_stop || writeRaw(data.constData() + offset, len) != 1)
            return 0;
        // writeSheetPixel asks for an end after each segment. With segEndEach false no segment end
        // is sent here at all, not even after the last segment.
        if (segEndEach && !writeSegEnd())
            return 0;
    }
    return 1;
}

int SerialDownLoadTrd::writeSysPara()
{
    return wholeFileStep(PanelCmd::SysPropCMD, "开始下载系统参数", "Start Load System Parameters",
                         CompileFileNames::SYSPARA_FILE);
}

// Models with USB at 0 take the file whole behind one block. The others take it in numbered
// segments, and there a missing or empty file skips the step without a message.
int SerialDownLoadTrd::writeControlPara()
{
    if (m_in.model.USB == 0)
        return writeControlParaWhole();
    QByteArray content;
    if (!readWhole(CompileFileNames::CONTROLPARA_FILE, content) || content.isEmpty())
        return 1;
    return sendSegments(PanelCmd::ControlParaCMD, content, false, false);
}

int SerialDownLoadTrd::writeControlParaWhole()
{
    say("下载控件参数", "Download the control parameters");
    PanelCmdBlock block(PanelCmd::ControlParaCMD);
    // The whole form puts the number of scenes in byte 18, where the segmented form puts its
    // sequence number.
    block.setByte(18, int(m_in.scenes.size()) & 0xFF);
    if (!writeBlockAcked(block))
        return 0;
    // A file of exactly kControlParaLimit bytes is still accepted; one byte more stops the
    // download.
    if (fileSize(CompileFileNames::CONTROLPARA_FILE) > kControlParaLimit) {
        refuse(pickText("控件数目过多，下位无法支持，请适当删除",
                        "Controls the number too much, who can not support, please delete the appropriate"));
        return 0;
    }
    if (!writeFile(filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE))))
        return 0;
    return writeSegEnd();
}

int SerialDownLoadTrd::writeCollect()
{
    return wholeFileStep(PanelCmd::CollectCMD, "下载历史数据采集器参数", "Download historical data collector parameters",
                         CompileFileNames::COLLECT_FILE);
}

int SerialDownLoadTrd::writeRecipe()
{
    // No recipe block goes out when clearRecipe is 0, and the step still gives 1 so that the
    // download continues.
    if (m_in.clearRecipe == 0)
        return 1;
    return wholeFileStep(PanelCmd::RecipeCMD, "下载配方参数", "Download the formula parameters", CompileFileNames::RECIPE_FILE);
}

int SerialDownLoadTrd::writeAlarmMuti()
{
    return wholeFileStep(PanelCmd::AlarmMutiCMD, "下载报警多语言数据", "Download alarm multilingual data",
                         CompileFileNames::ALARMMUTI_FILE);
}

int SerialDownLoadTrd::writeAlarmPara()
{
    return wholeFileStep(PanelCmd::AlarmParaCMD, "下载报警参数", "Download the alarm parameters",
                         CompileFileNames::ALARMPARA_FILE);
}

int SerialDownLoadTrd::writeCurve()
{
    return wholeFileStep(PanelCmd::CurveCMD, "下载曲线数据", "Download the curve data", CompileFileNames::CURVE_FILE);
}

int SerialDownLoadTrd::writeAddrPara()
{
    return wholeFileStep(PanelCmd::AddrParaCMD, "下载地址数据", "Download address data", CompileFileNames::ADDRPARA_FILE);
}

int SerialDownLoadTrd::writeSheetPara()
{
    return wholeFileStep(PanelCmd::SheetParaCMD, "下载画面参数", "Download page parameters", CompileFileNames::SHEETPARA_FILE);
}

// Keeps the order of wholeFileStep but cannot use it: waiting for an acknowledgement that does not
// come would make the step fail.
int SerialDownLoadTrd::writePicLen()
{
    say("下载控件索引", "Download the control index");
    PanelCmdBlock block(PanelCmd::PicLenParaCMD);
    // The panel answers this block with no acknowledgement.
    if (!writeBlock(block))
        return 0;
    if (!writeFile(filePath(QString::fromLatin1(CompileFileNames::PICLENPARA_FILE))))
        return 0;
    return writeSegEnd();
}

int SerialDownLoadTrd::writeMarcoVar()
{
    return presenceTestedStep(PanelCmd::MarcoVarCMD, "开始下载宏指令变量表",
                              "Start to download macro instruction variable table", "没有宏指令变量表",
                              "No macro instruction variable table", CompileFileNames::MARCOVAR_FILE);
}

int SerialDownLoadTrd::writeSimMessage()
{
    return presenceTestedStep(PanelCmd::MessageCMD, "开始下载消息显示器", "Start downloading message display",
                              "没有消息显示器", "No message display", CompileFileNames::SIMMESSAGE_FILE);
}

// Reports a missing and an empty file alike, where presenceTestedStep passes over an empty one
// silently. The content is read only for these tests; wholeFileStep is given the file name and
// sends the file itself.
int SerialDownLoadTrd::writeMarcoRun()
{
    say("开始下载宏指令", "Start Load Macros");
    QByteArray content;
    if (!readWhole(CompileFileNames::MARCORUN_FILE, content) || content.isEmpty()) {
        say("没有宏指令", "No macro");
        return 1;
    }
    // A file of just the model's limit is allowed. The check comes before the command block, so on
    // a refusal the panel has not been told to expect macros.
    if (content.size() > m_in.model.macrofileSize) {
        refuse(pickText("宏指令编译占用空间太大，下位无法支持，请适当删除",
                        "Under the macro instruction compilation takes up too much space, cannot support, please "
                        "delete the appropriate"));
        return 0;
    }
    return wholeFileStep(PanelCmd::MarcoRunCMD, nullptr, nullptr, CompileFileNames::MARCORUN_FILE);
}

// The configuration is optional: one that cannot be read or is over the model's limit is left out
// and the step gives 1, where oversized macros or controls stop the download.
int SerialDownLoadTrd::writeConfFile()
{
    if (m_in.model.USB == 0)
        return writeConfFileWhole();
    say("下载组态数据", "Download the configuration data");
    QByteArray content;
    if (!readWhole(CompileFileNames::UPLOAD_FILE, content))
        return 1;
    // The limit is held against the file as compiled, not against the image that uploadImage makes
    // from it.
    if (content.size() > m_in.model.UploadSize) {
        say("上载组态过大，下位无法支持，请适当删除",
            "The configuration is too big, who can not support, please delete the appropriate");
        return 1;
    }
    return sendSegments(PanelCmd::UploadFileCMD, uploadImage(content, 0), false, false);
}

// The form for models with USB at 0: one block, then packets of a fixed size without numbers or
// lengths, then a single segment end.
int SerialDownLoadTrd::writeConfFileWhole()
{
    constexpr int kPacket = 256;
    say("下载组态数据", "Download the configuration data");
    PanelCmdBlock block(PanelCmd::UploadFileCMD);
    if (!writeBlockAcked(block))
        return 0;
    QByteArray content;
    if (!readWhole(CompileFileNames::UPLOAD_FILE, content))
        return 1;
    const int n = int(content.size());
    if (n > m_in.model.UploadSize) {
        say("组态过大，下位无法支持，请适当删除",
            "The configuration is too big, who can not support, please delete the appropriate");
        return 1;
    }
    // Enough whole packets for more than n + 2052 bytes. For n = 1000 this is 3052 / 256 = 11,
    // plus 1, so 12 packets or 3072 bytes. The extra packet is there even when the division is
    // exact: n = 2044 gives 16 + 1 = 17.
    const int writes = (n + 2052) / kPacket + 1;
    // The loop below reads writes * kPacket bytes from the image, so the size asked for here and
    // the loop's bounds must change together.
    const QByteArray image = uploadImage(content, writes * kPacket);
    for (int i = 0; i < writes; ++i) {
        if (m_stop || writeRaw(image.constData() + i * kPacket, kPacket) != 1)
            return 0;
    }
    return writeSegEnd();
}

int SerialDownLoadTrd::writeLogoPixel()
{
    say("下载启动画面", "Download StartScreen");
    if (!m_in.startScreen || m_in.startPicture.isEmpty())
        return 1;
    PanelCmdBlock block(PanelCmd::LogoPixelCMD);
    // Models with USB other than 0 get the picture's size in the block, so the file is read before
    // the block goes out, and the step is skipped if that fails. With USB at 0 the block carries
    // no size.
    if (m_in.model.USB != 0) {
        QByteArray content;
        if (!readWhole(CompileFileNames::LOGOPIXEL_FILE, content))
            return 1;
        block.setU32LittleEndian(18, quint32(content.size()));
    }
    if (!writeBlockAcked(block))
        return 0;
    if (!writeFile(filePath(QString::fromLatin1(CompileFileNames::LOGOPIXEL_FILE))))
        return 0;
    return writeSegEnd();
}

// --- pictures ---------------------------------------------------------------------------

int SerialDownLoadTrd::writeControlInfo()
{
    // Models with USB at 0 take one file per page. The others take a single file, named without a
    // page number, in segments that state their length.
    if (m_in.model.USB == 0)
        return writeControlInfoWhole();
    say("下载控件信息", "Download Control information");
    const QByteArray name = QByteArray(CompileFileNames::CONTROLPIXEL_FILE) + ".dat";
    // A missing file measures 0, passes this check and is skipped at the read below; one that is
    // too large stops the download.
    if (fileSize(name.constData()) > m_in.model.controlFileSize) {
        refuse(pickText("超过控件图像最大限制，下位无法支持，请适当删除",
                        "Exceeds the maximum limit for control images, we can't to support，delete the control "
                        "appropriately"));
        return 0;
    }
    QByteArray content;
    if (!readWhole(name.constData(), content) || content.isEmpty())
        return 1;
    return sendSegments(PanelCmd::ControlPixelCMD, content, true, false);
}

// Sends one file per scene, each with its own block, data and segment end. Files are numbered from
// 0, so the fourth page comes from CONTROLPIXEL_FILE followed by 3.dat.
int SerialDownLoadTrd::writeControlInfoWhole()
{
    say("下载控件信息", "Download Control information");
    const int scenes = int(m_in.scenes.size());
    // A project with exactly maxScreen pages passes. The count is checked before the loop, so no
    // page has been sent when it is refused.
    if (m_in.model.maxScreen < scenes) {
        refuse(pickText("此型号最大支持页面数为:", "The model that the maximum support page number is:")
               + QString::number(m_in.model.maxScreen));
        return 0;
    }
    // The memory allowed to one page's controls depends on whether the project has data logs.
    const qint64 pageLimit = m_in.hasDataLogs ? m_in.model.Pagecolect : m_in.model.Pagenocolect;
    for (int i = 0; i < scenes; ++i) {
        const QByteArray name = QByteArray(CompileFileNames::CONTROLPIXEL_FILE) + QByteArray::number(i) + ".dat";
        emit information(pickText("下载页面", "Download Page") + QString::number(i) + pickText("控件", "control"));
        const qint64 size = fileSize(name.constData());
        if (size > pageLimit) {
            refuse(pickText("页面", "Page") + QString::number(i)
                   + pickText("控件占用内存过多，下位无法支持，请适当删除",
                              "Under control too much memory, unable to support, please delete the appropriate"));
            return 0;
        }
        PanelCmdBlock block(PanelCmd::ControlPixelCMD);
        block.setSequence(18, i);
        // Announces the size measured above, while writeFile is given only the path, so the file
        // must not change in between.
        block.setU32BigEndian(20, quint32(size));
        if (!writeBlockAcked(block))
            return 0;
        if (!writeFile(filePath(QString::fromLatin1(name))) || !writeSegEnd())
            return 0;
    }
    return 1;
}

// This step cannot do without its file: a missing one stops the download and asks for a new
// compile. Both checks come before the split by model, so they hold for both ways of sending.
int SerialDownLoadTrd::writeSheetPixel()
{
    say("下载页面信息", "Download page infomation");
    if (fileSize(CompileFileNames::SHEETPIXEL_FILE) > qint64(m_in.model.screenFileSize)) {
        refuse(pickText("超过页面最大内存限制，下位无法支持，请适当删除控件",
                        "Exceeded page maximum memory limit，we can't to support，delete the control appropriately"));
        return 0;
    }
    QByteArray content;
    if (!readWhole(CompileFileNames::SHEETPIXEL_FILE, content)) {
        refuse(pickText("缺少编译文件，请重新编译：", "A compiled file is missing, please compile again: ")
               + QString::fromLatin1(CompileFileNames::SHEETPIXEL_FILE));
        return 0;
    }
    if (m_in.model.USB == 0)
        return writeSheetPixelByPage();
    return sendSegments(PanelCmd::SheetPixelCMD, content, true, true);
}

// Divides the one page file among the scenes by their sizes, so the file must hold the pages in
// scene order with nothing between them.
int SerialDownLoadTrd::writeSheetPixelByPage()
{
    say("下载页面信息", "Download page infomation");
    QByteArray content;
    if (!readWhole(CompileFileNames::SHEETPIXEL_FILE, content))
        return 0;
    qint64 offset = 0;
    for (int i = 0; i < int(m_in.scenes.size()); ++i) {
        const DownloadInputs::Scene &scene = m_in.scenes.at(i);
        PanelCmdBlock block(PanelCmd::SheetPixelCMD);
        block.setSequence(18, i);
        if (!writeBlockAcked(block))
            return 0;
        emit information(pickText("下载页面", "Download page") + QString::number(i) + pickText("信息", "infomation"));
        // Twice width times height: a scene of 800 by 480 takes 768000 bytes, so the page after it
        // starts 768000 bytes further on.
        const qint64 length = qint64(double(scene.width) * double(scene.height) * 2.0);
        QByteArray page;
        // A file that is too short gives a cut page, and pages beyond its end consist of filler
        // alone. With three scenes of 800 by 480 and 1000000 bytes, page 0 gets 768000 bytes, page
        // 1 gets 232000 and page 2 none.
        if (offset < content.size())
            page = content.mid(offset, qsizetype(std::min<qint64>(length, content.size() - offset)));
        page.append(QByteArray(kPageFiller, '\0'));
        // Moves on by the page length without the filler, because the filler is added here and is
        // not in the file.
        offset += length;
        if (!writeBlocks(page.constData(), int(page.size())) || !writeSegEnd())
            return 0;
    }
    return 1;
}

// --- drivers, character library, firmware -----------------------------------------------

int SerialDownLoadTrd::writePlcDriver()
{
    say("下载PLC 驱动", "Download PLC driver");
    const QStringList paths = getDriverPathList();
    // A project whose connections have no device protocol has no driver to send.
    const quint8 codes[2] = {PanelCmd::DriverCom1CMD, PanelCmd::DriverCom2CMD};
    // The list index picks the command: entry 0 goes out with DriverCom1CMD, entry 1 with
    // DriverCom2CMD, and further entries are ignored.
    for (int i = 0; i < std::min<int>(2, int(paths.size())); ++i) {
        const QString path = paths.at(i).isEmpty() ? QString() : filePath(paths.at(i));
        const QFileInfo info(path);
        // Length 0 stands for an empty path, a missing file and an empty file alike; all three
        // lead to the empty driver below.
        const qint64 length = path.isEmpty() || !info.isFile() ? 0 : info.size();
        qDebug() << "driverpath" << path << (i == 0 ? "length" : "length1") << length;
        // The driver files of the panel are not shipped with the editor: an empty driver is
        // sent in place of one that is missing, and the user is told.
        if (length == 0)
            emit information(pickText("PLC 驱动文件不存在，发送空驱动：", "The PLC driver file is missing, an empty driver is sent: ")
                             + paths.at(i));
        PanelCmdBlock block(codes[i]);
        block.setU32LittleEndian(18, quint32(length));
        if (!writeBlockAcked(block))
            return 0;
        if (length > 0 && !writeFile(path))
            return 0;
        // The segment end is sent for an empty driver too, directly after the block that announced
        // length 0.
        if (!writeSegEnd())
            return 0;
    }
    return 1;
}

int SerialDownLoadTrd::writeHZ()
{
    if (m_in.downloadWord == 0)
        return 1;
    say("下载汉字库", "Download Chinese character library");
    // An empty HzFile would leave just the directory in this path, so the name is tested before
    // the file is opened.
    QFile file(filePath(QStringLiteral("Firmware/") + m_in.model.HzFile));
    if (m_in.model.HzFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // The character library is a file of the panel's firmware, which is not shipped with
        // the editor: the panel keeps the one it has.
        say("汉字库文件不存在，触摸屏保留现有的汉字库", "The character library file is missing, the panel keeps its own");
        return 1;
    }
    const QByteArray content = file.readAll();
    // Segmented like sendSegments, but the data goes through writeBlocks, each segment has its own
    // end, and the block carries the number without a length.
    for (int k = 0, offset = 0; offset < content.size(); ++k, offset += PanelProtocol::kSegmentSize) {
        PanelCmdBlock block(PanelCmd::FontCMD);
        block.setSequence(18, k);
        if (!writeBlockAcked(block))
            return 0;
        qDebug() << "writeHZ" << offset;
        const int len = std::min(PanelProtocol::kSegmentSize, int(content.size()) - offset);
        if (!writeBlocks(content.constData() + offset, len) || !writeSegEnd())
            return 0;
    }
    return 1;
}

// Sends the image behind one block that holds its size and checksum. An unnamed or unreadable
// image gives 1 with nothing sent, so a result of 1 alone does not show that the panel received
// firmware.
int SerialDownLoadTrd::writeFirmware()
{
    say("更新下位程序", "Update lower program");
    const QString path = filePath(QStringLiteral("Firmware/") + m_in.model.fbottomFile);
    QFile file(path);
    if (m_in.model.fbottomFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 1;
    // These bytes serve only for the size and the checksum. writeFile is given the path, so the
    // file must stay the same until it has been sent.
    const QByteArray content = file.readAll();
    qDebug() << "77899 data" << path;
    PanelCmdBlock block(PanelCmd::UpgradeCMD);
    // The size fills bytes 21 to 24 and the byte sum the four from 25, both little-endian.
    block.setU32LittleEndian(21, quint32(content.size()));
    block.setU32LittleEndian(25, byteSum(int(content.size()), reinterpret_cast<const unsigned char *>(content.constData())));
    // The panel answers the firmware header with nothing: its acknowledgement comes after the
    // image.
    if (!writeBlock(block))
        return 0;
    if (!writeFile(path))
        return 0;
    return writeSegEnd();
}
