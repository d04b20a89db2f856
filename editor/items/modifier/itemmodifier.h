#ifndef ITEMMODIFIER_H
#define ITEMMODIFIER_H

#include <QColor>
#include <QRectF>
#include <QStringList>

class QElipseItem;
class QGraphicsItem;
class QItemGroup;
class QLineItem;
class QPixmap;
class QPolygonItem;
class QRectItem;
class QRoundedRect;
class QSimpleTextItem;
class QVariant;

// "child.Property" or "child.part.Property": a named child part of a figure and one of its
// properties.
using ChildPropertyKey = QString;

// A handle on one item through which dialogs, the main window and the resize code change it.
// It does not own the item.
class ItemModifier
{
public:
    explicit ItemModifier(QGraphicsItem *item) : m_item(item) {}

    QString itemName() const;
    void setItemName(const QString &name);
    // Shows or hides the direct children; deeper ones are left alone.
    void setChildrenVisible(bool visible);
    QStringList extraList() const;
    void setExtraList(const QStringList &list);
    int extraValue() const;
    void setExtraValue(int value);
    // Top and left of the parent's scene bounding rectangle, 0 without a parent.
    int parentTop() const;
    int parentLeft() const;
    void setParentY(int y);
    void setParentX(int x);
    // A copy of the source picture of the first direct picture child, owned by the caller;
    // null when there is none.
    QPixmap *childPixmap() const;

    // A half-size rectangle placed in frame f at position 1..9 (a 3 x 3 grid read row by row)
    // with margin m; with fill set or another position, the frame itself.
    static QRectF alignRectInRect(bool fill, int margin, int position, const QRectF &frame);

    // Give the item a new height or width in scene units, its children included; the top-left
    // corner of its scene bounding rectangle stays. A size of 0 or less, or an item that has
    // no size yet, leaves the item as it is.
    void setHeight(double height);
    void setWidth(double width);

    // Sets one property on a named child part. The key is "child.Property" (the first child of
    // that name whose type takes properties) or "child.part.Property" (in every child of that
    // name, its first part of that name); names are compared exactly.
    void setChildProperty(const ChildPropertyKey &key, const QVariant &value);
    // Red, green and blue in decimal joined by "+"; fewer than three parts give opaque black.
    static QColor stringToColor(const QString &text);
    // Pattern (fills) or line type (lines) `style` for every shape inside the child "mUnit".
    void setChildrenStyle(int style);

    // A state look: rectangles "rc1" and "rc2", the picture "image" when one is given, and the
    // text "txt"; kind 1 gives an empty group. The caller owns the group.
    QItemGroup *createStateShape(int kind, QPixmap *picture, const QString &text, const QString &name);
    void setChildVisible(const QString &name, bool visible);
    // The text of the first text child, empty when there is none.
    QString getChildText() const;
    QString getShape0Text() const;
    QString getShape1Text() const;
    // The picture of the look "Shape0" (or "Shape1"), owned by the caller: null without
    // children or when the look holds no picture, an empty picture when no child has the name.
    QPixmap *getShape0Pixmap() const;
    QPixmap *getShape1Pixmap() const;
    // Moves the children of a state look into a new group, with `picture` aligned inside "rc2"
    // in place of the old picture, or without any picture when `picture` is null.
    static QItemGroup *replaceStatePicture(QGraphicsItem *item, QPixmap *picture, bool useFrame, int margin,
                                           int position);
    // The same for the look "Shape0" (look 0) or "Shape1" (look 1) of an item.
    static QItemGroup *replaceShapePicture(QGraphicsItem *item, QPixmap *picture, int look, bool useFrame,
                                           int margin, int position);

private:
    void resizeBy(double requested, bool height);
    QString shapeText(const QString &name) const;
    QPixmap *shapePixmap(const QString &name) const;

    // Gives the property to a part of a type that takes properties (the rounded rectangle
    // only where roundedRects is set); false, and nothing changed, for any other type.
    static bool setPartProperty(QGraphicsItem *part, const QString &property, const QVariant &value,
                                bool roundedRects);
    static void setRectProperty(QRectItem *child, const QString &property, const QVariant &value);
    static void setRoundedRectProperty(QRoundedRect *child, const QString &property, const QVariant &value);
    static void setElipseProperty(QElipseItem *child, const QString &property, const QVariant &value);
    static void setLineProperty(QLineItem *child, const QString &property, const QVariant &value);
    static void setTextProperty(QSimpleTextItem *child, const QString &property, const QVariant &value);
    static void setPolygonProperty(QPolygonItem *child, const QString &property, const QVariant &value);

    QGraphicsItem *m_item;
};

#endif
