// The main window's item commands on a real window and real scenes: the services it offers the
// scene, scene edits and geometry fields as undo steps, item replacement and placement, the
// screen numbers after a delete, the template lookup and the state preview.
#include "../../support/pressdelay.h"
#include "mainwindow.h"
#include "mainwindowbinding.h"
#include "mainwindowservices.h"
#include "mygraphicsview.h"

#include "editedscene.h"
#include "itemdatakey.h"
#include "language.h"
#include "qitemgroup.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"
#include "sysparameter.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QStatusBar>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A composite that answers a fixed kind and number of state labels and records the state it was
// asked to show.
class ProbeItem : public QItemGroup
{
public:
    ProbeItem(int kind, int labels, bool keepsRatio = false)
        : m_kind(kind), m_labels(labels), m_keepsRatio(keepsRatio) {}
    int getItemKind() override { return m_kind; }
    bool keepsRatioOnResize() const override { return m_keepsRatio; }
    QStringList getStateNames() override
    {
        QStringList names;
        for (int i = 0; i < m_labels; ++i)
            names << QString::number(i);
        return names;
    }
    void changeLanguage(int language) override { shownLanguage = language; }
    void changeItem(int state, int language) override
    {
        shownState = state;
        shownLanguage = language;
    }
    QGraphicsItem *Clone() override
    {
        auto *copy = new ProbeItem(m_kind, m_labels, m_keepsRatio);
        for (QGraphicsItem *child : childItems()) {
            if (child->type() == RectItemType) {
                auto *rect = static_cast<QRectItem *>(child);
                copy->addToGroup(new QRectItem(rect->sceneBoundingRect(), nullptr));
            }
        }
        copy->setData(ItemTagKey, data(ItemTagKey));
        return copy;
    }

    int shownState = -1;
    int shownLanguage = -1;

private:
    int m_kind;
    int m_labels;
    bool m_keepsRatio;
};

ProbeItem *probe(const QRectF &r, int kind, int labels = 0, bool keepsRatio = false)
{
    auto *item = new ProbeItem(kind, labels, keepsRatio);
    item->addToGroup(new QRectItem(r, nullptr));
    return item;
}

QRectItem *rectItem(const QRectF &r)
{
    return new QRectItem(r, nullptr);
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

class ItemCmdsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        g_bEnglish = 0;
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        window = std::make_unique<MainWindow>();
        w = window.get();
        scene = addScene(0, 800, 480);
        w->m_nCurScene = 0;
    }
    void TearDown() override
    {
        window.reset();
        g_currentShapeId = 0;
        QDir::setCurrent(oldDir);
    }

    TvnDrawScene *addScene(int kind, int width, int height)
    {
        auto *s = new TvnDrawScene(w);
        s->setPageRect(0, 0, width, height);
        s->m_kind = qint8(kind);
        w->m_sceneList.append(s);
        w->attachScene(s);
        return s;
    }
    // An item on the scene, movable, selectable and (unless told otherwise) selected.
    QGraphicsItem *put(QGraphicsItem *item, bool select = true)
    {
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemEx(item, -1);
        item->setSelected(select);
        return item;
    }
    int steps() const { return w->m_pUndoStack->count(); }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
    TvnDrawScene *scene = nullptr;
};

TEST_F(ItemCmdsTest, WindowServesTheSceneWhileItLives)
{
    ASSERT_NE(g_mainServices, nullptr);
    EXPECT_EQ(g_mainServices->undoStack(), w->m_pUndoStack);
    EXPECT_EQ(g_mainServices->mainView(), w->m_sceneView);
    ASSERT_NE(g_mainServices->scenes(), nullptr);
    EXPECT_EQ(g_mainServices->scenes()->size(), 1);
    EXPECT_EQ(g_mainServices->mainWidget(), w);
    const MainWindowServices::StatusFields f = g_mainServices->statusFields();
    EXPECT_EQ(f.left, w->x_field);
    EXPECT_EQ(f.top, w->y_field);
    EXPECT_EQ(f.width, w->width_field);
    EXPECT_EQ(f.height, w->height_field);
    EXPECT_EQ(f.itemCount, w->itemCountField);
    EXPECT_NE(f.left, nullptr);

    w->m_bCompiling = true;
    EXPECT_TRUE(g_mainServices->isCompiling());
    w->m_bCompiling = false;

    // A second scene made current through the services is the one the view shows.
    scene->m_sName = QStringLiteral("first");
    TvnDrawScene *second = addScene(0, 800, 480);
    second->m_sName = QStringLiteral("second");
    g_mainServices->selectScene(second);
    EXPECT_EQ(w->m_nCurScene, 1);

    window.reset();
    EXPECT_EQ(g_mainServices, nullptr);
}

TEST_F(ItemCmdsTest, EverySceneEditSignalIsOneUndoStep)
{
    QGraphicsItem *item = put(rectItem(QRectF(0, 0, 50, 40)));
    item->setPos(10, 10);

    // A move reported by the scene.
    item->setPos(100, 120);
    emit scene->itemsMoved(scene, {item}, {QPointF(10, 10)});
    EXPECT_EQ(steps(), 1);
    w->m_pUndoStack->undo();
    EXPECT_EQ(item->pos(), QPointF(10, 10));
    w->m_pUndoStack->redo();
    EXPECT_EQ(item->pos(), QPointF(100, 120));

    // A resize reported by the scene.
    const QSizeF oldSize = item->boundingRect().size();
    const QPointF oldTopLeft = item->sceneBoundingRect().topLeft();
    static_cast<QRectItem *>(item)->setRect(0, 0, 90, 70);
    emit scene->itemResize(scene, item, oldSize, oldTopLeft);
    EXPECT_EQ(steps(), 2);
    w->m_pUndoStack->undo();
    EXPECT_TRUE(near(item->boundingRect().width(), oldSize.width()));
    EXPECT_TRUE(near(item->boundingRect().height(), oldSize.height()));

    // A point drag of a polygon.
    auto *polygon = new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30)}));
    put(polygon, false);
    const QPolygonF before = polygon->polygon();
    const QPolygonF after({QPointF(0, 0), QPointF(60, 0), QPointF(20, 30)});
    polygon->setPolygon(after);
    w->polygonchanged(scene, polygon, before, after);
    EXPECT_EQ(steps(), 2); // the undone resize was dropped by the new command
    w->m_pUndoStack->undo();
    EXPECT_EQ(polygon->polygon(), before);
}

