// The screen compile's records, the per-screen limits, the item compile order, the picture
// preparation and the keyboard fitting.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>

#include "compiledpictures.h"
#include "compilefilenames.h"
#include "keyboardfitter.h"
#include "groupcommand.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "scenestreamfake.h"
#include "screenmacrorecord.h"
#include "sheetparaentry.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "addresscompiler.h"
#include "language.h"
#include "msgoutput.h"

namespace {

QByteArray readFile(const char *path)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CompileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("compile"));
        fake.sceneList = {&scene};
        g_bEnglish = 1;
        scene.setPageRect(0, 0, 300, 200);
        scene.m_pageRect = QRectF(0, 0, 300, 200);
        scene.m_sName = QStringLiteral("Pop");
        scene.m_sNumber = QStringLiteral("12");
        fake.sys.options.screenWidth = 800;
        fake.sys.options.screenHeight = 480;
    }
    void TearDown() override
    {
        QDir::setCurrent(previous);
        g_bEnglish = 0;
    }
    void addLibrary(const QStringList &names)
    {
        for (const QString &n : names) {
            MacroLib lib;
            lib.libName = n;
            lib.isMacro = true;
            fake.library.append(lib);
        }
    }
    ScreenMacroInfo macro(const QString &name)
    {
        ScreenMacroInfo m;
        m.sMacroName = name;
        m.nFreq = 25;
        m.nCount = 3;
        m.nType = 1;
        return m;
    }

    QTemporaryDir dir;
    QString previous;
    SceneStreamFake fake;
    TvnDrawScene scene;
};

// One window's entry, written out from the table of fields.
TEST_F(CompileTest, WindowEntryAndMacroRecordBytes)
{
    scene.m_kind = 1;
    scene.m_bCentered = true;
    scene.m_bSpareWindowFlag = true;
    scene.m_bCloseButton = true;
    scene.m_sName = QStringLiteral("窗口A");
    scene.m_macros = {macro("Run")};
    addLibrary({"Other", "Other2", "Run"});
    fake.itemCount = 2;
    fake.pictureTotal = 0x01020304;
    EXPECT_TRUE(scene.compileScreens(0));
    EXPECT_TRUE(fake.ok);

    QByteArray entry(60, '\0');
    entry[0] = 1;  // window
    entry[1] = 3;  // 2 items + 1 macro
    entry[2] = 1;  // centred
    entry[3] = 12; // number
    entry[4] = 1;
    entry[5] = 1;
    const QByteArray name = QByteArray::fromHex("B4B0BFDA41"); // 窗口A in GB2312
    entry.replace(6, name.size(), name);
    entry.replace(46, 12, QByteArray::fromHex("2C01" "C800" "FA00" "8C00" "0000"));
    entry.replace(56, 4, QByteArray::fromHex("04030201"));
    EXPECT_EQ(readFile(CompileFileNames::SHEETPARA_FILE).toHex(), entry.toHex());

    const QByteArray record = readFile(CompileFileNames::CONTROLPARA_FILE);
    ASSERT_EQ(record.size(), 640);
    QByteArray head(68, '\0');
    head[0] = char(0x7F);
    head[2] = 2; // library index
    head[4] = 1; // run mode
    head[20] = 25;
    head[24] = 3;
    // The default address (internal LB0) compiles to link kind 0, area 'B', number 0.
    head[32] = 0;
    head[33] = 'B';
    EXPECT_EQ(record.left(68).toHex(), head.toHex());
    EXPECT_EQ(record.mid(68), QByteArray(572, '\0'));

    EXPECT_EQ(fake.messages, QStringList({"0:Start Compile window:窗口A", "0:Stop Compile window:窗口A"}));
}

