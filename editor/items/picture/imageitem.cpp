// The picture display item: its states, its look per state, its copy, its stream and the
// lists it gives the rest of the editor.
#include "imageitem.h"

#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "language.h"
#include "packedpictures.h"
#include "picturelookup.h"
#include "qpixmapitem.h"

namespace {

bool isPictureChild(const QGraphicsItem *child)
{
    return child->type() == PixmapItemType || child->type() == QGraphicsSvgItem::Type
           || child->data(ItemTagKey).toInt() == 198;
}

// A vector picture of the path stretched to the size given.
QGraphicsSvgItem *vectorPicture(const QString &path, qreal width, qreal height)
{
    auto *svg = new QGraphicsSvgItem(path);
    const QRectF own = svg->boundingRect();
    if (own.width() > 0 && own.height() > 0)
        svg->setTransform(QTransform::fromScale(width / own.width(), height / own.height()));
    return svg;
}

} // namespace

ImageItem::ImageItem() = default;

ImageItem::~ImageItem() = default;

int ImageItem::getItemKind()
{
    return KIND_PICTURE;
}

QString ImageItem::getItemName()
{
    return pickText("图片显示器", "Picture display");
}

QStringList ImageItem::getStateNames()
{
    QStringList names;
    for (int i = 0; i < m_states.size(); ++i)
        names << QString::number(i);
    return names;
}

int ImageItem::getCurState()
{
    return m_nCurState;
}

QString ImageItem::fileNameOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

int ImageItem::pictureCount() const
{
    if (m_para.nShowType == 0)
        return 1;
    return m_para.nStatusCount < 1 ? 0 : m_para.nStatusCount;
}

QGraphicsItem *ImageItem::pictureChild() const
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (isPictureChild(child))
            return child;
    return nullptr;
}

void ImageItem::changeItem(int state, int)
{
    if (state < 0 || state >= getStateNames().size() || state >= m_states.size())
        return;
    showStatePicture(state);
}

void ImageItem::showStatePicture(int state)
{
    const StatePicture &entry = m_states.at(state);
    if (entry.sName.isEmpty())
        return;
    QGraphicsItem *old = pictureChild();
    if (!old)
        return;
    const QRectF area = old->sceneBoundingRect();
    // The state shown is kept as it is: redrawing it from its file at the size shown would give
    // another copy of the same picture, so that a project read back and saved would no longer
    // be the file it was read from. A picture with no area shows nothing and is redrawn, and so
    // is a vector picture drawn from another file than the state's own.
    if (state == m_nCurState && area.width() > 0 && area.height() > 0
        && !ItemChildren::showsAnotherFile(this, old, entry.sPath, entry.nSource))
        return;
    qreal width = area.width();
    qreal height = area.height();
    if (width <= 0 || height <= 0) {
        width = 100;
        height = 100;
    }
    QGraphicsItem *made = nullptr;
    if (entry.nSource == 1) {
        made = vectorPicture(entry.sPath, width, height);
        // The stored vector child is read back from this path.
        setPicPath(entry.sPath);
    }
    else if (entry.nSource == 0 || entry.nSource == 2)
        made = new QPixmapItem(QPixmap(entry.sPath), QSize(int(width), int(height)));
    if (!made)
        return;
    made->setFlag(QGraphicsItem::ItemIsMovable, true);
    made->setFlag(QGraphicsItem::ItemIsSelectable, false);
    removeFromGroup(old);
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    made->setPos(made->pos() + (area.topLeft() - made->sceneBoundingRect().topLeft()));
    m_nCurState = qint16(state);
    addToGroup(made);
}

QList<PlcAddr> ImageItem::getAddrs()
{
    QList<PlcAddr> list;
    if (m_para.nShowType == 1 && m_para.nSwitchCond != 0)
        list << m_para.monitorAddr;
    return list;
}

void ImageItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (addrs.isEmpty() || m_para.nShowType != 1 || m_para.nSwitchCond == 0)
        return;
    m_para.monitorAddr = addrs.first();
    m_para.sMonitorAddr = m_para.monitorAddr.sText;
}

QVector<AddrUse> ImageItem::addrList()
{
    m_addrUses.clear();
    if (m_para.nSwitchCond != 0) {
        AddrUse use;
        use.addr = &m_para.monitorAddr;
        use.text = pickText("图片显示器--监视地址", "Picture display permissions addr");
        use.kind = m_para.nSwitchCond == 1 ? 0 : 1;
        m_addrUses.append(use);
    }
    m_addrUses += QVisableItem::addrList();
    return m_addrUses;
}

QGraphicsItem *ImageItem::Clone()
{
    auto *copy = new ImageItem();
    cloneChildrenInto(copy);
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->m_states = m_states;
    copy->m_nCurState = m_nCurState;
    copy->m_para = m_para;
    copy->setSecurity(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

void ImageItem::save(QDataStream &s)
{
    QVisableItem::save(s);
    s << m_nCurState;
    s << m_para.nShowType << m_para.bFlash << m_para.nSwitchCond;
    s << m_para.sMonitorAddr << m_para.monitorAddr;
    s << m_para.nStatusCount << m_para.nTime << m_para.bReserved << m_para.nReserved2;
    s << qint32(m_states.size());
    for (const StatePicture &p : std::as_const(m_states))
        s << p.sName << p.sPath << p.nSource << p.nValue;
}

void ImageItem::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    s >> m_nCurState;
    s >> m_para.nShowType >> m_para.bFlash >> m_para.nSwitchCond;
    s >> m_para.sMonitorAddr >> m_para.monitorAddr;
    s >> m_para.nStatusCount >> m_para.nTime >> m_para.bReserved >> m_para.nReserved2;
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok)
        return;
    m_states.clear();
    if (count > kMaxStates) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const QString programDir = QDir::currentPath();
    for (qint32 i = 0; i < count; ++i) {
        StatePicture p;
        s >> p.sName >> p.sPath >> p.nSource >> p.nValue;
        if (s.status() != QDataStream::Ok)
            return;
        int source = p.nSource;
        p.sPath = PictureLookup::findPicturePath(p.sPath, source, programDir);
        p.nSource = source;
        m_states.append(p);
    }
    // The picture child was read from the path the group keeps, which the lookup above does
    // not see: the current state is drawn from its own picture when the two differ.
    if (m_nCurState >= 0 && m_nCurState < m_states.size())
        showStatePicture(m_nCurState);
}

QStringList ImageItem::lostPictures() const
{
    QStringList lost;
    const int used = qMin(int(m_states.size()), pictureCount());
    for (int i = 0; i < used; ++i) {
        const StatePicture &entry = m_states.at(i);
        if (entry.sName.isEmpty() || (entry.nSource != 0 && entry.nSource != 1 && entry.nSource != 2))
            continue;
        // The lookup on load puts a stand-in in the place of a picture it cannot find; the
        // state's name still names the picture the user chose.
        const bool standIn = entry.sPath == QLatin1String(PictureLookup::kLostVector)
                             || entry.sPath == QLatin1String(PictureLookup::kLostRaster);
        if ((standIn && fileNameOf(entry.sPath) != entry.sName) || (!standIn && !QFile::exists(entry.sPath)))
            lost << QString::number(i) + QLatin1Char('\t') + entry.sName;
    }
    return lost;
}

QVector<PackedPicture> ImageItem::packedPictures()
{
    return PackedPictures::ofStates(m_states, &StatePicture::sPath, &StatePicture::nSource, sceneBoundingRect().size());
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<ImageItem> kImageItemKind({KIND_PICTURE});
} // namespace
