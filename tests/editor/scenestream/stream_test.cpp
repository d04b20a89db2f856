// The scene's stored form: the writer's run read back by both readers, a hand-made run in the
// stored stream format, and streams that the readers must refuse rather than misread.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QEventLoop>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QThread>
#include <QTimer>

#include "itemtypeid.h"
#include "qelipseitem.h"
#include "qfoldlinebasicitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectbasicitem.h"
#include "qrectitem.h"
#include "scenestreamfake.h"
#include "tvndatastream.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"

namespace {

QByteArray save(TvnDrawScene *scene)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    TvnDrawScene::saveScene(out, scene);
    return bytes;
}

ScreenMacroInfo macro(const QString &name, int freq, int count, int type)
{
    ScreenMacroInfo info;
    info.sMacroName = name;
    info.nFreq = freq;
    info.nCount = count;
    info.nType = qint16(type);
    info.nAux = 7;
    info.bCtrl = true;
    return info;
}

// A window with every header field set, two macros and items of several families.
void fillScene(TvnDrawScene &scene)
{
    scene.setPageRect(0, 0, 300, 200);
    scene.m_pageRect = QRectF(0, 0, 300, 200);
    scene.m_backColor = QColor(10, 20, 30);
    scene.m_frontColor = QColor(200, 100, 50);
    scene.m_nBackMode = 1;
    scene.m_nPattern = 3;
    scene.m_sPicturePath = QStringLiteral("pics/back.png");
    scene.m_bCentered = true;
    scene.m_bSpareWindowFlag = true;
    scene.m_windowPos = QPoint(12, 34);
    scene.m_kind = 1;
    scene.m_sName = QStringLiteral("弹出窗口");
    scene.m_sNumber = QStringLiteral("3");
    scene.m_bSpareFlag = true;
    scene.m_macros = {macro("M1", 10, 0, 0), macro("M2", 25, 3, 1)};
    scene.m_bCloseButton = true;
    scene.m_bLogoScreen = false;
    scene.m_nSpare1 = 1;
    scene.m_nSpare2 = -2;
    scene.m_nSpare3 = 3;

    auto *rect = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
    rect->setPos(10, 10);
    scene.addItemEx(rect, 5);
    auto *locked = new QElipseItem(QRectF(0, 0, 20, 20));
    locked->setPos(100, 50);
    scene.addItemEx(locked, 1);
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    auto *basic = new QRectBasicItem(QRectF(0, 0, 15, 15), nullptr);
    basic->setPos(200, 100);
    scene.addItemEx(basic, 3);
    auto *group = new QItemGroup();
    group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    group->setPos(50, 150);
    scene.addItemEx(group, 2);
}

class SceneStreamTest : public ::testing::Test {
protected:
    SceneStreamFake fake;
};