TEST_F(CompileTest, EntryFieldsByCase)
{
    struct Case {
        int kind;
        bool centred;
        QSizeF page;
        QString number;
        QString name;
        int x, y, numberByte;
        QByteArray nameField;
    };
    const QByteArray long45 = QByteArray(45, 'n');
    const Case cases[] = {
        {1, true, {300, 200}, "12", "w", 250, 140, 12, "w"},
        {1, true, {301, 201}, "abc", "w", 249, 139, 0, "w"},
        {1, false, {700, 400}, "0", "w", 12, 34, 0, "w"},
        {0, true, {300, 200}, "7", QString::fromLatin1(long45), 0, 0, 7, long45.left(40)},
        {1, true, {900, 500}, "1", "big", quint16(-50), quint16(-10), 1, "big"},
        // A custom keyboard takes its place in the table as a screen does, under its own kind.
        {2, true, {100, 100}, "5", "Keys", 0, 0, 5, "Keys"},
    };
    for (const Case &c : cases) {
        QFile::remove(CompileFileNames::SHEETPARA_FILE);
        scene.m_kind = qint8(c.kind);
        scene.m_bCentered = c.centred;
        scene.m_windowPos = QPoint(12, 34);
        scene.m_pageRect = QRectF(QPointF(0, 0), c.page);
        scene.setPageRect(0, 0, c.page.width(), c.page.height());
        scene.m_sNumber = c.number;
        scene.m_sName = c.name;
        scene.compileScreens(0);
        const QByteArray e = readFile(CompileFileNames::SHEETPARA_FILE);
        ASSERT_EQ(e.size(), 60);
        const uchar *p = reinterpret_cast<const uchar *>(e.constData());
        EXPECT_EQ(p[50] | (p[51] << 8), c.x) << c.kind << c.page.width();
        EXPECT_EQ(p[52] | (p[53] << 8), c.y);
        EXPECT_EQ(p[3], c.numberByte);
        EXPECT_EQ(p[46] | (p[47] << 8), int(c.page.width()));
        QByteArray field = c.nameField;
        field.append(QByteArray(40 - field.size(), '\0'));
        EXPECT_EQ(e.mid(6, 40), field);
        EXPECT_EQ(p[0], c.kind);
        if (c.kind != 1) {
            EXPECT_EQ(p[2] + p[4] + p[5], 0);
        }
    }
    // A keyboard says nothing while its entry is written.
    QFile::remove(CompileFileNames::SHEETPARA_FILE);
    fake.messages.clear();
    fake.itemCount = 3;
    scene.m_kind = 2;
    scene.compileScreens(0);
    const QByteArray keys = readFile(CompileFileNames::SHEETPARA_FILE);
    ASSERT_EQ(keys.size(), 60);
    EXPECT_EQ(keys.at(0), 2);
    EXPECT_EQ(keys.at(1), 3);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(CompileTest, MacrosAreFoundByFirstEqualNameInListOrder)
{
    addLibrary({"A", "Dup", "C", "B", "Dup"});
    scene.m_macros = {macro("B"), macro("A"), macro("Dup")};
    fake.itemCount = 4;
    scene.compileScreens(0);
    const QByteArray records = readFile(CompileFileNames::CONTROLPARA_FILE);
    ASSERT_EQ(records.size(), 3 * 640);
    EXPECT_EQ(records.at(2), 3);
    EXPECT_EQ(records.at(640 + 2), 0);
    EXPECT_EQ(records.at(1280 + 2), 1);
    EXPECT_EQ(readFile(CompileFileNames::SHEETPARA_FILE).at(1), 7);
}

TEST_F(CompileTest, MissingMacrosFailTheSceneWithoutEntry)
{
    // An empty library: one message per macro, nothing written.
    scene.m_macros = {macro("X"), macro("Y")};
    scene.compileScreens(0);
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.messages.filter(QStringLiteral("2:")).size(), 2);
    EXPECT_FALSE(QFile::exists(CompileFileNames::SHEETPARA_FILE));

    // The second macro is missing: the first one's record stays, there is no entry.
    fake.ok = true;
    fake.messages.clear();
    addLibrary({"X"});
    scene.compileScreens(0);
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(readFile(CompileFileNames::CONTROLPARA_FILE).size(), 640);
    EXPECT_FALSE(QFile::exists(CompileFileNames::SHEETPARA_FILE));
    EXPECT_TRUE(fake.messages.contains(QStringLiteral("2:Screen:Pop Y macronot is not exist or compile failed")));
}

