// Damaged inputs that once crashed the readers or made them allocate without bound, each read
// the way the editor reads it: a whole project file through the open's steps, a stored scene
// through the scene reader, a clipboard payload through the paste. Each read runs in a child
// process with little memory to spare, so a reader that follows a damaged count fails at once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <limits>

#include "../items/boundedchild.h"
#include "../items/shapecases.h"
#include "itemclipboardpayload.h"
#include "macrolib.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "scenestreamfake.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TVN_DAMAGED_INPUTS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The open's steps in its order; the first that fails ends the read.
ProjectFile::ReadResult openProject(const char *name)
{
    QFile file(QStringLiteral(TVN_DAMAGED_INPUTS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return ProjectFile::ReadResult::WrongHeader;
    TvnDataStream in(&file);
    QString header;
    qint32 version = 0;
    ProjectFile::ReadResult result = ProjectFile::readHeader(in, header, version);
    if (result != ProjectFile::ReadResult::Ok)
        return result;
    SysParameter sys;
    ProjectSysData data;
    result = ProjectFile::readObjects(in, version, sys, data);
    if (result != ProjectFile::ReadResult::Ok)
        return result;
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    result = ProjectFile::readScenes(in, version, sys, scenes, logo);
    if (result != ProjectFile::ReadResult::Ok)
        return result;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;
    ProjectInfo info;
    if (!readMacroPart(in, libs, vars))
        result = ProjectFile::ReadResult::Damaged;
    else
        result = ProjectFile::readTail(in, info, sys);
    qDeleteAll(scenes);
    delete logo;
    return result;
}

class DamagedInputTest : public ::testing::Test {
protected:
    // Pastes the bytes from the clipboard into a new scene; true when nothing was pasted and
    // one message said so.
    bool pasteRefusedAloud(const QByteArray &bytes)
    {
        auto *mime = new QMimeData();
        mime->setData(QString::fromLatin1(ItemClipboardPayload::kMimeType), bytes);
        QApplication::clipboard()->setMimeData(mime);
        TvnDrawScene scene;
        fake.sceneList = {&scene};
        fake.messages.clear();
        scene.pasteItems();
        const bool refused = scene.m_pasteItems.isEmpty() && fake.messages.size() == 1;
        qDeleteAll(scene.m_pasteSources);
        qDeleteAll(scene.m_pasteItems);
        scene.m_pasteSources.clear();
        scene.m_pasteItems.clear();
        fake.sceneList.clear();
        return refused;
    }

    SceneStreamFake fake;
};

} // namespace

TEST_F(DamagedInputTest, DamagedProjectFileIsReportedAsDamaged)
{
    ASSERT_FALSE(fixture("projectfile-1.bin").isEmpty());
    EXPECT_BOUNDED([] { return openProject("projectfile-1.bin") == ProjectFile::ReadResult::Damaged ? 0 : 1; });
}

TEST_F(DamagedInputTest, DamagedScenesFailTheStreamAndKeepNoItems)
{
    for (const char *name : {"scene-1.bin", "scene-2.bin", "scene-3.bin"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fixture(name);
        ASSERT_FALSE(bytes.isEmpty());
        for (bool library : {false, true}) {
            SCOPED_TRACE(library ? "library reader" : "project reader");
            EXPECT_BOUNDED([&] {
                TvnDataStream in(bytes);
                TvnDrawScene scene;
                if (library)
                    scene.loadScene(in, &scene);
                else
                    TvnDrawScene::loadProjectScene(in, &scene);
                if (in.status() == QDataStream::Ok)
                    return 1;
                // Nothing half read is left in the scene: every item there is a whole one.
                for (QGraphicsItem *item : scene.items())
                    item->sceneBoundingRect();
                return 0;
            });
        }
    }
}

TEST_F(DamagedInputTest, DamagedClipboardPayloadsPasteNothingAndSaySo)
{
    // clipboard-6.bin: a switch whose monitor claims 2^31 states, which the paste would name and
    // draw one by one.
    for (const char *name : {"clipboard-1.bin", "clipboard-2.bin", "clipboard-3.bin", "clipboard-4.bin", "clipboard-5.bin",
                             "clipboard-6.bin"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fixture(name);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_BOUNDED([&] { return pasteRefusedAloud(bytes) ? 0 : 1; });
    }
}

TEST_F(DamagedInputTest, DamagedCountsInEveryShapeFailTheSceneReadersAndThePaste)
{
    using namespace shapecases;
    for (const ShapeCase &shape : everyShape()) {
        SCOPED_TRACE(shape.name);
        TvnDrawScene source;
        QGraphicsItem *item = shape.make();
        source.addItemEx(item, 1);
        QByteArray sceneRecord;
        {
            TvnDataStream out(&sceneRecord, QIODevice::WriteOnly);
            TvnDrawScene::saveScene(out, &source);
        }
        const QByteArray payload = ItemClipboardPayload::write({item});
        const std::vector<CountSite> sceneSites = countSites(sceneRecord, item);
        const std::vector<CountSite> payloadSites = countSites(payload, item);
        ASSERT_FALSE(sceneSites.empty());
        ASSERT_EQ(payloadSites.size(), sceneSites.size());

        EXPECT_BOUNDED([&] {
            for (const CountSite &site : sceneSites) {
                for (quint32 count : damagedCounts()) {
                    const QByteArray damaged = withInt(sceneRecord, site.count, count);
                    for (bool library : {false, true}) {
                        TvnDataStream in(damaged);
                        TvnDrawScene scene;
                        if (library)
                            scene.loadScene(in, &scene);
                        else
                            TvnDrawScene::loadProjectScene(in, &scene);
                        if (in.status() == QDataStream::Ok) {
                            std::fprintf(stderr, "scene read: %s count %u\n", site.what, count);
                            return 1;
                        }
                    }
                }
            }
            for (const CountSite &site : payloadSites) {
                for (quint32 count : damagedCounts()) {
                    if (!pasteRefusedAloud(withInt(payload, site.count, count))) {
                        std::fprintf(stderr, "paste: %s count %u\n", site.what, count);
                        return 2;
                    }
                }
            }
            return 0;
        });
    }
}

TEST_F(DamagedInputTest, APageNoScreenCanHaveFailsTheSceneRead)
{
    TvnDrawScene source;
    source.setPageRect(0, 0, 800, 480);
    source.addItemEx(new QRectItem(QRectF(0, 0, 40, 30), nullptr), 1);
    QByteArray record;
    {
        TvnDataStream out(&record, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &source);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The page's x, y, width and height are the record's first four doubles.
    for (int field = 0; field < 4; ++field) {
        for (double value : {nan, std::numeric_limits<double>::infinity(), 1e300, -70000.0, 70000.0}) {
            SCOPED_TRACE(testing::Message() << "field " << field << " value " << value);
            QByteArray damaged = record;
            QByteArray v;
            {
                TvnDataStream out(&v, QIODevice::WriteOnly);
                out << value;
            }
            damaged.replace(field * 8, 8, v);
            TvnDataStream in(damaged);
            TvnDrawScene scene;
            TvnDrawScene::loadProjectScene(in, &scene);
            EXPECT_NE(in.status(), QDataStream::Ok);
            EXPECT_TRUE(scene.items().isEmpty());
            EXPECT_EQ(scene.m_pageRect, QRectF());
        }
    }
    TvnDataStream in(record);
    TvnDrawScene scene;
    TvnDrawScene::loadProjectScene(in, &scene);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(scene.m_pageRect, QRectF(0, 0, 800, 480));
}
