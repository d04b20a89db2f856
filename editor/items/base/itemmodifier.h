#ifndef ITEMMODIFIER_H
#define ITEMMODIFIER_H

#include <QRectF>
#include <QStringList>

class QGraphicsItem;
class QPixmap;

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

private:
    QGraphicsItem *m_item;
};

#endif
