// Composite items read from damaged records: counts of paths, polygons and id lists that
// claim billions of elements or are negative, sub-path starts outside their path, angles and
// picture sizes no item can have, and groups nested without end. Each read must fail the
// stream, keep memory bounded (it runs in a child process with little to spare) and leave
// items that can still be measured and drawn.

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <limits>

#include "boundedchild.h"
#include "qitemgroup.h"
#include "shapecases.h"

using namespace shapecases;

namespace {

QByteArray savedGroupOf(QGraphicsItem *child)
{
    QItemGroup group;
    group.addToGroup(child);
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    group.save(out);
    return bytes;
}

// Reads the bytes as a group and says whether the read failed the stream; what it read is
// measured and painted on the way.
bool groupReadFails(const QByteArray &bytes)
{
    TvnDataStream in(bytes);
    QItemGroup group;
    group.load(in);
    touch(&group);
    QImage canvas(64, 64, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QStyleOptionGraphicsItem option;
    for (QGraphicsItem *child : group.childItems())
        child->paint(&painter, &option, nullptr);
    return in.status() != QDataStream::Ok;
}

struct Damaged {
    std::string what;
    QByteArray bytes;
};

// The body of a bounded child that reads every damaged record and returns 0 when each failed
// the stream, else the number of the first that did not, counting from 1.
std::function<int()> readsFail(const std::vector<Damaged> &damaged)
{
    return [damaged] {
        for (size_t i = 0; i < damaged.size(); ++i) {
            if (!groupReadFails(damaged[i].bytes)) {
                std::fprintf(stderr, "read without a failure: %s\n", damaged[i].what.c_str());
                return int(i) + 1;
            }
        }
        return 0;
    };
}

QByteArray withDouble(QByteArray bytes, int at, double value)
{
    QByteArray v;
    TvnDataStream out(&v, QIODevice::WriteOnly);
    out << value;
    bytes.replace(at, 8, v);
    return bytes;
}

} // namespace

TEST(DamagedCounts, EveryListOfEveryShapeFailsTheGroupRead)
{
    for (const ShapeCase &shape : everyShape()) {
        SCOPED_TRACE(shape.name);
        QGraphicsItem *child = shape.make();
        QItemGroup group;
        group.addToGroup(child);
        QByteArray record;
        {
            TvnDataStream out(&record, QIODevice::WriteOnly);
            group.save(out);
        }
        const std::vector<CountSite> sites = countSites(record, child);
        ASSERT_FALSE(sites.empty());
        std::vector<Damaged> damaged;
        for (const CountSite &site : sites) {
            for (quint32 count : damagedCounts())
                damaged.push_back({std::string(site.what) + " count " + std::to_string(count),
                                   withInt(record, site.count, count)});
            if (site.pathStart >= 0) {
                TvnDataStream peek(record.mid(site.count));
                qint32 elements = 0;
                peek >> elements;
                for (quint32 start : {quint32(elements), 0xffffffffu, 0x7fffffffu})
                    damaged.push_back({"sub-path start " + std::to_string(start),
                                       withInt(record, site.pathStart, start)});
            }
        }
        EXPECT_BOUNDED(readsFail(damaged));
    }
}

TEST(DamagedCounts, AnglesSizesAndIntervalsNoItemCanHaveFailTheRead)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // The ellipse stores whole degrees, which it keeps in sixteenths.
    auto *ellipse = new QElipseItem(QRectF(0, 0, 40, 30));
    ellipse->setSpanAngle(91);
    ellipse->setStartAngle(37);
    const QByteArray ellipseRecord = savedGroupOf(ellipse);
    const int angles = ellipseRecord.indexOf(QByteArray::fromHex("0000005b00000025"));
    ASSERT_GT(angles, 0);
    std::vector<Damaged> damaged;
    for (quint32 value : {0x7fffffffu, 0x80000000u, 0x08000000u, 0xf7ffffffu}) {
        damaged.push_back({"ellipse span " + std::to_string(value), withInt(ellipseRecord, angles, value)});
        damaged.push_back({"ellipse start " + std::to_string(value), withInt(ellipseRecord, angles + 4, value)});
    }

