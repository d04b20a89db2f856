// The sequence of a download's file steps, the data-file, driver, font and clock steps.
#include "downloadsteps.h"

#include "compilefilenames.h"
#include "language.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString DownloadSteps::filePath(const QString &relative) const
{
    return m_workDir.isEmpty() ? relative : m_workDir + QLatin1Char('/') + relative;
}

void DownloadSteps::say(const char *chinese, const char *english)
{
    linkSay(pickText(chinese, english));
}

void DownloadSteps::refuse(const QString &text)
{
    m_refused = true;
    linkSay(text);
}

bool DownloadSteps::writeBlockAcked(PanelCmdBlock &block)
{
    return linkBlock(block) && linkAck();
}

bool DownloadSteps::readWhole(const char *file, QByteArray &content) const
{
    QFile f(filePath(QString::fromLatin1(file)));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    return true;
}

qint64 DownloadSteps::fileLength(const QString &path) const
{
    const QFileInfo info(path);
    return usbLink() || info.isFile() ? info.size() : 0;
}

bool DownloadSteps::runSteps()
{
    linkProgress(20);
    if (!downloadSysPara() || !downloadControlPara() || !downloadLogoPixel())
        return false;
    linkProgress(30);
    if (!downloadSheetPara() || !downloadMarcoVar() || !downloadMarcoRun() || !downloadAlarmPara() ||
        !downloadAlarmMuti())
        return false;
    linkProgress(40);
    if (!downloadSimMessage() || !downloadCollect() || !downloadRecipe() || !downloadAddrPara())
        return false;
    if (m_in.model.USB != 0 && !downloadPicLenPara())
        return false;
    if (!downloadCurve())
        return false;
    linkProgress(50);
    if (!downloadUpLoadFile())
        return false;
    linkProgress(60);
    if (!downloadControlPixel())
        return false;
    linkProgress(70);
    if (!downloadSheetPixel())
        return false;
    linkProgress(80);
    if (!downloadPlcDrivers())
        return false;
    linkProgress(90);
    // The serial download leaves the panel's clock as it is.
    return downloadFontLibrary() && (!usbLink() || downloadSystemTime());
}

bool DownloadSteps::sendSegments(quint8 code, const QByteArray &data, int seqAt, int lengthAt,
                                 int totalLengthAt, bool endEach)
{
    const int total = int(data.size());
    for (int n = 0, offset = 0; offset < total; ++n, offset += PanelProtocol::kSegmentSize) {
        const int len = std::min(PanelProtocol::kSegmentSize, total - offset);
        PanelCmdBlock block(code);
        block.setSequence(seqAt, n);
        if (lengthAt >= 0)
            block.setU32BigEndian(lengthAt, quint32(len));
        if (totalLengthAt >= 0)
            block.setU32LittleEndian(totalLengthAt, quint32(total));
        if (!writeBlockAcked(block) || !linkData(data.constData() + offset, len))
            return false;
        if (endEach && !linkSegEnd())
            return false;
    }
    return true;
}

void DownloadSteps::sayControlParaLimit()
{
    refuse(pickText("控件数目过多，下位无法支持，请适当删除",
                    "The controls  number is too much, we can not support, please delete some"));
}

bool DownloadSteps::checkCompiledFiles()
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
    if (m_in.model.USB != 0 &&
        !QFileInfo::exists(filePath(QString::fromLatin1(CompileFileNames::PICLENPARA_FILE)))) {
        sayMissing(CompileFileNames::PICLENPARA_FILE);
        return false;
    }
    // Control parameters the panel cannot hold would leave it with a part of a project.
    if (QFileInfo(filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE))).size() >
        m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    return true;
}

void DownloadSteps::sayMissing(const char *file)
{
    refuse(pickText("缺少编译文件，请重新编译：", "A compiled file is missing, please compile again: ") +
           QString::fromLatin1(file));
}

bool DownloadSteps::fileStep(quint8 code, const char *chinese, const char *english, const char *file,
                             bool required, bool blockAcked)
{
    if (chinese)
        say(chinese, english);
    // Every file of this kind is written by each compile: one that is not there means the
    // compile folder is damaged, and the panel must not be left with a part of a project.
    if (required && usbLink() && !QFileInfo::exists(filePath(QString::fromLatin1(file)))) {
        sayMissing(file);
        return false;
    }
    PanelCmdBlock block(code);
    if (!(blockAcked ? writeBlockAcked(block) : linkBlock(block)))
        return false;
    // Data the panel did not take would leave it with a part of a project.
    if (!linkFile(filePath(QString::fromLatin1(file))))
        return false;
    return linkSegEnd();
}

