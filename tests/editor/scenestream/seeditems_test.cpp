// The fuzz targets' item seeds: one for every code the scene readers know, each read back whole
// by the readers it seeds. A kind that joins the readers without a seed fails here.

#include <gtest/gtest.h>

#include <memory>

#include "itemclipboardpayload.h"
#include "itemkind.h"
#include "sceneitemrecords.h"
#include "scenestreamfake.h"
#include "seeditems.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

QByteArray sceneBytes(TvnDrawScene *scene)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    TvnDrawScene::saveScene(out, scene);
    return bytes;
}

TEST(FuzzSeedItems, EveryCodeTheReadersKnowHasExactlyOneSeed)
{
    SceneStreamFake fake;
    QList<int> written;
    for (const SeedItem &seed : seedItems()) {
        std::unique_ptr<QGraphicsItem> item(seed.make());
        ASSERT_TRUE(item) << seed.name;
        EXPECT_EQ(SceneItemRecords::recordCode(item.get()), seed.code) << seed.name;
        EXPECT_FALSE(written.contains(seed.code)) << seed.name << " seeds a code twice";
        written << SceneItemRecords::recordCode(item.get());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, readableItemCodes());
}

TEST(FuzzSeedItems, EachSeedReadsBackThroughTheProjectLibraryAndClipboardReaders)
{
    SceneStreamFake fake;
    for (const SeedItem &seed : seedItems()) {
        SCOPED_TRACE(seed.name);
        TvnDrawScene scene;
        scene.addItemEx(seed.make(), 1);
        const QByteArray bytes = sceneBytes(&scene);

        // The function selection button writes 27, which every reader takes as an older code
        // of the history data display: no reader makes the button from its record, and its
        // record read as a display is refused.
        const bool unreadable = seed.code == KIND_FUNC_SELECT;
        TvnDrawScene project;
        TvnDataStream in(bytes);
        TvnDrawScene::loadProjectScene(in, &project);
        if (unreadable) {
            EXPECT_NE(in.status(), QDataStream::Ok);
            EXPECT_TRUE(project.TopItems().isEmpty());
        } else {
            EXPECT_EQ(in.status(), QDataStream::Ok) << qPrintable(TvnDrawScene::sceneLoadError());
            ASSERT_EQ(project.TopItems().size(), 1);
            EXPECT_EQ(SceneItemRecords::recordCode(project.TopItems().first()), seed.code);
        }

        TvnDrawScene library;
        TvnDataStream libraryIn(bytes);
        library.loadScene(libraryIn, &library);
        EXPECT_EQ(libraryIn.status() == QDataStream::Ok, !unreadable);

        QList<QGraphicsItem *> pasted;
        QString error;
        TvnDrawScene target;
        fake.sceneList = {&target};
        EXPECT_EQ(ItemClipboardPayload::read(ItemClipboardPayload::write(scene.TopItems()), &target, pasted, &error),
                  !unreadable)
            << qPrintable(error);
        fake.sceneList.clear();
        qDeleteAll(pasted);
    }
}

} // namespace

// A movement track and a QR code read from a project are not redrawn: their redraw adds a
// picture child that the next save would store, so a project only opened and saved would grow.
TEST(FuzzSeedItems, AMovementTrackAndAQrCodeReadAndSavedAgainKeepTheirStoredBytes)
{
    SceneStreamFake fake;
    int seen = 0;
    for (const SeedItem &seed : seedItems()) {
        if (seed.code != KIND_MOVE_TRACK && seed.code != KIND_QR_CODE)
            continue;
        SCOPED_TRACE(seed.name);
        ++seen;
        TvnDrawScene scene;
        scene.addItemEx(seed.make(), 1);
        const QByteArray bytes = sceneBytes(&scene);
        TvnDrawScene project;
        TvnDataStream in(bytes);
        TvnDrawScene::loadProjectScene(in, &project);
        ASSERT_EQ(in.status(), QDataStream::Ok) << qPrintable(TvnDrawScene::sceneLoadError());
        const QByteArray again = sceneBytes(&project);
        EXPECT_TRUE(again == bytes) << "sizes " << bytes.size() << " and " << again.size();
    }
    EXPECT_EQ(seen, 2);
}
