#include "tvndrawitembase.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <utility>

#include "itemtypeid.h"
#include "tvndrawlockrect.h"
#include "tvndrawtackerrect.h"

TvnDrawItemBase::TvnDrawItemBase()
    : arrowType(0), m_lockRect(nullptr), m_bHandlesEnabled(true), m_bEditFlag(false),
      m_bShowLock(true), m_itemId(0)
{
}

TvnDrawItemBase::~TvnDrawItemBase()
{
    // A mark that the scene destroyed first has already cleared the pointer.
    removeLockMark();
}

int TvnDrawItemBase::handleCount() const
{
    return 8;
}

QPointF TvnDrawItemBase::handlePoint(int n, const QRectF &r) const
{
    const qreal cx = r.x() + r.width() * 0.5;
    const qreal cy = r.y() + r.height() * 0.5;
    switch (n) {
    case 1: return QPointF(r.x(), r.y());
    case 2: return QPointF(cx, r.y());
    case 3: return QPointF(r.x() + r.width(), r.y());
    case 4: return QPointF(r.x() + r.width(), cy);
    case 5: return QPointF(r.x() + r.width(), r.y() + r.height());
    case 6: return QPointF(cx, r.y() + r.height());
    case 7: return QPointF(r.x(), r.y() + r.height());
    case 8: return QPointF(r.x(), cy);
    default: return QPointF(0, 0);
    }
}

