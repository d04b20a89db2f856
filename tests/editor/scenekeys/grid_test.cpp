// The press on a grid line of a table-like item and the drag of column and row lines with the
// cell texts that follow them; the corner drag of an animation item's main area.
#include "keysfixture.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

#include "commanditems.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qsimpletextitem.h"
#include "tvndrawitembase.h"

namespace {

class GridItem : public QItemGroup
{
public:
    GridItem(int kind, int layout) : m_kind(kind), m_layout(layout) {}
    int getItemKind() override { return m_kind; }
    int gridTextLayout() const override { return m_layout; }
    int m_kind;
    int m_layout;
};

} // namespace

class GridTest : public KeysTest
{
protected:
    // An item from (0, 0) to (width, height) with column lines at the given x, row lines at the
    // given y and, when asked, one title and one data text per column (titles above the first
    // row line, data below it).
    GridItem *makeItem(int kind, double width, double height, const QVector<double> &columns,
                       const QVector<double> &rows, bool texts, int layout = 0)
    {
        auto *item = new GridItem(kind, layout);
        auto *frame = new QGraphicsRectItem(0, 0, width, height);
        frame->setPen(Qt::NoPen);
        frame->setData(ItemNameKey, "mFramRect");
        item->addToGroup(frame);
        const double titleBottom = rows.isEmpty() ? 20 : rows.first();
        const double dataBottom = rows.size() > 1 ? rows.at(1) : height;
        if (texts) {
            auto *title = new QRectItem(QRectF(0, 0, width, titleBottom), nullptr);
            QPen none(Qt::NoPen);
            none.setWidthF(0);
            title->setPen(none);
            title->setData(ItemNameKey, "mTitleRect");
            item->addToGroup(title);
            QVector<double> edges = {0};
            edges += columns;
            edges << width;
            for (int c = 0; c + 1 < edges.size(); ++c) {
                auto *t = new QSimpleTextItem(QRectF(edges[c], 0, edges[c + 1] - edges[c], titleBottom), "T");
                t->setData(ItemNameKey, QString("Text%1").arg(c));
                item->addToGroup(t);
                titles << t;
            }
            for (int c = 0; c + 1 < edges.size(); ++c) {
                auto *d = new QSimpleTextItem(
                    QRectF(edges[c], titleBottom, edges[c + 1] - edges[c], dataBottom - titleBottom), "D");
                d->setData(ItemNameKey, QString("DateText%1").arg(c));
                item->addToGroup(d);
                data << d;
            }
        }
        for (int r = 0; r < rows.size(); ++r)
            rowLines << addLine(item, QPointF(0, rows[r]), QPointF(width, rows[r]), QString("HLine%1").arg(r));
        for (int c = 0; c < columns.size(); ++c)
            columnLines << addLine(item, QPointF(columns[c], 0), QPointF(columns[c], height),
                                   QString("VLine%1").arg(c + 1));
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemEx(item, -1.0);
        item->setSelected(true);
        return item;
    }
    QLineItem *addLine(QGraphicsItem *item, QPointF a, QPointF b, const QString &name)
    {
        QPainterPath path(a);
        path.lineTo(b);
        auto *line = new QLineItem(path);
        QPen pen = line->pen();
        pen.setWidthF(0);
        line->setPen(pen);
        line->setData(ItemNameKey, name);
        static_cast<QGraphicsItemGroup *>(item)->addToGroup(line);
        return line;
    }
    void pressAt(QPointF p)
    {
        scene.m_pressPos = p;
        scene.m_curPos = p;
        scene.m_lastPos = p;
        scene.m_bPressed = true;
        scene.hitTableGrid();
    }
    void moveTo(QPointF p)
    {
        scene.m_lastPos = scene.m_curPos;
        scene.m_curPos = p;
        scene.dragTableGrid();
    }
    // An animation item 200 x 150 whose main area "mMain" holds a 100 x 60 picture at its corner.
    static GridItem *makeAnimationItem(QItemGroup **mainOut)
    {
        auto *item = new GridItem(KIND_ANIMATION, 0);
        auto *frame = new QGraphicsRectItem(0, 0, 200, 150);
        frame->setPen(Qt::NoPen);
        item->addToGroup(frame);
        auto *main = new QItemGroup;
        auto *picture = new QRectItem(QRectF(0, 0, 100, 60), nullptr);
        QPen none(Qt::NoPen);
        none.setWidthF(0);
        picture->setPen(none);
        main->addToGroup(picture);
        main->setData(ItemNameKey, "mMain");
        item->addToGroup(main);
        *mainOut = main;
        return item;
    }
    static double left(QGraphicsItem *i) { return i->sceneBoundingRect().left(); }
    static double top(QGraphicsItem *i) { return i->sceneBoundingRect().top(); }
    static double width(QGraphicsItem *i) { return i->sceneBoundingRect().width(); }
    static double height(QGraphicsItem *i) { return i->sceneBoundingRect().height(); }