TEST_F(SceneStreamTest, RoundTripIsByteIdenticalAndKeepsFields)
{
    TvnDrawScene scene;
    fillScene(scene);
    scene.m_saveListA = {1, 2};
    scene.m_saveListB = {3};
    const QByteArray first = save(&scene);
    EXPECT_TRUE(scene.m_saveListA.isEmpty());
    EXPECT_TRUE(scene.m_saveListB.isEmpty());

    TvnDrawScene back;
    TvnDataStream in(first);
    TvnDrawScene::loadProjectScene(in, &back);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(TvnDrawScene::sceneLoadError().isEmpty());
    EXPECT_EQ(save(&back), first);

    EXPECT_EQ(back.m_sName, scene.m_sName);
    EXPECT_EQ(back.m_windowPos, QPoint(12, 34));
    EXPECT_EQ(back.m_kind, 1);
    EXPECT_EQ(back.m_macros, scene.m_macros);
    EXPECT_EQ(back.sceneRect(), QRectF(0, 0, 300, 200));
    EXPECT_EQ(back.m_nSpare2, -2);

    // Items come back with their z values; the locked ellipse keeps its lock, selectable,
    // with its mark at the corner of its ellipse rectangle.
    QList<double> zs;
    for (QGraphicsItem *item : back.TopItems())
        zs << item->zValue();
    EXPECT_EQ(zs, QList<double>({5, 3, 2, 1}));
    QGraphicsItem *ellipse = back.TopItems().last();
    ASSERT_EQ(ellipse->type(), ElipseItemType);
    EXPECT_FALSE(ellipse->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(ellipse->flags() & QGraphicsItem::ItemIsSelectable);
    TvnDrawItemBase *base = TvnDrawScene::drawBase(ellipse);
    ASSERT_TRUE(base && base->m_lockRect);
    EXPECT_EQ(base->m_lockRect->scene(), &back);
}

TEST_F(SceneStreamTest, EmptySceneAndHandlesAreNotWritten)
{
    TvnDrawScene scene;
    const QByteArray empty = save(&scene);
    TvnDrawScene back;
    TvnDataStream in(empty);
    TvnDrawScene::loadProjectScene(in, &back);
    EXPECT_EQ(save(&back), empty);
    EXPECT_TRUE(back.items().isEmpty());

    // A selected item brings its handles and a locked one its mark: only the item is written.
    auto *rect = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
    scene.addItemEx(rect, 1);
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    rect->setSelected(true);
    scene.refreshHandles(false);
    ASSERT_GT(scene.items().size(), 1);
    const QByteArray one = save(&scene);
    TvnDrawScene again;
    TvnDataStream in2(one);
    TvnDrawScene::loadProjectScene(in2, &again);
    EXPECT_EQ(again.TopItems().size(), 1);
}

// The run in the stored format, byte by byte: a screen "Main" with no macros and one plain
// group (kind 100) holding no children, locked, at z 2.5.
QByteArray handMadeRun(qint32 itemCode)
{
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly); // only for raw big-endian numbers
    o.setByteOrder(QDataStream::BigEndian);
    auto dbl = [&](double v) { quint64 u; memcpy(&u, &v, 8); o << u; };
    auto str = [&](const QString &s) {
        o << quint32(s.size() * 2);
        for (QChar c : s)
            o << quint16(c.unicode());
    };
    auto colour = [&](int r, int g, int bl) {
        o << qint8(1) << quint16(0xFFFF) << quint16(r * 0x101) << quint16(g * 0x101) << quint16(bl * 0x101)
          << quint16(0);
    };
    dbl(0); dbl(0); dbl(480); dbl(272);            // page rectangle
    colour(255, 255, 255); colour(0, 0, 0);          // two colours
    o << qint32(0) << qint32(1);                     // mode, pattern
    str(QString());                                  // picture path
    o << quint8(0) << quint8(0) << qint32(0) << qint32(0); // centred, spare, position
    o << qint8(0);                                   // kind
    str("Main"); str("1");
    o << quint8(0);                                  // spare flag
    o << qint32(0);                                  // macros
    o << quint8(0) << quint8(0) << qint32(0) << qint32(0) << qint32(0);
    o << qint32(1);                                  // one item
    o << quint8(0) << itemCode;                      // locked, code
    o << qint32(0) << qint32(0);                     // group: no children, tag 0
    str("grp"); o << qint32(9);                      // name, item id
    dbl(2.5);                                        // z
    return b;
}

TEST_F(SceneStreamTest, HandMadeRunIsReadByBothReaders)
{
    const QByteArray run = handMadeRun(100);
    for (int reader = 0; reader < 2; ++reader) {
        TvnDrawScene scene;
        TvnDataStream in(run);
        if (reader == 0)
            TvnDrawScene::loadProjectScene(in, &scene);
        else
            scene.loadScene(in, &scene);
        EXPECT_EQ(in.status(), QDataStream::Ok) << reader;
        EXPECT_TRUE(in.atEnd()) << reader;
        EXPECT_EQ(scene.m_sName, QStringLiteral("Main"));
        EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 480, 272));
        ASSERT_EQ(scene.TopItems().size(), 1) << reader;
        QGraphicsItem *group = scene.TopItems().first();
        EXPECT_EQ(group->type(), ItemGroupType);
        EXPECT_EQ(group->zValue(), 2.5);
        EXPECT_FALSE(group->flags() & QGraphicsItem::ItemIsMovable);
        // and it is written back the same way
        if (reader == 0) {
            EXPECT_EQ(save(&scene), run);
        }
    }
}

TEST_F(SceneStreamTest, UnknownCodeRefusesTheRestInsteadOfMisreading)
{
    // Neither 24 nor a made-up code names a class.
    for (qint32 code : {24, 4242}) {
        QByteArray run = handMadeRun(code);
        TvnDrawScene scene;
        TvnDataStream in(run);
        TvnDrawScene::loadProjectScene(in, &scene);
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_TRUE(TvnDrawScene::sceneLoadError().contains(QString::number(code)));
        EXPECT_TRUE(scene.TopItems().isEmpty());
        EXPECT_EQ(scene.m_sName, QStringLiteral("Main")); // the header stays
    }
}

