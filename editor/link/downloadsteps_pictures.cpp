// The picture steps of a download: start picture, item pictures, screen backgrounds.
#include "downloadsteps.h"

#include "compilefilenames.h"
#include "language.h"
#include "scenelimit.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace
{

// Sends the start picture, the item pictures and the screen backgrounds to the panel over the link
// the object was built for. A step returns true when its pictures went out or there was nothing to
// send, and false when a limit, a missing file or a failed exchange has to end the download. The
// model's USB value picks the transfer form: zero sends item pictures and backgrounds scene by
// scene, other values send each file as numbered segments. usbLink() selects the checks and
// framing that differ between the USB and serial downloads. downloadSheetPixel hands the
// background file to downloadSheetPixelByScreen through m_sheetContent.
const QString kFullComma = QString(QChar(0xFF0C));

// Scene number 3 with the name Main gives "3: [Main] ,". The label holds no translated words, so
// the caller can put the same text into the Chinese and the English message.
QString sceneLabel(const DownloadInputs::Scene &scene)
{
    return scene.number + QStringLiteral(": [") + scene.name + QStringLiteral("] ,");
}

} // namespace

// The limit is a parameter because the callers hold the project to different ones:
// ProjectFile::kMaxScenes for the segmented USB download, the model's maxScreen for item pictures
// sent scene by scene.
void DownloadSteps::sayScreenLimit(int screens)
{
    refuse(pickText("此型号最大支持页面数为:", "The model that the maximum support page number is:") +
           QString::number(screens));
}

bool DownloadSteps::downloadLogoPixel()
{
    say("下载启动画面", "Download StartScreen");
    // A project without a start picture is a normal case, so the step counts as done and the
    // download goes on.
    if (!m_in.startScreen || m_in.startPicture.isEmpty())
        return true;
    const QString path = filePath(QString::fromLatin1(CompileFileNames::LOGOPIXEL_FILE));
    PanelCmdBlock block(PanelCmd::LogoPixelCMD);
    // Three forms share this step: segments over the USB link, one announced file over the serial
    // link, and for a model with USB 0 the bare command block followed by the file.
    if (m_in.model.USB != 0) {
        QByteArray content;
        if (usbLink()) {
            if (!readWhole(CompileFileNames::LOGOPIXEL_FILE, content) || content.isEmpty())
                return true;
            // The sequence number goes to byte 22 because bytes 18 to 21 hold the total length,
            // the same place the serial form uses below. The -1 leaves out a length for the single
            // segment.
            return sendSegments(PanelCmd::LogoPixelCMD, content, 22, -1, 18, true);
        }
        // The serial panel takes the start picture whole, announced with its length.
        if (!readWhole(CompileFileNames::LOGOPIXEL_FILE, content))
            return true;
        block.setU32LittleEndian(18, quint32(content.size()));
    }
    // The block has to be acknowledged before the picture follows, and the segment end closes the
    // exchange. Over USB, sendFile reports a file it cannot open as sent, so a missing picture
    // gives a block and an end with nothing between them.
    if (!writeBlockAcked(block) || !linkFile(path))
        return false;
    return linkSegEnd();
}

