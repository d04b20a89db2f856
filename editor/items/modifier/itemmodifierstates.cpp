// State looks ("Shape0", "Shape1") of composite items: building them, reading their texts and
// pictures, and rebuilding them around a new picture.

#include "itemmodifier.h"

#include <QPixmap>

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

namespace {

QGraphicsItem *firstNamed(const QList<QGraphicsItem *> &items, const QString &name)
{
    for (QGraphicsItem *item : items) {
        if (item->data(ItemNameKey).toString() == name)
            return item;
    }
    return nullptr;
}

QString firstText(const QGraphicsItem *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == SimpleTextItemType)
            return static_cast<QSimpleTextItem *>(child)->getText();
    }
    return QString();
}

// Moves the listed items into a new group that takes the item's name, tag and visibility.
QItemGroup *regroup(const QList<QGraphicsItem *> &children, const QGraphicsItem *item)
{
    auto *group = new QItemGroup();
    for (QGraphicsItem *child : children)
        group->addToGroup(child);
    group->setData(ItemNameKey, item->data(ItemNameKey));
    group->setData(ItemTagKey, item->data(ItemTagKey));
    group->setVisible(item->isVisible());
    return group;
}

} // namespace

QItemGroup *ItemModifier::createStateShape(int kind, QPixmap *picture, const QString &text, const QString &name)
{
    auto *group = new QItemGroup();
    if (kind == 1)
        return group;

    auto *outer = new QRectItem(QRectF(0, 0, 80, 82), nullptr);
    group->addToGroup(outer);
    outer->setBackColor(QColor(0, 255, 0, 255));
    outer->setFlag(QGraphicsItem::ItemIsSelectable, false);
    outer->setName(QStringLiteral("rc1"));

    auto *inner = new QRectItem(QRectF(0, 0, 78, 80), nullptr);
    group->addToGroup(inner);
    inner->setBackColor(QColor(0, 255, 0, 255));
    inner->setName(QStringLiteral("rc2"));

    const QRectF frame = inner->boundingRect();
    const double W = frame.width();
    const double H = frame.height();
    if (picture) {
        auto *image = new QPixmapItem(*picture, QSize(int(W), int(H)));
        group->addToGroup(image);
        image->setPos(inner->pos());
        image->setName(QStringLiteral("image"));
        image->setSelected(false);
        image->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }

    auto *label = new QSimpleTextItem(frame, QStringLiteral("txt"));
    group->addToGroup(label);
    label->setName(QStringLiteral("txt"));
    label->setText(text);
    const QRectF own = label->boundingRect();
    label->setPos(inner->pos().x() + (W - own.width()) * 0.5, inner->pos().y() + (H - own.height()) * 0.5);

    outer->setSelected(false);
    inner->setSelected(false);
    label->setSelected(false);
    group->setData(ItemNameKey, name);
    return group;
}

void ItemModifier::setChildVisible(const QString &name, bool visible)
{
    const QList<QGraphicsItem *> children = m_item->childItems();
    for (QGraphicsItem *child : children) {
        if (child->data(ItemNameKey).toString() == name)
            child->setVisible(visible);
    }
}

QString ItemModifier::getChildText() const
{
    return firstText(m_item);
}

QString ItemModifier::shapeText(const QString &name) const
{
    const QGraphicsItem *look = firstNamed(m_item->childItems(), name);
    return look ? firstText(look) : QString();
}

QString ItemModifier::getShape0Text() const
{
    return shapeText(QStringLiteral("Shape0"));
}

QString ItemModifier::getShape1Text() const
{
    return shapeText(QStringLiteral("Shape1"));
}

QPixmap *ItemModifier::shapePixmap(const QString &name) const
{
    const QList<QGraphicsItem *> children = m_item->childItems();
    if (children.isEmpty())
        return nullptr;
    if (QGraphicsItem *look = firstNamed(children, name))
        return ItemModifier(look).childPixmap();
    return new QPixmap();
}

QPixmap *ItemModifier::getShape0Pixmap() const
{
    return shapePixmap(QStringLiteral("Shape0"));
}

QPixmap *ItemModifier::getShape1Pixmap() const
{
    return shapePixmap(QStringLiteral("Shape1"));
}

QItemGroup *ItemModifier::replaceStatePicture(QGraphicsItem *item, QPixmap *picture, bool useFrame, int margin,
                                              int position)
{
    QList<QGraphicsItem *> children = item->childItems();
    QRectF frame(0, 0, 0, 0);
    for (QGraphicsItem *child : std::as_const(children)) {
        if (child->data(ItemNameKey).toString() == QLatin1String("rc2"))
            frame = child->sceneBoundingRect(); // the last one of that name counts
    }

    if (picture) {
        const QRectF place = alignRectInRect(useFrame, margin, position, frame);
        auto *image = new QPixmapItem(*picture, QSize(int(place.width()), int(place.height())));
        image->setPos(place.topLeft());
        int old = -1;
        for (int k = 0; k < children.size() && old < 0; ++k) {
            if (children.at(k)->type() == PixmapItemType)
                old = k;
        }
        if (old >= 0)
            children[old] = image; // the replaced picture stays with the item
        else
            children.insert(children.size() < 2 ? 0 : children.size() - 1, image);
    } else {
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](QGraphicsItem *c) { return c->type() == PixmapItemType; }),
                       children.end());
    }
    return regroup(children, item);
}

QItemGroup *ItemModifier::replaceShapePicture(QGraphicsItem *item, QPixmap *picture, int look, bool useFrame,
                                              int margin, int position)
{
    QList<QGraphicsItem *> children = item->childItems();
    if (children.isEmpty() || (look != 0 && look != 1))
        return item->type() == ItemGroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
    const QString name = look == 0 ? QStringLiteral("Shape0") : QStringLiteral("Shape1");
    for (int k = 0; k < children.size(); ++k) {
        if (children.at(k)->data(ItemNameKey).toString() == name) {
            children[k] = replaceStatePicture(children.at(k), picture, useFrame, margin, position);
            break;
        }
    }
    return regroup(children, item);
}