    // The arc stores degrees as doubles behind its rectangle.
    auto *arc = new QArcItem();
    arc->setStartAngle(12.5);
    arc->setSpanAngle(33.25);
    const QByteArray arcRecord = savedGroupOf(arc);
    const int arcAngles = arcRecord.indexOf(storedForm(12.5) + storedForm(33.25));
    ASSERT_GT(arcAngles, 0);
    for (double value : {nan, inf, -inf, 1e300}) {
        damaged.push_back({"arc start " + std::to_string(value), withDouble(arcRecord, arcAngles, value)});
        damaged.push_back({"arc span " + std::to_string(value), withDouble(arcRecord, arcAngles + 8, value)});
    }

    // A picture is stored with the rectangle it is shown in.
    const QByteArray pictureRecord = savedGroupOf(new QPixmapItem(picture(), QSize(12, 8)));
    const int rect = pictureRecord.indexOf(storedForm(QRectF(0, 0, 12, 8)));
    ASSERT_GT(rect, 0);
    for (double value : {nan, inf, -inf, 1e300, -3e9, 3e9}) {
        damaged.push_back({"picture width " + std::to_string(value), withDouble(pictureRecord, rect + 16, value)});
        damaged.push_back({"picture height " + std::to_string(value), withDouble(pictureRecord, rect + 24, value)});
    }
    // A text's line interval: empty lines drawn after each line break.
    auto *text = new QSimpleTextItem(QRectF(0, 0, 60, 20), "a\nb");
    text->setFrameColor(QColor(1, 2, 3));
    text->setLineInterval(7);
    const QByteArray textRecord = savedGroupOf(text);
    const int interval = textRecord.indexOf(storedForm(QColor(1, 2, 3)) + storedForm(qint32(7)));
    ASSERT_GT(interval, 0);
    for (quint32 value : {0x7fffffffu, 0x00010000u})
        damaged.push_back({"line interval " + std::to_string(value),
                           withInt(textRecord, interval + int(storedForm(QColor()).size()), value)});
    // A size whose picture would take gigabytes.
    damaged.push_back({"picture of 30000 by 30000",
                       withDouble(withDouble(pictureRecord, rect + 16, 30000), rect + 24, 30000)});
    EXPECT_BOUNDED(readsFail(damaged));
}

TEST(DamagedCounts, ValuesAnEditorWritesStillRead)
{
    auto *ellipse = new QElipseItem(QRectF(0, 0, 40, 30));
    ellipse->setSpanAngle(-720);
    ellipse->setStartAngle(3600);
    auto *arc = new QArcItem();
    arc->setStartAngle(-90);
    arc->setSpanAngle(359.5);
    auto *pix = new QPixmapItem(picture(), QSize(800, 480));
    auto *text = new QSimpleTextItem(QRectF(0, 0, 60, 20), "a\nb");
    text->setLineInterval(-3);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(ellipse), static_cast<QGraphicsItem *>(arc),
                                static_cast<QGraphicsItem *>(pix), static_cast<QGraphicsItem *>(text)}) {
        const QByteArray record = savedGroupOf(item);
        TvnDataStream in(record);
        QItemGroup group;
        group.load(in);
        EXPECT_EQ(in.status(), QDataStream::Ok);
        ASSERT_EQ(group.childItems().size(), 1);
        QByteArray again;
        TvnDataStream out(&again, QIODevice::WriteOnly);
        group.save(out);
        EXPECT_EQ(again, record);
    }
}

TEST(DamagedCounts, GroupsNestedWithoutEndFailTheRead)
{
    // Each level: a child count of 1 and the plain group's kind; the innermost group is
    // empty. Read on without a limit, such a record runs the reader out of stack.
    auto nested = [](int levels) {
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < levels; ++i)
            out << qint32(1) << qint32(100);
        out << qint32(0) << qint32(0) << QString() << qint32(0);
        for (int i = 0; i < levels; ++i)
            out << qint32(0) << QString() << qint32(0);
        return bytes;
    };
    EXPECT_BOUNDED(readsFail({{"groups nested 200000 deep", nested(200000)}}));

    // Groups of groups as a user makes them by grouping again and again still read.
    const QByteArray made = nested(40);
    TvnDataStream in(made);
    QItemGroup group;
    group.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
}
