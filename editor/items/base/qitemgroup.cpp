#include "qitemgroup.h"

#include <QDataStream>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QPainter>
#include <QtMath>

#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "language.h"
#include "shapeio.h"
#include "streamlists.h"
#include "textpart.h"

namespace {

QString g_loadError;

// A plain group is read back from its kind and, in older streams, from its type number.
const CompositeKindRegistration<QItemGroup> kGroupKind({KIND_GROUP, ItemGroupType});

// Groups nest as deep as a user groups groups again and again, which is never this deep; a
// record nested deeper is damaged, and reading it on would run the reader out of stack.
constexpr int kMaxNesting = 100;
int g_loadDepth = 0;

struct NestingLevel {
    NestingLevel() { ++g_loadDepth; }
    ~NestingLevel() { --g_loadDepth; }
    NestingLevel(const NestingLevel &) = delete;
    NestingLevel &operator=(const NestingLevel &) = delete;
};

// Rounds half-way values upwards, as the stored bounds of tagged groups are.
int roundHalfUp(qreal v)
{
    return qFloor(v + 0.5);
}

bool isVectorPicture(const QGraphicsItem *item)
{
    return item->type() == QGraphicsSvgItem::Type;
}

// Scales a vector picture so that it covers the given size; one that did not load has no
// size and is left unscaled.
bool isStoredArea(const QRectF &area)
{
    for (qreal v : {area.x(), area.y(), area.width(), area.height()})
        if (!qIsFinite(v) || qAbs(v) > 65535)
            return false;
    return area.width() >= 0 && area.height() >= 0;
}

void coverSize(QGraphicsSvgItem *svg, qreal width, qreal height)
{
    const QRectF own = svg->sceneBoundingRect();
    if (own.width() > 0 && own.height() > 0)
        svg->setTransform(QTransform::fromScale(width / own.width(), height / own.height()), true);
}

// The vector picture of the file, covering the area (one a page holds). A picture whose file
// is gone keeps the place it had, showing nothing, so that the item's area and its next save
// stay as they were; the file is then not handed to the vector reader, which would only
// complain.
QGraphicsSvgItem *vectorPicture(const QString &path, const QRectF &area)
{
    auto *svg = QFileInfo(path).isFile() ? new QGraphicsSvgItem(path) : new QGraphicsSvgItem();
    if (!svg->renderer()->isValid()) {
        const QString blank = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'/>")
                                  .arg(qMax(1, qRound(area.width())))
                                  .arg(qMax(1, qRound(area.height())));
        svg->setSharedRenderer(new QSvgRenderer(blank.toUtf8(), svg));
    }
    coverSize(svg, area.width(), area.height());
    return svg;
}

TextPart *asText(QGraphicsItem *item)
{
    if (item && item->type() == SimpleTextItemType)
        return dynamic_cast<TextPart *>(item);
    return nullptr;
}

} // namespace

QItemGroup::QItemGroup(QGraphicsItem *parent)
    : GraphicsItemGroupTesExt(parent), m_backItem(nullptr), m_pictureItem(nullptr), m_textItem(nullptr)
{
}

QItemGroup::~QItemGroup() = default;

QString QItemGroup::loadError()
{
    return g_loadError;
}

void QItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QPen pen = painter->pen();
    pen.setStyle(Qt::NoPen);
    painter->setPen(pen);
    QGraphicsItemGroup::paint(painter, option, widget);
}

int QItemGroup::getItemKind()
{
    return KIND_GROUP;
}

qreal QItemGroup::aspectRatio()
{
    QGraphicsItem *picture = getPicItem();
    if (picture && picture->type() == PixmapItemType) {
        const QSize size = static_cast<QGraphicsPixmapItem *>(picture)->pixmap().size();
        if (size.height() != 0)
            return double(size.width()) / double(size.height());
    }
    return 1.0;
}

