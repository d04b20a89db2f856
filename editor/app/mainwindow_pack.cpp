// Packed projects (the compile's upload copy and the Compress dialog's ".tvr" files), the
// picture copies they carry, the picture lookup of an opened project, the template scenes and
// the small project lookups.
#include "mainwindow.h"

#include "compress.h"
#include "datadisplayitem.h"
#include "gb2312codec.h"
#include "gifdisplayitem.h"
#include "imageitem.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "keyboarditem.h"
#include "language.h"
#include "mainwindowbinding.h"
#include "mfbtnitem.h"
#include "movetrackitem.h"
#include "packedpictures.h"
#include "packedproject.h"
#include "picturelookup.h"
#include "plcaddr.h"
#include "projectinfo.h"
#include "qrcodeitem.h"
#include "switchitem.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

#include <QDir>
#include <QFile>

#include <functional>

// Writes packed projects and reads them back by leaving the byte work to PackedProject and giving
// it callbacks that emit the window's signals. Pictures travel through two matching walks:
// collecting copies an item's picture files through one shared copier and fills a map of packed
// names, and restoring goes over the item again with such a map. Both walks open tagged groups and
// treat the keyboard apart from the other families. Beside them stand loaders and lookups over the
// window's own lists, such as the template scenes, the serial driver catalog and the named map
// lists.
void MainWindow::packProjectFile(const QString &path, QDataStream &out)
{
    PackedProject::writeFileEntry(out, path);
    emit SignalCompressProgress(-1);
}

void MainWindow::packResourceFiles(const QStringList &copies, QDataStream &out)
{
    // The last callback returns its local right after the emit, so a connected slot has to fill it
    // by reference and run directly. When no slot answers, the value stays 0.
    PackedProject::writeResourceSection(
        out, m_pNewProjectInfo ? m_pNewProjectInfo->projectName : QString(), copies, QString(),
        [this](int value) { emit SignalCompressProgress(value); },
        [this] {
            int value = 0;
            emit SignalGetvalue(value);
            return value;
        });
}

// An empty result means success, anything else is a message for the user. A refused picture folder
// is reported before the check for a written project, so that message alone does not tell whether
// the project came out.
QString MainWindow::readPackedProject(const QString &packedPath, const QString &xdhPath)
{
    const PackedProject::UnpackResult r = PackedProject::unpack(
        packedPath, xdhPath, QString(), [this](int value) { emit SignalCompressProgress(value); });
    if (!r.opened)
        return pickText("无法读取压缩文件：", "Cannot read the compressed file: ") + packedPath;
    if (r.folderRefused)
        return pickText("压缩文件指定的图片目录不在 Picture 目录下，图片未解压。",
                        "The picture folder named in the compressed file is not below Picture; no picture was unpacked.");
    if (!r.projectWritten)
        return pickText("压缩文件中没有可写出的工程：", "No project could be unpacked from: ") + packedPath;
    return QString();
}

QString MainWindow::copyPictureToResource(const QString &path, const QSizeF &box)
{
    // The copy kept on the panel carries vector pictures as rasters it can show.
    picture_copies.renderVectors = m_bRenderVectorPictures;
    return picture_copies.copy(path, box);
}

namespace {

// The composites that a tagged group holds; false for an item that is no such group.
bool forEachGroupedComposite(QGraphicsItem *item, const std::function<void(QGraphicsItem *)> &visit)
{
    // False sends the caller on to treat the item itself. A tagged group gives true even when it
    // holds no composite, so its own pictures are not asked for.
    if (item->data(ItemTagKey).toInt() != 199)
        return false;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (child && child->type() == ItemGroupType)
            visit(child);
    }
    return true;
}

// The picture files of an item of a family that shows pictures from files; none for the rest.
// The keyboard packs its background itself.
QVector<PackedPicture> packedPicturesOf(QGraphicsItem *item)
{
    // The first cast that fits decides. Should one of these classes derive from another, the
    // derived one has to be asked first.
    if (auto *i = dynamic_cast<SwitchItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<DataDisplayItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<ImageItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<QStaticPictureItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<MfBtnItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<moveTrackItem *>(item))
        return i->packedPictures();
    if (auto *i = dynamic_cast<QRcodeItem *>(item))
        return i->packedPictures();
    return {};
}

} // namespace

void MainWindow::collectItemPictures(QGraphicsItem *item, QMap<QString, QString> &packedNames)
{
    // The null test must come first, because the group walk reads the item's data. Children of a
    // group come back through this same method, so groups inside groups are opened too.
    if (!item || forEachGroupedComposite(item, [&](QGraphicsItem *child) { collectItemPictures(child, packedNames); }))
        return;
    const QString projectName = m_pNewProjectInfo ? m_pNewProjectInfo->projectName : QString();
    const auto copy = [this](const QString &path, const QSizeF &box) { return copyPictureToResource(path, box); };
    if (auto *keyboard = dynamic_cast<KeyBoardItem *>(item))
        keyboard->collectPicture(packedNames, projectName, copy);
    else
        PackedPictures::collect(packedPicturesOf(item), packedNames, projectName, copy);
}