    QList<QLineItem *> columnLines, rowLines;
    QList<QSimpleTextItem *> titles, data;
};

TEST_F(GridTest, PressTolerancesAndWhatStartsADrag)
{
    GridItem *item = makeItem(KIND_ALARM, 200, 100, {50, 100, 150}, {20, 60}, true);
    const int children = item->childItems().size();

    struct Case {
        QPointF press;
        int mode;           // expected drag mode, -1 none
        QLineItem *line;    // expected dragged line
    } cases[] = {
        {{52, 50}, 1, columnLines[0]},   // the line's left edge exactly 2.0 left of the press
        {{48, 50}, -1, nullptr},         // exactly 2.0 right of it: outside the half-open range
        {{30, 22}, 2, rowLines[0]},
        {{30, 18}, -1, nullptr},
        {{75, 40}, -1, nullptr},         // inside, away from every line
        {{100, 1}, -1, nullptr},         // a resize handle over the middle column line
        {{250, 50}, -1, nullptr},        // outside the item
    };
    for (const Case &c : cases) {
        scene.m_gridDragMode = -1;
        scene.m_dragLine = nullptr;
        scene.m_gridItem = nullptr;
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        pressAt(c.press);
        EXPECT_EQ(scene.m_gridDragMode, c.mode) << c.press.x() << "," << c.press.y();
        EXPECT_EQ(scene.m_dragLine, c.line);
        EXPECT_EQ(bool(item->flags() & QGraphicsItem::ItemIsMovable), c.mode < 0);
        EXPECT_EQ(scene.m_tableOldGeometry.size(), c.mode < 0 ? 0 : children);
        if (c.mode > 0) {
            EXPECT_EQ(scene.m_gridItem, item);
            EXPECT_EQ(item->data(142).toInt(), 100);
            EXPECT_EQ(view.cursor().shape(), c.mode == 1 ? Qt::SplitHCursor : Qt::SplitVCursor);
        }
    }
    // A press inside records the grid for a later drag.
    pressAt(QPointF(75, 40));
    EXPECT_EQ(scene.m_columnLines.size(), 3);
    EXPECT_EQ(scene.m_rowLines.size(), 2);
    EXPECT_EQ(scene.m_gridTexts.size(), 8);
    EXPECT_NE(scene.m_titleRect, nullptr);
}

TEST_F(GridTest, CrossingLinesStartOneDragAndKeepTheItemsMovability)
{
    GridItem *item = makeItem(KIND_ALARM, 200, 100, {50}, {20, 60}, true);
    pressAt(QPointF(50, 60));
    EXPECT_EQ(scene.m_gridDragMode, 1) << "the last line hit in child order decides";
    EXPECT_EQ(scene.m_dragLine, columnLines[0]);
    EXPECT_TRUE(scene.m_rowLines[1].hit);
    EXPECT_EQ(scene.m_tableOldGeometry.size(), item->childItems().size());
    EXPECT_TRUE(scene.m_gridItemWasMovable) << "the second hit must not read the flag the first cleared";
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsMovable);
}

TEST_F(GridTest, NoDragWithoutExactlyOneSelectedItem)
{
    makeItem(KIND_ALARM, 200, 100, {50}, {20}, true);
    box(300, 300, 10, 10)->setSelected(true);
    pressAt(QPointF(50, 50));
    EXPECT_EQ(scene.m_dragLine, nullptr);
    EXPECT_EQ(scene.m_gridDragMode, -1);
}