TEST_F(ItemCmdsTest, SizeFieldsClampAndAreOneUndoStepEach)
{
    struct Row {
        double left;
        const char *typed;
        bool height;
        double expected; // -1: up to the page's edge
    };
    // The page is 800 x 480; the item starts 100 x 50 at (left, 100).
    const Row rows[] = {
        {100, "300", false, 300},
        {100, "1000", false, -1}, // no wider than the room to the page's right edge
        {100, "0", false, 1},
        {100, "0.5", false, 1},
        {900, "50", false, 1},     // already right of the page: the limit is negative, 1 wins
        {100, "1000", true, -1},  // the height is limited by the room below
        {100, "20", true, 20},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        scene->clear();
        w->m_pUndoStack->clear();
        QGraphicsItem *item = put(rectItem(QRectF(row.left, 100, 100, 50)));
        const QRectF before = item->sceneBoundingRect();
        QLineEdit *field = row.height ? w->height_field : w->width_field;
        field->setText(QString::fromLatin1(row.typed));
        if (row.height)
            w->changeItem_h();
        else
            w->changeItem_w();
        const QRectF after = item->sceneBoundingRect();
        const double expected = row.expected >= 0 ? row.expected
            : row.height ? 480 - before.top() : 800 - before.left();
        EXPECT_TRUE(near(row.height ? after.height() : after.width(), expected))
            << (row.height ? after.height() : after.width());
        EXPECT_EQ(steps(), 1);
        w->m_pUndoStack->undo();
        EXPECT_TRUE(near(item->sceneBoundingRect().width(), before.width()));
        EXPECT_TRUE(near(item->sceneBoundingRect().height(), before.height()));
        EXPECT_TRUE(near(item->sceneBoundingRect().left(), before.left()));
    }
}

