// The stored form of a scene: its document properties, its macro list and its top-level items,
// one record each. One writer serves the project file and the packed upload copy; two readers
// serve the project file (with the user's shape library) and the libraries that come with the
// editor.

#include "tvndrawscene.h"

#include <QBuffer>
#include <QDataStream>
#include <QMetaObject>
#include <QThread>
#include <QtMath>

#include "itemtypeid.h"
#include "language.h"
#include "loadshape.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "sceneitemrecords.h"
#include "tvndrawitembase.h"

namespace {

// The shape library dialog shows its pages as scenes of this surface, read by the library
// reader.
QGraphicsScene *readLibraryPage(QDataStream &in, LoadShape *dialog)
{
    auto *page = new TvnDrawScene(nullptr);
    page->loadScene(in, page);
    if (in.status() != QDataStream::Ok) {
        delete page;
        return nullptr;
    }
    QObject::connect(page, &TvnDrawScene::SingleClickItem, dialog, &LoadShape::onSelectSingleItem);
    return page;
}

const struct LibraryPageReaderRegistration {
    LibraryPageReaderRegistration() { LoadShape::setPageReader(&readLibraryPage); }
} g_libraryPageReaderRegistration;

void copyFormat(QDataStream &to, const QDataStream &from)
{
    to.setVersion(from.version());
    to.setByteOrder(from.byteOrder());
    to.setFloatingPointPrecision(from.floatingPointPrecision());
}

// The rectangle a lock mark sits on: the shape's own rectangle where the pen would widen the
// bounding one.
QRectF lockMarkRect(QGraphicsItem *item)
{
    switch (item->type()) {
    case ElipseItemType:
    case ElipseBasicItemType:
        if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
            return ellipse->mapRectToScene(ellipse->rect());
        break;
    case ArcItemType:
    case ArcBasicItemType:
        if (auto *arc = dynamic_cast<QArcItem *>(item))
            return arc->mapRectToScene(arc->rect);
        break;
    default:
        break;
    }
    return item->sceneBoundingRect();
}

// Whether a stored page is one a screen or window can have: the compiled screen table holds
// page positions and sizes in 16 bits, so anything beyond them, or not finite, is damage.
bool isStoredPage(const QRectF &page)
{
    for (qreal v : {page.x(), page.y(), page.width(), page.height()})
        if (!qIsFinite(v) || qAbs(v) > 65535)
            return false;
    return true;
}

// The redraw a composite item gets once read, before it joins the scene.
void redrawAfterReading(QGraphicsItem *item, int code, SceneItemRecords::Reader reader)
{
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group)
        return;
    switch (code) {
    // Switches and multi-function buttons are shown as they were stored: their redraw takes
    // each state's picture from its file again, and a file that is gone would put the built-in
    // picture over the one the project holds, and into the project at its next save. A GIF
    // display keeps the frame it was stored with, for its redraw gives a resized display a
    // picture of another size. Numeric displays, movement tracks and QR codes are not redrawn
    // either: their redraw rewrote the stored record of a project that was only opened and saved.
    case KIND_STATIC_TEXT:
    case KIND_MESSAGE:
        group->changeItem(group->getCurState(), group->getCurLanguage());
        break;
    // The keyboard shows its chosen picture whatever state it is asked for.
    case KIND_KEYBOARD:
        group->changeItem(0, 0);
        break;
    case KIND_DROPDOWN:
        if (reader == SceneItemRecords::ProjectReader)
            group->changeItem(0, 0);
        break;
    case KIND_GROUP:
    case ItemGroupType:
    case KIND_ANIMATION:
        group->changeItem(group->getCurState(), 0);
        break;
    default:
        break;
    }
}

// The picture display is redrawn once it is in the scene.
void redrawAfterAdding(QGraphicsItem *item, int code)
{
    if (code != KIND_PICTURE)
        return;
    if (auto *group = dynamic_cast<QItemGroup *>(item))
        group->changeItem(group->getCurState(), 0);
}