TEST_F(GridTest, ColumnLineLimitsAndDirection)
{
    makeItem(KIND_TABLE, 200, 100, {50, 100, 150}, {}, false);
    pressAt(QPointF(100, 50));
    ASSERT_EQ(scene.m_dragLine, columnLines[1]);
    struct Step {
        double x;
        double expected;
    } steps[] = {
        {120, 120}, // between the limits it follows
        {170, 120}, // beyond the upper limit while moving away: stays
        {175, 120},
        {165, 140}, // turning back: onto the limit
        {30, 140},  // beyond the lower limit moving away
        {35, 60},   // turning back: onto the lower limit
        {60, 60},
        {90, 90},
    };
    for (const Step &s : steps) {
        moveTo(QPointF(s.x, 50));
        EXPECT_DOUBLE_EQ(left(columnLines[1]), s.expected) << "move to " << s.x;
    }
    EXPECT_DOUBLE_EQ(left(columnLines[0]), 50) << "the neighbours never move";
    EXPECT_DOUBLE_EQ(left(columnLines[2]), 150);
}

TEST_F(GridTest, BlockedMiddleLines)
{
    // A middle column line 6 from its left neighbour and 40 from its right one still moves.
    makeItem(KIND_TABLE, 200, 100, {50, 56, 96}, {}, false);
    pressAt(QPointF(56, 50));
    moveTo(QPointF(70, 50));
    EXPECT_DOUBLE_EQ(left(columnLines[1]), 70);

    // A middle row line 6 from one neighbour does not move at all.
    scene.clear();
    columnLines.clear();
    rowLines.clear();
    makeItem(KIND_ALARM, 200, 100, {}, {20, 26, 60}, false);
    pressAt(QPointF(100, 26));
    ASSERT_EQ(scene.m_dragLine, rowLines[1]);
    for (double y : {40.0, 45.0, 35.0, 28.0}) {
        moveTo(QPointF(100, y));
        EXPECT_DOUBLE_EQ(top(rowLines[1]), 26) << y;
    }
}

TEST_F(GridTest, OnlyLineOfAnItemTooSmallForTwoCells)
{
    // 15 wide: the limits 10 and 5 cross; a column follows the pointer outside (5, 10).
    makeItem(KIND_TABLE, 15, 100, {7}, {}, false);
    pressAt(QPointF(7, 50));
    moveTo(QPointF(8, 50));
    EXPECT_DOUBLE_EQ(left(columnLines[0]), 7);
    moveTo(QPointF(12, 50));
    EXPECT_DOUBLE_EQ(left(columnLines[0]), 12);

    // A row line that starts inside the overlap never moves.
    scene.clear();
    rowLines.clear();
    makeItem(KIND_ALARM, 200, 15, {}, {7}, false);
    pressAt(QPointF(100, 7));
    moveTo(QPointF(100, 13));
    EXPECT_DOUBLE_EQ(top(rowLines[0]), 7);
}

TEST_F(GridTest, TextsFollowTheOnlyColumnLine)
{
    makeItem(KIND_ALARM, 200, 100, {100}, {20}, true);
    pressAt(QPointF(100, 50));
    moveTo(QPointF(3, 50));
    EXPECT_DOUBLE_EQ(left(columnLines[0]), 10) << "kept 10 from the item's left edge";
    for (QList<QSimpleTextItem *> *group : {&titles, &data}) {
        EXPECT_DOUBLE_EQ(width(group->at(0)), 10);
        EXPECT_DOUBLE_EQ(left(group->at(0)), 0);
        EXPECT_DOUBLE_EQ(width(group->at(1)), 190);
        EXPECT_DOUBLE_EQ(left(group->at(1)), 10);
    }
    EXPECT_DOUBLE_EQ(scene.m_curPos.x(), 10) << "the next step is measured from the line";
}

