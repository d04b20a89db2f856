// The compiled 640-byte records of the alarm display and the history alarm display: the head
// grown by 2 around the table, the alarm rows' box, colours, titles cut to their fields, the
// shown language and the column boundaries from the vertical grid lines.
#include <gtest/gtest.h>

#include <QPainterPath>

#include "alarmsfixture.h"
#include "compiledrecord.h"
#include "qlineitem.h"

namespace {

// A table whose scene bounding rectangle is exactly (at, size): a text part as its frame and
// vertical lines at the given x, kept inside the frame.
template <typename Item>
Item *tableAt(const QPointF &at, const QSizeF &size, const QVector<double> &lines)
{
    auto *item = new Item();
    auto *frame = new QSimpleTextItem(QRectF(QPointF(0, 0), size), QString());
    frame->setName(QStringLiteral("Frame"));
    item->addToGroup(frame);
    for (int k = 0; k < lines.size(); ++k) {
        QPainterPath path(QPointF(lines.at(k), 2));
        path.lineTo(lines.at(k), size.height() - 2);
        auto *line = new QLineItem(path);
        line->setName(QStringLiteral("VLine%1").arg(lines.size() - k)); // listed out of order
        item->addToGroup(line);
    }
    item->setPos(at);
    item->m_attr.rowCount = 5;
    item->m_attr.titles = {defaultAlarmTitles()};
    return item;
}

Record recordOf(AlarmTableItem &item)
{
    return builtRecord(item, 3, 4000, 960);
}

double vLineX(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *line = namedChild(item, name);
    return line ? line->scenePos().x() + line->boundingRect().x() : -1;
}

} // namespace

TEST(AlarmTableRecord, HeadAndAlarmRowsAroundTheTable)
{
    auto window = projectWindow(1);
    struct Case {
        QPointF at;
        QSizeF size;
        quint16 head[4];
        quint32 body[4];
    };
    const Case cases[] = {
        {{100, 100}, {480, 150}, {98, 98, 484, 154}, {98, 123, 484, 129}},
        // No growth while the grown rectangle would leave the screen.
        {{1, 50}, {480, 150}, {1, 50, 480, 150}, {1, 75, 480, 125}},
        // The head makes a width below 1 one before growing; the body does not.
        {{10, 10}, {0.4, 150}, {8, 8, 5, 154}, {8, 33, 4, 129}},
    };
    for (int kind : {1, 2}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << kind << " at " << c.at.x() << " width " << c.size.width());
            std::unique_ptr<AlarmTableItem> item;
            if (kind == 1)
                item.reset(tableAt<AlarmItem>(c.at, c.size, {}));
            else
                item.reset(tableAt<HisAlarmItem>(c.at, c.size, {}));
            ASSERT_EQ(item->sceneBoundingRect(), QRectF(c.at, c.size));
            const Record r = recordOf(*item);
            EXPECT_EQ(r.u8(0), kind == 1 ? 18 : 20);
            EXPECT_TRUE(r.zero(1, 4));
            EXPECT_EQ(r.u16(4), c.head[0]);
            EXPECT_EQ(r.u16(6), c.head[1]);
            EXPECT_EQ(r.u16(8), c.head[2]);
            EXPECT_EQ(r.u16(10), c.head[3]);
            EXPECT_EQ(r.u32(12), 4000u);
            EXPECT_EQ(r.u32(16), 960u);
            // Permissions off: the notify slot is marked all the same.
            EXPECT_TRUE(r.zero(20, 23));
            EXPECT_EQ(r.u8(88 + 5), 1);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(r.u32(160 + 4 * i), c.body[i]) << i;
            EXPECT_EQ(r.i32(192), 5);
        }
    }
}

TEST(AlarmTableRecord, BoundariesFollowTheVerticalLines)
{
    auto window = projectWindow(1);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const int at = kind == 1 ? 252 : 248;
        std::unique_ptr<AlarmTableItem> item;
        if (kind == 1)
            item.reset(tableAt<AlarmItem>({100, 100}, {480, 150}, {319.5, 159.5}));
        else
            item.reset(tableAt<HisAlarmItem>({100, 100}, {480, 150}, {319.5, 159.5}));
        const double first = vLineX(item.get(), QStringLiteral("VLine1"));
        const double second = vLineX(item.get(), QStringLiteral("VLine2"));
        ASSERT_DOUBLE_EQ(first, 259.5);
        ASSERT_DOUBLE_EQ(second, 419.5);
        Record r = recordOf(*item);
        EXPECT_DOUBLE_EQ(r.f64(at), (259.5 - 98) / 484);
        EXPECT_DOUBLE_EQ(r.f64(at + 8), (419.5 - 98) / 484);
        EXPECT_TRUE(r.zero(at + 16, 640));

        // A single column has no line: the first boundary stands at two thirds.
        std::unique_ptr<AlarmTableItem> single;
        if (kind == 1)
            single.reset(tableAt<AlarmItem>({100, 100}, {480, 150}, {}));
        else
            single.reset(tableAt<HisAlarmItem>({100, 100}, {480, 150}, {}));
        r = recordOf(*single);
        EXPECT_DOUBLE_EQ(r.f64(at), 0.67);
        EXPECT_TRUE(r.zero(at + 8, 640));
    }
}

