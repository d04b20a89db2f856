/*
 * Keeps a catalogue of sample items and works out separately which codes the readers can make an
 * item for. Each entry pairs a name and a stored code with a factory, so an item exists only once
 * make() is called, and it then belongs to the caller. Shapes are built in place with small fixed
 * geometry, while most composites come from ItemKindRegistry through composite().
 * readableItemCodes() probes that registry without looking at the catalogue, so the two lists can
 * be checked against each other.
 */
#include "seeditems.h"

#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <memory>

#include "datadisplayitem.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "qarcbasicitem.h"
#include "qarcitem.h"
#include "qdropdownattr.h"
#include "qelipsebasicitem.h"
#include "qelipseitem.h"
#include "qfoldlinebasicitem.h"
#include "qfoldlineitem.h"
#include "qfreelinebasicitem.h"
#include "qitemgroup.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "qrectbasicitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qroundedrectbasic.h"
#include "qsimpletextitem.h"

namespace {

// The first point starts the path and lines join the rest, so the list must hold at least one
// point. {{0, 0}, {50, 20}} gives one move and one line.
QPainterPath polyline(const QList<QPointF> &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

QPainterPath curve()
{
    // The moveTo() below goes to the point the line has just reached: it draws nothing but starts
    // a second subpath. The path is thus a move and a line to (60, 10), then a move and a cubic
    // ending at (90, 60).
    QPainterPath path(QPointF(10, 10));
    path.lineTo(60, 10);
    path.moveTo(60, 10);
    path.cubicTo(QPointF(80, 10), QPointF(90, 30), QPointF(90, 60));
    return path;
}

// A composite item as its family's constructor leaves it, before any dialog has filled it in:
// its record is the family's own, field for field.
SeedItem composite(const char *name, int kind)
{
    return {name, kind, [kind]() -> QGraphicsItem * {
                QItemGroup *item = ItemKindRegistry::makeComposite(kind);
                // The display type is not set by the registry call alone, so it follows from the
                // kind here: KIND_ASCII gives Ascii, KIND_DATETIME gives DateTime, and a data
                // display of another kind gives Numeric. Items of other classes fail the cast and
                // are returned as they came.
                if (auto *display = dynamic_cast<DataDisplayItem *>(item))
                    display->nDisplayType = kind == KIND_ASCII      ? DataDisplayItem::Ascii
                                            : kind == KIND_DATETIME ? DataDisplayItem::DateTime
                                                                    : DataDisplayItem::Numeric;
                return item;
            }};
}

} // namespace

QPixmap seedPicture()
{
    // QPixmap needs a running GUI application, so the factories that call this may run only once
    // one exists.
    QPixmap p(6, 4);
    p.fill(QColor(30, 120, 200));
    return p;
}

const QList<SeedItem> &seedItems()
{
    // Built on the first call and shared by reference afterwards. Names must stay unique, because
    // the seed writer makes file names of them and a repeated name would replace the earlier
    // files.
    static const QList<SeedItem> items = {
        {"rect", RectItemType, [] { return new QRectItem(QRectF(0, 0, 40, 30), nullptr); }},
        {"ellipse", ElipseItemType, [] { return new QElipseItem(QRectF(0, 0, 30, 20)); }},
        {"line", LineItemType, [] { return new QLineItem(polyline({{0, 0}, {50, 20}})); }},
        {"polygon", PolygonItemType, [] { return new QPolygonItem(QPolygonF({{0, 0}, {40, 0}, {20, 30}})); }},
        {"foldline", FoldLineItemType,
         [] { return new QFoldLineItem(polyline({{0, 0}, {20, 0}, {20, 20}}), nullptr); }},
        {"freeline", FreeLineItemType,
         [] { return new QFreeLineItem(polyline({{0, 0}, {3, 1}, {6, 4}, {9, 4}}), nullptr); }},
        {"curveline", LineCircleItemType, [] { return new QLineCircleItem(curve(), nullptr); }},
        {"roundedrect", RoundedRectType, [] { return new QRoundedRect(); }},
        {"arc", ArcItemType,
         [] {
             auto *arc = new QArcItem();
             arc->setRect(QRectF(0, 0, 40, 40));
             arc->setStartAngle(30);
             arc->setSpanAngle(120);
             return arc;
         }},
        {"text", SimpleTextItemType,
         [] { return new QSimpleTextItem(QRectF(0, 0, 60, 20), QStringLiteral("文字 text")); }},
        {"picture", PixmapItemType, [] { return new QPixmapItem(seedPicture(), QSize(6, 4)); }},
        {"rect-basic", RectBasicItemType, [] { return new QRectBasicItem(QRectF(0, 0, 20, 10), nullptr); }},
        {"ellipse-basic", ElipseBasicItemType, [] { return new QElipseBasicItem(QRectF(0, 0, 20, 10)); }},
        {"line-basic", LineBasicItemType, [] { return new QLineBasicItem(polyline({{0, 0}, {30, 0}}), nullptr); }},
        {"polygon-basic", PolygonBasicItemType,
         [] { return new QPolygonBasicItem(QPolygonF({{0, 0}, {30, 0}, {10, 20}})); }},
        {"foldline-basic", FoldLineBasicItemType,
         [] { return new QFoldLineBasicItem(polyline({{0, 0}, {10, 0}, {10, 10}}), nullptr); }},
        {"freeline-basic", FreeLineBasicItemType,
         [] { return new QFreeLineBasicItem(polyline({{0, 0}, {2, 2}, {4, 1}}), nullptr); }},
        {"curveline-basic", LineCircleBasicItemType, [] { return new QLineCircleBasicItem(curve(), nullptr); }},
        {"roundedrect-basic", RoundedRectBasicType, [] { return new QRoundedRectBasic(); }},
        {"arc-basic", ArcBasicItemType, [] { return new QArcBasicItem(); }},
        {"group", KIND_GROUP,
         [] {
             // Covers a group record inside another: the outer group holds a rectangle, a text and
             // the inner group, which holds a picture and a polygon. The inner group is filled
             // before it is added.
             auto *group = new QItemGroup();
             group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
             group->addToGroup(new QSimpleTextItem(QRectF(0, 12, 30, 12), QStringLiteral("t")));
             auto *inner = new QItemGroup();
             inner->addToGroup(new QPixmapItem(seedPicture(), QSize(6, 4)));
             inner->addToGroup(new QPolygonItem(QPolygonF({{0, 0}, {5, 5}, {0, 5}})));
             group->addToGroup(inner);
             return group;
         }},
        composite("switch", KIND_SWITCH),
        composite("chart", KIND_CHART),
        composite("numeric", KIND_NUMERIC),
        composite("data-group", KIND_DATA_GROUP),
        composite("picture-display", KIND_PICTURE),
        composite("ascii", KIND_ASCII),
        composite("datetime", KIND_DATETIME),
        composite("alarm-display", KIND_ALARM),
        composite("alarm-bar", KIND_ALARM_BAR),
        composite("history-alarm", KIND_HIS_ALARM),
        composite("flow-block", KIND_FLOW_BLOCK),
        composite("animation", KIND_ANIMATION),
        composite("keyboard", KIND_KEYBOARD),
        // Written under 27, which the readers take as the history data display: no reader makes
        // the button, so it is made here as its constructor leaves it.
        {"function-select", KIND_FUNC_SELECT, [] { return new QDropdownAttr(); }},
        composite("static-text", KIND_STATIC_TEXT),
        composite("recipe-select", KIND_RECIPE_SELECT),
        composite("scale", KIND_SCALE),
        composite("history-data", KIND_HIS_DATA),
        composite("gif", KIND_GIF),
        composite("message-display", KIND_MESSAGE),
        composite("table", KIND_TABLE),
        composite("message-board", KIND_MESSAGE_BOARD),
        composite("multi-button", KIND_MULTI_BUTTON),
        composite("dropdown", KIND_DROPDOWN),
        composite("xy-trend", KIND_XY_TREND),
        composite("scheduler", KIND_SCHEDULER),
        composite("rotary", KIND_ROTARY),
        composite("history-trend", KIND_HIS_TREND),
        composite("move-track", KIND_MOVE_TRACK),
        composite("qr-code", KIND_QR_CODE),
        composite("trend", KIND_TREND),
    };
    return items;
}

QList<int> readableItemCodes()
{
    // The shapes are read by their type number, every composite by the kind it is stored under.
    QList<int> codes = {RectItemType, ElipseItemType, LineItemType, PolygonItemType, FoldLineItemType,
                        FreeLineItemType, SimpleTextItemType, PixmapItemType, LineCircleItemType,
                        RoundedRectType, ArcItemType, RectBasicItemType, ElipseBasicItemType,
                        LineBasicItemType, PolygonBasicItemType, FoldLineBasicItemType,
                        FreeLineBasicItemType, LineCircleBasicItemType, RoundedRectBasicType,
                        ArcBasicItemType};
    // Probes each number from 0 to UserType + 1999; a null answer means the registry makes nothing
    // for it. A new composite kind in that range is found without an edit here, but a new shape
    // must be added to the list above.
    for (int code = 0; code < QGraphicsItem::UserType + 2000; ++code) {
        // The older codes of the group, the rotary button and the data display read into the
        // same class as the kind; no writer writes them.
        if (code == ItemGroupType || code == KIND_ROTARY_ALT || code == KIND_DATA_DISPLAY_ALT)
            continue;
        // The item is made only to test the code and is deleted at the end of the pass. contains()
        // keeps a number already listed as a shape from appearing twice.
        std::unique_ptr<QItemGroup> made(ItemKindRegistry::makeComposite(code));
        if (made && !codes.contains(code))
            codes.append(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}