TEST_F(ItemCmdsTest, PositionFieldsClampAndAreOneUndoStepEach)
{
    struct Row {
        const char *typed;
        bool vertical;
        double expected; // left (or top) of the item's bounding rectangle; -1: ends on the page's edge
    };
    const Row rows[] = {
        {"200", false, 200},
        {"801", false, -1}, // past the page: the right edge lands on the page's right edge
        {"800", false, 800}, // on the page's edge: used as it is
        {"-5", false, 0},
        {"481", true, -1},
        {"-5", true, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        scene->clear();
        w->m_pUndoStack->clear();
        QGraphicsItem *item = put(rectItem(QRectF(0, 0, 100, 50)));
        item->setPos(50, 60);
        QLineEdit *field = row.vertical ? w->y_field : w->x_field;
        field->setText(QString::fromLatin1(row.typed));
        if (row.vertical)
            w->changeItem_y();
        else
            w->changeItem_x();
        const QRectF r = item->sceneBoundingRect();
        const double expected = row.expected >= 0 ? row.expected
            : row.vertical ? 480 - item->boundingRect().height() : 800 - item->boundingRect().width();
        EXPECT_TRUE(near(row.vertical ? r.top() : r.left(), expected));
        EXPECT_EQ(steps(), 1);
        w->m_pUndoStack->undo();
        EXPECT_EQ(item->pos(), QPointF(50, 60));
    }

    // Confirming the value the item already has is no undo step.
    scene->clear();
    w->m_pUndoStack->clear();
    QGraphicsItem *item = put(rectItem(QRectF(0, 0, 100, 50)));
    item->setPos(50, 60);
    const QRectF r = item->sceneBoundingRect();
    w->x_field->setText(QString::number(r.left()));
    w->changeItem_x();
    w->width_field->setText(QString::number(r.width()));
    w->changeItem_w();
    EXPECT_EQ(steps(), 0);

    // With two items selected the fields change nothing.
    put(rectItem(QRectF(300, 300, 10, 10)));
    w->x_field->setText(QStringLiteral("10"));
    w->changeItem_x();
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(item->pos(), QPointF(50, 60));
}

TEST_F(ItemCmdsTest, RoundedRectangleMovesByItsPen)
{
    auto *rounded = new QRoundedRect;
    rounded->setWidth(80);
    rounded->setHeight(40);
    rounded->setLineWidth(4);
    put(rounded);
    w->x_field->setText(QStringLiteral("100"));
    w->changeItem_x();
    EXPECT_DOUBLE_EQ(rounded->x(), 100 + 4 / 1.958);
    w->y_field->setText(QStringLiteral("100"));
    w->changeItem_y();
    EXPECT_DOUBLE_EQ(rounded->y(), 100 + 4 / 1.98);
    EXPECT_EQ(steps(), 2);
}

TEST_F(ItemCmdsTest, ReplaceItemSizesAndPlacesTheCopy)
{
    struct Row {
        const char *name;
        int tag;
        QRectF old;
        QRectF fresh;
        QSizeF expected;
        bool placed; // the copy's top-left lands on the old item's
    };
    const Row rows[] = {
        {"plain", 0, QRectF(10, 20, 100, 50), QRectF(0, 0, 30, 30), QSizeF(100, 50), false},
        {"tag 120", 120, QRectF(10, 20, 100, 50), QRectF(0, 0, 30, 30), QSizeF(39, 39), false},
        {"tag 115 keeps", 115, QRectF(10, 20, 100, 50), QRectF(0, 0, 30, 20), QSizeF(30, 20), false},
        {"tag 36 keeps proportions", 36, QRectF(10, 20, 100, 50), QRectF(0, 0, 40, 20), QSizeF(100, 50), true},
        {"tag 102 keeps proportions", 102, QRectF(10, 20, 90, 50), QRectF(0, 0, 30, 60), QSizeF(90, 180), true},
        {"tag 30 placed", 30, QRectF(10, 20, 100, 50), QRectF(200, 200, 30, 30), QSizeF(100, 50), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        scene->clear();
        w->m_pUndoStack->clear();
        QGraphicsItem *old = put(rectItem(row.old));
        old->setData(ItemTagKey, row.tag);
        QRectItem fresh(row.fresh, nullptr);
        fresh.setData(ItemTagKey, row.tag);
        w->replaceItem(old, &fresh);
        ASSERT_EQ(steps(), 1);
        const QList<QGraphicsItem *> top = scene->TopItems();
        ASSERT_EQ(top.size(), 1);
        QGraphicsItem *copy = top.first();
        EXPECT_NE(copy, old);
        EXPECT_NE(copy, &fresh);
        EXPECT_TRUE(near(copy->sceneBoundingRect().width(), row.expected.width()));
        EXPECT_TRUE(near(copy->sceneBoundingRect().height(), row.expected.height()));
        if (row.placed) {
            EXPECT_EQ(copy->sceneBoundingRect().topLeft(), row.old.topLeft());
        }
        w->m_pUndoStack->undo();
        ASSERT_EQ(scene->TopItems().size(), 1);
        EXPECT_EQ(scene->TopItems().first(), old);
    }
}

// The dialog builds its item afresh, numbered 0; the item that takes the old one's place keeps
// the old one's number, so two edited items never share one. Its tag is the dialog's.
TEST_F(ItemCmdsTest, AReplacedItemKeepsTheNumberOfTheOldOne)
{
    QRectItem *old = rectItem(QRectF(10, 20, 100, 50));
    old->m_itemId = 7;
    old->setData(ItemTagKey, 30);
    put(old);
    QRectItem fresh(QRectF(0, 0, 30, 30), nullptr);
    fresh.m_itemId = 0;
    fresh.setData(ItemTagKey, 31);
    w->replaceItem(old, &fresh);
    const QList<QGraphicsItem *> top = scene->TopItems();
    ASSERT_EQ(top.size(), 1);
    TvnDrawItemBase *copy = TvnDrawScene::drawBase(top.first());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(top.first(), old);
    EXPECT_EQ(copy->m_itemId, 7);
    EXPECT_EQ(top.first()->data(ItemTagKey).toInt(), 31);
}

// An OK that changes nothing hands back an item already the old one's size: the copy keeps its
// numbers as they were. Resizing it by a factor of one would not: a text takes whole sizes, so
// one 17.5 high would come back 17 high after every edit.
TEST_F(ItemCmdsTest, AnItemOfTheOldSizeKeepsItsNumbers)
{
    const QRectF r(10.3, 20.7, 33.3, 17.5);
    auto *old = new QSimpleTextItem(r, QStringLiteral("T"));
    put(old);
    QSimpleTextItem fresh(r, QStringLiteral("T"));
    w->replaceItem(old, &fresh);
    ASSERT_EQ(scene->TopItems().size(), 1);
    QGraphicsItem *copy = scene->TopItems().first();
    ASSERT_NE(copy, old);
    EXPECT_EQ(copy->sceneBoundingRect(), old->sceneBoundingRect());
}

// Making a scene current takes the editor's drawing scenes only: another kind of scene, even one
// that bears the name of a screen, changes nothing and is not asked to refresh its selection.
TEST_F(ItemCmdsTest, SelectingASceneTakesOnlyDrawingScenes)
{
    class ForeignScene : public EditedScene
    {
    public:
        void selItemsChanged() override { ++refreshes; }
        QGraphicsItem *createItemFromStream(QDataStream &, int) override { return nullptr; }
        int refreshes = 0;
    };
    scene->m_sName = QStringLiteral("A");
    TvnDrawScene *second = addScene(0, 800, 480);
    second->m_sName = QStringLiteral("B");
    w->m_nCurScene = 0;
    ForeignScene foreign;
    foreign.m_sName = QStringLiteral("B");
    ASSERT_NE(g_mainServices, nullptr);
    g_mainServices->selectScene(&foreign);
    EXPECT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(foreign.refreshes, 0);
    QGraphicsScene plain;
    w->selectScene(&plain);
    EXPECT_EQ(w->m_nCurScene, 0);
    g_mainServices->selectScene(second);
    EXPECT_EQ(w->m_nCurScene, 1);
}

TEST_F(ItemCmdsTest, ReplaceItemKeepsTheProportionsOfRoundCharts)
{
    // The old chart is 200 x 100; the new one's own rectangle is square.
    QGraphicsItem *old = put(probe(QRectF(0, 0, 200, 100), 11));
    ProbeItem *fresh = probe(QRectF(0, 0, 100, 100), 11, 0, true);
    w->replaceItem(old, fresh);
    QGraphicsItem *copy = scene->TopItems().first();
    EXPECT_TRUE(near(copy->sceneBoundingRect().width(), 200));
    EXPECT_TRUE(near(copy->sceneBoundingRect().height(), 200));
    EXPECT_EQ(copy->sceneBoundingRect().topLeft(), QPointF(0, 0));
    delete fresh;

    // Any other chart takes the old size.
    scene->clear();
    w->m_pUndoStack->clear();
    old = put(probe(QRectF(0, 0, 200, 100), 11));
    fresh = probe(QRectF(0, 0, 100, 100), 11, 0, false);
    w->replaceItem(old, fresh);
    copy = scene->TopItems().first();
    EXPECT_TRUE(near(copy->sceneBoundingRect().width(), 200));
    EXPECT_TRUE(near(copy->sceneBoundingRect().height(), 100));
    delete fresh;
}

TEST_F(ItemCmdsTest, ReplacedRoundedRectangleComesBackWithWholeSizes)
{
    auto *rounded = new QRoundedRect;
    rounded->setWidth(100.6);
    rounded->setHeight(40.7);
    put(rounded);
    QRoundedRect fresh;
    fresh.setWidth(60);
    fresh.setHeight(30);
    w->replaceItem(rounded, &fresh);
    ASSERT_EQ(steps(), 1);
    w->m_pUndoStack->undo();
    ASSERT_EQ(scene->TopItems().first(), rounded);
    EXPECT_DOUBLE_EQ(rounded->getWidth(), 100);
    EXPECT_DOUBLE_EQ(rounded->getHeight(), 40);
}

TEST_F(ItemCmdsTest, ReplaceItemWithoutANewItemKeepsTheOldOne)
{
    QGraphicsItem *old = put(rectItem(QRectF(10, 10, 50, 50)));
    w->replaceItem(old, nullptr);
    EXPECT_EQ(steps(), 0);
    ASSERT_EQ(scene->TopItems().size(), 1);
    EXPECT_EQ(scene->TopItems().first(), old);
}

TEST_F(ItemCmdsTest, ClickPlacesThePendingItemAsOneStep)
{
    struct Row {
        QPointF press, release;
        QRectF expected;
    };
    const Row rows[] = {
        {QPointF(50, 60), QPointF(52, 61), QRectF(50, 60, 40, 40)},   // a click: 40 x 40
        {QPointF(50, 60), QPointF(55, 120), QRectF(50, 60, 5, 60)},   // narrow one way only
        {QPointF(250, 160), QPointF(50, 60), QRectF(50, 60, 200, 100)}, // dragged backwards
    };
    for (const Row &row : rows) {
        scene->clear();
        w->m_pUndoStack->clear();
        w->m_pendingItem = probe(QRectF(0, 0, 20, 20), 12);
        g_currentShapeId = 32;
        scene->m_pressPos = row.press;
        scene->m_releasePos = row.release;
        w->AddItemToScene();
        EXPECT_EQ(w->m_pendingItem, nullptr);
        ASSERT_EQ(scene->TopItems().size(), 1);
        QGraphicsItem *item = scene->TopItems().first();
        EXPECT_TRUE(item->isSelected());
        const QRectF r = item->sceneBoundingRect();
        EXPECT_TRUE(near(r.left(), row.expected.left()) && near(r.top(), row.expected.top())) << r.left() << "," << r.top();
        EXPECT_TRUE(near(r.width(), row.expected.width()) && near(r.height(), row.expected.height()))
            << r.width() << "x" << r.height();
        EXPECT_EQ(steps(), 1);
        w->m_pUndoStack->undo();
        EXPECT_TRUE(scene->TopItems().isEmpty());
    }
}

// An item tagged 120 offers no handle to grab once placed; an untagged one does.
TEST_F(ItemCmdsTest, APlacedItemTagged120CannotBeResizedByItsHandles)
{
    for (int tag : {0, 120}) {
        SCOPED_TRACE(tag);
        QGraphicsItem *item = probe(QRectF(0, 0, 20, 20), 12);
        item->setData(ItemTagKey, tag);
        w->m_pendingItem = item;
        g_currentShapeId = 32;
        scene->m_pressPos = QPointF(100, 100);
        scene->m_releasePos = QPointF(180, 160);
        w->AddItemToScene();
        ASSERT_EQ(item->scene(), scene);
        TvnDrawItemBase *base = TvnDrawScene::drawBase(item);
        ASSERT_NE(base, nullptr);
        const QRectF r = item->sceneBoundingRect();
        EXPECT_EQ(base->handleAt(r.bottomRight(), r, true) != 0, tag == 0);
    }
}

TEST_F(ItemCmdsTest, DeleteRemovesTheSelectionAndCountsWhatIsLeft)
{
    put(rectItem(QRectF(0, 0, 10, 10)), false);
    w->OnDeleteItem();
    EXPECT_EQ(steps(), 0);
    put(rectItem(QRectF(20, 0, 10, 10)));
    put(rectItem(QRectF(40, 0, 10, 10)));
    w->m_bCompiling = true;
    w->OnDeleteItem();
    EXPECT_EQ(steps(), 0);
    w->m_bCompiling = false;
    w->OnDeleteItem();
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(scene->TopItems().size(), 1);
    EXPECT_EQ(w->itemCountField->text(), QStringLiteral("1"));
    w->m_pUndoStack->undo();
    EXPECT_EQ(scene->TopItems().size(), 3);
}

TEST_F(ItemCmdsTest, SelectionCommandsPushWhatTheirSelectionAllows)
{
    QGraphicsItem *a = put(rectItem(QRectF(100, 50, 20, 20)));
    // One item: no group, no same width.
    w->OnGroupItem();
    w->onWidthSame();
    EXPECT_EQ(steps(), 0);
    // Ungroup wants a group tagged 199.
    w->OnDisGroupItem();
    EXPECT_EQ(steps(), 0);

    QGraphicsItem *b = put(rectItem(QRectF(100, 10, 40, 20)));
    QGraphicsItem *outside = put(rectItem(QRectF(900, 10, 40, 20)), false);
    w->on_action_bringtop_triggered(); // two selected: a step that changes no order
    EXPECT_EQ(steps(), 1);
    w->onWidthSame();
    EXPECT_EQ(steps(), 2);
    w->m_pUndoStack->undo();
    EXPECT_TRUE(near(a->sceneBoundingRect().width(), 20));
    EXPECT_TRUE(near(b->sceneBoundingRect().width(), 40));

    // Select all: the page's items, the reference the leftmost and then the highest.
    scene->clearSelection();
    w->SlecetALL();
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(outside->isSelected());
    EXPECT_TRUE(scene->itemEditFlag(b));

    // Reverse selection inverts within the page.
    scene->clearSelection();
    a->setSelected(true);
    w->Reverse_selection();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(outside->isSelected());

    // Locking clears ItemIsMovable on the selection only.
    w->OnLockItem();
    EXPECT_FALSE(b->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(a->flags() & QGraphicsItem::ItemIsMovable);
    w->OnUnLockItem();
    EXPECT_TRUE(b->flags() & QGraphicsItem::ItemIsMovable);
}

// Each layout command of the main window moves the current scene's selection and is one undo
// step: undo puts every selected item back where it was, redo where the command left it.
TEST_F(ItemCmdsTest, EveryLayoutCommandIsUndoneInOneStep)
{
    const char *const commands[] = {"OnSetLeft",    "OnSetRight",   "OnSetTop",           "OnSetButtom",
                                    "OnSetHCenter", "OnSetVCenter", "OnSetHSpacingAlign", "OnSetVSpacingAlign"};
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        scene->clear();
        w->m_pUndoStack->clear();
        const QList<QGraphicsItem *> items = {put(rectItem(QRectF(10, 40, 20, 10))),
                                              put(rectItem(QRectF(70, 5, 30, 25))),
                                              put(rectItem(QRectF(200, 90, 10, 40)))};
        QList<QRectF> before;
        for (QGraphicsItem *item : items)
            before << item->sceneBoundingRect();
        ASSERT_TRUE(QMetaObject::invokeMethod(w, command));
        ASSERT_EQ(steps(), 1);
        QList<QRectF> after;
        for (QGraphicsItem *item : items)
            after << item->sceneBoundingRect();
        EXPECT_NE(after, before);
        w->m_pUndoStack->undo();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->sceneBoundingRect(), before[i]) << i;
        w->m_pUndoStack->redo();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->sceneBoundingRect(), after[i]) << i;
    }
}

