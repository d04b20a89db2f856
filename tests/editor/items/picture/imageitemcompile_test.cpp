// The picture display's compiled record, read back byte by byte from the record file it
// appends to.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>

#include "compiledrecord.h"
#include "language.h"
#include "itemdatakey.h"
#include "pictureitemsupport.h"
#include "switchfake.h"

namespace {

class ImageCompile : public testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works with a folder
    // that does not exist.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        // Index 2 belongs to the item number that the first test passes to compile as its last
        // argument. The record must contain exactly these two values.
        fake.context.m_nItemPicOffset[2] = 1000;
        fake.context.m_nItemPicSize[2] = 3 * 100 * 86 * 2;
        red = writePng(dir.path(), "red.png", Qt::red);
    }

    ImageItem *placed(qint16 showType, qint16 cond, qint16 count)
    {
        QVector<StatePicture> states;
        // A count of 0 still builds one state, so that the item has a picture to show. Only the
        // status count below then says that there are none.
        for (int i = 0; i < qMax<int>(count, 1); ++i)
            states << fileState(red, qint16(i));
        ImageItem *item = makeImage(states, QRectF(20, 30, 100, 86));
        item->m_para.nShowType = showType;
        item->m_para.nSwitchCond = cond;
        item->m_para.nStatusCount = count;
        item->m_para.nTime = 15;
        // Switching by value uses a word address, LW20, and the other conditions a bit address,
        // LB20.
        item->m_para.monitorAddr = internalAddr(cond == 2 ? "LW" : "LB", 20);
        item->setData(ItemNameKey, QStringLiteral("PD_0003"));
        scene.addItem(item);
        return item;
    }

    // A record file that does not exist reads as empty, which the failure tests use as proof that
    // nothing was written.
    QByteArray written() const
    {
        QFile file(fake.recordPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed from the last to the first. The scene deletes its items while the fake
    // still stands, and the folder goes last.
    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
    QString red;
};

} // namespace

TEST_F(ImageCompile, RecordBytesByDisplayShape)
{
    const struct {
        const char *name;
        qint16 showType, cond, count;
        // The number of states the record must name. A fixed picture counts as one, even with five
        // states in the item.
        int states;
        char area;
    } cases[] = {
        {"static with five states", 0, 1, 5, 1, 'B'},
        {"by time keeps its address", 1, 0, 3, 3, 'B'},
        {"by bit", 1, 1, 2, 2, 'B'},
        {"by value", 1, 2, 7, 7, 'W'},
    };
    for (const auto &c : cases) {
        // compile appends to the file, so the record of the row before has to go or the size would
        // be 1280 instead of 640.
        QFile::remove(fake.recordPath);
        ImageItem *item = placed(c.showType, c.cond, c.count);
        item->compile(0, nullptr, 2);
        EXPECT_TRUE(fake.ok) << c.name;
        const Record r{written()};
        ASSERT_EQ(r.b.size(), 640) << c.name;
        EXPECT_EQ(r.u8(0), 15) << c.name;
        EXPECT_TRUE(r.zero(1, 4)) << c.name;
        // Left, top, width and height follow as 16-bit numbers and match the rectangle (20, 30,
        // 100, 86) from placed.
        EXPECT_EQ(r.u16(4), 20) << c.name;
        EXPECT_EQ(r.u16(6), 30) << c.name;
        EXPECT_EQ(r.u16(8), 100) << c.name;
        EXPECT_EQ(r.u16(10), 86) << c.name;
        EXPECT_EQ(r.u32(12), 1000u) << c.name;
        EXPECT_EQ(r.u32(16), quint32(3 * 100 * 86 * 2)) << c.name;
        EXPECT_EQ(r.u16(160), c.showType) << c.name;
        EXPECT_EQ(r.u16(162), c.cond) << c.name;
        EXPECT_EQ(r.u16(164), 0) << c.name;
        EXPECT_EQ(r.u16(166), c.states) << c.name;
        EXPECT_EQ(r.u16(168), 0) << c.name;
        EXPECT_EQ(r.u16(170), 15) << c.name;
        // The address is written in every row, also for the display switched by time, which does
        // not use it to switch.
        r.expectAddr(172, c.area, 20, 0);
        EXPECT_TRUE(r.zero(208, 640)) << c.name;
        // removeItem hands the item back to the caller, so it must be deleted here.
        scene.removeItem(item);
        delete item;
    }
}

TEST_F(ImageCompile, TwoDisplaysGiveTwoConsecutiveRecords)
{
    // Four states in the first record and one in the second make the two distinguishable, so the
    // checks also prove the order in the file.
    placed(1, 2, 4)->compile(0, nullptr, 0);
    placed(0, 0, 1)->compile(0, nullptr, 1);
    const QByteArray both = written();
    ASSERT_EQ(both.size(), 1280);
    EXPECT_EQ(Record{both.left(640)}.u16(166), 4);
    EXPECT_EQ(Record{both.left(640)}.u16(160), 1);
    EXPECT_EQ(Record{both.mid(640)}.u16(166), 1);
    EXPECT_EQ(Record{both.mid(640)}.u16(160), 0);
}