QGraphicsItem *QItemGroup::Clone()
{
    QItemGroup *copy = new QItemGroup();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        QGraphicsItem *made = nullptr;
        const int t = child->type();
        if (ShapeIO::handles(t)) {
            made = ShapeIO::clone(child);
        } else if (t == ItemGroupType) {
            if (auto *group = dynamic_cast<QItemGroup *>(child))
                made = group->Clone();
        } else if (isVectorPicture(child)) {
            copy->setPicPath(getPicPath());
            auto *svg = vectorPicture(getPicPath(), child->sceneBoundingRect());
            svg->setZValue(child->zValue());
            svg->setPos(child->scenePos());
            made = svg;
        }
        if (made) {
            copy->addToGroup(made);
            made->setFlag(ItemIsSelectable, false);
        }
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->m_itemId = m_itemId;
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

void QItemGroup::compile(int, int *, int)
{
}

void QItemGroup::save(QDataStream &stream)
{
    // Only children that the reader can recreate are written, and the count says how many:
    // anything else would leave the reader out of step with every item behind it.
    const QList<QGraphicsItem *> all = childItems();
    QList<QGraphicsItem *> written;
    for (QGraphicsItem *child : all) {
        const int t = child->type();
        if (ShapeIO::handles(t) || isVectorPicture(child)
            || (t == ItemGroupType && dynamic_cast<QItemGroup *>(child)))
            written.append(child);
    }

    stream << qint32(written.size());
    for (QGraphicsItem *child : written) {
        if (ShapeIO::write(stream, child))
            continue;
        if (isVectorPicture(child)) {
            stream << qint32(QGraphicsSvgItem::Type) << getPicPath() << double(child->zValue())
                   << child->sceneBoundingRect() << child->scenePos() << child->isVisible()
                   << qint32(child->data(ItemTagKey).toInt()) << child->data(ItemIdListKey).toStringList();
            continue;
        }
        auto *group = dynamic_cast<QItemGroup *>(child);
        stream << qint32(group->getItemKind());
        group->save(stream);
    }

    const qint32 tag = data(ItemTagKey).toInt();
    stream << tag << data(ItemNameKey).toString();
    if (tag == 100 || tag == 101) {
        const QRectF b = sceneBoundingRect();
        stream << QRect(roundHalfUp(b.x()), roundHalfUp(b.y()), roundHalfUp(b.width()), roundHalfUp(b.height()));
    }
    stream << qint32(m_itemId);
}

void QItemGroup::load(QDataStream &stream)
{
    g_loadError.clear();
    const NestingLevel level;
    if (g_loadDepth > kMaxNesting) {
        g_loadError = pickText("图元数据中的组合嵌套超过 %1 层，读取已停止。",
                               "The item data nests groups more than %1 deep; reading stopped.")
                          .arg(kMaxNesting);
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    qint32 count = 0;
    stream >> count;
    // The writer puts the children down in their stacking order, but only some records carry a
    // z value; a child read without one would drop beneath the siblings before it. Lifting it
    // to the z of the child read before it keeps the stacking, and with it the child order,
    // as written (equal z values stack in the order the children are added).
    bool anyRead = false;
    qreal previousZ = 0;
    while (count >= 1 && !stream.atEnd() && stream.status() == QDataStream::Ok) {
        --count;
        qint32 number = -1;
        stream >> number;
        QGraphicsItem *child = ShapeIO::read(stream, number);
        if (!child && number == QGraphicsSvgItem::Type) {
            QString path;
            double z = 0;
            QRectF area;
            QPointF pos;
            bool visible = true;
            qint32 tag = 0;
            QStringList ids;
            stream >> path >> z >> area >> pos >> visible >> tag;
            readTextList(stream, ids);
            // A record cut short ends the children as any early end of the stream does.
            if (stream.status() != QDataStream::Ok)
                break;
            // The area sizes the picture and, for a missing file, its placeholder: no page is
            // larger than 65535 pixels, so a larger, negative or not finite area is damage.
            if (!isStoredArea(area)) {
                g_loadError = pickText("图元数据中的矢量图区域无效，读取已停止。",
                                       "The item data holds a vector picture with an impossible area; "
                                       "reading stopped.");
                stream.setStatus(QDataStream::ReadCorruptData);
                return;
            }
            setPicPath(path);
            auto *svg = vectorPicture(path, area);
            svg->setZValue(z);
            svg->setPos(pos);
            svg->setVisible(visible);
            svg->setData(ItemTagKey, int(tag));
            svg->setData(ItemIdListKey, ids);
            child = svg;
        } else if (!child) {
            if (QItemGroup *group = ItemKindRegistry::makeComposite(number)) {
                group->load(stream);
                child = group;
                if (!g_loadError.isEmpty()) {
                    addToGroup(child);
                    return;
                }
            }
        }
        if (!child) {
            if (stream.status() != QDataStream::Ok || stream.atEnd())
                break;
            g_loadError = pickText("图元数据中有本软件无法读取的子图元(编号 %1)，读取已停止。",
                                   "The item data holds a child of number %1 that this editor cannot read; "
                                   "reading stopped.")
                              .arg(number);
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        if (anyRead && child->zValue() < previousZ)
            child->setZValue(previousZ);
        anyRead = true;
        previousZ = child->zValue();
        addToGroup(child);
    }

    qint32 tag = 0;
    QString name;
    stream >> tag >> name;
    setData(ItemTagKey, int(tag));
    setData(ItemNameKey, name);
    if (tag == 100 || tag == 101) {
        QRect bounds;
        stream >> bounds;
    }
    qint32 itemId = 0;
    stream >> itemId;
    m_itemId = itemId;

    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        child->setFlag(ItemIsMovable, false);
        child->setFlag(ItemIsSelectable, false);
    }
}

void QItemGroup::setText(const QString &text)
{
    if (TextPart *t = asText(m_textItem))
        t->setText(text);
}

void QItemGroup::setFontSize(int pixelSize)
{
    if (TextPart *t = asText(m_textItem))
        t->setFontSize(pixelSize);
}

void QItemGroup::setFontName(const QString &family)
{
    if (TextPart *t = asText(m_textItem))
        t->setFontFamily(family);
}

void QItemGroup::setAlignment(int code)
{
    if (TextPart *t = asText(m_textItem))
        t->setGroupAlignment(code);
}

QGraphicsItem *QItemGroup::setPicture(const QString &, int, int, const QColor &)
{
    return getPicItem();
}

void QItemGroup::setSecurity(const ItemSecurity &)
{
}

QGraphicsItem *QItemGroup::getTextItem()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == SimpleTextItemType)
            return child;
    }
    return nullptr;
}