QDataStream &readRun(QDataStream &in, TvnDrawScene *scene, SceneItemRecords::Reader reader)
{
    SceneItemRecords::clearError();
    QRectF page;
    in >> page >> scene->m_backColor >> scene->m_frontColor;
    qint32 backMode = 0, pattern = 0;
    in >> backMode >> pattern >> scene->m_sPicturePath;
    if (!isStoredPage(page)) {
        in.setStatus(QDataStream::ReadCorruptData);
        page = QRectF();
    }
    scene->m_pageRect = page;
    scene->m_nBackMode = backMode;
    scene->m_nPattern = pattern;
    scene->setPageRect(page.x(), page.y(), page.width(), page.height());

    in >> scene->m_bCentered >> scene->m_bSpareWindowFlag >> scene->m_windowPos >> scene->m_kind
        >> scene->m_sName >> scene->m_sNumber >> scene->m_bSpareFlag;

    qint32 macroCount = 0;
    in >> macroCount;
    if (in.status() != QDataStream::Ok)
        macroCount = 0;
    // The count comes from the file: an entry is kept only when it was read whole, so a
    // damaged count cannot fill memory with empty entries.
    for (qint32 i = 0; i < macroCount && in.status() == QDataStream::Ok; ++i) {
        ScreenMacroInfo info;
        in >> info;
        if (in.status() == QDataStream::Ok)
            scene->m_macros.append(info);
    }

    qint32 spare1 = 0, spare2 = 0, spare3 = 0;
    in >> scene->m_bCloseButton >> scene->m_bLogoScreen >> spare1 >> spare2 >> spare3;
    scene->m_nSpare1 = spare1;
    scene->m_nSpare2 = spare2;
    scene->m_nSpare3 = spare3;

    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        count = 0;
    while (count > 0 && !in.atEnd() && in.status() == QDataStream::Ok) {
        --count;
        bool movable = true;
        qint32 code = -1;
        in >> movable >> code;
        if (in.status() != QDataStream::Ok)
            break;
        QGraphicsItem *item = nullptr;
        const SceneItemRecords::Outcome outcome = SceneItemRecords::readItemData(in, code, reader, &item);
        if (outcome == SceneItemRecords::Refused)
            break;
        double z = 0;
        in >> z;
        if (outcome == SceneItemRecords::Dropped)
            continue;
        if (in.status() != QDataStream::Ok) {
            delete item; // cut off inside its own record
            break;
        }
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        redrawAfterReading(item, code, reader);
        scene->addItemEx(item, z);
        redrawAfterAdding(item, code);
        if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
            base->showLock(lockMarkRect(item).topLeft(), scene, !movable);
    }
    // Records the run promised but the data does not hold are items lost, not an end.
    if (count > 0 && in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadPastEnd);
    if (in.status() != QDataStream::Ok) {
        // There is no length to a record: one that its class reads short or long shows as a
        // next record that makes no sense, and the whole screen is refused by its name.
        const QString cause = SceneItemRecords::error().isEmpty()
            ? pickText("画面数据不完整或已损坏。", "The screen's data is cut short or damaged.")
            : SceneItemRecords::error();
        SceneItemRecords::setError(pickText("画面“%1”：%2", "Screen \"%1\": %2").arg(scene->m_sName, cause));
    }
    return in;
}

void writeRun(QDataStream &out, TvnDrawScene *scene)
{
    out << scene->m_pageRect << scene->m_backColor << scene->m_frontColor << qint32(scene->m_nBackMode)
        << qint32(scene->m_nPattern) << scene->m_sPicturePath << scene->m_bCentered
        << scene->m_bSpareWindowFlag << scene->m_windowPos << scene->m_kind << scene->m_sName
        << scene->m_sNumber << scene->m_bSpareFlag;
    out << qint32(scene->m_macros.size());
    for (const ScreenMacroInfo &info : std::as_const(scene->m_macros))
        out << info;
    out << scene->m_bCloseButton << scene->m_bLogoScreen << qint32(scene->m_nSpare1)
        << qint32(scene->m_nSpare2) << qint32(scene->m_nSpare3);

    scene->m_saveListA.clear();
    scene->m_saveListB.clear();

    QList<QGraphicsItem *> records;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (item->parentItem() || item == g_boundRectItem || scene->m_guideItems.contains(item))
            continue;
        const int t = item->type();
        if (t == TackerRectType || t == LockRectType || SceneItemRecords::recordCode(item) < 0)
            continue;
        records.append(item);
    }
    out << qint32(records.size());
    for (QGraphicsItem *item : std::as_const(records)) {
        out << bool(item->flags() & QGraphicsItem::ItemIsMovable);
        SceneItemRecords::writeCodeAndData(out, item);
        out << double(item->zValue());
    }
}

} // namespace

QDataStream &TvnDrawScene::saveScene(QDataStream &out, TvnDrawScene *scene)
{
    if (!scene)
        return out;
    if (QThread::currentThread() == scene->thread()) {
        writeRun(out, scene);
        return out;
    }
    // Another thread (the compile worker packing the upload copy) must not walk the items
    // while the user edits them: the scene's own thread writes the run and hands the bytes over.
    QByteArray bytes;
    QMetaObject::invokeMethod(
        scene,
        [&]() {
            QDataStream buffer(&bytes, QIODevice::WriteOnly);
            copyFormat(buffer, out);
            writeRun(buffer, scene);
        },
        Qt::BlockingQueuedConnection);
    out.writeRawData(bytes.constData(), int(bytes.size()));
    return out;
}

QDataStream &TvnDrawScene::loadProjectScene(QDataStream &in, TvnDrawScene *scene)
{
    return scene ? readRun(in, scene, SceneItemRecords::ProjectReader) : in;
}

QDataStream &TvnDrawScene::loadScene(QDataStream &in, TvnDrawScene *scene)
{
    return readRun(in, scene ? scene : this, SceneItemRecords::LibraryReader);
}

QString TvnDrawScene::sceneLoadError()
{
    return SceneItemRecords::error();
}
