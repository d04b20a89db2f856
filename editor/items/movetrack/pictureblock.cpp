/*
 * Builds, swaps, copies and stores the picture child of an item group. buildDefaultLook lays an
 * invisible frame under a vector picture; replace later measures the old child, builds its
 * successor by picture kind and deletes the old one. write and read carry the five fields of a
 * PictureBlock through a stream in one fixed order. The functions that may meet a built-in picture
 * path register the resources before anything else.
 */
#include "pictureblock.h"

#include <QDir>
#include <QDataStream>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>

#include "itemdatakey.h"
#include "picturelookup.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qvisableitem.h"

namespace {

// Scales a vector picture to the size; one that did not load has no size and stays as it is.
void scaleTo(QGraphicsSvgItem *svg, qreal width, qreal height)
{
    // The two factors are independent, so the aspect ratio is not kept: a 50 x 25 picture fitted
    // to 100 x 100 is scaled by 2 and by 4.
    const QRectF own = svg->sceneBoundingRect();
    if (own.width() > 0 && own.height() > 0 && width > 0 && height > 0)
        svg->setTransform(QTransform::fromScale(width / own.width(), height / own.height()), true);
}

// Places a child so that its scene bounding rectangle starts at the point.
void startAt(QGraphicsItem *child, const QPointF &at)
{
    // The bracket is the offset of the drawn area from the child's position. A child at (0, 0)
    // whose area starts at (-1, -1) goes to (11, 11) to start at (10, 10). This holds while the
    // child has no parent, when its position is in scene coordinates.
    child->setPos(at - (child->sceneBoundingRect().topLeft() - child->pos()));
}

} // namespace

// The built-in pictures are resources of the editor's library, which a program links statically.
static void initPictures()
{
    // The static makes the registration run once. Q_INIT_RESOURCE has to be used outside a
    // namespace, so this function stays at file scope.
    static const bool done = [] {
        Q_INIT_RESOURCE(movetrack);
        Q_INIT_RESOURCE(qrcode);
        return true;
    }();
    (void)done;
}

namespace PictureChild {

QGraphicsItem *buildDefaultLook(QItemGroup *item, const QString &vectorPath)
{
    initPictures();
    auto *frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(QColor(192, 192, 192, 255));
    frame->setLineType(0);
    frame->setAlpha(0);
    auto *picture = new QGraphicsSvgItem(vectorPath);
    scaleTo(picture, 100, 100);
    item->setPicPath(vectorPath);
    item->addToGroup(frame);
    item->addToGroup(picture);
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
    return picture;
}

QGraphicsItem *replace(QItemGroup *item, QGraphicsItem *old, const QString &path, int kind, int alpha,
                       const QColor &color, const QString &fallback)
{
    initPictures();
    // Both areas are measured while the old child is still in place, because taking it out can
    // change the bounds of the group.
    const QRectF own = item->sceneBoundingRect();
    const QRectF oldArea = old ? old->sceneBoundingRect() : own;
    QGraphicsItem *made = nullptr;
    auto vector = [&](const QString &path, qreal width, qreal height) {
        auto *svg = new QGraphicsSvgItem(path);
        item->setPicPath(path);
        scaleTo(svg, width, height);
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        return svg;
    };
    // A picture that loads takes the size of the whole item but starts at the old child's corner;
    // the plain rectangle covers the whole item.
    if (kind == 1) {
        made = vector(path, own.width(), own.height());
        startAt(made, oldArea.topLeft());
    } else if (kind == 0 || kind == 2) {
        const QPixmap pixmap(path);
        if (!pixmap.isNull())
            made = new QPixmapItem(pixmap, QSize(int(own.width()), int(own.height())));
        else
            made = vector(fallback, oldArea.width(), oldArea.height());
        startAt(made, oldArea.topLeft());
    } else {
        auto *plain = new QRectItem(own, nullptr);
        plain->setAlpha(alpha);
        plain->setBackColor(color);
        plain->setAlpha(alpha);
        if (alpha == 0) {
            plain->setPattern(0);
            plain->setBackColor(color);
            plain->setLineType(0);
        } else {
            plain->setLineType(1);
        }
        made = plain;
    }
    made->setData(ItemNameKey, kName);
    made->setFlag(QGraphicsItem::ItemIsSelectable, false);

    // The old child leaves its group, then the scene, and is deleted last. Pointers to it are dead
    // from here on, so a caller has to keep the returned child instead.
    if (old) {
        if (QGraphicsItemGroup *group = old->group())
            group->removeFromGroup(old);
        if (old->scene())
            old->scene()->removeItem(old);
        delete old;
    }
    item->addToGroup(made);
    return made;
}

bool copyInto(QVisableItem &source, QVisableItem &copy)
{
    source.cloneChildrenInto(&copy);
    if (copy.childItems().isEmpty())
        return false;
    copy.setSecurity(source.m_security);
    copy.setData(ItemNameKey, source.data(ItemNameKey).toString());
    return true;
}

bool headWithoutMacro(QVisableItem &item, ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                      QStringList *errors)
{
    const bool ok = item.buildHead(head, context, itemIndex, errors);
    // Cleared after buildHead so that nothing it puts in these bytes survives. This happens on
    // failure too.
    head.bytes[1] = 0;
    head.bytes[2] = 0;
    return ok;
}

void write(QDataStream &s, const PictureBlock &p)
{
    s << p.nPicType << p.sPicPath << p.nPicReserved1 << p.nPicReserved2 << p.picColor;
}

void read(QDataStream &s, PictureBlock &p)
{
    initPictures();
    s >> p.nPicType >> p.sPicPath;
    // After a failed read the path is not looked up and the last three fields keep their values.
    if (s.status() != QDataStream::Ok)
        return;
    int kind = p.nPicType;
    p.sPicPath = PictureLookup::findPicturePath(p.sPicPath, kind, QDir::currentPath());
    p.nPicType = kind;
    s >> p.nPicReserved1 >> p.nPicReserved2 >> p.picColor;
}

} // namespace PictureChild
