// The GIF display item: its stream, copy, addresses, frame selection and compiled record, on
// GIF files written by the test.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>

#include "compiledrecord.h"
#include "giffixture.h"
#include "groupresize.h"
#include "itemkind.h"
#include "itemreread.h"
#include "switchfake.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

// Streams the item with a plain QDataStream and no leading kind code, so the bytes go straight
// back into load() and two items can be compared byte for byte.
QByteArray saved(QStaticPictureItem &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

} // namespace

TEST(GifDisplayItem, ItsOwnFieldsFollowTheCommonPartHeightBeforeWidthAndComeBackWhole)
{
    auto window = gifWindow(0);
    GifFiles files;
    // The picture is 20 by 10 and not square, so a height and width swapped in the stream show up
    // as 10 and 20 changing places.
    std::unique_ptr<QStaticPictureItem> item(makeGifItem(files.gif(QStringLiteral("a.gif"), 3, 20, 10)));
    item->m_nBitControl = 1;
    item->m_nValidState = 0;
    item->m_controlAddr = internalAddr(QStringLiteral("LB"), 7);
    item->m_sControlBit = QStringLiteral("LB7");
    item->m_nReserved = -5;
    item->m_security.showEnabled = true;
    const QByteArray bytes = saved(*item);

    QByteArray tail;
    QDataStream t(&tail, QIODevice::WriteOnly);
    // Each number is cast to its stream width, because QDataStream writes by static type: a bare
    // 10 would go out as four bytes instead of two and shift everything after it. Comparing only
    // the end of the bytes leaves the common part in front open.
    t << qint16(1) << qint16(0) << QStringLiteral("LB7") << item->m_controlAddr << item->m_sGifPath << qint16(10)
      << qint16(20) << qint32(-5);
    EXPECT_TRUE(bytes.endsWith(tail));

    QStaticPictureItem back;
    QDataStream in(bytes);
    back.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Reaching the end shows that load() took exactly as many bytes as save() wrote; bytes left
    // over would be read as the start of whatever follows the item in a longer stream.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.m_nBitControl, 1);
    EXPECT_EQ(back.m_nValidState, 0);
    EXPECT_EQ(back.m_sControlBit, QStringLiteral("LB7"));
    EXPECT_EQ(back.m_controlAddr, item->m_controlAddr);
    EXPECT_EQ(back.m_sGifPath, item->m_sGifPath);
    EXPECT_EQ(back.m_nGifWidth, 20);
    EXPECT_EQ(back.m_nGifHeight, 10);
    EXPECT_EQ(back.m_nReserved, -5);
    EXPECT_TRUE(back.m_security.showEnabled);
    // The frame rectangle and the picture that makeGifItem() added come back as children along
    // with the fields.
    EXPECT_EQ(back.childItems().size(), 2);

    // A stream cut inside the item's own fields leaves them as they were.
    QStaticPictureItem cut;
    cut.m_sGifPath = QStringLiteral("kept");
    // Dropping 3 bytes breaks only the closing four-byte -5. The path before it is still readable,
    // so "kept" survives only if load() holds its values back until the last field has been read.
    QDataStream shortIn(bytes.left(bytes.size() - 3));
    cut.load(shortIn);
    EXPECT_EQ(cut.m_sGifPath, QStringLiteral("kept"));
}

// The GIF path is read as it was written, whatever lies on this machine: a path that names no
// file here, also one whose separators would lead to a file, comes back as stored.
TEST(GifDisplayItem, ItsPathIsReadBackAsStored)
{
    auto window = gifWindow(0);
    GifFiles files;
    QDir(files.dir.path()).mkpath(QStringLiteral("sub"));
    files.gif(QStringLiteral("sub/a.gif"), 2);
    for (const QString &stored : {files.dir.filePath(QStringLiteral("sub\\a.gif")), files.dir.filePath(QStringLiteral("gone.gif")),
                                  QStringLiteral("Picture/demo.xdh/a.gif")}) {
        // The item is built from the file that does exist, so it has a picture and a size, and
        // only then is given the path under test.
        std::unique_ptr<QStaticPictureItem> item(makeGifItem(files.dir.filePath(QStringLiteral("sub/a.gif"))));
        item->m_sGifPath = stored;
        const QByteArray bytes = saved(*item);
        QStaticPictureItem back;
        QDataStream in(bytes);
        back.load(in);
        EXPECT_EQ(back.m_sGifPath.toStdString(), stored.toStdString());
        EXPECT_TRUE(saved(back) == bytes);
    }
}

