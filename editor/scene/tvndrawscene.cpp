#include "tvndrawscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "qrectitem.h"
#include "tvndrawitembase.h"
#include "tvndrawtool.h"

TvnDrawScene::TvnDrawScene(QObject *parent)
    : EditedScene(parent), m_bPictureDirty(true), m_nBackMode(0), m_nPattern(0),
      m_bSpareFlag(false), m_bCloseButton(false), m_bLogoScreen(false), m_nSpare1(0), m_nSpare2(0),
      m_nSpare3(0), m_bCentered(false), m_bSpareWindowFlag(false), m_windowPos(0, 0),
      m_editPressedItem(nullptr), m_editOldSize(-1, -1), m_pressTimer(nullptr), m_bPastePlacing(false)
{
    m_saveListA.clear();
    m_saveListB.clear();
    resetPressState();
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    connect(m_pressTimer, &QTimer::timeout, m_pressTimer, &QTimer::stop);
    connect(this, &QGraphicsScene::selectionChanged, this, &TvnDrawScene::selItemsChanged);
    connect(this, &TvnDrawScene::key_paste, this, &TvnDrawScene::Onkey_paste);
}

void TvnDrawScene::resetPressState()
{
    m_editPressedItem = nullptr;
    m_editOldPositions.clear();
    m_editItems.clear();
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
    // The frame around the page and the grid are the editor's own. A picture made of the scene
    // (the compiled screen and item pictures) is what the panel shows: there the page is its
    // fill alone, or every screen would carry a black top row and left column nobody drew, and
    // the grid's dots while the grid is shown.
    const QPaintDevice *device = painter->device();
    const bool forPicture =
        device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap);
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
        const QPen pen = painter->pen();
        if (forPicture)
            painter->setPen(Qt::NoPen);
        painter->drawRect(m_pageRect);
        if (forPicture)
            painter->setPen(pen);
    }
    if (!forPicture)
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

void TvnDrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (g_mainServices && g_mainServices->isCompiling()) {
        event->ignore();
        return;
    }
    if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId))
        tool->mouseDoubleClickEvent(this, event);
    if (QGraphicsItem *item = itemAt(event->scenePos(), QTransform()))
        emit DoubleClickItem(topParentItem(item));
    // Items get no double click of their own.
    event->accept();
}

void TvnDrawScene::itemLeaving(QGraphicsItem *item)
{
    for (TvnDrawTool *tool : std::as_const(TvnDrawTool::c_tools))
        tool->forgetItem(this, item);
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
