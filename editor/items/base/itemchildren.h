#ifndef ITEMCHILDREN_H
#define ITEMCHILDREN_H

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTransform>

#include "exteriorrecords.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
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

} // namespace ItemChildren

#endif // ITEMCHILDREN_H
