// The compile's pictures, rendered on the GUI thread: every scene's background, the start
// screen and the item pictures, in the panel's RGB565 form, raw or LZO1X-compressed as the
// panel model takes them.

#include "mainwindow.h"

#include <QFile>

#include "chartitem.h"
#include "compiledpictures.h"
#include "compilefilenames.h"
#include "compilelimits.h"
#include "compilethrd.h"
#include "language.h"
#include "minilzo.h"
#include "qitemgroup.h"
#include "scenelimit.h"
#include "tvndrawscene.h"

namespace {

// The compressed picture must fit behind the offset whatever the compressor makes of it.
static_assert(MiniLZO_worstCase(MainWindow::kScreenPixelsSize) + CompiledPictures::kCompressOffset
                  <= MainWindow::kFileBufferSize,
              "a compressed screen picture fits the scratch buffer");
static_assert(MiniLZO_worstCase(CompiledPictures::kItemPictureMaxRaw) + CompiledPictures::kCompressOffset
                  <= MainWindow::kFileBufferSize,
              "a compressed item picture fits the scratch buffer");
static_assert(CompiledPictures::kItemPictureMaxRaw <= MainWindow::kItemPixelsSize,
              "the item pixel buffer holds the largest item picture");

QString sceneLabel(const TvnDrawScene *scene)
{
    return scene ? scenePrefix(*scene) : scenePrefix(QString(), QString());
}

} // namespace

bool MainWindow::storePicture(const QImage &picture, unsigned char *pixels, std::size_t room, const QString &rawPath,
                              const QString &packedPath, quint32 *packedLength)
{
    const std::size_t bytes = std::size_t(picture.width()) * std::size_t(picture.height()) * 2;
    if (!pixels || !m_compileBuffer || bytes > room) {
        emitInformation(pickText("编译错误：图片 %1×%2 超过 %3 字节的图片缓冲区",
                                 "Compile error: a picture of %1×%2 is larger than the %3-byte picture buffer")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(qulonglong(room)),
                        MSG_ERROR);
        m_bCompileOk = false;
        return false;
    }
    imageToRgb565(picture, pixels);
    const bool packed = m_pCompileThrd && m_pCompileThrd->m_modelParam.USB != 0;
    if (!packed) {
        if (writeBufToFile(pixels, int(bytes), rawPath, false))
            return true;
        emitInformation(cannotWriteText(rawPath), MSG_ERROR);
        m_bCompileOk = false;
        return false;
    }
    unsigned char *out = m_compileBuffer + CompiledPictures::kCompressOffset;
    uint32_t length = 0;
    MiniLZO_Compress(pixels, uint32_t(bytes), out, &length);
    // The length goes into the tables only once the block is in the file: a recorded length
    // without its block would shift every later picture of the file.
    if (!writeBufToFile(out, int(length), packedPath, false)) {
        emitInformation(cannotWriteText(packedPath), MSG_ERROR);
        m_bCompileOk = false;
        return false;
    }
    if (packedLength)
        *packedLength = length;
    return true;
}

void MainWindow::writeSheetBitmap(int screenIndex)
{
    if (!m_pCompileThrd || screenIndex < 0 || screenIndex >= m_sceneList.size() || !m_sceneList.at(screenIndex)
        || screenIndex >= ProjectFile::kMaxScenes)
        return;
    TvnDrawScene *scene = m_sceneList.at(screenIndex);
    const QRectF page = scene->sceneRect();
    const QSize size(int(page.width()), int(page.height()));
    scene->hideWidgetItems();
    const QImage picture = CompiledPictures::renderScene(scene, QRectF(0, 0, size.width(), size.height()), size);
    scene->showWidgetItems();
    if (picture.isNull())
        return;
    quint32 length = 0;
    if (!storePicture(picture, m_pixelBuffer, kScreenPixelsSize,
                      m_pCompileThrd->filePath(CompileFileNames::SHEETPIXEL_FILE),
                      m_pCompileThrd->filePath(CompileFileNames::SHEETPIXEL_FILE), &length)) {
        emitInformation(sceneLabel(scene) + pickText("画面背景图片无法编译", "the screen's background picture cannot be compiled"),
                        MSG_ERROR);
        return;
    }
    m_pCompileThrd->tables.m_nSheetPicLen[screenIndex] = length;
}