// A trigger-run macro on a device the project lacks would never run: the compile says so.
TEST_F(CompileTest, TriggerAddressThatDoesNotCompileFailsTheScene)
{
    addLibrary({"Run"});
    ScreenMacroInfo bad = macro("Run");
    bad.ctrlAddr.nLinkNo = 7;
    bad.ctrlAddr.sLinkName = QStringLiteral("PLC7");
    bad.ctrlAddr.sRegister = QStringLiteral("D");
    bad.ctrlAddr.sText = QStringLiteral("[PLC7]D100");
    bad.ctrlAddr.sNumber = QStringLiteral("100");
    scene.m_macros = {bad};
    scene.compileScreens(0);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(QFile::exists(CompileFileNames::SHEETPARA_FILE));
    ASSERT_FALSE(fake.messages.filter(QStringLiteral("[PLC7]D100")).isEmpty()) << fake.messages.join('\n').toStdString();
    EXPECT_TRUE(fake.messages.filter(QStringLiteral("[PLC7]D100")).first().contains(QStringLiteral("trigger address")));

    // Run unconditionally, the same address is not used and the scene compiles.
    QFile::remove(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE));
    fake.ok = true;
    fake.messages.clear();
    scene.m_macros.first().nType = 0;
    EXPECT_TRUE(scene.compileScreens(0));
    EXPECT_TRUE(fake.ok);
    EXPECT_TRUE(QFile::exists(CompileFileNames::SHEETPARA_FILE));
}

// The entry counts items and macros in one byte, and the number is one byte too. The item pass
// refuses a scene whose records would not fit before any record is written; the entry itself
// keeps the low 8 bits of the count it is given.
TEST_F(CompileTest, PerScreenLimitsAtTheirBoundaries)
{
    addLibrary({"M"});
    struct Count {
        int items;
        int macros;
        bool ok;
    };
    for (const Count &c : {Count{255, 0, true}, Count{245, 10, true}, Count{250, 10, false}, Count{256, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.items << "+" << c.macros);
        TvnDrawScene one;
        one.setPageRect(0, 0, 300, 200);
        one.m_sName = QStringLiteral("Pop");
        QList<QPair<KindItem *, int>> log;
        for (int i = 0; i < c.items; ++i)
            one.addItemEx(new KindItem(10, QRectF(i % 16 * 4, i / 16 * 4, 3, 3), &log), i + 1);
        one.m_macros = QVector<ScreenMacroInfo>(c.macros, macro("M"));
        fake.ok = true;
        fake.messages.clear();
        one.checkItemsInScreen(0, nullptr);
        EXPECT_EQ(fake.ok, c.ok);
        EXPECT_EQ(log.size(), c.ok ? c.items : 0);
        EXPECT_EQ(fake.messages.filter(QStringLiteral("2:")).size(), c.ok ? 0 : 1);
        if (!c.ok) {
            EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("more than the 255 records a screen can hold")))
                << fake.messages.join('\n').toStdString();
        }
    }

    // The entry alone: 250 items and 10 macros give the count byte 4.
    fake.ok = true;
    fake.messages.clear();
    fake.itemCount = 250;
    scene.m_macros = QVector<ScreenMacroInfo>(10, macro("M"));
    scene.compileScreens(0);
    EXPECT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
    EXPECT_EQ(readFile(CompileFileNames::CONTROLPARA_FILE).size(), 10 * 640);
    ASSERT_EQ(readFile(CompileFileNames::SHEETPARA_FILE).size(), 60);
    EXPECT_EQ(readFile(CompileFileNames::SHEETPARA_FILE).at(1), 4);

    struct Number {
        QString text;
        bool ok;
    };
    scene.m_macros.clear();
    fake.itemCount = 0;
    for (const Number &c : {Number{"255", true}, Number{"256", false}, Number{"300", false}, Number{"-1", false}}) {
        QFile::remove(CompileFileNames::SHEETPARA_FILE);
        fake.ok = true;
        scene.m_sNumber = c.text;
        scene.compileScreens(0);
        EXPECT_EQ(fake.ok, c.ok) << qPrintable(c.text);
        EXPECT_EQ(QFile::exists(CompileFileNames::SHEETPARA_FILE), c.ok) << qPrintable(c.text);
    }
}

