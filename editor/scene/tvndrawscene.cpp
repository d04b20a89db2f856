#include "tvndrawscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QtMath>

#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "graphicspolygonitemtesext.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "qrectitem.h"
#include "tvndrawitembase.h"
#include "tvndrawtool.h"
#include "vertexhandles.h"

QGraphicsItem *g_boundRectItem = nullptr;

TvnDrawScene::TvnDrawScene(QObject *parent)
    : NamedScene(parent), m_bPressed(false), m_bPictureDirty(true), m_kind(0), m_nBackMode(0),
      m_nPattern(0), m_bSpareFlag(false), m_bCloseButton(false), m_bLogoScreen(false), m_nSpare1(0),
      m_nSpare2(0), m_nSpare3(0), m_bCentered(false), m_bSpareWindowFlag(false), m_windowPos(0, 0),
      m_pageRect(0, 0, 0, 0), m_editPressedItem(nullptr), m_editOldSize(-1, -1), m_bCtrlDragCopy(true),
      m_pressTimer(nullptr), m_bPastePlacing(false), m_topZ(0)
{
    m_saveListA.clear();
    m_saveListB.clear();
    resetPressState();
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    connect(m_pressTimer, &QTimer::timeout, m_pressTimer, &QTimer::stop);
    connect(this, &QGraphicsScene::selectionChanged, this, &TvnDrawScene::selItemsChanged);
}

bool TvnDrawScene::isDrawableType(int type)
{
    switch (type) {
    case RectItemType: case ElipseItemType: case LineItemType: case PolygonItemType:
    case FoldLineItemType: case FreeLineItemType: case SimpleTextItemType: case ItemGroupType:
    case LineCircleItemType: case RoundedRectType: case ArcItemType:
    case RectBasicItemType: case ElipseBasicItemType: case LineBasicItemType:
    case PolygonBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
    case LineCircleBasicItemType: case RoundedRectBasicType: case ArcBasicItemType:
        return true;
    default:
        return false;
    }
}

TvnDrawItemBase *TvnDrawScene::drawBase(QGraphicsItem *item)
{
    if (!item || !isDrawableType(item->type()))
        return nullptr;
    // Every drawn class carries the part as its second base; a class that does not is treated
    // as a plain item.
    return dynamic_cast<TvnDrawItemBase *>(item);
}

void TvnDrawScene::setPageRect(qreal x, qreal y, qreal w, qreal h)
{
    m_pageRect = QRectF(x, y, w, h);
    setSceneRect(m_pageRect);
}

QList<QGraphicsItem *> TvnDrawScene::TopItems() const
{
    QList<QGraphicsItem *> result;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->parentItem())
            continue;
        const int t = item->type();
        if (t == TackerRectType || t == LockRectType)
            continue;
        result.append(item);
    }
    return result;
}

double TvnDrawScene::highestZ() const
{
    const QList<QGraphicsItem *> top = TopItems();
    return top.isEmpty() ? 0.0 : top.first()->zValue();
}

void TvnDrawScene::addItemEx(QGraphicsItem *item, double z)
{
    if (!item)
        return;
    addItem(item);
    const int t = item->type();
    if (t == TackerRectType || t == LockRectType)
        return;
    if (z == -1.0) {
        m_topZ = highestZ() + 1.0;
        item->setZValue(m_topZ);
    } else {
        item->setZValue(z);
    }
}

void TvnDrawScene::removeItemEx(QGraphicsItem *item)
{
    if (!item)
        return;
    if (TvnDrawItemBase *base = drawBase(item)) {
        for (QGraphicsItem *h : std::as_const(base->m_handles))
            if (h && h->scene() == this)
                removeItem(h);
        // The mark is the item's own; a later refresh makes a new one where it is wanted.
        base->removeLockMark();
    }
    if (g_boundRectItem == item)
        g_boundRectItem = nullptr;
    if (item->scene() == this)
        removeItem(item);
    m_topItems.removeAll(item);
}