void MainWindow::writeLogoBitmap()
{
    const QString marker = QString::fromLatin1(CompileThrd::kLogoMarker);
    if (startScene && m_pCompileThrd) {
        const QRectF page = startScene->sceneRect();
        const QSize size(int(page.width()), int(page.height()));
        const QImage picture =
            CompiledPictures::renderScene(startScene, QRectF(0, 0, size.width(), size.height()), size);
        if (!picture.isNull()) {
            const QString path = m_pCompileThrd->filePath(CompileFileNames::LOGOPIXEL_FILE);
            if (!storePicture(picture, m_pixelBuffer, kScreenPixelsSize, path, path, nullptr))
                emitInformation(pickText("启动画面图片无法编译", "The start screen's picture cannot be compiled"),
                                MSG_ERROR);
        }
    }
    // Last on every path: a worker that writes the picture lengths waits for the marker to go,
    // and after a raw picture, which nothing waits for, no stale marker is left behind.
    QFile::remove(marker);
}

void MainWindow::RenderWidget(QItemGroup *item, int screenIndex, int itemIndex, bool margin)
{
    // The compile side keeps its own count of the scene's pictures.
    Q_UNUSED(itemIndex);
    if (!item || !m_pCompileThrd || screenIndex < 0 || screenIndex >= ProjectFile::kMaxScenes)
        return;
    const QRect rect = CompiledPictures::itemPictureRect(item, margin);
    auto *scene = qobject_cast<TvnDrawScene *>(item->scene());
    // The panel draws an arc over the picture of what lies beneath it: every widget item goes,
    // the arc too. The scene is left with nothing selected, even by a picture of no size.
    if (scene && isChartType3(item))
        scene->hideWidgetItems();
    else if (scene)
        scene->isolateItemForRender(item, true);
    // An item of no scene is a picture of nothing: all pixels 0.
    const QImage picture = rect.isEmpty() ? QImage() : CompiledPictures::renderScene(scene, QRectF(rect), rect.size());
    if (scene)
        scene->isolateItemForRender(item, false);
    // No width or no height: nothing to write and nothing to count.
    if (rect.isEmpty())
        return;
    const auto refuse = [&] {
        emitInformation(sceneLabel(scene) + item->getItemName()
                            + pickText(": 控件图片无法编译", ": the item's picture cannot be compiled"),
                        MSG_ERROR);
        m_bCompileOk = false;
    };
    // The item's record counts this picture's bytes: a picture that cannot be made fails the
    // compile rather than shift the later pictures of the scene.
    if (picture.isNull()) {
        refuse();
        return;
    }

    CompileTables &t = m_pCompileThrd->tables;
    const bool packed = m_pCompileThrd->m_modelParam.USB != 0;
    if (packed && t.m_nScreenPicNum[screenIndex] >= quint32(CompileTables::kPicturesPerScene)) {
        // No slot in the length table: the compile fails on the scene's picture count.
        return;
    }
    const QString rawPath = m_pCompileThrd->filePath(CompileFileNames::CONTROLPIXEL_FILE) + QString::number(screenIndex)
                            + QStringLiteral(".dat");
    const QString packedPath = m_pCompileThrd->filePath(CompileFileNames::CONTROLPIXEL_FILE) + QStringLiteral(".dat");
    quint32 length = 0;
    if (!storePicture(picture, m_pControlRawBuf, CompiledPictures::kItemPictureMaxRaw, rawPath, packedPath, &length)) {
        refuse();
        return;
    }
    if (packed) {
        t.m_nScreenPicLen[screenIndex] += length;
        t.m_nPicLen[std::size_t(screenIndex) * CompileTables::kPicturesPerScene + t.m_nScreenPicNum[screenIndex]] = length;
        t.m_nScreenPicNum[screenIndex] += 1;
    }
}

bool MainWindow::isChartType3(QItemGroup *item) const
{
    const auto *chart = dynamic_cast<const ChartItem *>(item);
    return chart && item->getItemKind() == KIND_CHART && chart->m_nChartType == ChartItem::Ring
        && !chart->m_donutPara.bFullRing;
}

QString MainWindow::renderTemplatePicture(const QString &reference, const QSizeF &size)
{
    return template_pictures.render(reference, size, findTemplateItem(reference));
}

QString MainWindow::makeResourcePicture(const QString &reference, const QSizeF &size, bool fromTemplate)
{
    return fromTemplate ? renderTemplatePicture(reference, size) : copyPictureToResource(reference, size);
}
