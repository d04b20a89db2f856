// The numeric resize of ItemModifier: one item, of any kind, to a new width or height.

#include "itemmodifier.h"

#include <QGraphicsSvgItem>

#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "groupresize.h"
#include "itemtypeid.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"

void ItemModifier::setHeight(double height)
{
    resizeBy(height, true);
}

void ItemModifier::setWidth(double width)
{
    resizeBy(width, false);
}

void ItemModifier::resizeBy(double requested, bool height)
{
    // No caller asks for less than 1; a size of 0 or less (or not a number) would fold the
    // item up or turn it inside out, so it is refused.
    if (!m_item || !(requested > 0))
        return;
    const QRectF R = m_item->sceneBoundingRect();
    const double current = height ? R.height() : R.width();
    if (!(current > 0))
        return;
    const double f = requested / current;
    const double sx = height ? 1.0 : f;
    const double sy = height ? f : 1.0;
    // Rectangle-like shapes receive the item-coordinate bounds of R scaled about its top-left
    // corner.
    const QRectF scaledRect = m_item->mapRectFromScene(QRectF(R.x(), R.y(), R.width() * sx, R.height() * sy));

    // Lines, curve lines and polygons scale vertex by vertex; the rest by their kind.
    if (!scaleVertexItem(m_item, 1, R, sx, sy)) {
        switch (m_item->type()) {
        case RectItemType:
        case RectBasicItemType:
            if (auto *rect = dynamic_cast<QRectItem *>(m_item))
                rect->setRectKeepPen(scaledRect);
            break;
        case ElipseItemType:
        case ElipseBasicItemType:
            if (auto *ellipse = dynamic_cast<QElipseItem *>(m_item))
                ellipse->setRect(scaledRect);
            break;
        case RoundedRectType:
        case RoundedRectBasicType:
            // Both twins take the rectangle route, so that the outline ends exactly at the requested
            // size; giving the plain one its height from the origin would leave it a pen width taller.
            if (auto *rounded = dynamic_cast<QRoundedRect *>(m_item))
                rounded->setRectKeepPen(scaledRect);
            break;
        case ArcItemType:
        case ArcBasicItemType:
            if (auto *arc = dynamic_cast<QArcItem *>(m_item)) {
                if (height)
                    arc->setHeight(f * R.height());
                else
                    arc->setWidth(f * R.width());
            }
            break;
        case SimpleTextItemType:
            // f times the current size is the size asked for; taken as the product, it can
            // fall a hair short of a whole number and lose a unit to the truncation.
            if (auto *text = dynamic_cast<QSimpleTextItem *>(m_item)) {
                if (height)
                    text->setHeight(int(requested));
                else
                    text->setWidth(int(requested));
            }
            break;
        case PixmapItemType:
            // The size asked for is the item's bounds, as for every other type and as the size
            // fields show and the undo steps record it. Qt widens a selectable picture's bounds
            // by half a pixel on every side for its selection mark: the pixmap takes the size
            // less that margin and stays at its own corner, or each resize would move it half a
            // pixel and widen its other side by one. A picture in a group has no margin.
            if (auto *picture = dynamic_cast<QPixmapItem *>(m_item)) {
                const QRectF own = picture->pictureRect();
                const double side = requested - (height ? R.height() - own.height() : R.width() - own.width());
                if (side > 0)
                    picture->setRect(height ? QRectF(own.x(), own.y(), own.width(), side)
                                            : QRectF(own.x(), own.y(), side, own.height()));
            }
            break;
        case QGraphicsSvgItem::Type:
            m_item->setTransform(QTransform::fromScale(sx, sy), true);
            break;
        case ItemGroupType: {
            auto *group = dynamic_cast<QItemGroup *>(m_item);
            resizeItemGroup(group, R, sx, sy, 5);
            // Parts that keep their pen width do not grow with the group, so its bounds miss
            // the requested size by a fraction of a pixel, and a size typed and undone would
            // not come back: a few more steps, each nearer 1, bring the bounds to it.
            for (int step = 0; group && step < 8; ++step) {
                const QRectF now = m_item->sceneBoundingRect();
                const double reached = height ? now.height() : now.width();
                if (!(reached > 0) || qAbs(reached - requested) <= 1e-9 * requested)
                    break;
                const double g = requested / reached;
                resizeItemGroup(group, now, height ? 1.0 : g, height ? g : 1.0, 5);
            }
            break;
        }
        default:
            break;
        }
    }
}
