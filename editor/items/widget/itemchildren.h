#ifndef ITEMCHILDREN_H
#define ITEMCHILDREN_H

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QImageReader>
#include <QPixmap>
#include <QTransform>

#include "exteriorrecords.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

// Small operations on the children of a composite item, shared by the item families.
namespace ItemChildren {

inline QSimpleTextItem *asText(QGraphicsItem *item)
{
    return item && item->type() == SimpleTextItemType ? static_cast<QSimpleTextItem *>(item) : nullptr;
}

// Takes a child out of its group and scene, as a group's own removal would leave it in the scene.
inline void detach(QGraphicsItem *child)
{
    if (auto *group = child->group())
        group->removeFromGroup(child);
    if (child->scene())
        child->scene()->removeItem(child);
}

// Scales a vector picture so that it covers a size; a picture that did not load, or an empty
// size, leaves it as it is.
inline void coverSize(QGraphicsSvgItem *svg, qreal width, qreal height)
{
    const QRectF own = svg->sceneBoundingRect();
    if (own.width() > 0 && own.height() > 0 && width > 0 && height > 0)
        svg->setTransform(QTransform::fromScale(width / own.width(), height / own.height()), true);
}

// Whether the picture child of an item just read shows another file than the picture the item
// names for what it shows. A vector child is read from the path the group keeps, which the
// picture lookup does not map: a project unpacked from its package names the package's copy
// in its pictures (a copy rendered for the panel as a raster picture) and the file it was
// packed from in the group.
inline bool showsAnotherFile(QItemGroup *item, const QGraphicsItem *picture, const QString &path, int kind)
{
    if (!picture || picture->type() != QGraphicsSvgItem::Type)
        return false;
    if (kind == 1)
        return path != item->getPicPath();
    return (kind == 0 || kind == 2) && QImageReader(path).canRead();
}

// Gives a text child the look of a state's text record (bold bit 0, italic bit 1, underline
// bit 3), with the record's text or with none.
inline void showTextRecord(QSimpleTextItem *text, const StateTextRecord &r, bool withText = true)
{
    text->setText(withText ? r.text : QString());
    text->setFontColor(r.textColor);
    text->setFontSize(r.fontSize);
    text->setFontFamily(r.fontFamily);
    text->setFontBold(r.style & 1);
    text->setUnderline(r.style & 8);
    text->setFontItalic(r.style & 2);
}

struct DefaultParts {
    QRectItem *back;
    QGraphicsSvgItem *picture;
    QSimpleTextItem *text;
};

// The parts of a new picture-and-text item, added in this order: a grey back rectangle of
// 100 x 100, the vector picture covering it (marked with pictureName as its name), and an
// empty text without frame on top.
inline DefaultParts addDefaultParts(QItemGroup *item, const QString &picturePath, int pictureName)
{
    auto *back = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    back->setBackColor(QColor(192, 192, 192, 255));
    back->setLineType(0);
    back->setAlpha(0);

    auto *picture = new QGraphicsSvgItem(picturePath);
    coverSize(picture, 100, 100);
    picture->setData(ItemNameKey, pictureName);
    item->setPicPath(picturePath);

    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), QString());
    text->setShowFrame(false);

    item->addToGroup(back);
    item->addToGroup(picture);
    item->addToGroup(text);
    return {back, picture, text};
}

// How a picture-and-text item rebuilds its picture child.
struct PictureLook {
    QString fallback;     // vector picture shown for a bitmap that does not load
    int pictureName;      // name data that the picture child carries
    int clearLineType;    // border line type of a plain rectangle with transparency 0
    bool roundBitmapSize; // a bitmap's size rounded to whole numbers, else cut to them
    // The state whose picture record names the file; a bitmap that does not load is then noted
    // in the debug output with it. -1: not noted.
    int status = -1;
};

// Replaces the item's picture child (a plain one over the text child's area when it has none)
// by a new child of the kind: 1 the vector picture of path, 0 or 2 the bitmap of path (the
// fallback picture when it does not load), any other kind a plain rectangle of the colour and
// transparency with a black border. The new child covers the old one's place; the text child
// then goes back into the group after it, as the last child, so that it lies on top of every
// part, at the place it had. The old child is deleted. Null, and nothing changed, without a
// text child.
inline QGraphicsItem *replacePicture(QItemGroup *item, QGraphicsItem *&picture, QGraphicsItem *text,
                                     const QString &path, int kind, int alpha, const QColor &color,
                                     const PictureLook &look)
{
    if (!text)
        return nullptr;
    if (!picture) {
        auto *plain = new QRectItem(text->sceneBoundingRect(), nullptr);
        plain->setData(ItemNameKey, look.pictureName);
        item->addToGroup(plain);
        picture = plain;
    }
    const QRectF old = picture->sceneBoundingRect();

    QGraphicsItem *made = nullptr;
    auto vector = [&](const QString &svgPath) {
        auto *svg = new QGraphicsSvgItem(svgPath);
        coverSize(svg, old.width(), old.height());
        svg->setPos(old.topLeft());
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        svg->setFlag(QGraphicsItem::ItemIsSelectable, false);
        svg->setData(ItemNameKey, look.pictureName);
        item->setPicPath(svgPath);
        return svg;
    };
    if (kind == 1) {
        made = vector(path);
    } else if (kind == 0 || kind == 2) {
        const QPixmap pixmap(path);
        if (!pixmap.isNull()) {
            const QSize size = look.roundBitmapSize ? QSize(qRound(old.width()), qRound(old.height()))
                                                    : QSize(int(old.width()), int(old.height()));
            auto *bitmap = new QPixmapItem(pixmap, size);
            bitmap->setPos(old.topLeft());
            made = bitmap;
        } else {
            if (look.status >= 0) {
                qDebug() << "status " << look.status << "picture not Exist! load default";
                qDebug() << "path:" << path;
            }
            made = vector(look.fallback);
        }
    } else {
        auto *plain = new QRectItem(QRectF(QPointF(0, 0), old.size()), nullptr);
        plain->setPos(old.topLeft());
        plain->setBackColor(color);
        plain->setAlpha(alpha);
        plain->setLineType(alpha != 0 ? 1 : look.clearLineType);
        plain->setLineColor(QColor(0, 0, 0));
        plain->setData(ItemNameKey, look.pictureName);
        plain->setFlag(QGraphicsItem::ItemIsSelectable, false);
        made = plain;
    }

    QGraphicsItem *oldPicture = picture;
    detach(oldPicture);
    delete oldPicture;
    item->addToGroup(made);
    if (text->parentItem() == item) {
        item->removeFromGroup(text);
        item->addToGroup(text);
    }
    picture = made;
    return made;
}

} // namespace ItemChildren

#endif // ITEMCHILDREN_H