QGraphicsItem *QItemGroup::getPicItem()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        const int t = child->type();
        if (t == ItemGroupType) {
            const int tag = child->data(ItemTagKey).toInt();
            if (tag >= 198 && tag <= 200)
                return child;
            continue;
        }
        if (t == PixmapItemType || isVectorPicture(child))
            return child;
        if (child->data(ItemNameKey).toInt() == 1000)
            return child;
    }
    return nullptr;
}

QList<PlcAddr> QItemGroup::getAddrs()
{
    return QList<PlcAddr>();
}

void QItemGroup::setAddrs(const QList<PlcAddr> &)
{
}

QStringList QItemGroup::getScreenRefs()
{
    return QStringList();
}

void QItemGroup::setScreenRefs(const QStringList &)
{
}

void QItemGroup::setFontBold(bool bold)
{
    if (TextPart *t = asText(m_textItem))
        t->setFontBold(bold);
}

void QItemGroup::setFontItalic(bool italic)
{
    if (TextPart *t = asText(m_textItem))
        t->setFontItalic(italic);
}

void QItemGroup::setFontUnderline(bool underline)
{
    if (TextPart *t = asText(m_textItem))
        t->setUnderline(underline);
}

void QItemGroup::setTextColor(const QColor &color)
{
    if (TextPart *t = asText(m_textItem))
        t->setFontColor(color);
}

void QItemGroup::changeLanguage(int)
{
}

void QItemGroup::setLanguageCount(int)
{
}

void QItemGroup::changeItem(int, int)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child && child->type() == ItemGroupType) {
            if (auto *group = dynamic_cast<QItemGroup *>(child))
                group->changeItem(group->getCurState(), group->getCurLanguage());
        }
    }
}

void QItemGroup::changePicture(int, int)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child && child->type() == ItemGroupType) {
            if (auto *group = dynamic_cast<QItemGroup *>(child))
                group->changePicture(group->getCurState(), group->getCurLanguage());
        }
    }
}

int QItemGroup::getCurState()
{
    return -1;
}

int QItemGroup::getCurLanguage()
{
    return -1;
}

int QItemGroup::checkMacro(QString &)
{
    return 1;
}

QString QItemGroup::getItemName()
{
    return pickText("组合图形", "Composite figure");
}

QStringList QItemGroup::getStateNames()
{
    return QStringList();
}

QStringList QItemGroup::getFontNames()
{
    return QStringList();
}

void QItemGroup::spareOperation()
{
}

QVector<AddrUse> QItemGroup::addrList()
{
    return QVector<AddrUse>();
}

ItemTextRecord QItemGroup::getLanTexts()
{
    return ItemTextRecord();
}

void QItemGroup::setLanText(int, int, const QString &)
{
}

void QItemGroup::setPicPath(const QString &path)
{
    m_picturePath = path;
}

QString QItemGroup::getPicPath()
{
    return m_picturePath;
}
