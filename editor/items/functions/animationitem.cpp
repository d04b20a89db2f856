// The animation item: its stream, copy, state pictures, point markers and address list.
#include "animationitem.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QPixmap>

#include "functionsitemcopy.h"
#include "itemchildren.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemmodifier.h"
#include "language.h"
#include "projectrecords.h"
#include "qpixmapitem.h"
#include "streamlists.h"

namespace {

const char kMainName[] = "mMain";

// The smallest stored size of a point, a text entry and a picture entry: what a count of them
// must leave room for in the bytes still to read.
constexpr int kPointBytes = 6;
constexpr int kTextEntryBytes = 2 + 4 + 4 + 4;
constexpr int kPictureEntryBytes = 4 + 2 + 4 + 4;

// Reads a counted list into the entries it already has, dropping the surplus and growing it
// with value-initialised entries. A count the stream cannot hold, or one read from a stream
// that already failed, fails the stream and leaves the list as it was.
template <typename T, typename ReadOne>
void readInPlace(QDataStream &in, QVector<T> &list, int entryBytes, ReadOne readOne)
{
    qint32 count = 0;
    if (in.status() != QDataStream::Ok || !readEntryCount(in, count, entryBytes))
        return;
    if (list.size() > count)
        list.resize(count);
    // Grown one entry at a time, and only while the stream holds data: a stream whose length
    // cannot be told never sizes the list by an unchecked count.
    for (qint32 i = 0; i < count; ++i) {
        if (i == list.size()) {
            if (in.status() != QDataStream::Ok)
                break;
            list.append(T());
        }
        readOne(in, list[i]);
    }
}

// The first template item a reference names, copied; the main window answers it.
QGraphicsItem *lookUpTemplate(const QString &reference)
{
    return g_projectRecords ? g_projectRecords->findTemplateItem(reference) : nullptr;
}

} // namespace

std::function<QGraphicsItem *(const QString &)> AnimationItem::templateLookup = lookUpTemplate;

AnimationItem::AnimationItem() : QVisableItem(nullptr)
{
}

int AnimationItem::getItemKind()
{
    return KIND_ANIMATION;
}

QString AnimationItem::getItemName()
{
    return pickText("动画", "cartoon");
}

void AnimationItem::compile(int, int *, int)
{
}

int AnimationItem::getCurState()
{
    return m_nCurState;
}

QStringList AnimationItem::getStateNames()
{
    QStringList names;
    for (int i = 0; i < m_para.nStateCount; ++i)
        names.append(QString::number(i));
    return names;
}

QStringList AnimationItem::getFontNames()
{
    return QStringList();
}

ItemTextRecord AnimationItem::getLanTexts()
{
    ItemTextRecord table;
    table.name = getItemName();
    return table;
}

void AnimationItem::setLanText(int, int, const QString &)
{
}

void AnimationItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_nCurState << qint32(m_trackPoints.size());
    for (const TrackPoint &p : std::as_const(m_trackPoints))
        stream << p.nIndex << p.nX << p.nY;
    // The fields behind the points and the state count are read and dropped: zero is written.
    stream << qint32(0) << m_para.nStateCount << qint32(0) << qint32(m_para.textEntries.size());
    for (const AnimationText &t : std::as_const(m_para.textEntries))
        stream << t.nTextValue << t.sTextNote << t.sStateText << qint32(0);
    stream << qint32(m_para.picEntries.size());
    for (const AnimationPicture &p : std::as_const(m_para.picEntries))
        stream << p.sPicTextA << p.nPicValue << p.sPicPath << p.nPicSource;
}

void AnimationItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    stream >> m_nCurState;
    readInPlace(stream, m_trackPoints, kPointBytes,
                [](QDataStream &in, TrackPoint &p) { in >> p.nIndex >> p.nX >> p.nY; });
    qint32 dropped = 0;
    stream >> dropped >> m_para.nStateCount >> dropped;
    readInPlace(stream, m_para.textEntries, kTextEntryBytes, [](QDataStream &in, AnimationText &t) {
        qint32 skipped = 0;
        in >> t.nTextValue >> t.sTextNote >> t.sStateText >> skipped;
    });
    readInPlace(stream, m_para.picEntries, kPictureEntryBytes, [](QDataStream &in, AnimationPicture &p) {
        in >> p.sPicTextA >> p.nPicValue >> p.sPicPath >> p.nPicSource;
    });
}

QGraphicsItem *AnimationItem::Clone()
{
    auto *copy = new AnimationItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->m_trackPoints = m_trackPoints;
    copy->m_para = m_para;
    copy->m_nCurState = m_nCurState;
    return copy;
}

