/*
 * Builds an animation item from a track of clicks. While the main window holds a template, each
 * left press adds a marker to the scene and to m_markers, and a right press calls finish(), which
 * moves the markers into a new item set up from the template. Until then the tool must free the
 * markers itself through dropMarkers(), unless their scene is going away. A completed finish()
 * uses up the template, so another must be set before the next item can be drawn.
 */
#include "tvndrawanimationtool.h"

#include <QGraphicsSceneMouseEvent>

#include "animationitem.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qelipseitem.h"
#include "qsimpletextitem.h"
#include "tvndrawitembase.h"
#include "editedscene.h"

namespace {

constexpr qreal kMarkerSize = 6;
constexpr qreal kMainSize = 60;

AnimationItem *heldTemplate()
{
    // Null both without a main window and when the held item is of another class, so callers need
    // one test.
    return g_mainServices ? dynamic_cast<AnimationItem *>(g_mainServices->animationTemplate()) : nullptr;
}

QGraphicsItem *mainChild(QGraphicsItem *item)
{
    for (QGraphicsItem *child : item->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("mMain"))
            return child;
    return nullptr;
}

// The new item's main group: copies of the template's "mMain" children, or a framed text "0".
QItemGroup *buildMainGroup(AnimationItem *source)
{
    QItemGroup *main = nullptr;
    if (QGraphicsItem *sourceMain = mainChild(source)) {
        main = new QItemGroup();
        ItemCloner cloner;
        for (QGraphicsItem *child : sourceMain->childItems()) {
            QGraphicsItem *copy = nullptr;
            // The copy starts out null, so a child for which the cloner delivers nothing is left
            // out of the group.
            cloner.cloneItem(copy, child);
            if (copy)
                main->addToGroup(copy);
        }
    } else {
        main = ItemFigureBuilder().createFrameTextGroup(nullptr);
        for (QGraphicsItem *child : main->childItems())
            if (child->type() == SimpleTextItemType)
                static_cast<QSimpleTextItem *>(child)->setText(QStringLiteral("0"));
    }
    // The name mainChild() searches by, set for the copied and the fallback group alike.
    main->setData(ItemNameKey, QStringLiteral("mMain"));
    return main;
}

} // namespace

void TvnDrawAnimationTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    event->accept();
    if (!s || !heldTemplate()) {
        if (g_mainServices)
            g_mainServices->emitInformation(
                pickText("动画控件不能放置：没有动画模板。", "The animation item cannot be placed: there is no animation template."),
                MSG_ERROR);
        // Also removes markers already placed, in case the template went away in the middle of a
        // drawing.
        endDrawing(scene);
        return;
    }
    if (event->button() == Qt::RightButton) {
        finish(s);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->scenePos();
    // Centred on its own origin, which stands at the click: the marker's position is the point.
    auto *marker = new QElipseItem(QRectF(-kMarkerSize / 2, -kMarkerSize / 2, kMarkerSize, kMarkerSize));
    // Taken before the append, so the name equals the marker's index in the list: the first is
    // "0".
    marker->setData(ItemNameKey, QString::number(m_markers.size()));
    s->addItemEx(marker, -1.0);
    marker->setPos(p);
    marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    marker->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_markers.append(marker);
    g_drawingBusy = 1;
}

void TvnDrawAnimationTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

AnimationItem *TvnDrawAnimationTool::finish(EditedScene *scene)
{
    AnimationItem *source = heldTemplate();
    // A right press before any marker ends the drawing but leaves the template held for another
    // try.
    if (!scene || !source || m_markers.isEmpty()) {
        endDrawing(scene);
        return nullptr;
    }
    auto *item = new AnimationItem();
    AnimationPara para;
    source->getAnimationData(para);
    item->setAnimationData(para);
    item->setSecurity(source->m_security);
    item->setCurState(qint16(source->getCurState()));

    QItemGroup *main = buildMainGroup(source);
    ItemModifier(main).setWidth(kMainSize);
    ItemModifier(main).setHeight(kMainSize);
    const QPointF first = m_markers.first()->scenePos() + QPointF(5, 0);
    // Shifts the group so that its visible corner, not its origin, meets the target. With the
    // first marker at (100, 50) the target is (105, 50); a group at (0, 0) whose corner is at (-2,
    // -2) moves to (107, 52). The size is set beforehand because the shift is measured on the
    // bounding rectangle.
    main->setPos(main->pos() + first - main->sceneBoundingRect().topLeft());
    main->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->addToGroup(main);

    QVector<TrackPoint> points;
    for (int i = 0; i < m_markers.size(); ++i) {
        QGraphicsItem *marker = m_markers.at(i);
        // The marker leaves the scene through the scene's own call before it becomes a child of
        // the new item.
        if (marker->scene())
            scene->removeItemEx(marker);
        item->addToGroup(marker);
        marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
        auto *label = new QSimpleTextItem(QString::number(i));
        label->setFontColor(QColor(255, 0, 0));
        label->setFontSize(8);
        // Marker and label share the name, so only their type tells them apart.
        label->setData(ItemNameKey, QString::number(i));
        const QRectF at = marker->sceneBoundingRect();
        label->setPos(at.left(), at.bottom() + 5);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->addToGroup(label);
        TrackPoint p = AnimationItem::markerPoint(marker);
        p.nIndex = qint16(i);
        points.append(p);
    }
    // The item owns the markers now; left in the list, they would be deleted by the next
    // dropMarkers().
    m_markers.clear();
    item->setTrackPoints(points);

    registerNewItem(scene, item, item);
    finishBoxItem(scene, item, item, item->sceneBoundingRect());
    if (g_mainServices) {
        g_mainServices->upDatetreeScreenItem();
        // Cleared before the delete below, because the setter frees nothing and the main window
        // would keep a dangling pointer.
        g_mainServices->setAnimationTemplate(nullptr);
    }
    delete source;
    g_drawingBusy = 0;
    g_currentShapeId = 0;
    setViewCursor(scene, Qt::ArrowCursor);
    return item;
}

void TvnDrawAnimationTool::dropMarkers()
{
    // Each marker is taken out of whatever scene it is in, so this also works when endDrawing() is
    // passed a null scene.
    for (QGraphicsItem *marker : std::as_const(m_markers)) {
        if (auto *s = qobject_cast<EditedScene *>(marker->scene()))
            s->removeItemEx(marker);
        else if (marker->scene())
            marker->scene()->removeItem(marker);
        delete marker;
    }
    m_markers.clear();
    g_drawingBusy = 0;
}

void TvnDrawAnimationTool::endDrawing(QGraphicsScene *scene)
{
    dropMarkers();
    TvnDrawTool::endDrawing(scene);
}

// Markers of the given scene are dropped from the list without a delete, which would free them
// twice. The walk runs from the back so that removeAt() does not shift entries still to be
// visited.
void TvnDrawAnimationTool::forgetScene(QGraphicsScene *scene)
{
    TvnDrawTool::forgetScene(scene);
    // The scene frees its markers itself.
    for (int i = m_markers.size() - 1; i >= 0; --i)
        if (m_markers.at(i)->scene() == scene)
            m_markers.removeAt(i);
    // Markers in another scene keep the drawing busy.
    if (m_markers.isEmpty())
        g_drawingBusy = 0;
}