void MainWindow::restoreItemPictures(QGraphicsItem *item, const QMap<QString, QString> &packedNames)
{
    // The same split as in collectItemPictures. A picture family added to packedPicturesOf is
    // served by both walks at once.
    if (!item || forEachGroupedComposite(item, [&](QGraphicsItem *child) { restoreItemPictures(child, packedNames); }))
        return;
    if (auto *keyboard = dynamic_cast<KeyBoardItem *>(item))
        keyboard->restorePicture(packedNames);
    else
        PackedPictures::restore(packedPicturesOf(item), packedNames);
}

void MainWindow::removeFiles(const QString &path)
{
    removeFilesBelow(path);
}

QString MainWindow::findPicturePath(const QString &reference, int &kind)
{
    return PictureLookup::findPicturePath(reference, kind, QDir::currentPath());
}

void MainWindow::loadTemplateScenes()
{
    // The scenes are read once. If the file did not open, the list is still empty and the next
    // call tries again.
    if (!m_templateScenes.isEmpty())
        return;
    QFile file(QStringLiteral("android_new.tz"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    TvnDataStream in(&file);
    qint32 count = 0;
    in >> count;
    // A damaged count makes no more scenes than the file can hold records for: the reader
    // stops at the first record that does not read.
    for (int i = 0; i < count; ++i) {
        auto *scene = new TvnDrawScene;
        scene->loadScene(in, scene);
        // The scene whose record failed is dropped and the earlier ones stay: if the third of five
        // records does not read, two scenes remain.
        if (in.status() != QDataStream::Ok) {
            delete scene;
            break;
        }
        // Set after the load, so that these values stand whatever the record brought.
        scene->m_bCtrlDragCopy = false;
        scene->setPageRect(0, 0, 618, 1000);
        m_templateScenes.append(scene);
        // The list was empty at the start and each completed pass appends one scene, so i is also
        // the index of the scene just added.
        selectAllInScene(i);
    }
}

PlcAddr MainWindow::getDefaultAddr(bool bit)
{
    // A new record named by its register and text alone: its register index and kind bytes
    // stay 0, as in the settings' own defaults.
    PlcAddr address;
    address.nLinkNo = 0;
    address.sRegister = bit ? QStringLiteral("LB") : QStringLiteral("LW");
    address.sText = bit ? QStringLiteral("LB0") : QStringLiteral("LW0");
    return address;
}

QString MainWindow::getDefaultAddrText(int kind)
{
    // Kind 0 is the bit register here, while getDefaultAddr takes true for it. Handing one
    // method's argument to the other would swap LB0 and LW0.
    if (kind == 0)
        return QStringLiteral("LB0");
    if (kind == 1)
        return QStringLiteral("LW0");
    return QString();
}

bool MainWindow::findSerialDriver(SerialDriverInfo &found, const QString &maker, const QString &driver)
{
    for (const SerialMakerEntry &entry : std::as_const(m_serialDriverCatalog)) {
        // The search goes on past a maker without the driver, so a maker listed twice is looked
        // through twice. When nothing matches, found keeps what it held.
        if (entry.Maker != maker)
            continue;
        for (const SerialDriverInfo &d : entry.Drivers) {
            if (d.DriverFile == driver) {
                found = d;
                return true;
            }
        }
    }
    return false;
}

void MainWindow::setNamedMapList(const QString &name, const QVector<QMap<QString, QVariant>> &maps)
{
    for (auto &entry : m_namedMapLists) {
        if (entry.first == name) {
            entry.second = maps;
            return;
        }
    }
    m_namedMapLists.append(qMakePair(name, maps));
}

void MainWindow::writePanelFontDir(const QStringList &fonts, QDataStream &out)
{
    const QString path = QStringLiteral("Fonts/fontdir");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QByteArray lines;
        for (const QString &font : fonts)
            lines += Gb2312Codec::fromUnicode(font + QLatin1Char(' ') + font + QStringLiteral(".ttf FT n 50 0 su\n"));
        file.write(lines);
        // Closed before packing, since packProjectFile gets the path and the buffered lines have
        // to be in the file by then.
        file.close();
    }
    packProjectFile(path, out);
}

void MainWindow::on_actionCompress_triggered()
{
    Compress dialog(services_binding, this);
    dialog.setCompressDisabled(m_bNoProject);
    runDialog(&dialog);
}