// The screen compile does not ask whether an earlier step of the compile failed: the scene's
// macro records and entry are written all the same (the compile as a whole has failed already).
TEST_F(CompileTest, AFailedEarlierStepLeavesTheScenesRecordsAndEntryToBeWritten)
{
    addLibrary({"Run"});
    scene.m_macros = {macro("Run")};
    fake.itemCount = 2;
    fake.ok = false;
    EXPECT_TRUE(scene.compileScreens(0));
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(readFile(CompileFileNames::CONTROLPARA_FILE).size(), 640);
    const QByteArray entry = readFile(CompileFileNames::SHEETPARA_FILE);
    ASSERT_EQ(entry.size(), 60);
    EXPECT_EQ(entry.at(1), 3); // 2 items + 1 macro
    EXPECT_EQ(fake.messages, QStringList({"0:Start Compile Screen:Pop", "0:Stop Compile Screen:Pop"}));
}

TEST_F(CompileTest, FailedWriteIsACompileError)
{
    fake.failWrites = true;
    scene.compileScreens(0);
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.messages.filter(QStringLiteral("2:")).size(), 1);
}

TEST_F(CompileTest, ItemsCompileInOverlapThenFreeOrder)
{
    QList<QPair<KindItem *, int>> log;
    // A (z 3) overlaps B (z 1), B overlaps C (z 2), A does not touch C; D stands free. A table
    // (kind 36) takes no number, nor does a plain shape.
    auto *a = new KindItem(10, QRectF(0, 0, 20, 20), &log);
    auto *b = new KindItem(12, QRectF(15, 0, 20, 20), &log);
    auto *c = new KindItem(38, QRectF(30, 0, 20, 20), &log);
    auto *d = new KindItem(10, QRectF(200, 150, 20, 20), &log);
    auto *table = new KindItem(36, QRectF(100, 100, 10, 10), &log);
    scene.addItemEx(a, 3);
    scene.addItemEx(b, 1);
    scene.addItemEx(c, 2);
    scene.addItemEx(d, 4);
    scene.addItemEx(table, 5);
    scene.addItemEx(new QRectItem(QRectF(0, 180, 5, 5), nullptr), 6);
    scene.checkItemsInScreen(0, nullptr);
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log.at(0), qMakePair(b, 0));
    EXPECT_EQ(log.at(1), qMakePair(c, 1));
    EXPECT_EQ(log.at(2), qMakePair(a, 2));
    EXPECT_EQ(log.at(3), qMakePair(d, 3));
}