void TvnDrawScene::refreshHandles(bool keep)
{
    // The snapshot may hold items deleted since it was taken: only those still here are looked at.
    const QList<QGraphicsItem *> present = items();
    const QSet<QGraphicsItem *> live(present.cbegin(), present.cend());
    const QVector<QGraphicsItem *> top = m_topItems;
    for (QGraphicsItem *item : top) {
        if (!live.contains(item))
            continue;
        const bool selected = item->isSelected();
        const bool locked = !(item->flags() & QGraphicsItem::ItemIsMovable);
        TvnDrawItemBase *base = drawBase(item);
        if (!base)
            continue;
        const int t = item->type();
        if ((t == RectItemType || t == RectBasicItemType)
            && item->data(ItemNameKey).toString() == QLatin1String("BOUNDRECT"))
            continue;
        if (selected) {
            const QRectF frame = item->sceneBoundingRect();
            switch (t) {
            // Lines, polygons and curves keep one handle on each of their points.
            case LineItemType: case FoldLineItemType: case FreeLineItemType:
            case LineBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
                if (auto *path = dynamic_cast<GraphicsPathItemExt *>(item))
                    VertexHandles::refreshHandles(path, this);
                break;
            case PolygonItemType: case PolygonBasicItemType:
                if (auto *polygon = dynamic_cast<GraphicsPolygonItemTesExt *>(item))
                    polygon->refreshHandles(this);
                break;
            case LineCircleItemType: case LineCircleBasicItemType:
                if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
                    curve->refreshHandles(this);
                break;
            default:
                // Arcs report their whole ellipse rectangle as their bounds, so this is the
                // arc's own rectangle in the scene.
                base->updateHandles(frame, this);
                break;
            }
            base->showLockMark(frame.topLeft(), this, locked);
        }
        if (!keep) {
            if (!selected)
                base->m_bEditMode = false;
            base->setHandlesVisible(selected);
        }
    }
}

void TvnDrawScene::setItemEditFlag(QGraphicsItem *item, bool flag)
{
    if (TvnDrawItemBase *base = drawBase(item))
        base->m_bEditMode = flag;
}

bool TvnDrawScene::itemEditFlag(QGraphicsItem *item) const
{
    const TvnDrawItemBase *base = drawBase(item);
    return base && base->m_bEditMode;
}

void TvnDrawScene::resetPressState()
{
    m_editPressedItem = nullptr;
    m_editOldPositions.clear();
    m_editItems.clear();
}

QGraphicsItem *TvnDrawScene::singleSelectedItem() const
{
    const QList<QGraphicsItem *> sel = selectedItems();
    return sel.size() == 1 ? sel.first() : nullptr;
}

void TvnDrawScene::changeZOrder(QGraphicsItem *item, int move)
{
    QList<QGraphicsItem *> list = TopItems();
    const int n = list.size();
    const int i = list.indexOf(item);
    if (i < 0)
        return;
    const int below = i + 1 < n ? i + 1 : n - 1;
    const int above = i > 0 ? i - 1 : 0;
    switch (move) {
    case ZOneDown:
        if (i == n - 1)
            return;
        list.move(i, below);
        break;
    case ZToBottom:
        list.move(i, n - 1);
        break;
    case ZOneUp:
        if (i == 0)
            return;
        list.move(i, above);
        break;
    case ZToTop:
        list.move(i, 0);
        break;
    default:
        break;
    }
    for (int k = 0; k < n; ++k)
        list.at(k)->setZValue(n - k);
    update();
}

void TvnDrawScene::selItemsChanged()
{
    m_topItems.clear();
    const QList<QGraphicsItem *> top = TopItems();
    for (QGraphicsItem *item : top) {
        const int t = item->type();
        if (t == LineTackerRectType || t == LineExType)
            continue;
        m_topItems.append(item);
    }
    refreshHandles(false);
    multiStatus();
    updateGeometryDisplay();
}

// --- Background ---------------------------------------------------------------------------