TEST(AlarmTableRecord, ColoursTitlesAndTheShownLanguage)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(kind));
        AlarmTableAttr &a = item->m_attr;
        a.frameColor = QColor(255, 0, 128);
        a.textColor = QColor(1, 2, 3, 40); // alpha is dropped
        a.titleBackColor = QColor();       // an invalid colour packs as 0
        a.titleTextColor = QColor(0, 0, 255);
        a.fontSize = 24;
        a.showTime = true;
        a.showDate = false;
        AlarmTitleEntry first;
        first.timeTitle = QStringLiteral("时间");
        first.dateTitle = QStringLiteral("报警显示测试"); // 12 bytes: the field keeps 10
        first.messageTitle = QStringLiteral("Time:");
        AlarmTitleEntry second = first;
        second.timeTitle = QStringLiteral("other");
        a.titles = {first, second};
        item->changeLanguage(1);
        const Record r = recordOf(*item);
        EXPECT_EQ(r.u8(176), 1);
        EXPECT_EQ(r.u8(177), 0);
        EXPECT_TRUE(r.zero(178, 180));
        EXPECT_EQ(r.u32(180), 0x8000FFu);
        EXPECT_EQ(r.i32(184), 24);
        EXPECT_EQ(r.u32(188), 0x030201u);
        EXPECT_EQ(r.u32(196), 0u);
        EXPECT_EQ(r.u32(200), 0xFF0000u);
        EXPECT_TRUE(r.zero(204, 216));
        EXPECT_EQ(r.b.mid(216, 10), QByteArray::fromHex("cab1bce4000000000000"));
        EXPECT_EQ(r.b.mid(226, 10), QByteArray::fromHex("b1a8beafcfd4cabeb2e2"));
        EXPECT_EQ(r.b.mid(236, 10), QByteArray("Time:\0\0\0\0\0", 10));
        EXPECT_TRUE(r.zero(246, 248));
        // Only the alarm display tells the panel which language it shows.
        if (kind == 1)
            EXPECT_EQ(r.i32(248), 1);
        else
            EXPECT_NE(r.i32(248), 1);
    }
}

// In a project of version 111 the alarm display's record carries no language.
TEST(AlarmTableRecord, NoLanguageBeforeVersion112)
{
    auto window = projectWindow(2);
    std::unique_ptr<AlarmTableItem> item(builtTable(1));
    item->m_attr.titles = {defaultAlarmTitles(), defaultAlarmTitles()};
    item->changeLanguage(1);
    window->m_nFileVersion = 111;
    EXPECT_EQ(recordOf(*item).i32(248), 0);
    window->m_nFileVersion = 114;
    EXPECT_EQ(recordOf(*item).i32(248), 1);
}

// A table without title entries leaves the title fields empty; a damaged row count does not
// stop the compile.
TEST(AlarmTableRecord, NoTitlesAndDamagedRowCounts)
{
    auto window = projectWindow(1);
    for (int rows : {0, -1, -7}) {
        SCOPED_TRACE(rows);
        std::unique_ptr<AlarmTableItem> item(tableAt<AlarmItem>({100, 100}, {480, 150}, {}));
        item->m_attr.titles.clear();
        item->m_attr.rowCount = rows;
        const Record r = recordOf(*item);
        EXPECT_TRUE(r.zero(216, 248));
        EXPECT_EQ(r.i32(192), rows);
        // The grown height 154 over rows + 1, cut toward zero; -1 would divide by zero, and
        // its rows take the whole height.
        const int rowHeight = rows == -1 ? 154 : 154 / (rows + 1);
        EXPECT_EQ(r.u32(164), quint32(quint16(qint32(98 + 0.5 + rowHeight))));
        EXPECT_EQ(r.u32(172), quint32(quint16(qint32(154 + 0.5 - rowHeight))));
    }
}