TEST_F(ItemCmdsTest, CommandsWithoutASceneDoNothing)
{
    w->m_sceneList.clear();
    w->m_nCurScene = 0;
    w->OnCopyItem();
    w->OnCutItem();
    w->OnPasteItem();
    w->SlecetALL();
    w->Reverse_selection();
    w->on_action_bringtop_triggered();
    w->OnSetLeft();
    w->onWidthSame();
    w->OnGroupItem();
    w->OnDeleteItem();
    w->AddItemToScene();
    w->changeItem_x();
    w->changeItem_w();
    w->onFrmStatecmbChange(0);
    EXPECT_EQ(steps(), 0);
    delete scene;
}

TEST_F(ItemCmdsTest, ScreenNumbersFollowADeletedScene)
{
    struct Row {
        QVector<int> kinds; // before the delete
        int removed;
        int number;
        int expected;
    };
    const Row rows[] = {
        {{0, 1, 0, 0}, 2, 3, 2}, // above: one down
        {{0, 1, 0, 0}, 2, 2, 0}, // the deleted one: the first screen
        {{0, 1, 0, 0}, 2, 1, 1}, // below: unchanged
        {{1, 0, 0}, 2, 2, 1},    // the first screen need not be scene 0
        {{1, 1}, 1, 1, 0},       // no screen left
    };
    auto *sys = new SysParameter;
    w->m_pSysParameter = sys;
    for (const Row &row : rows) {
        w->m_sceneList.clear();
        for (int kind : row.kinds) {
            auto *s = new TvnDrawScene(w);
            s->m_kind = qint8(kind);
            w->m_sceneList.append(s);
        }
        sys->options.screenRefA = qint8(row.number);
        sys->options.screenRefB = qint8(row.number);
        sys->options.screenRefC = 0;
        w->m_nCurScene = row.removed;
        w->m_sceneList.removeAt(row.removed);
        w->fixStartScreenAfterDelete();
        EXPECT_EQ(sys->options.screenRefA, row.expected);
        EXPECT_EQ(sys->options.screenRefB, row.expected);
        EXPECT_EQ(sys->options.screenRefC, 0);
    }

    // Deleting the last scene while it is current makes the one before it current and shown.
    w->m_sceneList.clear();
    auto *first = new TvnDrawScene(w);
    auto *last = new TvnDrawScene(w);
    w->m_sceneList = {first, last};
    w->m_nCurScene = 1;
    w->m_sceneList.removeAt(1);
    w->fixStartScreenAfterDelete();
    EXPECT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(w->m_sceneView->scene(), first);

    // The only scene gone: nothing to show, nothing read past the list.
    w->m_sceneList.clear();
    w->m_nCurScene = 0;
    w->fixStartScreenAfterDelete();
    EXPECT_EQ(w->m_nCurScene, 0);
    w->m_pSysParameter = nullptr;
    delete sys;
}

