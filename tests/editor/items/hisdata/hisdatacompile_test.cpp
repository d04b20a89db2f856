// The history data display's compiled 640-byte record: the head grown by 2 around the table,
// the data rows' box below the title row, the shown columns, the text colour and the column
// boundaries from the vertical grid lines.
#include <gtest/gtest.h>

#include <QPainterPath>

#include "compiledrecord.h"
#include "hisdatafixture.h"
#include "qlineitem.h"
#include "qsimpletextitem.h"

namespace {

// A display whose scene bounding rectangle is exactly (at, size), with vertical lines at the
// given x inside it, named out of their order.
QHistoryDataShowAttr *displayAt(const QPointF &at, const QSizeF &size, const QVector<double> &lines)
{
    auto *item = new QHistoryDataShowAttr();
    auto *frame = new QSimpleTextItem(QRectF(QPointF(0, 0), size), QString());
    frame->setName(QStringLiteral("mFramRect"));
    item->addToGroup(frame);
    for (int k = 0; k < lines.size(); ++k) {
        QPainterPath path(QPointF(lines.at(k), 2));
        path.lineTo(lines.at(k), size.height() - 2);
        auto *line = new QLineItem(path);
        line->setName(QStringLiteral("VLine%1").arg(lines.size() - k));
        item->addToGroup(line);
    }
    item->setPos(at);
    return item;
}

Record recordOf(QHistoryDataShowAttr &item)
{
    return builtRecord(item, 2, 7000, 1200);
}

// Where the record takes a line's x from: the left edge of its box in the scene.
double lineLeft(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *line = namedPart(item, name);
    return line ? line->scenePos().x() + line->boundingRect().x() : -1;
}

} // namespace

TEST(HisDataRecord, HeadAndDataRowsAroundTheTable)
{
    auto window = hisDataWindow(1, 5);
    struct Case {
        QPointF at;
        QSizeF size;
        int rows;
        quint16 head[4];
        quint32 body[4];
    } cases[] = {
        {{100, 50}, {480, 150}, 5, {98, 48, 484, 154}, {98, 73, 484, 129}},
        // No growth while the grown rectangle would leave the screen.
        {{1, 40}, {480, 150}, 5, {1, 40, 480, 150}, {1, 65, 480, 125}},
        // No data row: the title row takes the whole height and the rows' box is empty.
        {{100, 50}, {480, 25}, 0, {98, 48, 484, 29}, {98, 77, 484, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << " rows " << c.rows);
        std::unique_ptr<QHistoryDataShowAttr> item(displayAt(c.at, c.size, {}));
        item->m_rowCount = qint16(c.rows);
        const Record r = recordOf(*item);
        EXPECT_EQ(r.u8(0), KIND_HIS_DATA);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.u16(4 + 2 * i), c.head[i]) << i;
            EXPECT_EQ(r.u32(160 + 4 * i), c.body[i]) << i;
        }
        EXPECT_EQ(r.u32(12), 7000u);
        EXPECT_EQ(r.u32(16), 1200u);
        EXPECT_EQ(r.i16(180), c.rows);
        // Without vertical lines there are no boundaries.
        EXPECT_TRUE(r.zero(224, 640));
    }
}

TEST(HisDataRecord, ColumnsFlagsColourAndBoundaries)
{
    auto window = hisDataWindow(1, 5);
    std::unique_ptr<QHistoryDataShowAttr> item(displayAt({100, 50}, {480, 150}, {300, 120, 360}));
    item->m_rowCount = 5;
    item->m_showTime = true;
    item->m_showDate = false;
    item->m_columnShown = {true, false, true, true, false};
    item->m_dataTextColor = QColor(255, 128, 0);
    item->m_dataFontSize = 48;
    const Record r = recordOf(*item);
    EXPECT_EQ(r.u8(176), 1);
    EXPECT_EQ(r.u8(177), 0);
    // The data font size does not reach the record: the panel takes its 16-pixel font.
    EXPECT_EQ(r.u16(178), 0);
    EXPECT_EQ(r.i16(182), 4);
    EXPECT_EQ(r.b.mid(184, 4), QByteArray("\xFF\x80\x00\x00", 4));
    EXPECT_TRUE(r.zero(188, 192));
    EXPECT_EQ(r.b.mid(192, 5), QByteArray("\x01\x00\x01\x01\x00", 5));
    EXPECT_TRUE(r.zero(197, 224));
    // Ascending x (the lines at 220, 400 and 460 were named 3, 2, 1 in child order), as
    // fractions of the grown width from the grown left edge.
    const char *order[] = {"VLine2", "VLine3", "VLine1"};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(r.f64(224 + 8 * i), (lineLeft(item.get(), QLatin1String(order[i])) - 98) / 484) << i;
    EXPECT_NEAR(r.f64(224), (220 - 98) / 484.0, 0.01);
    EXPECT_TRUE(r.zero(248, 640));
}

TEST(HisDataRecord, NoMoreThanThirtyTwoFlagsAndBoundaries)
{
    auto window = hisDataWindow(1, 32);
    QVector<double> lines;
    for (int k = 1; k <= 40; ++k)
        lines << k * 10.0;
    std::unique_ptr<QHistoryDataShowAttr> item(displayAt({100, 50}, {480, 150}, lines));
    item->m_columnShown = QVector<bool>(40, true);
    const Record r = recordOf(*item);
    EXPECT_EQ(r.u8(192 + 31), 1);
    // The 32nd line from the left is the one at 320, named 9 (named from 40 down).
    EXPECT_DOUBLE_EQ(r.f64(224 + 8 * 31), (lineLeft(item.get(), QStringLiteral("VLine9")) - 98) / 484);
    EXPECT_TRUE(r.zero(480, 640));
}