// Items put together with Edit > Group: the group is one top item of the compile order, and
// the widget items inside it, through a group made within it, take its place by their own z.
// A (z 3) and B (z 1) are grouped with a rectangle, C (z 2) is grouped with that group; the
// outer group overlaps O (z 5) and is above it; F stands free. The outer group's place among
// the overlapping items is its own z: O first, though A, B and C have lower z values.
TEST_F(CompileTest, WidgetItemsInsideAUserGroupCompileInTheGroupsPlaceByTheirOwnZ)
{
    QList<QPair<KindItem *, int>> log;
    auto *a = new KindItem(KIND_SWITCH, QRectF(0, 0, 20, 20), &log);
    auto *b = new KindItem(KIND_NUMERIC, QRectF(30, 0, 20, 20), &log);
    auto *c = new KindItem(KIND_MULTI_BUTTON, QRectF(60, 0, 20, 20), &log);
    auto *o = new KindItem(KIND_SWITCH, QRectF(70, 10, 20, 20), &log);
    auto *f = new KindItem(KIND_SWITCH, QRectF(200, 150, 20, 20), &log);
    auto *frame = new QRectItem(QRectF(0, 30, 50, 10), nullptr);
    scene.addItemEx(a, 3);
    scene.addItemEx(b, 1);
    scene.addItemEx(c, 2);
    scene.addItemEx(o, 5);
    scene.addItemEx(f, 0.5);
    scene.addItemEx(frame, 4);
    const auto group = [&](const QList<QGraphicsItem *> &items) {
        scene.clearSelection();
        for (QGraphicsItem *item : items) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(true);
        }
        fake.stack.push(new groupCommand(&scene));
        QGraphicsItem *made = scene.selectedItems().value(0);
        EXPECT_EQ(made->data(ItemTagKey).toInt(), 199);
        return made;
    };
    QGraphicsItem *inner = group({a, b, frame});
    QGraphicsItem *outer = group({inner, c});
    ASSERT_GT(outer->zValue(), o->zValue());
    ASSERT_EQ(a->parentItem(), inner);

    EXPECT_EQ(scene.compiledItems(), QList<QGraphicsItem *>({o, b, c, a, f}));
    scene.checkItemsInScreen(0, nullptr);
    const QList<QPair<KindItem *, int>> expected = {{o, 0}, {b, 1}, {c, 2}, {a, 3}, {f, 4}};
    EXPECT_EQ(log, expected);

    // The background leaves out the panel's own items, inside the groups as well, and shows
    // them again afterwards; the rectangle of the group stays in it.
    scene.hideWidgetItems();
    for (KindItem *item : {a, b, c, o, f})
        EXPECT_FALSE(item->isVisible()) << item->getItemName().toStdString();
    EXPECT_TRUE(frame->isVisible());
    scene.isolateItemForRender(a, true);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    scene.isolateItemForRender(a, false);
    for (KindItem *item : {a, b, c, o, f})
        EXPECT_TRUE(item->isVisible()) << item->getItemName().toStdString();
}