TEST_F(GridTest, TextsFollowMiddleAndLastColumnLines)
{
    makeItem(KIND_HIS_ALARM, 200, 100, {50, 100, 150}, {20}, true);
    pressAt(QPointF(100, 50));
    moveTo(QPointF(110, 50));
    for (QList<QSimpleTextItem *> *group : {&titles, &data}) {
        EXPECT_DOUBLE_EQ(width(group->at(1)), 60);
        EXPECT_DOUBLE_EQ(width(group->at(2)), 40);
        EXPECT_DOUBLE_EQ(left(group->at(2)), 110);
    }
    scene.m_bPressed = false;
    pressAt(QPointF(150, 50));
    moveTo(QPointF(160, 50));
    for (QList<QSimpleTextItem *> *group : {&titles, &data}) {
        EXPECT_DOUBLE_EQ(width(group->at(2)), 50) << "from where the middle line is at this press";
        EXPECT_DOUBLE_EQ(width(group->at(3)), 40);
        EXPECT_DOUBLE_EQ(left(group->at(3)), 160);
    }
}

TEST_F(GridTest, ItemsWhoseTextsStay)
{
    struct Case {
        int kind;
        int layout;
    } cases[] = {{KIND_TABLE, 0}, {KIND_HIS_DATA, TvnDrawItemBase::GridTextsLineOnlyFirst}};
    for (const Case &c : cases) {
        scene.clear();
        columnLines.clear();
        titles.clear();
        data.clear();
        makeItem(c.kind, 200, 100, {100}, {20}, true, c.layout);
        pressAt(QPointF(100, 50));
        moveTo(QPointF(60, 50));
        EXPECT_DOUBLE_EQ(left(columnLines[0]), 60) << c.kind;
        EXPECT_DOUBLE_EQ(width(titles[0]), 100) << c.kind;
        EXPECT_DOUBLE_EQ(width(data[1]), 100) << c.kind;
    }
}

TEST_F(GridTest, FirstRowLineResizesTitleBarAndData)
{
    makeItem(KIND_ALARM, 200, 100, {100}, {20, 60}, true);
    pressAt(QPointF(150, 20));
    ASSERT_EQ(scene.m_dragLine, rowLines[0]);
    moveTo(QPointF(150, 30));
    EXPECT_DOUBLE_EQ(top(rowLines[0]), 30);
    EXPECT_DOUBLE_EQ(height(scene.m_titleRect), 30);
    for (QSimpleTextItem *t : titles)
        EXPECT_DOUBLE_EQ(height(t), 30);
    for (QSimpleTextItem *d : data) {
        EXPECT_DOUBLE_EQ(top(d), 30);
        EXPECT_DOUBLE_EQ(height(d), 30);
    }
}

TEST_F(GridTest, AnimationMainAreaCorner)
{
    QItemGroup *main = nullptr;
    GridItem *item = makeAnimationItem(&main);
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    scene.addItemEx(item, -1.0);
    item->setSelected(true);

    for (QPointF miss : {QPointF(104.1, 60), QPointF(100, 55.9)}) {
        pressAt(miss);
        EXPECT_EQ(scene.m_animMainChild, nullptr);
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);
    }
    pressAt(QPointF(104, 56));
    ASSERT_EQ(scene.m_animMainChild, main);
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_EQ(scene.m_tableOldGeometry.size(), 1) << "one entry per child of the main area";
    EXPECT_EQ(view.cursor().shape(), Qt::SizeFDiagCursor);

    moveTo(QPointF(150, 100));
    EXPECT_NEAR(main->sceneBoundingRect().width(), 150, 1e-9);
    EXPECT_NEAR(main->sceneBoundingRect().height(), 100, 1e-9);
    moveTo(QPointF(15, 20));
    EXPECT_NEAR(main->sceneBoundingRect().width(), 150, 1e-9) << "never 20 or smaller";
    EXPECT_NEAR(main->sceneBoundingRect().height(), 100, 1e-9);
    moveTo(QPointF(250, 50));
    EXPECT_NEAR(main->sceneBoundingRect().width(), 150, 1e-9) << "stops at the item's right edge";
    EXPECT_NEAR(main->sceneBoundingRect().height(), 50, 1e-9);
}