TEST_F(SceneStreamTest, LibraryReaderDropsBasicShapesAndStaysInStep)
{
    TvnDrawScene scene;
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 0);
    scene.addItemEx(new QFoldLineBasicItem(path, nullptr), 1);
    scene.addItemEx(new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr), 2);
    scene.addItemEx(new QRectItem(QRectF(0, 0, 5, 5), nullptr), 3);
    const QByteArray run = save(&scene);

    TvnDrawScene project;
    TvnDataStream in(run);
    TvnDrawScene::loadProjectScene(in, &project);
    EXPECT_EQ(project.TopItems().size(), 3);

    TvnDrawScene library;
    TvnDataStream in2(run);
    library.loadScene(in2, &library);
    EXPECT_EQ(in2.status(), QDataStream::Ok);
    ASSERT_EQ(library.TopItems().size(), 1);
    EXPECT_EQ(library.TopItems().first()->type(), RectItemType);
}

// The fold line read back from the saved bytes of a scene that holds only it.
QList<QPointF> storedFoldLine(const QByteArray &bytes)
{
    TvnDrawScene back;
    TvnDataStream in(bytes);
    TvnDrawScene::loadProjectScene(in, &back);
    QList<QPointF> points;
    if (back.TopItems().size() != 1 || back.TopItems().first()->type() != FoldLineBasicItemType)
        return points;
    const QPainterPath path = dynamic_cast<QGraphicsPathItem *>(back.TopItems().first())->path();
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

TEST_F(SceneStreamTest, MirroredFoldLinesAreStoredFlippedAndFlipBack)
{
    const struct {
        const char *name;
        QList<QPointF> points;
        QList<QPointF> flipped; // where the pen widens both sides alike; empty: not checked
    } cases[] = {
        {"open", {{0, 0}, {10, 0}, {10, 20}}, {{10, 0}, {0, 0}, {0, 20}}},
        // The joint at the closing point widens one side more: the axis is a little off 5.
        {"closed on its first point", {{0, 0}, {10, 0}, {10, 20}, {0, 0}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TvnDrawScene scene;
        QPainterPath path(c.points.first());
        for (int i = 1; i < c.points.size(); ++i)
            path.lineTo(c.points.at(i));
        auto *line = new QFoldLineBasicItem(path, nullptr);
        line->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(line, 1);
        const QByteArray original = save(&scene);
        line->setSelected(true);
        scene.mirrorItems(1);

        // Every stored point, the closing one too, is mirrored about one vertical axis.
        const QList<QPointF> stored = storedFoldLine(save(&scene));
        ASSERT_EQ(stored.size(), c.points.size());
        const double axis2 = stored.first().x() + c.points.first().x();
        for (int i = 0; i < stored.size(); ++i) {
            EXPECT_NEAR(stored.at(i).x() + c.points.at(i).x(), axis2, 1e-9) << "point " << i;
            EXPECT_EQ(stored.at(i).y(), c.points.at(i).y()) << "point " << i;
            if (!c.flipped.isEmpty()) {
                EXPECT_NEAR(stored.at(i).x(), c.flipped.at(i).x(), 1e-9) << "point " << i;
            }
        }
        if (c.points.first() == c.points.last()) {
            EXPECT_EQ(stored.first(), stored.last()) << "the line is no longer closed";
        }
        // A second flip gives back the very bytes the line was stored with.
        scene.mirrorItems(1);
        EXPECT_EQ(save(&scene), original);
    }
}

TEST_F(SceneStreamTest, ShortAndDamagedStreams)
{
    TvnDrawScene scene;
    fillScene(scene);
    const QByteArray full = save(&scene);

    // Cut right after the item count: the header and no items.
    TvnDrawScene empty;
    const QByteArray headerOnly = save(&empty);
    TvnDrawScene cut;
    TvnDataStream in(headerOnly.left(headerOnly.size() - 4) + QByteArray::fromHex("00000003"));
    TvnDrawScene::loadProjectScene(in, &cut);
    EXPECT_TRUE(cut.TopItems().isEmpty());

    // Cut anywhere inside: no crash, never more items than were written, no partial item.
    for (int n = 0; n < full.size(); n += 7) {
        TvnDrawScene part;
        TvnDataStream inPart(full.left(n));
        TvnDrawScene::loadProjectScene(inPart, &part);
        EXPECT_LE(part.TopItems().size(), 4);
        EXPECT_LE(part.m_macros.size(), 2);
    }

    // A damaged macro count does not fill the list with empty entries.
    QByteArray absurd = headerOnly;
    const int macroCountAt = int(headerOnly.size()) - 4 - (1 + 1 + 4 + 4 + 4) - 4;
    absurd.replace(macroCountAt, 4, QByteArray::fromHex("7FFFFFFF"));
    TvnDrawScene damaged;
    TvnDataStream in3(absurd);
    TvnDrawScene::loadProjectScene(in3, &damaged);
    EXPECT_LT(damaged.m_macros.size(), 2);

    // Reading the same run twice into one scene doubles its macros.
    TvnDrawScene twice;
    TvnDataStream a(full), b(full);
    TvnDrawScene::loadProjectScene(a, &twice);
    TvnDrawScene::loadProjectScene(b, &twice);
    EXPECT_EQ(twice.m_macros.size(), 4);
}

// The compile worker packs the project while the user may be editing: the writer, called from
// another thread, has the scene's own thread write the run.
// A widget item that notes the thread its stored form is written on.
class ThreadNotingItem : public QVisableItem
{
public:
    void save(QDataStream &stream) override
    {
        writtenOn = QThread::currentThread();
        QVisableItem::save(stream);
    }
    QThread *writtenOn = nullptr;
};

TEST_F(SceneStreamTest, WriterOffTheGuiThreadRunsOnTheScenesThread)
{
    TvnDrawScene scene;
    fillScene(scene);
    auto *noting = new ThreadNotingItem;
    noting->addToGroup(new QGraphicsRectItem(0, 0, 10, 10));
    scene.addItemEx(noting, 9);
    const QByteArray expected = save(&scene);
    noting->writtenOn = nullptr;

    QByteArray fromWorker;
    QThread *worker = QThread::create([&]() {
        TvnDataStream out(&fromWorker, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &scene);
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(worker->wait(1000));
    // Equal bytes alone would not tell: the items must have been walked on the scene's thread.
    EXPECT_EQ(noting->writtenOn, scene.thread());
    EXPECT_NE(noting->writtenOn, worker);
    delete worker;
    EXPECT_EQ(fromWorker, expected);
}

} // namespace

TEST_F(SceneStreamTest, LinesPicturesAndCombinedGroupsReadAndSaveToTheSameBytes)
{
    TvnDrawScene scene;
    scene.setPageRect(0, 0, 400, 300);
    QPainterPath run(QPointF(0, 0));
    run.lineTo(60, 25);
    auto *line = new QLineItem(run);
    line->setLineCap(1);
    line->setArrowType(1);
    scene.addItemEx(line, -1);
    line->setPos(30, 40);

    QPixmap pixels(12, 6);
    pixels.fill(QColor(90, 30, 200));
    QPixmapItem original(pixels, QSize(24, 12));
    original.setPos(70, 80);
    QPixmapItem *picture = original.Clone(); // a copy keeps the corner it was copied at
    scene.addItemEx(picture, -1);
    picture->setPos(150, 20);

    auto *group = new QItemGroup();
    auto *inner = new QLineItem(run);
    inner->setPos(200, 200);
    group->addToGroup(inner);
    auto *innerPicture = original.Clone();
    innerPicture->setPos(260, 210);
    group->addToGroup(innerPicture);
    auto *tagged = new QItemGroup();
    tagged->addToGroup(new QRectItem(QRectF(300, 250, 20.5, 10.5), nullptr));
    tagged->setData(ItemTagKey, 100);
    group->addToGroup(tagged);
    scene.addItemEx(group, -1);
    group->setPos(-15, 5);

    // A screen's own items can be selected, as reading, pasting and ungrouping leave them.
    for (QGraphicsItem *item : scene.TopItems())
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);

    const QByteArray first = save(&scene);
    TvnDrawScene back;
    TvnDataStream in(first);
    TvnDrawScene::loadProjectScene(in, &back);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(save(&back), first);

    QList<QRectF> before, after;
    for (QGraphicsItem *item : scene.TopItems())
        before << item->sceneBoundingRect();
    for (QGraphicsItem *item : back.TopItems())
        after << item->sceneBoundingRect();
    EXPECT_EQ(after, before) << "every item comes back where it was";
}