bool DownloadSteps::downloadControlPixel()
{
    if (m_in.model.USB == 0)
        return downloadControlPixelByScreen();
    say("下载控件信息", "Download Control information");
    // The USB download holds every scene's item pictures to the model's limits first.
    if (usbLink()) {
        // A project with data logs is held to a page limit of its own, Pagecolect instead of
        // Pagenocolect.
        const quint32 pageLimit = quint32(m_in.hasDataLogs ? m_in.model.Pagecolect : m_in.model.Pagenocolect);
        // This test has to come before the loop, which uses the scene index to read itemPicMem and
        // itemPicLen.
        if (m_in.scenes.size() > ProjectFile::kMaxScenes) {
            sayScreenLimit(ProjectFile::kMaxScenes);
            return false;
        }
        for (int i = 0; i < m_in.scenes.size(); ++i) {
            const DownloadInputs::Scene &s = m_in.scenes.at(i);
            // A scene that uses exactly the limit still passes; one byte more ends the download
            // before any item picture is sent.
            if (m_in.itemPicMem[size_t(i)] > pageLimit) {
                refuse(pickText(QStringLiteral("第") + s.number + QStringLiteral("页面: [") + s.name +
                                    QStringLiteral("] ,控件占用内存过多，下位无法支持，请适当删除"),
                                QStringLiteral("NO") + s.number + QStringLiteral("Page: [") + s.name +
                                    QStringLiteral("] ,Under control too much memory, unable to support, "
                                                   "please delete the appropriate")));
                return false;
            }
            // A SigleScreen of 0 means the model sets no limit for one scene, so the length is not
            // compared.
            if (m_in.model.SigleScreen != 0 && m_in.itemPicLen[size_t(i)] > quint32(m_in.model.SigleScreen)) {
                refuse(pickText(QStringLiteral("第") + s.number + QStringLiteral("页面: [") + s.name +
                                    QStringLiteral("] ,超过单个画面压缩控件图像长度，请更换外部图片"),
                                QStringLiteral("NO") + s.number + QStringLiteral("Page: [") + s.name +
                                    QStringLiteral("] ,Over the image length of a single picture "
                                                   "compression control, please replace the external "
                                                   "picture")));
                return false;
            }
        }
    }
    // This form has one file for the whole project, the base name plus ".dat";
    // downloadControlPixelByScreen puts the scene index between the two.
    const QByteArray name = QByteArray(CompileFileNames::CONTROLPIXEL_FILE) + ".dat";
    if (fileLength(filePath(QString::fromLatin1(name))) > m_in.model.controlFileSize) {
        refuse(pickText(QStringLiteral("超过控件图像最大限制，下位无法支持，请适当删除"),
                        QStringLiteral("Exceeds the maximum limit for control images, we can't to support，"
                                       "delete the control appropriately")));
        return false;
    }
    // A file that cannot be read sends nothing.
    QByteArray content;
    readWhole(name.constData(), content);
    // This loop only logs the segment sizes: full segments first, then whatever remains. Nothing
    // is sent until the call below it.
    for (int offset = 0; offset < content.size(); offset += PanelProtocol::kSegmentSize)
        qDebug() << "size" << std::min<int>(PanelProtocol::kSegmentSize, int(content.size()) - offset)
                 << "sendData.size()"
                 << std::min<int>(PanelProtocol::kSegmentSize, int(content.size()) - offset);
    // The serial panel takes the segments of the item pictures with no segment ends.
    return sendSegments(PanelCmd::ControlPixelCMD, content, 18, 20, -1, usbLink());
}

// Each scene is a complete exchange of its own: block, file, segment end. The page limit is tested
// as each scene is reached, so a refusal at scene 3 comes after scenes 0 to 2 have gone out.
bool DownloadSteps::downloadControlPixelByScreen()
{
    say("下载控件信息", "Download Control information");
    if (m_in.scenes.size() > m_in.model.maxScreen) {
        sayScreenLimit(m_in.model.maxScreen);
        return false;
    }
    const qint64 pageLimit = m_in.hasDataLogs ? m_in.model.Pagecolect : m_in.model.Pagenocolect;
    for (int i = 0; i < m_in.scenes.size(); ++i) {
        const DownloadInputs::Scene &s = m_in.scenes.at(i);
        // Scene 0 is read from the base name plus "0.dat", scene 1 from "1.dat" and so on, by
        // position in the list and not by the scene's own number.
        const QString path = filePath(QString::fromLatin1(CompileFileNames::CONTROLPIXEL_FILE) +
                                      QString::number(i) + QStringLiteral(".dat"));
        // The USB download names the scene of each page; the serial download gives its number.
        const QString page = usbLink() ? QString::number(i) + QLatin1Char(':') + s.name : QString::number(i);
        linkSay(pickText(QStringLiteral("下载页面") + page + QStringLiteral("控件"),
                         QStringLiteral("Download Page") + page + QStringLiteral("control")));
        const qint64 length = fileLength(path);
        if (length > pageLimit) {
            refuse(pickText(usbLink() ? QStringLiteral("画面") + page + QStringLiteral("画面，控件占用内存过多，下位无法支持，请适当删除")
                                      : QStringLiteral("页面") + page + QStringLiteral("控件占用内存过多，下位无法支持，请适当删除"),
                            QStringLiteral("Page") + page +
                                QStringLiteral("Under control too much memory, unable to support, "
                                               "please delete the appropriate")));
            return false;
        }
        qDebug() << "filename" << path;
        PanelCmdBlock block(PanelCmd::ControlPixelCMD);
        // The block carries the scene's index at byte 18 and the file length at byte 20, high byte
        // first, unlike the start picture's length, which goes low byte first.
        block.setSequence(18, i);
        block.setU32BigEndian(20, quint32(length));
        if (!writeBlockAcked(block) || !linkFile(path) || !linkSegEnd())
            return false;
    }
    return true;
}