// The corner drag ends with the item as movable as it was before the press: a locked animation
// item keeps its lock (and its lock mark stays true), a free one is free again.
TEST_F(GridTest, AnimationCornerReleaseKeepsTheItemsLock)
{
    for (bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "movable" : "locked");
        QItemGroup *main = nullptr;
        GridItem *item = makeAnimationItem(&main);
        item->setFlags(QGraphicsItem::ItemIsSelectable);
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
        scene.addItemEx(item, -1.0);
        scene.clearSelection();
        item->setSelected(true);

        pressAt(QPointF(100, 60));
        ASSERT_EQ(scene.m_animMainChild, main);
        moveTo(QPointF(150, 100));
        QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
        up.setButton(Qt::LeftButton);
        up.setScenePos(QPointF(150, 100));
        QCoreApplication::sendEvent(&scene, &up);
        EXPECT_EQ(scene.m_animMainChild, nullptr);
        EXPECT_EQ(bool(item->flags() & QGraphicsItem::ItemIsMovable), movable);
        scene.m_bPressed = false;
        // Freed as a deleting command frees it: with its handles, which the scene only let go.
        scene.removeItemEx(item);
        CommandItems::dispose(item);
    }
}

// An item with a leading column, as a recipe display has it: below the title bar a frame named
// "mCloumRect" and one "NoText" text per row (row 0 the title bar), then columns numbered from
// 1. Columns at 50, 100 and 150 and rows at 20, 40 and 60 in an item 200 x 100.
class LeadingColumnGridTest : public GridTest
{
protected:
    GridItem *makeLeadingItem(int kind)
    {
        auto *item = new GridItem(kind, TvnDrawItemBase::GridTextsLeadingColumn);
        auto *frame = new QGraphicsRectItem(0, 0, 200, 100);
        frame->setPen(Qt::NoPen);
        frame->setData(ItemNameKey, "mFramRect");
        item->addToGroup(frame);
        auto rect = [item](const QRectF &r, const char *name) {
            auto *part = new QRectItem(r, nullptr);
            QPen none(Qt::NoPen);
            none.setWidthF(0);
            part->setPen(none);
            part->setData(ItemNameKey, QString::fromLatin1(name));
            item->addToGroup(part);
        };
        auto text = [item](const QRectF &r, const QString &name) {
            auto *t = new QSimpleTextItem(r, "T");
            t->setData(ItemNameKey, name);
            item->addToGroup(t);
        };
        rect(QRectF(0, 0, 200, 20), "mTitleRect");
        rect(QRectF(0, 20, 50, 80), "mCloumRect");
        const double rows[] = {0, 20, 40, 60, 100};
        for (int r = 0; r < 4; ++r)
            text(QRectF(0, rows[r], 50, rows[r + 1] - rows[r]), QString("NoText%1").arg(r));
        const double columns[] = {50, 100, 150, 200};
        for (int c = 1; c < 4; ++c)
            text(QRectF(columns[c - 1], 0, columns[c] - columns[c - 1], 20), QString("Text%1").arg(c));
        for (int c = 1; c < 4; ++c)
            text(QRectF(columns[c - 1], 20, columns[c] - columns[c - 1], 20), QString("DateText%1").arg(c));
        for (double y : {20.0, 40.0, 60.0})
            rowLines << addLine(item, QPointF(0, y), QPointF(200, y), QString("HLine%1").arg(rowLines.size()));
        for (double x : {50.0, 100.0, 150.0})
            columnLines << addLine(item, QPointF(x, 0), QPointF(x, 100), QString("VLine%1").arg(columnLines.size() + 1));
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemEx(item, -1.0);
        item->setSelected(true);
        return item;
    }
    static QGraphicsItem *child(QGraphicsItem *item, const QString &name)
    {
        for (QGraphicsItem *c : item->childItems())
            if (c->data(ItemNameKey).toString() == name)
                return c;
        return nullptr;
    }
};

