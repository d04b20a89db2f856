#ifndef EDITEDSCENE_H
#define EDITEDSCENE_H

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include "namedscene.h"

class QDataStream;
class QGraphicsItem;
class TvnDrawItemBase;

// The move asked of EditedScene::changeZOrder. Other values reorder nothing but renumber.
enum ZOrderMove : int { ZToBottom = 1, ZOneDown = 2, ZOneUp = 3, ZToTop = 4 };

// What the drawing tools, the undo commands and the scene's helpers edit a screen through: the
// item registry that keeps resize handles and lock marks consistent with the items, the page,
// and the press state the tools share with the scene's mouse handling. The drawing surface
// (TvnDrawScene) is the one scene of this kind; the parts that edit it see only this, so they
// can be read and tested without the surface's document, compile and clipboard.
class EditedScene : public NamedScene
{
    Q_OBJECT

public:
    using NamedScene::NamedScene;

    // The drawable part of an item: for the drawn type ids only (rectangles to Basic arcs,
    // composites included, the picture item not), null for every other item.
    static TvnDrawItemBase *drawBase(QGraphicsItem *item);
    static bool isDrawableType(int type);
    // The item's top-most ancestor; null for null.
    static QGraphicsItem *topParentItem(QGraphicsItem *item);

    void setPageRect(qreal x, qreal y, qreal w, qreal h);

    // Items without a parent, topmost first, leaving out resize handles and lock marks.
    QList<QGraphicsItem *> TopItems() const;
    // The z of the topmost top item, 0 without one.
    double highestZ() const;
    // Adds the item; z -1 puts it on top (the highest z, the item itself counted, plus 1, kept
    // in m_topZ), any other z is given unchanged. Handles and lock marks keep their own z.
    void addItemEx(QGraphicsItem *item, double z) override;
    // Removes the item with its handles and lock mark; nothing is deleted but the lock mark,
    // which the item owns. A null item is ignored.
    void removeItemEx(QGraphicsItem *item);
    // Brings the handles and lock marks of m_topItems up to date; unless keep, unselected items
    // lose their edit flag and handle visibility follows the selection.
    void refreshHandles(bool keep);
    void refreshHandlePositions() { refreshHandles(true); }
    void setItemEditFlag(QGraphicsItem *item, bool flag);
    bool itemEditFlag(QGraphicsItem *item) const;

    // The selected item when exactly one is selected, else null.
    QGraphicsItem *singleSelectedItem() const;
    // Restacks the item among the top items and renumbers them n .. 1, topmost first.
    void changeZOrder(QGraphicsItem *item, ZOrderMove move);

    // Rebuilds m_topItems and refreshes the handles for the new selection.
    virtual void selItemsChanged() = 0;
    // One clipboard item of the code, filled from the stream with its z value; null for a
    // code without a class (the stream is then marked corrupt) or a damaged record.
    virtual QGraphicsItem *createItemFromStream(QDataStream &in, int code) = 0;
    // The item is about to leave the scene through removeItemEx (an undo, a delete, a cut).
    virtual void itemLeaving(QGraphicsItem *item) { Q_UNUSED(item); }

    // 0 screen, 1 pop-up window, 2 custom keyboard.
    qint8 m_kind = 0;
    QRectF m_pageRect = QRectF(0, 0, 0, 0);
    double m_topZ = 0;
    QVector<QGraphicsItem *> m_topItems;

    // The press state the scene records for the tools: whether the left button is down, the
    // press and release points, the start of a rubber band or move, and whether a Control
    // drag copies.
    bool m_bPressed = false;
    QPointF m_pressPos;
    QPointF m_releasePos;
    QPointF m_moveStartPos;
    bool m_bCtrlDragCopy = true;
};

// The dashed frame named "BOUNDRECT" around a multiple selection, from the press that makes it
// to the release that removes it; null otherwise.
extern QGraphicsItem *g_boundRectItem;

#endif