// The order the toolkit's own collision test gives: items grouped by touching (either item's
// bounding rectangle meets the other's outline), groups of more than one by ascending z, then
// the free-standing ones.
QList<QGraphicsItem *> orderByTheToolkitsTest(TvnDrawScene &scene)
{
    const QList<QGraphicsItem *> tops = scene.TopItems();
    const auto touching = [&](QGraphicsItem *item) {
        QList<QGraphicsItem *> result;
        for (QGraphicsItem *t : tops)
            if (t->collidesWithItem(item, Qt::IntersectsItemBoundingRect)
                || item->collidesWithItem(t, Qt::IntersectsItemBoundingRect))
                result.append(t);
        return result;
    };
    std::function<void(QGraphicsItem *, QList<QGraphicsItem *> &)> collect = [&](QGraphicsItem *item,
                                                                                 QList<QGraphicsItem *> &list) {
        if (!list.contains(item))
            list.append(item);
        for (QGraphicsItem *c : touching(item))
            if (!list.contains(c))
                collect(c, list);
    };
    QList<QGraphicsItem *> remaining = tops, overlapping, free;
    while (!remaining.isEmpty()) {
        QGraphicsItem *first = remaining.takeFirst();
        QList<QGraphicsItem *> group;
        collect(first, group);
        if (group.size() == 1)
            free.append(first);
        else
            for (QGraphicsItem *m : group)
                if (!overlapping.contains(m))
                    overlapping.append(m);
        for (QGraphicsItem *m : group)
            remaining.removeAll(m);
    }
    std::stable_sort(overlapping.begin(), overlapping.end(),
                     [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return overlapping + free;
}

TEST_F(CompileTest, TheCompileOrderIsTheOrderOfTheToolkitsCollisionTest)
{
    // Rectangles, ellipses, thin and sloping lines, polygons and groups, some rotated or scaled,
    // close enough that many touch, some only at a corner or by their pens.
    std::mt19937 random(20261227);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        TvnDrawScene trial;
        trial.setPageRect(0, 0, 300, 200);
        for (int i = 0; i < 40; ++i) {
            const qreal x = random() % 280, y = random() % 180, w = 1 + random() % 40, h = random() % 30;
            QGraphicsItem *item = nullptr;
            switch (random() % 5) {
            case 0: item = new QRectItem(QRectF(0, 0, w, h), nullptr); break;
            case 1: item = new QElipseItem(QRectF(0, 0, w, h + 1)); break;
            case 2: {
                QPainterPath line(QPointF(0, 0));
                line.lineTo(w, h);
                item = new QLineItem(line);
                break;
            }
            case 3: item = new QPolygonItem(QPolygonF({{0, 0}, {w, 0}, {w / 2, h + 2}})); break;
            default: {
                auto *group = new QItemGroup();
                group->addToGroup(new QRectItem(QRectF(0, 0, w, 4), nullptr));
                group->addToGroup(new QElipseItem(QRectF(w / 2, 6, 8, h + 1)));
                item = group;
            }
            }
            if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
                shape->setPen(QPen(Qt::black, random() % 4));
            item->setPos(x, y);
            if (random() % 4 == 0)
                item->setRotation(random() % 90);
            if (random() % 6 == 0)
                item->setScale(0.5 + (random() % 10) / 10.0);
            trial.addItemEx(item, random() % 8);
        }
        EXPECT_EQ(trial.compileOrder(), orderByTheToolkitsTest(trial));
    }
}

TEST_F(CompileTest, StaticTextAndOutOfScreenWarnings)
{
    QList<QPair<KindItem *, int>> log;
    auto *text = new KindItem(28, QRectF(0, 0, 10, 10), &log);
    scene.addItemEx(text, 1);
    fake.sys.model.languageCount = 1;
    scene.checkItemsInScreen(0, nullptr);
    EXPECT_TRUE(log.isEmpty());
    text->m_security.showEnabled = true;
    scene.checkItemsInScreen(0, nullptr);
    EXPECT_EQ(log.size(), 1);

    QStringList lines;
    QList<int> links;
    QObject::connect(&scene, &TvnDrawScene::Messageout, [&](QString line, MSG_TYPE type, MsgOutPut *link) {
        EXPECT_EQ(type, MSG_NOTICE);
        lines << line;
        links << link->sceneIndex;
        delete link;
    });
    struct Case {
        QRectF rect;
        bool warns;
    };
    // The scene is 300 x 200; the frame child's pen adds nothing to a composite's bounds.
    const Case cases[] = {{{291, 10, 10, 10}, false}, {{291.5, 10, 10, 10}, true},
                          {{10, 191.5, 10, 10}, true}, {{-20, -20, 10, 10}, false}};
    for (const Case &c : cases) {
        lines.clear();
        auto *item = new KindItem(10, QRectF(QPointF(0, 0), c.rect.size()));
        item->setPos(c.rect.topLeft() - item->sceneBoundingRect().topLeft());
        TvnDrawScene one;
        one.setPageRect(0, 0, 300, 200);
        one.m_sName = QStringLiteral("Pop");
        one.addItemEx(item, 1);
        QObject::connect(&one, &TvnDrawScene::Messageout, [&](QString line, MSG_TYPE, MsgOutPut *link) {
            lines << line;
            links << link->sceneIndex;
            delete link;
        });
        one.checkItemsInScreen(0, nullptr);
        EXPECT_EQ(!lines.isEmpty(), c.warns) << c.rect.x() << "," << c.rect.y();
        if (c.warns) {
            EXPECT_EQ(lines.value(0), QStringLiteral("[Pop]:[Kind10] Out of screen range"));
            EXPECT_EQ(links.last(), 0); // the first listed scene of that name
        }
    }
}

TEST_F(CompileTest, PicturesLeaveOutSelectionLockMarksAndPanelDrawnItems)
{
    auto *sw = new KindItem(10, QRectF(0, 0, 10, 10));
    auto *scale = new KindItem(31, QRectF(50, 0, 10, 10));
    auto *picture = new KindItem(15, QRectF(100, 0, 10, 10));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(sw), static_cast<QGraphicsItem *>(scale),
                                static_cast<QGraphicsItem *>(picture)}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(item, -1);
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        TvnDrawScene::drawBase(item)->showLock(item->sceneBoundingRect().topLeft(), &scene, true);
    }
    sw->setSelected(true);
    QGraphicsItem *scaleMark = TvnDrawScene::drawBase(scale)->m_lockRect;
    ASSERT_TRUE(scaleMark);

    scene.hideWidgetItems();
    EXPECT_FALSE(sw->isSelected());
    EXPECT_FALSE(sw->isVisible());
    EXPECT_TRUE(scale->isVisible());      // drawn into the background ...
    EXPECT_FALSE(scaleMark->isVisible()); // ... without its lock mark
    EXPECT_TRUE(picture->isVisible());    // visibility not bit-controlled: background
    scene.showWidgetItems();
    EXPECT_TRUE(sw->isVisible());
    EXPECT_TRUE(scaleMark->isVisible());

    scene.isolateItemForRender(sw, true);
    EXPECT_TRUE(sw->isVisible());
    EXPECT_FALSE(TvnDrawScene::drawBase(sw)->m_lockRect->isVisible());
    scene.isolateItemForRender(sw, false);
    EXPECT_TRUE(TvnDrawScene::drawBase(sw)->m_lockRect->isVisible());
}