TEST(GifDisplayItem, ACopyHasTheFieldsPartsAndPermissionsAndItsOwnMovie)
{
    auto window = gifWindow(0);
    GifFiles files;
    std::unique_ptr<QStaticPictureItem> item(makeGifItem(files.gif(QStringLiteral("a.gif"), 3)));
    item->m_nBitControl = 1;
    item->m_nValidState = 1;
    item->m_controlAddr = internalAddr(QStringLiteral("LB"), 3);
    item->m_nReserved = 9;
    item->m_security.showEnabled = true;
    // Clone() hands back a new item that the caller owns, typed as a plain QGraphicsItem, hence
    // the cast before its own fields can be read.
    std::unique_ptr<QGraphicsItem> copied(item->Clone());
    auto *copy = dynamic_cast<QStaticPictureItem *>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nBitControl, 1);
    EXPECT_EQ(copy->m_nValidState, 1);
    EXPECT_EQ(copy->m_controlAddr, item->m_controlAddr);
    EXPECT_EQ(copy->m_sGifPath, item->m_sGifPath);
    EXPECT_EQ(copy->m_nGifWidth, item->m_nGifWidth);
    EXPECT_EQ(copy->m_nReserved, 9);
    EXPECT_TRUE(copy->m_security.showEnabled);
    EXPECT_EQ(copy->childItems().size(), 2);
    // With one movie between them, stepping the frames of one item would move the other too. Two
    // null pointers would also fail here.
    EXPECT_NE(copy->m_pMovie, item->m_pMovie);

    // An item without child parts cannot be cloned and gives null, so a caller has to test the
    // result before using it.
    QStaticPictureItem empty;
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST(GifDisplayItem, TheControlBitIsListedOnlyUnderBitControlAndTakesMultipleCopyAddresses)
{
    auto window = gifWindow(0);
    QStaticPictureItem item;
    item.m_controlAddr = internalAddr(QStringLiteral("LB"), 4);
    item.m_security.showEnabled = true;
    item.m_security.showMode = ByBit;
    item.m_nBitControl = 0;
    QVector<AddrUse> uses = item.addrList();
    // The control address is already set to LB4 here, but with bit control off it is left out and
    // only the visibility address remains.
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses.at(0).addr, &item.m_security.showAddr);
    EXPECT_TRUE(uses.at(0).text.startsWith(pickText("GIF显示器GIF显示器", "GIF-DisplayGIF-display")));
    item.m_nBitControl = 1;
    uses = item.addrList();
    ASSERT_EQ(uses.size(), 2);
    // The control address comes first once bit control is on. The entries point at the item's own
    // members, so they are valid only as long as the item lives.
    EXPECT_EQ(uses.at(0).addr, &item.m_controlAddr);
    EXPECT_EQ(uses.at(0).text, pickText("GIF显示器位控制地址", "GIF-display bit-monitor addr"));

    EXPECT_EQ(item.getAddrs(), QList<PlcAddr>{item.m_controlAddr});
    // An empty list is no request to clear: the address stays LB4.
    item.setAddrs({});
    EXPECT_EQ(item.m_controlAddr.sText, QStringLiteral("LB4"));
    // Setting the address also rewrites the text kept beside it, which must stay in step because
    // both are saved.
    item.setAddrs({internalAddr(QStringLiteral("LB"), 9)});
    EXPECT_EQ(item.m_sControlBit, QStringLiteral("LB9"));
}