TEST_F(ItemCmdsTest, TemplateItemsAreFoundOnlyInTheirScene)
{
    EXPECT_EQ(w->findTemplateItem(QStringLiteral("0-a")), nullptr); // no template scenes
    for (int i = 0; i < 4; ++i) {
        auto *s = new TvnDrawScene;
        s->setPageRect(0, 0, 800, 480);
        QRectItem *item = rectItem(QRectF(10, 10, 30, 30));
        item->setData(ItemNameKey, QStringLiteral("%1-button").arg(i));
        s->addItemEx(item, -1);
        w->m_templateScenes.append(s);
    }
    QGraphicsItem *copy = w->findTemplateItem(QStringLiteral("3-button"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("3-button"));
    EXPECT_EQ(copy->scene(), nullptr);
    delete copy;
    for (const char *reference : {"3-lamp", "2-button3", "4-button", "-1-button", "x-button", ""})
        EXPECT_EQ(w->findTemplateItem(QString::fromLatin1(reference)), nullptr) << reference;

    // An item beyond the template's page is not met by the selection and keeps its flags.
    QRectItem *beyond = rectItem(QRectF(900, 10, 30, 30));
    w->m_templateScenes.at(1)->addItemEx(beyond, -1);
    const QGraphicsItem::GraphicsItemFlags beyondFlags = beyond->flags();
    QGraphicsItem *fixed = nullptr;
    for (QGraphicsItem *item : w->m_templateScenes.at(1)->TopItems())
        if (item->data(ItemNameKey).toString() == QStringLiteral("1-button"))
            fixed = item;
    ASSERT_NE(fixed, nullptr);
    ASSERT_NE(TvnDrawScene::drawBase(fixed), nullptr);
    ASSERT_TRUE(TvnDrawScene::drawBase(fixed)->m_bShowLock);
    w->selectAllInScene(1);
    EXPECT_FALSE(fixed->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(fixed->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_FALSE(fixed->isSelected());
    // A rectangle never shows the lock picture in a template.
    EXPECT_FALSE(TvnDrawScene::drawBase(fixed)->m_bShowLock);
    EXPECT_EQ(beyond->flags(), beyondFlags);
    EXPECT_TRUE(TvnDrawScene::drawBase(beyond)->m_bShowLock);
    w->selectAllInScene(7); // no such template: nothing
}

TEST_F(ItemCmdsTest, StatePreviewAsksEveryItemWithAtLeastThatManyLabels)
{
    w->m_stateCombo = new QComboBox;
    w->m_stateCombo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    auto *none = static_cast<ProbeItem *>(put(probe(QRectF(40, 0, 10, 10), 10, 0), false));
    auto *one = static_cast<ProbeItem *>(put(probe(QRectF(0, 0, 10, 10), 10, 1), false));
    auto *two = static_cast<ProbeItem *>(put(probe(QRectF(20, 0, 10, 10), 10, 2), false));

    // Nothing selected: every item with at least s labels is asked for state s, one whose
    // label count equals s included; an item with fewer, or with none, is left as it is.
    struct Case {
        int state;
        int none, one, two; // the state each item shows afterwards
    };
    const Case cases[] = {
        {2, -1, -1, 2},
        {1, -1, 1, 1},
        {0, -1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        w->onFrmStatecmbChange(c.state);
        EXPECT_EQ(none->shownState, c.none);
        EXPECT_EQ(one->shownState, c.one);
        EXPECT_EQ(two->shownState, c.two);
    }

    // A selection takes the state alone.
    two->shownState = one->shownState = none->shownState = -1;
    one->setSelected(true);
    w->onFrmStatecmbChange(0);
    EXPECT_EQ(one->shownState, 0);
    EXPECT_EQ(two->shownState, -1);
    EXPECT_EQ(none->shownState, -1);

    // An index past the combo's entries goes back to the first.
    one->shownState = -1;
    w->onFrmStatecmbChange(5);
    EXPECT_EQ(w->m_stateCombo->currentIndex(), 0);
    EXPECT_EQ(one->shownState, 0);
}

TEST_F(ItemCmdsTest, LanguagePreviewRedrawsEveryScreenOnlyWhenTheLanguagesAreSettled)
{
    auto *sys = new SysParameter;
    w->m_pSysParameter = sys;
    w->m_pLanguageCombo = new QComboBox;
    w->m_pLanguageCombo->addItems({QStringLiteral("L1"), QStringLiteral("L2")});
    auto *first = static_cast<ProbeItem *>(put(probe(QRectF(0, 0, 10, 10), 10), false));
    TvnDrawScene *other = addScene(0, 800, 480);
    auto *second = probe(QRectF(0, 0, 10, 10), 10);
    other->addItemEx(second, -1);

    w->m_pLanguageCombo->setCurrentIndex(1);
    w->m_bLanguageComboLive = false; // a project being opened, or the language dialog open
    w->onFrmLanguageChange(1);
    EXPECT_EQ(first->shownLanguage, -1);
    EXPECT_EQ(sys->model.currentLanguage, 0);

    w->m_bLanguageComboLive = true;
    w->onFrmLanguageChange(1);
    EXPECT_EQ(first->shownLanguage, 1);
    EXPECT_EQ(second->shownLanguage, 1);
    EXPECT_EQ(sys->model.currentLanguage, 1);
    w->m_pSysParameter = nullptr;
    delete sys;
}

TEST_F(ItemCmdsTest, PastedItemsArePlacedAtThePressKeepingTheirLayout)
{
    // Three sources and their copies, as the scene's paste leaves them.
    const QRectF rects[] = {QRectF(100, 100, 20, 20), QRectF(150, 90, 30, 10), QRectF(120, 200, 10, 10)};
    QList<QGraphicsItem *> sources;
    for (const QRectF &r : rects) {
        sources.append(rectItem(r));
        QGraphicsItem *copy = rectItem(r);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->m_pasteItems.append(copy);
    }
    scene->m_pasteSources = sources;
    scene->m_bPastePlacing = true;
    g_currentShapeId = 32;
    scene->m_pressPos = QPointF(400, 300);
    w->AddItemToScene();
    EXPECT_TRUE(scene->m_pasteItems.isEmpty());
    EXPECT_FALSE(scene->m_bPastePlacing);
    ASSERT_EQ(scene->TopItems().size(), 3);
    // The common top-left corner (the sources' smallest left and top) lands on the press.
    QRectF placed;
    for (QGraphicsItem *item : scene->TopItems()) {
        EXPECT_TRUE(item->isSelected());
        placed = placed.isNull() ? item->sceneBoundingRect() : placed.united(item->sceneBoundingRect());
    }
    QRectF before;
    for (QGraphicsItem *item : sources)
        before = before.isNull() ? item->sceneBoundingRect() : before.united(item->sceneBoundingRect());
    EXPECT_TRUE(near(placed.left(), 400) && near(placed.top(), 300)) << placed.left() << "," << placed.top();
    EXPECT_TRUE(near(placed.width(), before.width()) && near(placed.height(), before.height()));
    EXPECT_EQ(steps(), 1);
    w->m_pUndoStack->undo();
    EXPECT_TRUE(scene->TopItems().isEmpty());
    qDeleteAll(sources);
    scene->m_pasteSources.clear();

    // An abandoned paste is dropped by the next press without placing anything; its copy is
    // freed there.
    scene->m_pasteItems.append(rectItem(QRectF(0, 0, 5, 5)));
    scene->m_bPastePlacing = true;
    g_currentShapeId = 0;
    w->AddItemToScene();
    EXPECT_TRUE(scene->m_pasteItems.isEmpty());
    EXPECT_TRUE(scene->TopItems().isEmpty());
}

TEST_F(ItemCmdsTest, SingleClickFollowsTheSelection)
{
    auto *basic = put(rectItem(QRectF(0, 0, 10, 10)));
    w->OnSingleClickItem();
    EXPECT_TRUE(w->x_field->isEnabled());
    EXPECT_FALSE(w->ui->action_h->isEnabled()); // a plain rectangle cannot be mirrored
    EXPECT_FALSE(w->ui->action_split->isEnabled());
    basic->setData(ItemTagKey, 199);
    w->OnSingleClickItem();
    EXPECT_TRUE(w->ui->action_split->isEnabled());
    put(rectItem(QRectF(30, 0, 10, 10)));
    w->x_field->setText(QStringLiteral("5"));
    w->OnSingleClickItem();
    EXPECT_FALSE(w->x_field->isEnabled());
    EXPECT_TRUE(w->x_field->text().isEmpty());
    EXPECT_FALSE(w->ui->action_split->isEnabled());
    EXPECT_FALSE(w->ui->action_copym->isEnabled());
}

TEST_F(ItemCmdsTest, NewScreenSceneIsShownAndReportsItsEdits)
{
    w->createScene(1, 480, 272);
    ASSERT_EQ(w->m_sceneList.size(), 2);
    TvnDrawScene *portrait = w->m_sceneList.last();
    EXPECT_EQ(portrait->sceneRect(), QRectF(0, 0, 272, 480));
    EXPECT_EQ(w->m_sceneView->scene(), portrait);
    EXPECT_EQ(w->m_nCurScene, 0); // made, not made current
    EXPECT_EQ(w->m_sceneView->dragMode(), QGraphicsView::RubberBandDrag);
    QRectItem *item = rectItem(QRectF(0, 0, 10, 10));
    portrait->addItemEx(item, -1);
    item->setPos(5, 5);
    emit portrait->itemsMoved(portrait, {item}, {QPointF(0, 0)});
    EXPECT_EQ(steps(), 1);
}

TEST_F(ItemCmdsTest, StatusBarShowsItsCaptionsInTheLanguage)
{
    EXPECT_EQ(w->left_label->text(), QString::fromUtf8("左:"));
    EXPECT_EQ(w->ui->statusBar->currentMessage(), QString::fromUtf8("就绪"));
    EXPECT_FALSE(w->x_field->isEnabled());
    EXPECT_FALSE(w->x_field->focusPolicy() & Qt::TabFocus);
    w->setStatusBarTexts(true);
    EXPECT_EQ(w->left_label->text(), QStringLiteral("Left:"));
    EXPECT_EQ(w->item_count_label->text(), QStringLiteral("Total"));
    EXPECT_EQ(w->ui->statusBar->currentMessage(), QStringLiteral("Ready"));
}

TEST_F(ItemCmdsTest, GridFollowsTheToggleOnEveryScene)
{
    w->OnSetSceneGrid();
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::Dense7Pattern);
    TvnDrawScene *later = addScene(0, 272, 480);
    EXPECT_EQ(later->backgroundBrush().style(), Qt::Dense7Pattern);
    w->OnSetSceneGrid();
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::NoBrush);
    EXPECT_EQ(later->backgroundBrush().style(), Qt::NoBrush);
}

TEST_F(ItemCmdsTest, DrawingToolsWaitForTheShapeAndTheCompile)
{
    w->OnDrawRect();
    EXPECT_EQ(g_currentShapeId, 2);
    g_drawingBusy = 1;
    w->OnDrawLine();
    EXPECT_EQ(g_currentShapeId, 2);
    g_drawingBusy = 0;
    w->m_bCompiling = true;
    w->OnDrawEllipse();
    EXPECT_EQ(g_currentShapeId, 2);
    w->OnCreateArc(); // the rounded rectangle and the arc do not wait for the compile
    EXPECT_EQ(g_currentShapeId, 17);
    w->m_bCompiling = false;
    // The toolbox button runs the same command as the menu.
    w->findChild<QPushButton *>(QStringLiteral("btn_roundrect"))->click();
    EXPECT_EQ(g_currentShapeId, 16);
}

// The real editor path: mouse events on the view reach the scene, whose edit signals and
// placement calls reach the window.
class ItemCmdsMouseTest : public ItemCmdsTest
{
protected:
    void SetUp() override
    {
        ItemCmdsTest::SetUp();
        w->resize(1200, 900);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->m_sceneView->setScene(scene);
        ASSERT_TRUE(scene->isActive());
    }
    void send(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *port = w->m_sceneView->viewport();
        const QPoint local = w->m_sceneView->mapFromScene(scenePos);
        QMouseEvent ev(type, QPointF(local), QPointF(port->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &ev);
    }
};

TEST_F(ItemCmdsMouseTest, DraggingAnItemIsOneUndoStep)
{
    QGraphicsItem *item = put(rectItem(QRectF(0, 0, 60, 40)));
    item->setPos(100, 100);
    const QPointF start = item->sceneBoundingRect().center();
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(waitOutPressDelay(scene));
    send(QEvent::MouseMove, start + QPointF(20, 15), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPointF(40, 30), Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(item->pos(), QPointF(100, 100));
    EXPECT_EQ(steps(), 1);
    w->m_pUndoStack->undo();
    EXPECT_EQ(item->pos(), QPointF(100, 100));
}

TEST_F(ItemCmdsMouseTest, AClickPlacesThePendingItem)
{
    w->m_pendingItem = probe(QRectF(0, 0, 20, 20), 12);
    g_currentShapeId = 32;
    send(QEvent::MouseButtonPress, QPointF(150, 120), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(150, 120), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w->m_pendingItem, nullptr);
    EXPECT_EQ(g_currentShapeId, 0);
    ASSERT_EQ(scene->TopItems().size(), 1);
    const QRectF r = scene->TopItems().first()->sceneBoundingRect();
    EXPECT_TRUE(near(r.width(), 40) && near(r.height(), 40)) << r.width() << "x" << r.height();
    EXPECT_TRUE(near(r.left(), 150) && near(r.top(), 120)) << r.left() << "," << r.top();
    EXPECT_EQ(steps(), 1);
}

// A picture part (tag 198) dragged from bottom-right to top-left takes the dragged size with its
// top-left corner at the press, not at the rectangle's top-left; a right-button click inside the
// page with an item waiting places nothing, opens the page's menu and brings the selection tool
// back, so the left click after it places nothing either.
TEST_F(ItemCmdsMouseTest, APicturePartSitsAtThePressAndARightClickPlacesNothing)
{
    QGraphicsItem *part = probe(QRectF(0, 0, 20, 20), 12);
    part->setData(ItemTagKey, 198);
    w->m_pendingItem = part;
    g_currentShapeId = 32;
    send(QEvent::MouseButtonPress, QPointF(250, 160), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPointF(150, 110), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(50, 60), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(part->scene(), scene);
    const QRectF r = part->sceneBoundingRect();
    EXPECT_TRUE(near(r.left(), 250) && near(r.top(), 160)) << r.left() << "," << r.top();
    EXPECT_TRUE(near(r.width(), 200) && near(r.height(), 100)) << r.width() << "x" << r.height();
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(g_currentShapeId, 0);

    // Inside the page the right button's release opens the context menu; it is closed as
    // soon as it shows.
    QGraphicsItem *waiting = probe(QRectF(0, 0, 20, 20), 12);
    w->m_pendingItem = waiting;
    g_currentShapeId = 32;
    bool menuShown = false;
    int shapeUnderMenu = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = true;
            shapeUnderMenu = g_currentShapeId;
            popup->close();
            closer.stop();
        }
    });
    closer.start(10);
    send(QEvent::MouseButtonPress, QPointF(400, 300), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, QPointF(400, 300), Qt::RightButton, Qt::NoButton);
    closer.stop();
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(shapeUnderMenu, 0) << "the placing ends before the menu opens";
    EXPECT_EQ(waiting->scene(), nullptr);
    EXPECT_EQ(w->m_pendingItem, waiting) << "the item stays unplaced";
    EXPECT_EQ(g_currentShapeId, 0) << "the right click left the placing on";
    EXPECT_EQ(steps(), 1);

    // The next left click selects; nothing is placed. The window is active again once the menu
    // has gone, as on a window system. The closed menu may hand the activation back after the
    // test asked for it, so it is asked again until the window and its scene are active.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!w->isActiveWindow())
            QApplication::setActiveWindow(w);
        return w->isActiveWindow() && scene->isActive();
    }, 10000));
    send(QEvent::MouseButtonPress, QPointF(400, 300), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(400, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(waiting->scene(), nullptr) << "the left click after the right one placed the item";
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(steps(), 1);
}

} // namespace