bool DownloadSteps::presenceTestedStep(quint8 code, const char *chinese, const char *english,
                                       const char *missingChinese, const char *missingEnglish,
                                       const char *file)
{
    say(chinese, english);
    QByteArray content;
    if (!readWhole(file, content)) {
        say(missingChinese, missingEnglish);
        return true;
    }
    if (content.isEmpty())
        return true;
    return fileStep(code, nullptr, nullptr, file, false);
}

bool DownloadSteps::downloadSysPara()
{
    return fileStep(PanelCmd::SysPropCMD, "开始下载系统参数", "Start Load System Parameters",
                    CompileFileNames::SYSPARA_FILE, true);
}

bool DownloadSteps::downloadControlPara()
{
    if (m_in.model.USB == 0)
        return downloadControlParaInOne();
    QByteArray content;
    if (!readWhole(CompileFileNames::CONTROLPARA_FILE, content))
        return true;
    if (usbLink() && content.size() > m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    if (content.isEmpty())
        return true;
    // The serial panel takes the segments of the control parameters with no segment ends.
    return sendSegments(PanelCmd::ControlParaCMD, content, 18, -1, -1, usbLink());
}

bool DownloadSteps::downloadControlParaInOne()
{
    say("下载控件参数", "Download the control parameters");
    PanelCmdBlock block(PanelCmd::ControlParaCMD);
    block.setByte(18, int(m_in.scenes.size()));
    if (!writeBlockAcked(block))
        return false;
    const QString path = filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE));
    // The USB download holds the control parameters to the model's limit, the serial download
    // to a fixed one.
    if (usbLink() && fileLength(path) > m_in.model.controlParaFileSize) {
        sayControlParaLimit();
        return false;
    }
    if (!usbLink() && fileLength(path) > kSerialControlParaLimit) {
        refuse(pickText("控件数目过多，下位无法支持，请适当删除",
                        "Controls the number too much, who can not support, please delete the appropriate"));
        return false;
    }
    if (!linkFile(path))
        return false;
    return linkSegEnd();
}

bool DownloadSteps::downloadSheetPara()
{
    return fileStep(PanelCmd::SheetParaCMD, "下载画面参数", "Download page parameters",
                    CompileFileNames::SHEETPARA_FILE, true);
}

bool DownloadSteps::downloadMarcoVar()
{
    return presenceTestedStep(PanelCmd::MarcoVarCMD, "开始下载宏指令变量表",
                              "Start to download macro instruction variable table", "没有宏指令变量表",
                              "No macro instruction variable table", CompileFileNames::MARCOVAR_FILE);
}

bool DownloadSteps::downloadMarcoRun()
{
    say("开始下载宏指令", "Start Load Macros");
    QByteArray content;
    if (!readWhole(CompileFileNames::MARCORUN_FILE, content) || content.isEmpty()) {
        say("没有宏指令", "No macro");
        return true;
    }
    if (content.size() > m_in.model.macrofileSize) {
        const QString text =
            pickText("宏指令编译占用空间太大，下位无法支持，请适当删除",
                     "Under the macro instruction compilation takes up too much space, cannot "
                     "support, please delete the appropriate");
        // The USB download goes on without the macros; the serial download stops.
        if (usbLink()) {
            linkSay(text);
            return true;
        }
        refuse(text);
        return false;
    }
    return fileStep(PanelCmd::MarcoRunCMD, nullptr, nullptr, CompileFileNames::MARCORUN_FILE, false);
}

bool DownloadSteps::downloadAlarmPara()
{
    return fileStep(PanelCmd::AlarmParaCMD, "下载报警参数", "Download the alarm parameters",
                    CompileFileNames::ALARMPARA_FILE, true);
}

bool DownloadSteps::downloadAlarmMuti()
{
    return fileStep(PanelCmd::AlarmMutiCMD, "下载报警多语言数据", "Download alarm multilingual data",
                    CompileFileNames::ALARMMUTI_FILE, true);
}

bool DownloadSteps::downloadSimMessage()
{
    return presenceTestedStep(PanelCmd::MessageCMD, "开始下载消息显示器", "Start downloading message display",
                              "没有消息显示器", "No message display", CompileFileNames::SIMMESSAGE_FILE);
}