TEST(GifDisplayItem, FramesAreCutToTheModelsLimitAndShownAtEqualSteps)
{
    GifFiles files;
    const QString path = files.gif(QStringLiteral("many.gif"), 25);
    {
        // The item is not handed this window, yet its frame count follows the window's limit, so
        // the window has to outlive the calls below.
        auto window = gifWindow(10);
        std::unique_ptr<QStaticPictureItem> item(makeGifItem(path));
        EXPECT_EQ(item->checkGifFrames(), 10);
        item->setPos(30, 40);
        for (int k = 0; k < 10; ++k) {
            item->changeItem(k, 0);
            // 25 frames under a limit of 10 give a whole-number step of 25 / 10 = 2, so index 3
            // shows frame 6 and index 9 shows frame 18; frames 19 to 24 are not reached.
            EXPECT_EQ(frameOfColour(shownColour(item.get()), 25), 2 * k) << k;
        }
        // Stepping back from the last index to the first has to work as well, since a display
        // starts over after its last frame.
        item->changeItem(0, 0);
        EXPECT_EQ(frameOfColour(shownColour(item.get()), 25), 0);
        // Each change replaces the picture part in place.
        ASSERT_EQ(pictureParts(item.get()).size(), 1);
        // The new part keeps the 100 by 100 size and follows the item to (30, 40); the GIF's own
        // 16 by 12 does not show through.
        EXPECT_EQ(pictureParts(item.get()).first()->sceneBoundingRect(), QRectF(30, 40, 100, 100));
        EXPECT_EQ(item->childItems().size(), 2);
    }
    // A limit of 0 means no limit, and 30 lies above the 25 frames, so both leave the count whole
    // and the step at 1.
    for (int limit : {0, 30}) {
        auto window = gifWindow(limit);
        std::unique_ptr<QStaticPictureItem> item(makeGifItem(path));
        EXPECT_EQ(item->checkGifFrames(), 25) << limit;
        // The movie gets its file with frame 0: a run of frame requests starts there.
        item->changeItem(24, 0);
        EXPECT_EQ(frameOfColour(shownColour(item.get()), 25), 0) << limit;
        item->changeItem(0, 0);
        item->changeItem(24, 0);
        EXPECT_EQ(frameOfColour(shownColour(item.get()), 25), 24) << limit;
    }
    {
        // A model the catalogue does not hold cuts nothing.
        auto window = gifWindow(10);
        // The limit of 10 stays filed under "TestPanel", so renaming the project's model makes the
        // lookup find nothing and all 25 frames count.
        window->m_pSysParameter->model.modelName = QStringLiteral("Elsewhere");
        std::unique_ptr<QStaticPictureItem> item(makeGifItem(path));
        EXPECT_EQ(item->checkGifFrames(), 25);
    }
}

TEST(GifDisplayItem, AMissingOrDamagedFileShowsNothingNew)
{
    auto window = gifWindow(10);
    GifFiles files;
    const QString path = files.gif(QStringLiteral("gone.gif"), 3);
    std::unique_ptr<QStaticPictureItem> item(makeGifItem(path));
    // The picture was loaded when the item was built, so it outlasts the file's removal and gives
    // a colour to compare with.
    const QColor before = shownColour(item.get());
    QFile::remove(path);
    EXPECT_LT(item->checkGifFrames(), 0);
    item->changeItem(0, 0);
    item->changeItem(2, 0);
    EXPECT_EQ(shownColour(item.get()), before);

    // A file cut after its header gives no frames: nothing is divided by it.
    const QString cut = files.write(QStringLiteral("cut.gif"), Gif89a::make(8, 8, 3).left(13));
    // The first 13 bytes of a GIF are its signature and screen descriptor, so the file exists but
    // holds no image. Zero or a negative count is accepted for it, where a missing file must be
    // negative.
    item->m_sGifPath = cut;
    EXPECT_LE(item->checkGifFrames(), 0);
    item->changeItem(1, 0);
    EXPECT_EQ(shownColour(item.get()), before);

    // Naming no file is no file: refused like a missing one, never passed on as 0 frames.
    item->m_sGifPath.clear();
    EXPECT_LT(item->checkGifFrames(), 0);
    item->changeItem(0, 0);
    EXPECT_EQ(shownColour(item.get()), before);
}

TEST(GifDisplayItem, ItsRecordHoldsTheFrameCountTheBitControlAndTheControlBit)
{
    auto window = gifWindow(10);
    GifFiles files;
    std::unique_ptr<QStaticPictureItem> item(makeGifItem(files.gif(QStringLiteral("many.gif"), 25)));
    item->m_nBitControl = 1;
    item->m_nValidState = 1;
    item->m_controlAddr = internalAddr(QStringLiteral("LB"), 12);
    item->setPos(8, 6);
    ItemCompileContext context;
    QByteArray bytes;
    QStringList errors;
    ASSERT_TRUE(item->buildRecord(bytes, context, 0, &errors)) << errors.join(QLatin1Char('\n')).toStdString();
    const Record r{bytes};
    // The size is asserted before the fields are read, as the offsets below reach up to byte 640.
    ASSERT_EQ(bytes.size(), 640);
    EXPECT_EQ(r.u8(0), KIND_GIF);
    EXPECT_EQ(r.u16(4), 8);
    EXPECT_EQ(r.u16(6), 6);
    // The record carries the count after the cut, 10, and not the 25 frames in the file.
    EXPECT_EQ(r.u32(160), 10u);
    EXPECT_EQ(r.u32(164), 0u);
    EXPECT_EQ(r.u16(168), 1);
    EXPECT_EQ(r.u16(170), 1);
    // LB12 is split up in the record: the B of its register name lies here and its number 12 at
    // offset 180.
    EXPECT_EQ(r.u8(173), quint8('B'));
    EXPECT_EQ(r.i32(180), 12);
    EXPECT_TRUE(r.zero(208, 640));
}