QGraphicsItem *AnimationItem::buildStatePicture(const AnimationPicture &entry, const QRectF &box)
{
    switch (entry.nPicSource) {
    case 1: {
        // The main window refuses a reference whose leading number names no template scene.
        QGraphicsItem *picture = templateLookup ? templateLookup(entry.sPicPath) : nullptr;
        if (picture) {
            ItemModifier(picture).setHeight(box.height());
            ItemModifier(picture).setWidth(box.width());
        }
        return picture;
    }
    case 0:
    case 2:
        return new QPixmapItem(QPixmap(entry.sPicPath), QSize(int(box.width()), int(box.height())));
    default:
        return nullptr;
    }
}

void AnimationItem::changeItem(int state, int)
{
    if (state < 0 || state >= getStateNames().size() || state >= m_para.picEntries.size())
        return;
    QGraphicsItem *oldMain = nullptr;
    for (QGraphicsItem *child : childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String(kMainName)) {
            oldMain = child;
            break;
        }
    if (!oldMain)
        return;
    const QRectF r = oldMain->sceneBoundingRect();
    QGraphicsItem *picture = buildStatePicture(m_para.picEntries.at(state), r);
    if (!picture)
        return;

    picture->setFlag(ItemIsMovable, true);
    picture->setFlag(ItemIsSelectable, false);
    auto *main = new QItemGroup();
    picture->setPos(r.topLeft() - picture->boundingRect().topLeft());
    main->addToGroup(picture);
    qDebug() << "pItemGoup rect:" << main->sceneBoundingRect();

    ItemCloner cloner;
    for (QGraphicsItem *child : oldMain->childItems()) {
        if (child->type() != SimpleTextItemType)
            continue;
        QGraphicsItem *text = nullptr;
        cloner.cloneItem(text, child);
        if (!text)
            continue;
        if (state < m_para.textEntries.size())
            static_cast<QSimpleTextItem *>(text)->setText(m_para.textEntries.at(state).sStateText);
        ItemModifier(text).setHeight(r.height());
        ItemModifier(text).setWidth(r.width());
        // Moved within its own rectangle, as a text's copy keeps its place: a reopened item
        // then stores its texts exactly as it read them.
        auto *shown = static_cast<QSimpleTextItem *>(text);
        shown->setRect(shown->boundingRect().translated(r.topLeft() - shown->sceneBoundingRect().topLeft()));
        main->addToGroup(text);
    }
    main->setData(ItemNameKey, QString::fromLatin1(kMainName));

    // The former main group and its picture are freed with it.
    removeFromGroup(oldMain);
    addToGroup(main);
    ItemChildren::detach(oldMain);
    delete oldMain;
    m_nCurState = qint16(state);
}

QList<QGraphicsItem *> AnimationItem::pointMarkers(const QGraphicsItem *item)
{
    QList<QGraphicsItem *> markers;
    if (!item)
        return markers;
    for (QGraphicsItem *child : item->childItems())
        if (child->type() == ElipseItemType && child->data(ItemNameKey).toString() != QLatin1String(kMainName))
            markers.append(child);
    return markers;
}

TrackPoint AnimationItem::markerPoint(const QGraphicsItem *marker)
{
    const QPointF at = marker->scenePos() + marker->boundingRect().topLeft();
    TrackPoint p;
    p.nX = qint16(qint32(at.x()));
    p.nY = qint16(qint32(at.y()));
    return p;
}

void AnimationItem::syncTrackPoints()
{
    const QList<QGraphicsItem *> markers = pointMarkers(this);
    for (int i = 0; i < markers.size() && i < m_trackPoints.size(); ++i) {
        const TrackPoint p = markerPoint(markers.at(i));
        m_trackPoints[i].nX = p.nX;
        m_trackPoints[i].nY = p.nY;
    }
}

QVector<AddrUse> AnimationItem::addrList()
{
    m_addrUses.clear();
    auto add = [this](PlcAddr *addr, const char *chinese, const char *english) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = 1;
        m_addrUses.append(use);
    };
    add(&m_para.addrCtrlA, "动画移动控制地址", "Animation movement control addresses");
    add(&m_para.addrCtrlB, "动画X坐标控制地址", "Animation X coordinate control addresses");
    add(&m_para.addrCtrlC, "动画Y坐标控制地址", "Animation Y coordinate control addresses");
    const QVector<AddrUse> base = QVisableItem::addrList();
    for (AddrUse use : base) {
        use.text = pickText("动画", "Cartoon") + use.text;
        m_addrUses.append(use);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<AnimationItem> kAnimationItemKind({KIND_ANIMATION});
} // namespace