bool DownloadSteps::downloadCollect()
{
    return fileStep(PanelCmd::CollectCMD, "下载历史数据采集器参数",
                    "Download historical data collector parameters", CompileFileNames::COLLECT_FILE, false);
}

bool DownloadSteps::downloadRecipe()
{
    if (m_in.clearRecipe == 0)
        return true;
    return fileStep(PanelCmd::RecipeCMD, "下载配方参数", "Download the formula parameters",
                    CompileFileNames::RECIPE_FILE, false);
}

bool DownloadSteps::downloadAddrPara()
{
    return fileStep(PanelCmd::AddrParaCMD, "下载地址数据", "Download address data",
                    CompileFileNames::ADDRPARA_FILE, true);
}

bool DownloadSteps::downloadPicLenPara()
{
    if (m_in.model.USB == 0)
        return true;
    // The serial panel answers the control index block with no acknowledgement.
    return fileStep(PanelCmd::PicLenParaCMD, "下载控件索引", "Download the control index",
                    CompileFileNames::PICLENPARA_FILE, true, usbLink());
}

bool DownloadSteps::downloadCurve()
{
    return fileStep(PanelCmd::CurveCMD, "下载曲线数据", "Download the curve data",
                    CompileFileNames::CURVE_FILE, true);
}

QByteArray uploadImage(const QByteArray &file, int padTo)
{
    QByteArray image(std::max(padTo, int(file.size()) + 4), '\0');
    const quint32 n = quint32(file.size());
    for (int i = 0; i < 4; ++i)
        image[i] = char(n >> (8 * (3 - i)));
    std::copy(file.cbegin(), file.cend(), image.begin() + 4);
    return image;
}

bool DownloadSteps::downloadUpLoadFile()
{
    if (m_in.model.USB == 0)
        return downloadUpLoadFileInPackets();
    say("下载组态数据", "Download the configuration data");
    QByteArray content;
    if (!readWhole(CompileFileNames::UPLOAD_FILE, content))
        return true;
    if (content.size() > m_in.model.UploadSize) {
        say("上载组态过大，下位无法支持，请适当删除",
            "The configuration is too big, who can not support, please delete the appropriate");
        return true;
    }
    qDebug() << " ConfFile length" << content.size();
    return sendSegments(PanelCmd::UploadFileCMD, uploadImage(content, 0), 18, -1, -1, usbLink());
}

bool DownloadSteps::downloadUpLoadFileInPackets()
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
        if (usbLink())
            say("上载文件过大，下位无法支持上载功能，请适当删除",
                "The loadfile is too big, who can not support the upload function, please delete the "
                "appropriate");
        else
            say("组态过大，下位无法支持，请适当删除",
                "The configuration is too big, who can not support, please delete the appropriate");
        return true;
    }
    const int writes = (n + 2052) / kPacket + 1;
    const QByteArray image = uploadImage(content, writes * kPacket);
    // A packet the link refused would leave the panel with a damaged copy of the project.
    for (int i = 0; i < writes; ++i) {
        if (!linkData(image.constData() + i * kPacket, kPacket))
            return false;
    }
    return linkSegEnd();
}

QStringList DownloadSteps::getDriverPathList() const
{
    return driverPathList(m_in);
}

void takeProjectLinks(DownloadInputs &in, const QVector<LinkInfo> &links)
{
    in.portDrivers.clear();
    for (int port = 0; port < kPanelPorts; ++port) {
        const LinkInfo *link = linkOnPanelPort(links, port);
        DownloadInputs::Protocol driver;
        if (link && !link->protocols.isEmpty())
            driver = {link->protocols.first().manufacturer, link->protocols.first().text1};
        in.portDrivers.append(driver);
    }
    const LinkInfo com1 = [&links] {
        const LinkInfo *link = linkOnPanelPort(links, 0);
        return link ? *link : LinkInfo(0);
    }();
    in.baudRate = com1.baudRate;
    in.dataBitsIndex = com1.dataBitsIndex;
    in.parityIndex = com1.parityIndex;
    in.stopBitsIndex = com1.stopBitsIndex;
}

bool portHasDriver(const DownloadInputs &in, int port)
{
    if (port < 0 || port >= in.portDrivers.size())
        return false;
    const DownloadInputs::Protocol &p = in.portDrivers.at(port);
    return !p.maker.isEmpty() || !p.driver.isEmpty();
}