QCursor TvnDrawItemBase::handleCursor(int n) const
{
    switch (n) {
    case 1:
    case 5: return QCursor(Qt::SizeFDiagCursor);
    case 3:
    case 7: return QCursor(Qt::SizeBDiagCursor);
    case 2:
    case 6: return QCursor(Qt::SizeVerCursor);
    case 4:
    case 8: return QCursor(Qt::SizeHorCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

QRectF TvnDrawItemBase::handleRect(int n, const QRectF &r) const
{
    const QPointF p = handlePoint(n, r);
    return QRectF(p.x() - 3, p.y() - 3, 5, 5).normalized();
}

int TvnDrawItemBase::handleAt(const QPointF &p, const QRectF &r, bool selected) const
{
    if (!m_bHandlesEnabled)
        return 0;
    if (!selected)
        return 0; // an item that is not selected shows no handles to grab
    const int count = handleCount();
    for (int n = 1; n <= count; ++n) {
        const QRectF sq = handleRect(n, r);
        if (p.x() >= sq.left() && p.x() <= sq.right() && p.y() >= sq.top() && p.y() <= sq.bottom())
            return n;
    }
    return 0;
}

QRectF TvnDrawItemBase::dragHandle(int n, const QPointF &p, const QRectF &r, bool keepSquare) const
{
    qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    auto moveLeft = [&](qreal to) { w -= to - x; x = to; };
    auto moveTop = [&](qreal to) { h -= to - y; y = to; };
    auto moveRight = [&](qreal to) { w = to - x; };
    auto moveBottom = [&](qreal to) { h = to - y; };
    // Square rules: the side that grows keeps the edge opposite the dragged one fixed.
    auto leftToSquare = [&]() { x += w - h; w = h; };
    auto topToSquare = [&]() { y += h - w; h = w; };

    switch (n) {
    case 1:
        moveLeft(p.x());
        moveTop(p.y());
        if (keepSquare) {
            if (w < h) leftToSquare();
            else if (h < w) topToSquare();
        }
        break;
    case 2:
        moveTop(p.y());
        if (keepSquare) w = h;
        break;
    case 3:
        moveRight(p.x());
        moveTop(p.y());
        if (keepSquare) {
            if (w < h) w = h;
            else if (h < w) topToSquare();
        }
        break;
    case 4:
        moveRight(p.x());
        if (keepSquare) h = w;
        break;
    case 5:
        moveRight(p.x());
        moveBottom(p.y());
        if (keepSquare) {
            if (w < h) w = h;
            else if (h < w) h = w;
        }
        break;
    case 6:
        moveBottom(p.y());
        if (keepSquare) w = h;
        break;
    case 7:
        moveLeft(p.x());
        moveBottom(p.y());
        if (keepSquare) {
            if (w < h) leftToSquare();
            else if (h < w) h = w;
        }
        break;
    case 8:
        moveLeft(p.x());
        if (keepSquare) h = w;
        break;
    default:
        break;
    }
    return QRectF(x, y, w, h);
}

qreal TvnDrawItemBase::aspectRatio()
{
    return 1.0;
}

void TvnDrawItemBase::drawHandles(QGraphicsItem *item, QPainter *painter,
                                  const QStyleOptionGraphicsItem *option) const
{
    Q_UNUSED(option);
    if (!item || !painter)
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(item->boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void TvnDrawItemBase::createHandles(int kind, QGraphicsScene *scene, const QRectF &frame)
{
    if (!scene || !m_bHandlesEnabled)
        return;
    m_handles.clear();
    if (kind != 1 && kind != 2)
        return;
    const int count = handleCount();
    for (int n = 1; n <= count; ++n) {
        auto *handle = new TvnDrawTackerRect(handlePoint(n, frame), nullptr);
        scene->addItem(handle);
        m_handles.append(handle);
    }
}

void TvnDrawItemBase::updateHandles(const QRectF &frame, QGraphicsScene *scene)
{
    if (!m_bHandlesEnabled)
        return;
    if (m_handles.isEmpty()) {
        createHandles(1, scene, frame);
        return;
    }
    // The list holds handleCount() entries once built; a shorter one is walked as far as it goes.
    const int count = qMin(handleCount(), int(m_handles.size()));
    for (int n = 1; n <= count; ++n) {
        QGraphicsItem *item = m_handles.at(n - 1);
        auto *h = dynamic_cast<QAbstractGraphicsShapeItem *>(item);
        if (!h)
            continue;
        const QPointF p = handlePoint(n, frame);
        if (auto *r = dynamic_cast<QGraphicsRectItem *>(item))
            r->setRect(p.x() - 3, p.y() - 3, 5, 5);
        QBrush brush = h->brush();
        QPen pen = h->pen();
        if (m_bEditFlag) {
            if (brush.color() != QColor(Qt::black)) {
                brush.setColor(Qt::black);
                pen.setColor(Qt::white);
                h->setBrush(brush);
                h->setPen(pen);
            }
        } else if (brush.color() != QColor(Qt::green)) {
            pen.setColor(Qt::black);
            brush.setColor(Qt::white);
            h->setBrush(brush);
            h->setPen(pen);
        }
    }
}

void TvnDrawItemBase::setHandlesVisible(bool visible)
{
    for (QGraphicsItem *h : std::as_const(m_handles))
        if (h)
            h->setVisible(visible);
}

void TvnDrawItemBase::moveHandlesBy(const QPointF &offset)
{
    for (QGraphicsItem *h : std::as_const(m_handles))
        if (h)
            h->moveBy(offset.x(), offset.y());
}

void TvnDrawItemBase::removeLockMark()
{
    if (!m_lockRect)
        return;
    if (m_lockRect->scene())
        m_lockRect->scene()->removeItem(m_lockRect);
    if (m_lockRect->type() == LockRectType)
        static_cast<TvnDrawLockRect *>(m_lockRect)->m_owner = nullptr;
    delete m_lockRect;
    m_lockRect = nullptr;
}

void TvnDrawItemBase::showLock(const QPointF &pos, QGraphicsScene *scene, bool show)
{
    if (!m_bHandlesEnabled || !m_bShowLock)
        return;
    if (!show) {
        removeLockMark();
        return;
    }
    if (m_lockRect) {
        m_lockRect->setPos(pos);
        return;
    }
    auto *mark = new TvnDrawLockRect(pos, QString::fromLatin1(TvnDrawLockRect::c_lockPicture), nullptr);
    mark->m_owner = this;
    m_lockRect = mark;
    if (scene)
        scene->addItem(mark);
}

int TvnDrawItemBase::normalizeRect(QRectF &r)
{
    int flags = 0;
    if (r.x() + r.width() < r.x()) {
        r = QRectF(r.x() + r.width(), r.y(), -r.width(), r.height());
        flags |= 0x01;
    }
    if (r.y() + r.height() < r.y()) {
        r = QRectF(r.x(), r.y() + r.height(), r.width(), -r.height());
        flags |= 0x10;
    }
    return flags;
}

void TvnDrawItemBase::lineSlope(const QPointF &p1, const QPointF &p2, qreal &slope, qreal &intercept,
                                qreal &dirX, qreal &dirY)
{
    const qreal dx = p1.x() - p2.x();
    const qreal dy = p1.y() - p2.y();
    slope = 0;
    intercept = 0;
    dirX = p2.x() < p1.x() ? -1.0 : 1.0;
    dirY = p2.y() < p1.y() ? -1.0 : 1.0;
    if (dx >= -0.5 && dx <= 0.5) {
        slope = 99999.0;
        return;
    }
    intercept = (p1.x() * p2.y() - p2.x() * p1.y()) / dx;
    if (dy >= -0.5 && dy <= 0.5)
        return;
    slope = dy / dx;
}

void TvnDrawItemBase::pointOnSlope(qreal k, const QPointF &b, QPointF out[6], qreal dirX, qreal dirY)
{
    const qreal a = qAtan(k);
    const qreal g = k > 0 ? 1.0 : -1.0;
    const QPointF p1(b.x() - 12 * qCos(a) * dirX, b.y() - 12 * g * qSin(a) * dirY);
    const qreal beta = qAtan(-1.0 / k);
    const QPointF normal(qCos(beta), qSin(beta));
    const QPointF mid = (b + p1) * 0.5;
    out[0] = p1;
    out[1] = p1 - 6 * normal;
    out[2] = p1 + 6 * normal;
    out[3] = mid - 12 * normal;
    out[4] = mid + 12 * normal;
    out[5] = (p1 + mid) * 0.5;
}