// The screen's background and every item's picture are drawn without the editor's lock mark,
// whatever the locked item's kind: a locked keyboard, recipe selection or group once carried
// the mark into the picture the panel shows.
TEST_F(CompileTest, NoLockMarkOfAnyKindReachesTheBackground)
{
    const int kinds[] = {KIND_SWITCH,        KIND_ANIMATION, KIND_KEYBOARD,  KIND_FUNC_SELECT, KIND_RECIPE_SELECT,
                         KIND_MESSAGE_BOARD, KIND_SCHEDULER, KIND_ROTARY,    KIND_GROUP,       KIND_STATIC_TEXT};
    std::vector<QGraphicsItem *> marks;
    qreal x = 0;
    for (int kind : kinds) {
        auto *item = new KindItem(kind, QRectF(x, 0, 10, 10));
        x += 20;
        scene.addItemEx(item, -1);
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        TvnDrawScene::drawBase(item)->showLock(item->sceneBoundingRect().topLeft(), &scene, true);
        marks.push_back(TvnDrawScene::drawBase(item)->m_lockRect);
        ASSERT_TRUE(marks.back()) << kind;
    }
    scene.hideWidgetItems();
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_FALSE(marks[i]->isVisible()) << "kind " << kinds[i];
    scene.showWidgetItems();
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_TRUE(marks[i]->isVisible()) << "kind " << kinds[i] << ": the editor shows the lock again";
}

// The compiled screen picture and an item's picture are the page's fill from edge to edge: the
// editor's frame around the page and its grid stay out of what the panel shows.
TEST_F(CompileTest, CompiledPicturesShowThePageFillUpToItsEdges)
{
    scene.m_backColor = QColor(40, 160, 90);
    scene.m_frontColor = QColor(40, 160, 90);
    struct Case {
        int kind;
        int pattern;
        bool grid;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 5, false}, Case{2, 1, false},
                         Case{0, 0, true}, Case{0, 5, true}}) {
        scene.m_kind = qint8(c.kind);
        scene.m_nPattern = c.pattern;
        // The grid as the editor shows it: a dot pattern in the scene's background brush.
        QBrush grid = scene.backgroundBrush();
        grid.setStyle(c.grid ? Qt::Dense7Pattern : Qt::NoBrush);
        scene.setBackgroundBrush(grid);
        scene.hideWidgetItems();
        const QImage page = CompiledPictures::renderScene(&scene, QRectF(0, 0, 300, 200), QSize(300, 200));
        scene.showWidgetItems();
        ASSERT_FALSE(page.isNull());
        for (const QPoint p : {QPoint(0, 0), QPoint(150, 0), QPoint(0, 100), QPoint(299, 199), QPoint(150, 100)})
            EXPECT_EQ(page.pixelColor(p), QColor(40, 160, 90))
                << "kind " << c.kind << " pattern " << c.pattern << " grid " << c.grid << " at " << p.x() << ","
                << p.y();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(page.pixel(x, y), QColor(40, 160, 90).rgb()) << "grid " << c.grid << " at " << x << "," << y;
        // An item's picture at the page's corner takes the same background.
        const QImage corner = CompiledPictures::renderScene(&scene, QRectF(0, 0, 20, 10), QSize(20, 10));
        EXPECT_EQ(corner.pixelColor(0, 0), QColor(40, 160, 90));
        EXPECT_EQ(corner.pixelColor(10, 0), QColor(40, 160, 90));
    }
}