bool DownloadSteps::downloadSheetPixel()
{
    say("下载页面信息", "Download page infomation");
    const QString path = filePath(QString::fromLatin1(CompileFileNames::SHEETPIXEL_FILE));
    // The size on disk is compared first, so a file over the limit is never read into memory.
    if (fileLength(path) > m_in.model.screenFileSize) {
        refuse(pickText(QStringLiteral("超过页面最大内存限制，下位无法支持，请适当删除控件"),
                        QStringLiteral("Exceeded page maximum memory limit") + kFullComma +
                            QStringLiteral("we can't to support") + kFullComma +
                            QStringLiteral("delete the control appropriately")));
        return false;
    }
    QByteArray content;
    // Backgrounds are required: an unreadable file ends the download here, while unreadable item
    // pictures are passed over.
    if (!readWhole(CompileFileNames::SHEETPIXEL_FILE, content)) {
        sayMissing(CompileFileNames::SHEETPIXEL_FILE);
        return false;
    }
    if (m_in.model.USB == 0) {
        // The serial download announces the pages once more and reads the file again.
        if (!usbLink()) {
            say("下载页面信息", "Download page infomation");
            if (!readWhole(CompileFileNames::SHEETPIXEL_FILE, content))
                return false;
        }
        // The content is held in the member only for this call and cleared whatever the result, so
        // a large picture file does not stay in memory after the step.
        m_sheetContent = content;
        const bool ok = downloadSheetPixelByScreen();
        m_sheetContent.clear();
        return ok;
    }
    // The USB download holds every scene's background to the model's limit first. The tables
    // end at the last scene the panel holds; a longer list cannot be checked.
    if (usbLink()) {
        if (m_in.scenes.size() > ProjectFile::kMaxScenes) {
            sayScreenLimit(ProjectFile::kMaxScenes);
            return false;
        }
        for (int i = 0; i < m_in.scenes.size(); ++i) {
            // As with item pictures, a SigleScreen of 0 turns the comparison off.
            if (m_in.model.SigleScreen != 0 &&
                m_in.sheetPicLen[size_t(i)] > quint32(m_in.model.SigleScreen)) {
                const DownloadInputs::Scene &s = m_in.scenes.at(i);
                refuse(pickText(QStringLiteral("下载页面信息") + sceneLabel(s) +
                                    QStringLiteral("页面图像占用内存过多，下位无法支持，请更换背景图"),
                                QStringLiteral("Download page infomation") + sceneLabel(s) +
                                    QStringLiteral("screen need too much memory, we can't to support, "
                                                   "please change your background pic")));
                return false;
            }
        }
    }
    return sendSegments(PanelCmd::SheetPixelCMD, content, 18, 20, -1, true);
}

// The background file holds the scenes' pictures one after another with no index, so each start is
// found by adding up the sizes before it. An 800 by 480 scene takes 768000 bytes, which puts the
// next scene at offset 768000.
bool DownloadSteps::downloadSheetPixelByScreen()
{
    qint64 offset = 0;
    for (int i = 0; i < m_in.scenes.size(); ++i) {
        const DownloadInputs::Scene &s = m_in.scenes.at(i);
        PanelCmdBlock block(PanelCmd::SheetPixelCMD);
        block.setSequence(18, i);
        if (!writeBlockAcked(block))
            return false;
        linkSay(
            pickText(QStringLiteral("下载页面") + QString::number(i) + QStringLiteral("信息"),
                     QStringLiteral("Download page") + QString::number(i) + QStringLiteral("infomation")));
        // Two bytes a pixel. The serial download has always taken the product as it comes.
        const qint64 want = usbLink() ? qint64(std::max(0, s.width)) * qint64(std::max(0, s.height)) * 2
                                      : qint64(double(s.width) * double(s.height) * 2.0);
        // Both bounds are cut to the file, so a file that is too short gives a short or empty
        // picture instead of a read past its end. With 1000000 bytes and two scenes of 768000, the
        // second gets 232000.
        const qint64 from = std::min<qint64>(offset, m_sheetContent.size());
        const qint64 take = std::min<qint64>(want, m_sheetContent.size() - from);
        QByteArray piece = m_sheetContent.mid(from, take);
        // The zero filler follows every scene's piece, including one that was cut short.
        piece.append(QByteArray(kPageFiller, '\0'));
        // The offset moves by the scene's nominal size, not by the bytes sent; counting the filler
        // would shift every later picture.
        offset += want;
        if (!linkPiece(piece.constData(), int(piece.size())) || !linkSegEnd())
            return false;
    }
    return true;
}