bool TvnDrawScene::patternBrush(QBrush &brush) const
{
    const qreal L = m_pageRect.x(), T = m_pageRect.y();
    const qreal R = L + m_pageRect.width(), B = T + m_pageRect.height();
    const QColor back = m_backColor, front = m_frontColor;
    const int index = m_kind == 2 ? m_nPattern : m_nPattern + 1;
    auto linear = [&](QPointF a, QPointF b, bool threeStops, bool backFirst) {
        QLinearGradient g(a, b);
        if (threeStops) {
            g.setColorAt(0, front);
            g.setColorAt(0.5, back);
            g.setColorAt(1, front);
        } else {
            g.setColorAt(0, backFirst ? back : front);
            g.setColorAt(1, backFirst ? front : back);
        }
        brush = QBrush(g);
    };
    switch (index) {
    case 0:
        brush = backgroundBrush();
        brush.setColor(back);
        brush.setStyle(Qt::NoBrush);
        return true;
    case 1:
        brush = backgroundBrush();
        brush.setColor(back);
        brush.setStyle(Qt::SolidPattern);
        return true;
    case 2: linear({L, B}, {R, B}, false, false); return true;
    case 3: linear({L, B}, {R, B}, true, false); return true;
    case 4: linear({R, T}, {R, B}, false, false); return true;
    case 5: linear({R, T}, {R, B}, true, false); return true;
    case 6: linear({L, T}, {R, B}, false, false); return true;
    case 7: linear({L, T}, {R, B}, true, false); return true;
    case 8: linear({L, B}, {R, T}, false, true); return true;
    case 9: linear({L, B}, {R, T}, true, false); return true;
    case 10: linear({R, T}, {L, B}, false, true); return true;
    case 11: linear({L, T}, {R, B}, false, true); return true;
    case 12:
    case 13: {
        const QPointF centre(L + m_pageRect.width() / 2, T + m_pageRect.height() / 2);
        const QPointF focal = index == 12 ? centre : QPointF(L, T + m_pageRect.height() / 2);
        QRadialGradient g(centre, m_pageRect.width() / 2, focal);
        g.setColorAt(0, back);
        g.setColorAt(1, front);
        brush = QBrush(g);
        return true;
    }
    default:
        return false;
    }
}

void TvnDrawScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect);
    const bool pageShown = m_pageRect.width() > 0 && m_pageRect.height() > 0;
    bool pictureDrawn = false;
    if (m_nBackMode == 1) {
        if (m_picture.isNull() || m_bPictureDirty) {
            m_bPictureDirty = false;
            // A missing or unreadable file leaves a null picture: the colour fill stands in.
            m_picture = QImage();
            if (!m_sPicturePath.isEmpty()) {
                QImage loaded(m_sPicturePath);
                if (!loaded.isNull())
                    m_picture = loaded.convertToFormat(QImage::Format_RGB32);
            }
        }
        if (!m_picture.isNull() && pageShown) {
            painter->drawRect(m_pageRect);
            painter->drawImage(m_pageRect.toRect(), m_picture);
            pictureDrawn = true;
        }
    }
    if ((m_nBackMode == 0 || (m_nBackMode == 1 && !pictureDrawn)) && pageShown) {
        QBrush brush;
        if (patternBrush(brush))
            painter->setBrush(brush);
        painter->drawRect(m_pageRect);
    }
    QGraphicsScene::drawBackground(painter, m_pageRect);
}

// --- Event dispatch to the drawing tools ------------------------------------------------

static QGraphicsView *firstView(const QGraphicsScene *scene)
{
    const QList<QGraphicsView *> v = scene->views();
    return v.isEmpty() ? nullptr : v.first();
}

void TvnDrawScene::endPlacement()
{
    g_currentShapeId = 0;
    if (QGraphicsView *view = firstView(this))
        view->setCursor(Qt::ArrowCursor);
}

// The press, move and release are in tvndrawscene_mouse.cpp.

QGraphicsItem *TvnDrawScene::topParentItem(QGraphicsItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

void TvnDrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (g_mainServices && g_mainServices->isCompiling()) {
        event->ignore();
        return;
    }
    // The second click of a double click that placed an item would open the item's dialog
    // under the pointer while the button is still down.
    if (m_bPlacingClick) {
        m_bPlacingClick = false;
        event->accept();
        return;
    }
    if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId))
        tool->mouseDoubleClickEvent(this, event);
    if (QGraphicsItem *item = itemAt(event->scenePos(), QTransform()))
        emit DoubleClickItem(topParentItem(item));
    // Items get no double click of their own.
    event->accept();
}

TvnDrawScene::~TvnDrawScene()
{
    // The base class deletes the items after this body, when this part of the scene is gone:
    // a selected item that goes must not reach the selection slot then.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &TvnDrawScene::selItemsChanged);
    // A paste waiting for its click holds items no scene has taken.
    dropUnplacedPaste();
    // The tools outlive every scene: they forget what they were drawing here.
    for (TvnDrawTool *tool : std::as_const(TvnDrawTool::c_tools))
        tool->forgetScene(this);
    if (g_boundRectItem && g_boundRectItem->scene() == this)
        g_boundRectItem = nullptr;
}

// The keyboard handlers and the event hook are in tvndrawscene_keys.cpp.
