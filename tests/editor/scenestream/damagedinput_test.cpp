// Damaged inputs that once crashed the readers or made them allocate without bound, each read
// the way the editor reads it: a whole project file through the open's steps, a stored scene
// through the scene reader, a clipboard payload through the paste. Each read runs in a child
// process with little memory to spare, so a reader that follows a damaged count fails at once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGraphicsSvgItem>
#include <QImage>
#include <functional>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <limits>

#include "../items/boundedchild.h"
#include "../items/shapecases.h"
#include "itemclipboardpayload.h"
#include "itemkind.h"
#include "macrolib.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qsimpletextitem.h"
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

// The first use of what was read, as the view makes it: every item and child drawn once.
// Returns the largest text size met.
int paintAll(const QList<QGraphicsItem *> &items)
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    option.rect = QRect(0, 0, 32, 32);
    int largest = 0;
    std::function<void(QGraphicsItem *)> use = [&](QGraphicsItem *item) {
        (void)item->sceneBoundingRect();
        painter.save();
        item->paint(&painter, &option, nullptr);
        painter.restore();
        if (auto *text = dynamic_cast<QSimpleTextItem *>(item))
            largest = qMax(largest, qMax(text->getFont().pixelSize(), int(text->getFont().pointSizeF())));
        for (QGraphicsItem *child : item->childItems())
            use(child);
    };
    for (QGraphicsItem *item : items)
        use(item);
    return largest;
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
    // scene-4.bin: a vector picture child of a data display, its file missing, its area 3.8e180.
    for (const char *name : {"scene-1.bin", "scene-2.bin", "scene-3.bin", "scene-4.bin"}) {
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
    // clipboard-7.bin: a vector picture child whose file is missing, its area 3.8e180.
    for (const char *name : {"clipboard-1.bin", "clipboard-2.bin", "clipboard-3.bin", "clipboard-4.bin", "clipboard-5.bin",
                             "clipboard-6.bin", "clipboard-7.bin"}) {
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

// A vector picture child whose file is gone, stored with an area no page holds: the placeholder
// of the missing file was sized from it through an int conversion it does not fit.
TEST_F(DamagedInputTest, VectorPictureAreasNoPageCanHoldFailTheReadersAndThePaste)
{
    // The fixtures themselves (clipboard-7.bin, scene-4.bin) are among the damaged inputs above.
    // The same child in a group whose data is otherwise whole: reading stops at the area,
    // saying so, before the placeholder is sized from it.
    const auto groupPayload = [](const QRectF &area) {
        QByteArray group;
        {
            TvnDataStream out(&group, QIODevice::WriteOnly);
            out << qint32(1) << qint32(QGraphicsSvgItem::Type) << QStringLiteral("/nonexistent/gone.svg")
                << double(1) << area << QPointF(0, 0) << true << qint32(0) << qint32(0);
            out << qint32(0) << QString() << qint32(4);
        }
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << qint32(KIND_GROUP);
        out.writeRawData(group.constData(), int(group.size()));
        out << double(1);
        return bytes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const QRectF &area : {QRectF(0, 0, 3.8e180, 20), QRectF(0, 0, 40, nan), QRectF(inf, 0, 40, 20),
                               QRectF(0, 0, 70000, 20), QRectF(0, 0, -40, 20), QRectF(0, -1e12, 40, 20)}) {
        SCOPED_TRACE(testing::Message() << area.x() << "," << area.y() << " " << area.width() << "x" << area.height());
        EXPECT_TRUE(pasteRefusedAloud(groupPayload(area)));
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.messages.first().contains(QLatin1String("impossible area"))
                    || fake.messages.first().contains(QStringLiteral("矢量图区域无效")))
            << qPrintable(fake.messages.first());
    }
    // A missing picture with an area a page holds keeps its place.
    auto *mime = new QMimeData();
    mime->setData(QString::fromLatin1(ItemClipboardPayload::kMimeType), groupPayload(QRectF(0, 0, 40, 20)));
    QApplication::clipboard()->setMimeData(mime);
    TvnDrawScene scene;
    fake.sceneList = {&scene};
    fake.messages.clear();
    scene.pasteItems();
    ASSERT_EQ(scene.m_pasteItems.size(), 1) << qPrintable(fake.messages.join('\n'));
    ASSERT_EQ(scene.m_pasteItems.first()->childItems().size(), 1);
    EXPECT_NEAR(scene.m_pasteItems.first()->childItems().first()->sceneBoundingRect().width(), 40, 1e-6);
    qDeleteAll(scene.m_pasteSources);
    qDeleteAll(scene.m_pasteItems);
    scene.m_pasteSources.clear();
    scene.m_pasteItems.clear();
    fake.sceneList.clear();
}

// A text item whose stored font has pixel size 16420, pasted and on a stored screen, drawn as
// the view draws it: at that size the glyph cache asks for a gigabyte. The text is drawn at
// the largest size the font fields offer.
TEST_F(DamagedInputTest, StoredTextFontsBeyondTheLargestSizeAreDrawnAtIt)
{
    const QByteArray payload = fixture("clipboard-paste-1.bin");
    ASSERT_FALSE(payload.isEmpty());
    EXPECT_BOUNDED([&] {
        auto *mime = new QMimeData();
        mime->setData(QString::fromLatin1(ItemClipboardPayload::kMimeType), payload);
        QApplication::clipboard()->setMimeData(mime);
        TvnDrawScene scene;
        fake.sceneList = {&scene};
        scene.pasteItems();
        if (scene.m_pasteItems.isEmpty())
            return 1;
        const int largest = paintAll(scene.m_pasteItems);
        if (largest < 1 || largest > 256) {
            std::fprintf(stderr, "pasted text drawn at %d\n", largest);
            return 2;
        }
        return 0;
    });

    // The fuzz target's input: the first byte picks the reader.
    const QByteArray input = fixture("scene-reader-1.bin");
    ASSERT_GT(input.size(), 1);
    EXPECT_BOUNDED([&] {
        TvnDataStream in(input.mid(1));
        TvnDrawScene scene;
        if (input.at(0) & 1)
            scene.loadScene(in, &scene);
        else
            TvnDrawScene::loadProjectScene(in, &scene);
        if (in.status() != QDataStream::Ok || scene.TopItems().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(TvnDrawScene::sceneLoadError()));
            return 1;
        }
        const int largest = paintAll(scene.TopItems());
        if (largest < 1 || largest > 256) {
            std::fprintf(stderr, "stored text drawn at %d\n", largest);
            return 2;
        }
        return 0;
    });
}