// Only a damaged file makes a multi-picture display without states; the panel would draw a
// picture the compile never rendered.
TEST_F(ImageCompile, MultiPictureDisplayWithoutStatesFailsTheCompile)
{
    ImageItem *item = placed(1, 0, 0);
    EXPECT_EQ(item->pictureCount(), 0);
    item->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    EXPECT_TRUE(written().isEmpty());
    ASSERT_FALSE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.messages.join(QLatin1Char(' ')).contains(QStringLiteral("PD_0003")));
}

TEST_F(ImageCompile, RecordThatCannotBeWrittenFailsTheCompile)
{
    // Opening a file for writing does not create missing folders, so the write fails although the
    // display itself is complete.
    fake.recordPath = dir.filePath("missing-folder/ControlPara.dat");
    placed(1, 1, 2)->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(fake.messages.isEmpty());
}

// A display unpacked from a package: its states name the package's copies under "Picture",
// its picture child was stored with the library file it was drawn from. With the library file
// gone the child is drawn from the state's copy when the project is read; a state whose
// picture is found nowhere fails the compile naming the display, the state and the picture.
TEST_F(ImageCompile, AnUnpackedDisplayShowsItsOwnCopyAndAPictureFoundNowhereFailsTheCompile)
{
    const QString library = writeVector(dir.filePath(""), "mypic.tvg");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Picture/demo.xdh")));
    const QString copy = writeVector(dir.filePath("Picture/demo.xdh"), "mypic.tvg");
    const QString other = writePng(dir.path(), "blue.png", Qt::blue);
    auto *item = new ImageItem;
    // State 0 names the package's copy, while the item's picture path and the child below name the
    // library file. The two share only the file name.
    item->m_states = {fileState(copy, 0, 1), fileState(other, 1)};
    item->setPicPath(library);
    auto *child = new QGraphicsSvgItem(library);
    // The stretch by 2 and 3 is the stored place that the redrawn child must keep. The size of 40
    // by 30 expected below comes from a 20 by 10 picture.
    child->setTransform(QTransform::fromScale(2, 3));
    item->addToGroup(child);
    item->m_para.nShowType = 1;
    item->m_para.nStatusCount = 2;
    item->setData(ItemNameKey, QStringLiteral("PD_0007"));
    const QByteArray stored = savedItem(*item);
    delete item;
    // The library file goes only after saving, because the child is built and stored while it
    // still exists.
    ASSERT_TRUE(QFile::remove(library));

    std::unique_ptr<ImageItem> back = rereadItem<ImageItem>(KIND_PICTURE, stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPicPath(), copy);
    auto *shown = dynamic_cast<QGraphicsSvgItem *>(back->pictureChild());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->renderer()->isValid()) << "drawn from the state's copy";
    EXPECT_EQ(shown->sceneBoundingRect().size(), QSizeF(40, 30)) << "in the place it was stored with";
    EXPECT_TRUE(back->lostPictures().isEmpty());
    scene.addItem(back.get());
    back->compile(0, nullptr, 0);
    EXPECT_TRUE(fake.ok) << fake.messages.join(QLatin1Char(' ')).toStdString();
    // Scene and unique_ptr both hold the item. It has to leave the scene first, or it would be
    // deleted twice.
    scene.removeItem(back.get());

    // Neither the library nor the package's copy: the compile says which picture is missing.
    ASSERT_TRUE(QFile::remove(copy));
    std::unique_ptr<ImageItem> lost = rereadItem<ImageItem>(KIND_PICTURE, stored);
    ASSERT_TRUE(lost);
    // An entry is the state number, a tab and the bare file name. State 1 is not listed because
    // its blue picture still exists.
    EXPECT_EQ(lost->lostPictures(), QStringList{QStringLiteral("0\tmypic.tvg")});
    fake.ok = true;
    fake.messages.clear();
    // The compile above succeeded and left a record. Without removing it, the check for an empty
    // file would fail.
    QFile::remove(fake.recordPath);
    scene.addItem(lost.get());
    lost->compile(0, nullptr, 0);
    scene.removeItem(lost.get());
    EXPECT_FALSE(fake.ok);
    EXPECT_TRUE(written().isEmpty());
    const QString said = fake.messages.join(QLatin1Char(' '));
    EXPECT_TRUE(said.contains(QStringLiteral("PD_0007")) && said.contains(QStringLiteral("mypic.tvg")))
        << said.toStdString();
}