TEST_F(CompileTest, KeyboardFitsTheModelsSizeClass)
{
    EXPECT_EQ(KeyboardFitter::pageSizeFor("TV043-070"), QSize(260, 180));
    EXPECT_EQ(KeyboardFitter::pageSizeFor("TV070"), QSize(320, 230));
    EXPECT_EQ(KeyboardFitter::pageSizeFor("TV7.0"), QSize(320, 230));
    EXPECT_FALSE(KeyboardFitter::pageSizeFor("TV150").isValid());

    TvnDrawScene keyboard;
    keyboard.m_kind = 2;
    keyboard.setPageRect(0, 0, 320, 230);
    auto *key = new QRectItem(QRectF(0, 0, 32, 23), nullptr);
    key->setPos(160, 115);
    key->setFlag(QGraphicsItem::ItemIsSelectable, true);
    keyboard.addItemEx(key, 1);
    key->setSelected(true);

    fake.sys.model.modelName = QStringLiteral("TV150"); // no class: untouched, selection included
    keyboard.adaptToScreenSize();
    EXPECT_TRUE(key->isSelected());
    EXPECT_EQ(keyboard.sceneRect(), QRectF(0, 0, 320, 230));

    fake.sys.model.modelName = QStringLiteral("TV070"); // same size: factors 1
    const QRectF before = key->sceneBoundingRect();
    keyboard.adaptToScreenSize();
    EXPECT_EQ(key->sceneBoundingRect(), before);
    EXPECT_FALSE(key->isSelected());

    fake.sys.model.modelName = QStringLiteral("TV043");
    keyboard.adaptToScreenSize();
    EXPECT_EQ(keyboard.sceneRect(), QRectF(0, 0, 260, 180));
    EXPECT_NEAR(key->sceneBoundingRect().x(), before.x() * 260 / 320, 0.6);
    EXPECT_NEAR(key->sceneBoundingRect().width(), before.width() * 260 / 320, 0.6);

    // A keyboard without a page gets the page; its items are scaled from their own extent.
    TvnDrawScene blank;
    auto *lone = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
    blank.addItemEx(lone, 1);
    blank.setPageRect(0, 0, 0, 0);
    blank.adaptToScreenSize();
    EXPECT_EQ(blank.sceneRect(), QRectF(0, 0, 260, 180));
    EXPECT_TRUE(std::isfinite(lone->x()));

    // A page narrower than one unit gives no scale to take from: the items keep their places
    // and sizes instead of being divided by zero.
    TvnDrawScene narrow;
    narrow.setPageRect(0, 0, 0.5, 100);
    auto *kept = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
    kept->setPos(3, 4);
    narrow.addItemEx(kept, 1);
    const QRectF keptBefore = kept->sceneBoundingRect();
    narrow.adaptToScreenSize();
    EXPECT_EQ(narrow.sceneRect(), QRectF(0, 0, 260, 180));
    EXPECT_EQ(kept->sceneBoundingRect(), keptBefore);
}

} // namespace