QStringList driverPathList(const DownloadInputs &in)
{
    // A maker or driver name is a plain name the driver catalogue knows: a project cannot
    // make the download read any other file.
    auto plain = [](const QString &name) {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
               name != QLatin1String(".") && name != QLatin1String("..");
    };
    QStringList paths;
    for (int port = 0; port < std::min<int>(kPanelPorts, int(in.portDrivers.size())); ++port) {
        const DownloadInputs::Protocol &p = in.portDrivers.at(port);
        const bool known = plain(p.maker) && plain(p.driver) && in.knownMakers.contains(p.maker) &&
                           in.knownDrivers.contains(p.driver);
        const QString suffix = port == 0 ? in.model.com1Suffix : in.model.com2Suffix;
        paths.append(known ? in.model.drivePath + p.maker + QLatin1Char('/') + p.driver + suffix : QString());
    }
    return paths;
}

bool DownloadSteps::downloadPlcDrivers()
{
    say("下载PLC 驱动", "Download PLC driver");
    const QStringList paths = getDriverPathList();
    // Each port gets the driver of its own link under its own code; a port without a device
    // gets no driver block.
    const quint8 codes[kPanelPorts] = {PanelCmd::DriverCom1CMD, PanelCmd::DriverCom2CMD};
    const char *labels[kPanelPorts] = {"---DownLoad::driverpath COM1---", "---DownLoad::driverpath COM2---"};
    for (int i = 0; i < int(paths.size()); ++i) {
        if (!portHasDriver(m_in, i))
            continue;
        const QString path = paths.at(i).isEmpty() ? QString() : filePath(paths.at(i));
        const QFileInfo info(path);
        const qint64 length = path.isEmpty() || !info.isFile() ? 0 : info.size();
        if (usbLink()) {
            qDebug() << labels[i] << path << QString::number(float(length) * (1.0f / 1024.0f), 'f', 2);
        } else {
            qDebug() << "driverpath" << path;
            qDebug() << (i == 0 ? "length" : "length1") << length;
        }
        // A missing driver goes as an empty one; the serial download also tells the user.
        if (length == 0 && !usbLink())
            linkSay(pickText("PLC 驱动文件不存在，发送空驱动：",
                             "The PLC driver file is missing, an empty driver is sent: ") +
                    paths.at(i));
        PanelCmdBlock block(codes[i]);
        block.setU32LittleEndian(18, quint32(length));
        if (!writeBlockAcked(block))
            return false;
        if (length > 0 && !linkFile(path))
            return false;
        if (!linkSegEnd())
            return false;
    }
    return true;
}

bool DownloadSteps::downloadFontLibrary()
{
    if (m_in.downloadWord == 0)
        return true;
    say("下载汉字库", "Download Chinese character library");
    const QString name = QStringLiteral("Firmware/") + m_in.model.HzFile;
    QFile file(filePath(name));
    // Asked for and not there: the download stops over either link on the step's own text.
    if (m_in.model.HzFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return true;
    // The USB download sends the font in the model's pieces, the serial download in segments.
    int piece = PanelProtocol::kSegmentSize;
    if (usbLink()) {
        // A model without a piece size would send the font for ever.
        piece = m_in.model.TransBuf;
        if (piece <= 0) {
            refuse(pickText("此型号没有汉字库的分包大小，下载中止",
                            "The model gives no piece size for the character library, the download stops"));
            return false;
        }
    }
    for (int p = 0, offset = 0; offset < content.size(); ++p, offset += piece) {
        PanelCmdBlock block(PanelCmd::FontCMD);
        block.setSequence(18, p);
        if (!writeBlockAcked(block))
            return false;
        if (!usbLink())
            qDebug() << "writeHZ" << offset;
        if (!linkPiece(content.constData() + offset, std::min(piece, int(content.size()) - offset)))
            return false;
        if (!linkSegEnd())
            return false;
    }
    return true;
}

PanelCmdBlock DownloadSteps::clockBlock(const QDateTime &when)
{
    PanelCmdBlock block(PanelCmd::SetTimeCMD);
    const QDate d = when.date();
    const QTime t = when.time();
    block.setByte(18, d.year() + 48);
    block.setByte(19, d.month());
    block.setByte(20, d.day());
    block.setByte(21, t.hour());
    block.setByte(22, t.minute());
    block.setByte(23, t.second());
    block.setByte(24, d.dayOfWeek());
    return block;
}

bool DownloadSteps::downloadSystemTime()
{
    if (!m_in.clockToPanel)
        return true;
    say("下载系统时间", "Download system time");
    PanelCmdBlock block = clockBlock(QDateTime::currentDateTime());
    return writeBlockAcked(block);
}
