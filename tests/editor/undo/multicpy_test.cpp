// The layout of a multiple copy: how many copies, where, and from which item.
#include <gtest/gtest.h>

#include "multicpy.h"

namespace {

struct GridCase {
    const char *name;
    QRectF bounds;
    bool positioned;
    MultiCopyGrid grid;
    int copies;
    QPointF first;
    QPointF last;
};

const GridCase kGridCases[] = {
    // 100 x 40 at the top left of 800 x 480: steps 110 and 50, 5 rows of 5.
    {"DefaultsFillTheGrid", QRectF(0, 0, 100, 40), false, {}, 24, {110, 0}, {440, 200}},
    // The right edge plus one step passes 800: row 0 gets no copies, the rows below their first.
    {"TooWideForASecondColumn", QRectF(700, 0, 100, 40), false, {}, 4, {0, 50}, {0, 200}},
    {"OneColumnThreeRows", QRectF(0, 0, 100, 40), false, {1, 3, 10, 10, 1}, 2, {0, 50}, {0, 100}},
    {"ColumnsFirstStartBelowTheSource", QRectF(0, 0, 100, 40), false, {5, 5, 10, 10, 2}, 24, {0, 50}, {440, 200}},
    // Touching the limit is allowed: 4 x 200 fits 800 exactly.
    {"TouchingTheEdgeFits", QRectF(0, 0, 200, 100), false, {5, 1, 0, 0, 1}, 3, {200, 0}, {600, 0}},
    // Rounded rectangles and arcs are measured and placed by their scene rectangle.
    {"PositionedKindsFollowTheirSceneRect", QRectF(10, 20, 100, 40), true, {3, 2, 10, 10, 1}, 5, {120, 20}, {230, 70}},
};

class MultiCopyGrids : public ::testing::TestWithParam<GridCase> {};

TEST_P(MultiCopyGrids, LayOutTheCopies)
{
    const GridCase &c = GetParam();
    const QVector<MultiCopyPlace> places = Multicpy(c.bounds, c.bounds, c.positioned, c.grid, QSizeF(800, 480));
    ASSERT_EQ(places.size(), c.copies);
    EXPECT_EQ(places.first().pos, c.first);
    EXPECT_EQ(places.last().pos, c.last);
}

INSTANTIATE_TEST_SUITE_P(Grids, MultiCopyGrids, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

TEST(MultiCopy, LaterRowsAreCopiedFromTheirFirstItem)
{
    const QVector<MultiCopyPlace> places =
        Multicpy(QRectF(0, 0, 100, 40), QRectF(0, 0, 100, 40), false, {3, 2, 10, 10, 1}, QSizeF(800, 480));
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places.at(0).from, -1);
    EXPECT_EQ(places.at(1).from, -1);
    EXPECT_EQ(places.at(2).from, -1); // the second row's first item, a copy of the source
    EXPECT_EQ(places.at(2).pos, QPointF(0, 50));
    EXPECT_EQ(places.at(3).from, 2);
    EXPECT_EQ(places.at(4).pos, QPointF(220, 50));
}

TEST(MultiCopy, NoCountsNoCopies)
{
    EXPECT_TRUE(Multicpy(QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10), false, {0, 5, 10, 10, 1}, QSizeF(800, 480)).isEmpty());
}

} // namespace