TEST_F(LeadingColumnGridTest, CellsBesideTheDraggedLineFollowIt)
{
    // A child's extent after the drag along the drag axis: its leading edge and its size.
    struct Cell {
        const char *name;
        double lead;
        double size;
    };
    struct Case {
        int kind;
        QPointF press, to;
        QVector<Cell> cells;
    };
    const Case cases[] = {
        // The first column line: the leading column's texts and frame end at it, the first
        // column after it starts there; the next column is left alone.
        {30, {50, 80}, {60, 80},
         {{"NoText0", 0, 60}, {"NoText3", 0, 60}, {"mCloumRect", 0, 60}, {"Text1", 60, 40}, {"DateText1", 60, 40},
          {"Text2", 100, 50}}},
        // A middle column line: the titles numbered one lower than the line's place, T(0) and
        // T(1), that is "Text1" and "Text2"; the recipe display's data stay.
        {30, {100, 80}, {110, 80}, {{"Text1", 50, 60}, {"Text2", 110, 40}, {"DateText1", 50, 50}, {"Text3", 150, 50}}},
        // ... and the history alarm display's data texts the same way.
        {KIND_HIS_ALARM, {100, 80}, {110, 80}, {{"DateText1", 50, 60}, {"DateText2", 110, 40}}},
        // The last column line, as without a leading column.
        {30, {150, 80}, {160, 80}, {{"Text2", 100, 60}, {"Text3", 160, 40}, {"NoText1", 0, 50}}},
        // The first row line: the title bar, the first two leading texts and the frame below it.
        {30, {120, 20}, {120, 25},
         {{"mTitleRect", 0, 25}, {"Text2", 0, 25}, {"NoText0", 0, 25}, {"mCloumRect", 25, 75}, {"NoText1", 25, 15},
          {"NoText2", 40, 20}}},
        // A middle row line: the leading texts of the rows on either side.
        {30, {120, 40}, {120, 45}, {{"NoText1", 20, 25}, {"NoText2", 45, 15}, {"NoText3", 60, 40}, {"mTitleRect", 0, 20}}},
        // The last row line: the last two leading texts.
        {30, {120, 60}, {120, 70}, {{"NoText2", 40, 30}, {"NoText3", 70, 30}, {"NoText1", 20, 20}}},
    };
    for (const Case &c : cases) {
        scene.clear();
        columnLines.clear();
        rowLines.clear();
        GridItem *item = makeLeadingItem(c.kind);
        pressAt(c.press);
        const bool column = scene.m_gridDragMode == 1;
        ASSERT_NE(scene.m_dragLine, nullptr) << c.press.x() << "," << c.press.y();
        moveTo(c.to);
        for (const Cell &cell : c.cells) {
            QGraphicsItem *part = child(item, QLatin1String(cell.name));
            ASSERT_NE(part, nullptr) << cell.name;
            const QRectF r = part->sceneBoundingRect();
            EXPECT_DOUBLE_EQ(column ? r.left() : r.top(), cell.lead)
                << "kind " << c.kind << " drag to " << c.to.x() << "," << c.to.y() << ": " << cell.name;
            EXPECT_DOUBLE_EQ(column ? r.width() : r.height(), cell.size)
                << "kind " << c.kind << " drag to " << c.to.x() << "," << c.to.y() << ": " << cell.name;
        }
    }
}

// Row lines without a leading column: the only line moves the data row of the two history
// displays but not of the alarm display; the second line of several sizes the data row down to
// it where it stands.
TEST_F(GridTest, RowLinesAndTheDataRow)
{
    struct Case {
        int kind;
        QVector<double> rows;
        double press, to;
        double dataTop, dataHeight;
    };
    const Case cases[] = {
        {KIND_ALARM, {20}, 20, 30, 20, 80},
        {KIND_HIS_ALARM, {20}, 20, 30, 30, 70},
        {KIND_HIS_DATA, {20}, 20, 30, 30, 70},
        {KIND_ALARM, {20, 40, 60}, 40, 45, 20, 25},
        {KIND_HIS_DATA, {20, 40, 60}, 60, 70, 20, 20}, // the last line of several changes no text
    };
    for (const Case &c : cases) {
        scene.clear();
        columnLines.clear();
        rowLines.clear();
        titles.clear();
        data.clear();
        makeItem(c.kind, 200, 100, {100}, c.rows, true);
        pressAt(QPointF(150, c.press));
        ASSERT_EQ(scene.m_gridDragMode, 2);
        moveTo(QPointF(150, c.to));
        for (QSimpleTextItem *d : data) {
            EXPECT_DOUBLE_EQ(top(d), c.dataTop) << c.kind << " line at " << c.press;
            EXPECT_DOUBLE_EQ(height(d), c.dataHeight) << c.kind << " line at " << c.press;
        }
    }
}
