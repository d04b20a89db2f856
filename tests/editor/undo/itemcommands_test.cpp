// Every item command done, undone and redone on a small scene, the scene written out before
// and after each step; then the faults the commands must not have.
#include <functional>

#include <gtest/gtest.h>

#include <QGraphicsPathItem>

#include "addcommand.h"
#include "additemtoscence.h"
#include "aligncommand.h"
#include "bringbottomcommand.h"
#include "bringtopcommand.h"
#include "cutitemcommand.h"
#include "deletecommand.h"
#include "disgroupcommand.h"
#include "groupcommand.h"
#include "itemmodifier.h"
#include "lineitemcommand.h"
#include "mirrorcommand.h"
#include "modifybaseitemcommand.h"
#include "modifyitemcommand.h"
#include "modifyitemscommand.h"
#include "movescommand.h"
#include "multicopycommand.h"
#include "pastecommand.h"
#include "polygonitemcommand.h"
#include "qitemgroup.h"
#include "qroundedrectbasic.h"
#include "qrectbasicitem.h"
#include "qelipsebasicitem.h"
#include "qarcbasicitem.h"
#include "qlinebasicitem.h"
#include "qfoldlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "scenestate.h"
#include "sizecommand.h"
#include "tablemovedcommand.h"
#include "tvndrawitembase.h"
#include "tvndrawtackerrect.h"
#include "undofake.h"
#include "zvaluedownchangecommand.h"
#include "zvalueupchangecommand.h"

namespace {

// A rectangle that reports its own destruction.
class TrackedRect : public QRectItem
{
public:
    TrackedRect(const QRectF &r, bool *gone) : QRectItem(r, nullptr), m_gone(gone) {}
    // Writes to a flag the test holds, so the test can ask whether the item was freed without
    // touching the item itself.
    ~TrackedRect() override { *m_gone = true; }

private:
    bool *m_gone;
};

// A small editor for one test: a fake main window with its undo stack, view and project tree, and
// two screens of which the first is shown and selected. Tests build items with put or rect, change
// them, push a command and compare the text that state returns before and after. The second screen
// is there to be made current, which shows whether a command goes by its own scene or by the
// current one.
struct Bench {
    Bench()
    {
        scene = fake.addScene("001", "Main", 0);
        other = fake.addScene("002", "Other", 0);
        fake.view.setScene(scene);
        fake.selectScene(scene);
    }

    // Adds a finished item the way the editor holds one: named, movable, selectable, in the scene
    // and in the project tree. The name matters, since named, select and the tree part of state
    // find items by it. From here on the scene owns the item.
    template <class T> T *put(T *item, const QString &name, double z)
    {
        item->setData(ItemNameKey, name);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemEx(item, z);
        fake.addItemToTree(item);
        return item;
    }
    QRectItem *rect(const QString &name, const QRectF &r, double z = -1.0) { return put(new QRectItem(r, nullptr), name, z); }
    // Prepares an item like put does but leaves it outside scene and tree. It suits replacements
    // and new items that a command is to insert, and parts that go into a composite first. Until
    // something takes it, nobody owns it.
    template <class T> T *loose(T *item, const QString &name)
    {
        item->setData(ItemNameKey, name);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return item;
    }
    // Looks through the scene's items, children of composites included, and gives the first match.
    // An item that a command has taken out of the scene is not found and gives null.
    QGraphicsItem *named(const QString &name) const
    {
        for (QGraphicsItem *item : scene->items())
            if (item->data(ItemNameKey).toString() == name)
                return item;
        return nullptr;
    }
    // Replaces the selection instead of adding to it. The names must be in the scene, as the
    // result of named is used without a check.
    void select(const QStringList &names)
    {
        scene->clearSelection();
        for (const QString &n : names)
            named(n)->setSelected(true);
    }
    // QUndoStack::push runs the command's redo at once and takes ownership of the command. For an
    // edit that was already made by hand, this first redo therefore meets a scene that is in its
    // final state and must leave it so. A push also destroys the undone commands that were waiting
    // for a redo.
    void push(QUndoCommand *command) { fake.stack.push(command); }
    // The scene and the project-tree entries filed under it.
    QString state(bool ranks = false, bool partRanks = false)
    {
        QStringList tree;
        for (QGraphicsItem *item : fake.treeItems.value(scene))
            tree << item->data(ItemNameKey).toString();
        // Sorted so that the comparison is about which entries are there: an undo may file them
        // again in another order.
        tree.sort();
        return sceneState(scene, ranks, partRanks) + "tree: " + tree.join(",");
    }

    UndoFake fake;
    // Both scenes come from the fake, which keeps them in its sceneList. A test that deletes one
    // has to take it out of that list first.
    TvnDrawScene *scene;
    TvnDrawScene *other;
};

// One row of the command table. The scene that setup leaves is what undo must bring back, so setup
// pushes nothing; edit pushes exactly one command, which the test checks at the end through the
// stack's count.
struct ItemCase {
    // Also becomes part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    std::function<void(Bench &)> setup;
    std::function<void(Bench &)> edit; // makes the edit and pushes its command
    // Redo puts the items back on top of the scene, each time 1 above the highest z with its
    // own counted; then only the stacking order is compared.
    bool restacks = false;
    // Undo rebuilds a composite whose parts keep the z values they were given on top: only
    // their order among each other is compared.
    bool partsRestack = false;
};

QPainterPath line(const QPointF &a, const QPointF &b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

// Pairs a child's position in the group with the size of its bounding rectangle, and leaves out
// that rectangle's own corner: a child at (50, 5) gives a rectangle that starts at (50, 5) even if
// a pen widens its bounds. The list follows childItems, so an old and a new list match index by
// index.
QList<QRectF> childRects(QGraphicsItem *group)
{
    QList<QRectF> rects;
    for (QGraphicsItem *c : group->childItems())
        rects << QRectF(c->pos(), c->boundingRect().size());
    return rects;
}

// Three items that overlap each other, with uneven z values of 5, 2.5 and 1. A command that
// renumbers the stack changes these values, so an undo that restored no more than the order would
// show in the comparison.
void threeStacked(Bench &b)
{
    b.rect("A", QRectF(0, 0, 50, 50), 5);
    b.rect("B", QRectF(20, 20, 50, 50), 2.5);
    b.rect("C", QRectF(40, 40, 50, 50), 1);
}

// The order of the rows counts: a later test takes the disgroup row by its index, 16, so a new row
// belongs at the end. The edits come in two kinds. Some change the scene first and push a command
// that knows the old values; others push a command that makes the change itself in its first redo.
const ItemCase kItemCases[] = {
    {"Moves", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20)); },
     [](Bench &b) {
         QGraphicsItem *a = b.named("A");
         const QPointF old = a->pos();
         a->setPos(old + QPointF(15, 7));
         // The command is given the old place alone, so the item must already stand at the new one
         // when the command is made.
         b.push(new MovesCommand(b.scene, {a}, {old}));
     }},
    {"Size", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20)); },
     [](Bench &b) {
         QGraphicsItem *a = b.named("A");
         // Size and corner are taken before the change, because the command receives them as the
         // state to go back to. Read after setWidth they would already be the new ones.
         const QSizeF size = a->boundingRect().size();
         const QPointF corner = a->sceneBoundingRect().topLeft();
         ItemModifier(a).setWidth(90);
         ItemModifier(a).setHeight(60);
         b.push(new SizeCommand(b.scene, a, size, corner));
     }},
    {"Align",
     [](Bench &b) {
         b.rect("A", QRectF(10, 10, 40, 20));
         b.rect("B", QRectF(100, 10, 80, 30));
     },
     [](Bench &b) {
         QList<QGraphicsItem *> items{b.named("A"), b.named("B")};
         QList<QSizeF> sizes;
         QList<QPointF> corners;
         // The old geometry of both items is collected, although the edit widens just the first
         // one to the width of the second. The three lists match by index.
         for (QGraphicsItem *i : items) {
             sizes << i->boundingRect().size();
             corners << i->sceneBoundingRect().topLeft();
         }
         ItemModifier(items.at(0)).setWidth(items.at(1)->sceneBoundingRect().width());
         b.push(new AlignCommand(b.scene, items, sizes, corners));
     }},
    {"LineItem", [](Bench &b) { b.put(new QLineItem(line({0, 0}, {100, 0})), "L", -1); },
     [](Bench &b) {
         auto *l = dynamic_cast<QGraphicsPathItem *>(b.named("L"));
         const QPainterPath old = l->path();
         l->setPath(line({0, 0}, {100, 50}));
         b.push(new LineItemCommand(b.scene, l, old, l->path()));
     }},
    {"PolygonItem",
     [](Bench &b) {
         // Placed away from the origin, so that a mix-up of item and scene coordinates would move
         // the corners.
         b.put(new QPolygonItem(QPolygonF({{0, 0}, {60, 0}, {30, 40}})), "P", -1)->setPos(30, 40);
     },
     [](Bench &b) {
         auto *p = dynamic_cast<QGraphicsPolygonItem *>(b.named("P"));
         const QPolygonF old = p->polygon();
         p->setPolygon(QPolygonF({{0, 0}, {80, 10}, {30, 40}}));
         b.push(new PolygonItemCommand(b.scene, p, old, p->polygon()));
     }},
    {"ModifyItem", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 4); },
     [](Bench &b) {
         // The replacement is still loose here; the command puts it into the scene in place of A
         // and keeps A for the undo.
         b.push(new ModifyItemCommand(b.named("A"), b.loose(new QRectItem(QRectF(10, 10, 70, 25), nullptr), "A2"),
                                      b.scene, QString()));
     }},
    {"Delete",
     [](Bench &b) {
         b.rect("A", QRectF(10, 10, 40, 20), 3);
         b.rect("B", QRectF(60, 10, 40, 20), 1);
         b.rect("C", QRectF(110, 10, 40, 20), 2);
         // C, at z 2, lies between the two deleted items at 3 and 1 and stays. Undo has to put one
         // back above it and the other below it.
         b.select({"A", "B"});
     },
     [](Bench &b) { b.push(new DeleteCommand(b.scene)); }},
    {"addItemToScence", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 2); },
     [](Bench &b) {
         auto *n = b.loose(new QRectItem(QRectF(50, 50, 20, 20), nullptr), "N");
         b.scene->addItemEx(n, -1.0);
         b.fake.addItemToTree(n);
         // The item is in the scene and the tree before the push, unlike in the Add row below,
         // where the command gets a loose item and inserts it itself.
         b.push(new addItemToScence(b.scene, n, true));
     }, true},
    {"ModifyBaseItem", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 6)->setFlag(QGraphicsItem::ItemIsMovable, false); },
     [](Bench &b) {
         b.push(new ModifyBaseItemCommand(b.scene, b.named("A"),
                                          b.loose(new QRectItem(QRectF(10, 10, 40, 50), nullptr), "A2")));
     }},
    {"Add", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 2); },
     [](Bench &b) { b.push(new AddCommand(b.scene, b.loose(new QRectItem(QRectF(0, 60, 30, 30), nullptr), "N"))); }, true},
    {"ModifyItems",
     [](Bench &b) {
         b.rect("A", QRectF(10, 10, 40, 20), 1);
         b.rect("B", QRectF(60, 10, 40, 20), 2);
     },
     [](Bench &b) {
         // Old and new items are matched by index: A is replaced by A2 and B by B2.
         b.push(new ModifyItemsCommand(b.scene, {b.named("A"), b.named("B")},
                                       {b.loose(new QRectItem(QRectF(10, 10, 45, 20), nullptr), "A2"),
                                        b.loose(new QRectItem(QRectF(60, 10, 45, 20), nullptr), "B2")}));
     }},
    {"bringtop", [](Bench &b) { threeStacked(b); b.select({"C"}); },
     [](Bench &b) { b.push(new bringtopCommand(b.scene)); }},
    {"bringBottom", [](Bench &b) { threeStacked(b); b.select({"A"}); },
     [](Bench &b) { b.push(new bringBottomCommand(b.scene)); }},
    {"zValueUpChange", [](Bench &b) { threeStacked(b); b.select({"C"}); },
     [](Bench &b) { b.push(new zValueUpChangeCommand(b.scene)); }},
    {"zValueDownChange", [](Bench &b) { threeStacked(b); b.select({"A"}); },
     [](Bench &b) { b.push(new zValueDownChangeCommand(b.scene)); }},
    {"group",
     [](Bench &b) {
         b.rect("A", QRectF(10, 10, 40, 20), 3);
         b.rect("B", QRectF(60, 10, 40, 20), 1);
         b.rect("C", QRectF(0, 100, 40, 20), 2);
         // The two grouped items lie above and below C in the stack, at 3 and 1 against 2, so undo
         // must split them around C again.
         b.select({"A", "B"});
     },
     [](Bench &b) { b.push(new groupCommand(b.scene)); }, true},
    {"disgroup",
     [](Bench &b) {
         b.rect("X", QRectF(0, 100, 40, 20), 7);
         auto *g = b.loose(new QItemGroup(), "G");
         // The second part lies under the first inside the composite.
         auto *c1 = b.loose(new QRectItem(QRectF(10, 10, 40, 20), nullptr), "C1");
         auto *c2 = b.loose(new QRectItem(QRectF(30, 15, 40, 20), nullptr), "C2");
         c1->setZValue(3);
         c2->setZValue(1);
         g->addToGroup(c1);
         g->addToGroup(c2);
         // The tag belongs to what undo has to bring back on the composite; the separate disgroup
         // test reads the 199 again.
         g->setData(ItemTagKey, 199);
         b.scene->addItemEx(g, 2);
         b.select({"G"});
     },
     [](Bench &b) { b.push(new disgroupCommand(b.scene)); }, true, true},
    {"cutItem",
     [](Bench &b) {
         b.rect("A", QRectF(10, 10, 40, 20), 3);
         b.rect("B", QRectF(60, 10, 40, 20), 1);
         b.select({"A"});
     },
     [](Bench &b) {
         // The list is copied before the items leave the scene, since removing an item also takes
         // it out of the selection. The command then gets items that are already gone from scene
         // and tree, and its first redo has nothing left to remove.
         QList<QGraphicsItem *> cut = b.scene->selectedItems();
         for (QGraphicsItem *i : cut)
             b.scene->removeItemEx(i);
         b.fake.removeTreeEntriesOfItems(cut);
         b.push(new cutItemCommand(b.scene, cut, true));
     }},
    {"paste", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 3); },
     [](Bench &b) {
         QList<QGraphicsItem *> pasted{b.loose(new QRectItem(QRectF(20, 20, 40, 20), nullptr), "P1"),
                                       b.loose(new QRectItem(QRectF(30, 30, 40, 20), nullptr), "P2")};
         // As with a single added item, scene and tree are filled before the push, and the command
         // has to accept items that are already there.
         for (QGraphicsItem *i : pasted) {
             b.scene->addItemEx(i, -1.0);
             b.fake.addItemToTree(i);
         }
         b.push(new pasteCommand(b.scene, pasted, true));
     }, true},
    {"multiCopy", [](Bench &b) { b.rect("A", QRectF(10, 10, 40, 20), 3); },
     [](Bench &b) {
         QList<QGraphicsItem *> copies{b.loose(new QRectItem(QRectF(60, 10, 40, 20), nullptr), "M1"),
                                       b.loose(new QRectItem(QRectF(110, 10, 40, 20), nullptr), "M2")};
         for (QGraphicsItem *i : copies) {
             b.scene->addItemEx(i, -1.0);
             b.fake.addItemToTree(i);
         }
         b.push(new multiCopyCommand(b.scene, copies, true));
     }, true},
    {"mirror",
     [](Bench &b) {
         // The corner at x = 10 is off the middle of the side from 0 to 60, so a flip gives other
         // points and the test has something to undo.
         b.put(new QPolygonBasicItem(QPolygonF({{0, 0}, {60, 0}, {10, 40}})), "P", -1);
         b.select({"P"});
     },
     [](Bench &b) {
         // flipSelected does the flipping and tells whether anything was flipped; the command is
         // then pushed for a flip that has been made. If the assertion fails, the lambda returns
         // with nothing pushed.
         ASSERT_TRUE(mirrorCommand::flipSelected(b.scene, 2));
         b.push(new mirrorCommand(b.scene, 2, true));
     }},
    {"tableMoved",
     [](Bench &b) {
         auto *g = b.loose(new QItemGroup(), "T");
         auto *c1 = b.loose(new QRectItem(QRectF(0, 0, 40, 20), nullptr), "C1");
         auto *c2 = b.loose(new QRectItem(QRectF(0, 0, 40, 20), nullptr), "C2");
         c2->setPos(40, 0);
         g->addToGroup(c1);
         g->addToGroup(c2);
         b.scene->addItemEx(g, 1);
     },
     [](Bench &b) {
         QGraphicsItem *g = b.named("T");
         // Taken before the second cell changes. The new rectangles are read again at the push, so
         // the command holds both layouts and can go either way without measuring the children.
         const QList<QRectF> old = childRects(g);
         QGraphicsItem *c2 = g->childItems().at(1);
         ItemModifier(c2).setWidth(70);
         c2->setPos(50, 5);
         b.push(new tableMovedCommand(b.scene, g, childRects(g), old));
     }},
};

// GoogleTest finds this function through the type's namespace and prints the row's name with it.
// Without it a failure message would show the bytes of the struct.
void PrintTo(const ItemCase &c, std::ostream *os)
{
    *os << c.name;
}

class ItemCommandTable : public ::testing::TestWithParam<ItemCase> {};

// Takes one command through do, undo, redo and a second undo, and compares the scene as text at
// each stop. The second undo shows that the redo left the command's own records usable. The count
// of modified marks is read anew before each of the first three steps, so a mark from one step
// cannot stand in for a missing one in the next.
TEST_P(ItemCommandTable, DoUndoRedoRestoreTheSceneAndMarkTheProject)
{
    const ItemCase &c = GetParam();
    Bench b;
    c.setup(b);
    const QString before = b.state();
    // Taken with the same setting that the checks after undo use, because two texts can be
    // compared only when both were written alike. For rows without partsRestack it equals the text
    // above.
    const QString beforeParts = b.state(false, c.partsRestack);

    int marks = b.fake.modifiedCount;
    c.edit(b);
    const QString after = b.state();
    // With ranks instead of z values, for commands that restack on redo: an item that left at z 3
    // may return at 4, because its own old value counts towards the highest, and its rank stays
    // the same.
    const QString afterOrder = b.state(true);
    EXPECT_NE(before, after) << "the edit changed nothing to undo";
    EXPECT_GT(b.fake.modifiedCount, marks) << "do";

    marks = b.fake.modifiedCount;
    b.fake.stack.undo();
    EXPECT_EQ(b.state(false, c.partsRestack), beforeParts) << "undo";
    EXPECT_GT(b.fake.modifiedCount, marks) << "undo";

    marks = b.fake.modifiedCount;
    b.fake.stack.redo();
    if (c.restacks)
        EXPECT_EQ(b.state(true), afterOrder) << "redo";
    else
        EXPECT_EQ(b.state(), after) << "redo";
    EXPECT_GT(b.fake.modifiedCount, marks) << "redo";

    b.fake.stack.undo();
    EXPECT_EQ(b.state(false, c.partsRestack), beforeParts) << "second undo";
    // Still one command: the edit pushed a single one, and neither undo nor redo pushed another.
    EXPECT_EQ(b.fake.stack.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, ItemCommandTable, ::testing::ValuesIn(kItemCases),
                         [](const ::testing::TestParamInfo<ItemCase> &info) { return std::string(info.param.name); });

TEST(ItemCommandFrame, TwoMovesInARowAreTwoUndoSteps)
{
    Bench b;
    QGraphicsItem *a = b.rect("A", QRectF(0, 0, 10, 10));
    a->setPos(5, 0);
    b.push(new MovesCommand(b.scene, {a}, {QPointF(0, 0)}));
    a->setPos(9, 0);
    b.push(new MovesCommand(b.scene, {a}, {QPointF(5, 0)}));
    EXPECT_EQ(b.fake.stack.count(), 2);
    // Goes back to (5, 0), the place between the two moves. Had the commands been merged into one,
    // this step would end at (0, 0) and the second undo would have nothing to do.
    b.fake.stack.undo();
    EXPECT_EQ(a->pos(), QPointF(5, 0));
    b.fake.stack.undo();
    EXPECT_EQ(a->pos(), QPointF(0, 0));
}

// An item near the origin, nudged off its recorded place: by 1e-13 on each axis it counts as in
// place and redo leaves it where it is; by 1e-11 it is off and redo puts it back exactly; the
// same for the move and the same-size command. (Near the origin a relative comparison would
// take even the smaller nudge for a move.)
TEST(ItemCommandFrame, RedoTakesAPointAsInPlaceOnlyWithin1e12OnEachAxis)
{
    for (const bool move : {true, false}) {
        for (const double nudge : {1e-13, 1e-11}) {
            const bool putBack = nudge > 1e-12;
            SCOPED_TRACE(std::string(move ? "move" : "same size") + (putBack ? " nudged by 1e-11" : " nudged by 1e-13"));
            Bench b;
            QRectItem *a = b.rect("A", QRectF(0, 0, 10, 10));
            // The rectangle's bounds start at its position, so its scene corner is its position.
            const QPointF margin = a->boundingRect().topLeft();
            a->setRect(a->rect().translated(-margin));
            ASSERT_EQ(a->boundingRect().topLeft(), QPointF(0, 0));
            // The distance is chosen to tell the two ways of comparing apart. A relative test such
            // as qFuzzyCompare multiplies the difference by 1e12 and compares it with the value:
            // 1e-13 becomes 0.1, which is more than 0.05, so it would report a move. Against a
            // fixed limit of 1e-12 the same nudge counts as no change.
            a->setPos(0.05, 0.05);
            QUndoCommand *command = nullptr;
            if (move) {
                command = new MovesCommand(b.scene, {a}, {QPointF(0, 0)});
            } else {
                const QRectF r = a->sceneBoundingRect();
                // Is given the size and corner the item already has, so the place is what decides
                // whether the redo does anything.
                command = new AlignCommand(b.scene, {a}, {r.size()}, {r.topLeft()});
            }
            b.push(command);
            const QPointF placed = a->pos();
            const QPointF nudged = placed + QPointF(nudge, nudge);
            a->setPos(nudged);
            // Makes sure the nudge arrived. If setPos had taken the two points for equal, or
            // rounding had swallowed the difference, the checks below would pass without testing
            // anything.
            ASSERT_NE(a->pos().x(), placed.x());
            // Called directly and without an undo before it, so the command meets an item that is
            // already at, or very near, its recorded place.
            command->redo();
            const QPointF expected = putBack ? placed : nudged;
            // The coordinates are compared as plain numbers, because the == of QPointF has a
            // tolerance of its own and could hide a difference this small.
            EXPECT_EQ(a->pos().x(), expected.x());
            EXPECT_EQ(a->pos().y(), expected.y());
        }
    }
}

TEST(ItemCommandFrame, UndoShowsAndSelectsTheCommandsScene)
{
    Bench b;
    QGraphicsItem *a = b.rect("A", QRectF(0, 0, 10, 10));
    a->setPos(5, 0);
    b.push(new MovesCommand(b.scene, {a}, {QPointF(0, 0)}));
    // View and selection are both sent to the other screen, since the undo has to bring back both.
    b.fake.view.setScene(b.other);
    b.fake.selectScene(b.other);
    b.fake.stack.undo();
    EXPECT_EQ(b.fake.view.scene(), b.scene);
    EXPECT_EQ(b.fake.selected, b.scene);
}

TEST(ItemCommandFrame, ZOrderRenumbersAndUndoRestoresExactValues)
{
    Bench b;
    threeStacked(b);
    b.select({"C"});
    b.push(new bringtopCommand(b.scene));
    // The stack is numbered afresh from 1: B had 2.5 and gets 1, A had 5 and gets 2, and C goes on
    // top with 3. Undo must therefore know the old values, as they cannot be worked out from
    // these.
    EXPECT_EQ(b.named("C")->zValue(), 3);
    EXPECT_EQ(b.named("A")->zValue(), 2);
    EXPECT_EQ(b.named("B")->zValue(), 1);
    // Added after the command was pushed, so the command has no record of it. Undo must restore
    // the three items it knows and leave this z value alone.
    QGraphicsItem *later = b.rect("D", QRectF(0, 0, 5, 5), 9.5);
    b.fake.stack.undo();
    EXPECT_EQ(b.named("A")->zValue(), 5);
    EXPECT_EQ(b.named("B")->zValue(), 2.5);
    EXPECT_EQ(b.named("C")->zValue(), 1);
    EXPECT_EQ(later->zValue(), 9.5);
}

TEST(ItemCommandFrame, DisgroupPutsThePartsOnTopInChildOrderAndUndoRebuildsTheComposite)
{
    Bench b;
    // The disgroup row of the table above: X at z 7, and the composite G at z 2 with C1 and C2
    // inside.
    kItemCases[16].setup(b);
    QGraphicsItem *g = b.named("G");
    b.push(new disgroupCommand(b.scene));
    // The composite has left the scene but is not freed. The command keeps it for the undo, which
    // is why g can still be used here and is the same object after the undo.
    EXPECT_EQ(g->scene(), nullptr);
    // Child order is the stacking order inside the composite: C2, then C1, which ends on top.
    EXPECT_GT(b.named("C1")->zValue(), b.named("C2")->zValue());
    EXPECT_GT(b.named("C2")->zValue(), b.named("X")->zValue());
    b.fake.stack.undo();
    EXPECT_EQ(g->scene(), b.scene);
    EXPECT_EQ(g->zValue(), 2);
    EXPECT_EQ(g->data(ItemTagKey).toInt(), 199);
    EXPECT_TRUE(g->isSelected());
    EXPECT_TRUE(b.fake.ungroupEnabled);
}

// --- The faults the commands must not have ----------------------------------------------

TEST(ItemCommandFaults, MovedPolygonKeepsItsCornersInItemCoordinates)
{
    Bench b;
    auto *p = b.put(new QPolygonBasicItem(QPolygonF({{0, 0}, {60, 0}, {30, 40}})), "P", -1);
    // Away from the origin on purpose: if the command kept scene coordinates, the corner (70, 5)
    // would come back as (170, 55).
    p->setPos(100, 50);
    const QPolygonF old = p->polygon();
    const QPolygonF dragged({{0, 0}, {70, 5}, {30, 40}});
    p->setPolygon(dragged);
    b.push(new PolygonItemCommand(b.scene, p, old, dragged));
    EXPECT_EQ(p->polygon(), dragged);
    b.fake.stack.undo();
    EXPECT_EQ(p->polygon(), old);
    b.fake.stack.redo();
    EXPECT_EQ(p->polygon(), dragged);
}

TEST(ItemCommandFaults, MirrorUndoActsOnTheMirroredItemNotTheSelection)
{
    Bench b;
    auto *first = b.put(new QLineBasicItem(line({0, 0}, {10, 0}), nullptr), "L1", -1);
    auto *second = b.put(new QLineBasicItem(line({0, 20}, {30, 20}), nullptr), "L2", -1);
    b.select({"L1"});
    ASSERT_TRUE(mirrorCommand::flipSelected(b.scene, 1));
    b.push(new mirrorCommand(b.scene, 1, true));
    // The line runs from 0 to 10, so a flip about its middle swaps the ends: x = 0 becomes 10, and
    // 10 becomes 0.
    EXPECT_EQ(first->path().elementAt(0), QPointF(10, 0));
    EXPECT_EQ(first->path().elementAt(1), QPointF(0, 0));

    // The selection moves to the other line before the undo. A command that flipped whatever is
    // selected would now turn L2 and leave L1 mirrored, so both lines are checked after undo and
    // after redo.
    b.select({"L2"});
    const QPainterPath untouched = second->path();
    b.fake.stack.undo();
    EXPECT_EQ(first->path().elementAt(0), QPointF(0, 0));
    EXPECT_EQ(first->path().elementAt(1), QPointF(10, 0));
    EXPECT_EQ(second->path(), untouched);
    b.fake.stack.redo();
    EXPECT_EQ(first->path().elementAt(0), QPointF(10, 0));
    EXPECT_EQ(second->path(), untouched);
}

TEST(ItemCommandFaults, MirrorLeavesALineWithAnEndMarkAlone)
{
    Bench b;
    auto *l = b.put(new QLineBasicItem(line({0, 0}, {10, 0}), nullptr), "L", -1);
    // Any value other than the initial one would do here; with an end mark set, flipSelected
    // reports that it flipped nothing, and a caller then has no reason to push a command.
    l->arrowType = 1;
    b.select({"L"});
    const QPainterPath before = l->path();
    EXPECT_FALSE(mirrorCommand::flipSelected(b.scene, 1));
    EXPECT_EQ(l->path(), before);
}

// Text cells of a third of a row high, as a table divides its rows: a grid drag that widens
// one column gives every cell back its own size on undo, the fractions of the cells it never
// touched and of those it did; redo gives the dragged sizes again.
TEST(ItemCommandFaults, TableMoveUndoGivesTextCellsTheirFractionalSizesBack)
{
    Bench b;
    auto *table = b.loose(new QItemGroup(), "T");
    // 33.33... has no exact short form, and the width of 60.5 has a half. If sizes were rounded to
    // whole units on the way through the command, both would come back changed.
    const double third = 100.0 / 3;
    QList<QSimpleTextItem *> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            auto *cell = b.loose(new QSimpleTextItem(QRectF(0, 0, 60.5, third), QStringLiteral("x")),
                                 QStringLiteral("Text%1%2").arg(row).arg(column));
            cell->setPos(column * 60.5, row * third);
            table->addToGroup(cell);
            cells << cell;
        }
    b.scene->addItemEx(table, 1);
    const QString before = b.state();
    const QList<QRectF> old = childRects(table);

    // The drag widens the first column to 70 and the second begins there, 51 wide.
    for (int row = 0; row < 3; ++row) {
        ItemModifier(cells[row * 2]).setWidth(70);
        // The two columns share 2 * 60.5 = 121. With 70 for the first, 51 remain for the second,
        // so the outer width of the table stays the same.
        ItemModifier(cells[row * 2 + 1]).setWidth(51);
        cells[row * 2 + 1]->setX(70);
    }
    const QString dragged = b.state();
    // The new rectangles are read after the drag and the old ones come from before it. The push
    // runs redo on the dragged grid, which must not resize the cells a second time.
    b.push(new tableMovedCommand(b.scene, table, childRects(table), old));
    EXPECT_EQ(b.state(), dragged) << "the push leaves the dragged grid as it is";
    b.fake.stack.undo();
    EXPECT_EQ(b.state(), before);
    for (QSimpleTextItem *cell : std::as_const(cells))
        EXPECT_EQ(cell->boundingRect().size(), QSizeF(60.5, third)) << cell->data(ItemNameKey).toString().toStdString();
    b.fake.stack.redo();
    EXPECT_EQ(b.state(), dragged);
}

// The mirror of one selected item of each kind: symmetric shapes and lines with end marks are
// left alone without an undo step; the kinds that are not flipped take a step that changes
// nothing; a fold line runs the other way about its own centre; a curve line keeps its points
// but loses its curves.
TEST(ItemCommandFrame, MirrorOfEachKindFlipsWhatItShouldAndStepsAsItShould)
{
    // An open path with unequal arms, so that its mirror image differs from it: about the middle
    // at x = 5 the points (0, 0), (10, 0), (10, 20) become (10, 0), (0, 0), (0, 20).
    QPainterPath fold(QPointF(0, 0));
    fold.lineTo(10, 0);
    fold.lineTo(10, 20);
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(QPointF(10, 30), QPointF(30, 30), QPointF(40, 0));
    const struct {
        const char *name;
        std::function<QGraphicsItem *()> make;
        // Whether mirroring adds a command to the stack. It is separate from the next field
        // because some kinds get a command that changes nothing.
        bool step;
        bool changes;
    } cases[] = {
        {"basic rectangle", [] { return new QRectBasicItem(QRectF(0, 0, 30, 10), nullptr); }, false, false},
        {"basic ellipse", [] { return new QElipseBasicItem(QRectF(0, 0, 30, 10)); }, false, false},
        {"basic rounded rectangle", [] { return new QRoundedRectBasic(); }, false, false},
        {"line with an end mark",
         [] {
             auto *l = new QLineBasicItem(line({0, 0}, {10, 0}), nullptr);
             l->arrowType = 2;
             return l;
         },
         false, false},
        {"basic arc", [] { return new QArcBasicItem(); }, true, false},
        {"plain rectangle", [] { return new QRectItem(QRectF(0, 0, 30, 10), nullptr); }, true, false},
        {"composite", [] {
             auto *g = new QItemGroup();
             g->addToGroup(new QRectItem(QRectF(0, 0, 4, 4), nullptr));
             g->addToGroup(new QRectItem(QRectF(10, 0, 4, 4), nullptr));
             return g;
         }, true, false},
        {"fold line", [&] { return new QFoldLineBasicItem(fold, nullptr); }, true, true},
        {"curve line", [&] { return new QLineCircleBasicItem(curve, nullptr); }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        QGraphicsItem *item = b.put(c.make(), "I", -1);
        b.select({"I"});
        const QString before = b.state();
        const int steps = b.fake.stack.count();
        // Goes through the scene's own mirror action instead of pushing a command by hand, since
        // the decision whether to push one is part of what is tested.
        b.scene->mirrorItems(1);
        EXPECT_EQ(b.fake.stack.count(), steps + (c.step ? 1 : 0));
        EXPECT_EQ(b.state() != before, c.changes);
        auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        if (!c.changes || !path)
            continue;
        QList<QPointF> points;
        bool curved = false;
        // The elements are walked one by one because a curve shows as a curve element followed by
        // two data elements; a single curve element left in the path is enough to set the flag.
        for (int i = 0; i < path->path().elementCount(); ++i) {
            points << QPointF(path->path().elementAt(i));
            curved = curved || path->path().elementAt(i).isCurveTo();
        }
        if (item->type() == FoldLineBasicItemType) {
            EXPECT_EQ(points, QList<QPointF>({{10, 0}, {0, 0}, {0, 20}}));
        } else {
            EXPECT_FALSE(curved) << "the curves became polygons";
            // The curve ran from x = 0 to x = 40, and a flip about its own middle keeps that span.
            // The small tolerance allows for rounding in the flip.
            const QRectF r = path->path().boundingRect();
            EXPECT_NEAR(r.left(), 0, 1e-9);
            EXPECT_NEAR(r.right(), 40, 1e-9);
        }
        b.fake.stack.undo();
        // Restricted to the fold line: the curve has lost its curve elements in the flip, so its
        // state is not compared with the one before.
        if (item->type() == FoldLineBasicItemType) {
            EXPECT_EQ(b.state(), before);
        }
    }
}

TEST(ItemCommandFaults, DeleteUndoFilesTreeEntriesUnderTheItemsOwnScreen)
{
    Bench b;
    b.rect("A", QRectF(0, 0, 10, 10));
    auto *g = b.loose(new QItemGroup(), "G");
    g->addToGroup(b.loose(new QRectItem(QRectF(20, 0, 10, 10), nullptr), "G1"));
    g->addToGroup(b.loose(new QRectItem(QRectF(40, 0, 10, 10), nullptr), "G2"));
    g->setData(ItemTagKey, 199);
    b.scene->addItemEx(g, -1.0);
    b.select({"A", "G"});
    b.push(new DeleteCommand(b.scene));
    EXPECT_TRUE(b.fake.treeItems.value(b.scene).isEmpty());

    // Makes the other screen current before the undo, so entries filed by the current screen would
    // end up under the wrong one.
    b.fake.selectScene(b.other);
    b.fake.stack.undo();
    EXPECT_TRUE(b.fake.treeItems.value(b.other).isEmpty());
    QStringList names;
    for (QGraphicsItem *i : b.fake.treeItems.value(b.scene))
        names << i->data(ItemNameKey).toString();
    names.sort();
    // The composite has no entry of its own; its two parts are listed in its place, next to A.
    EXPECT_EQ(names, QStringList({"A", "G1", "G2"}));
    EXPECT_EQ(b.fake.selected, b.scene);
}

// Items coming back on a redo or an undo get their tree entries under their own screen even
// while another screen is current.
TEST(ItemCommandFaults, ItemsPutBackFileTheirTreeEntriesUnderTheirOwnScreen)
{
    Bench b;
    auto *n = b.loose(new QRectItem(QRectF(0, 0, 10, 10), nullptr), "N");
    b.scene->addItemEx(n, -1.0);
    b.fake.addItemToTree(n);
    // The first half covers a redo: the item is added, undone and then brought back while the
    // other screen is current. The second half below does the same for the undo of a cut.
    b.push(new addItemToScence(b.scene, n, true));
    b.fake.stack.undo();
    b.fake.selectScene(b.other);
    b.fake.stack.redo();

    QGraphicsItem *a = b.rect("A", QRectF(20, 0, 10, 10));
    b.scene->removeItemEx(a);
    b.fake.removeTreeEntriesOfItems({a});
    b.push(new cutItemCommand(b.scene, {a}, true));
    b.fake.selectScene(b.other);
    b.fake.stack.undo();

    EXPECT_TRUE(b.fake.treeItems.value(b.other).isEmpty());
    // The order is checked too: n was filed by the redo, and a, whose first entry was removed with
    // the cut, by the later undo.
    EXPECT_EQ(b.fake.treeItems.value(b.scene), QList<QGraphicsItem *>({n, a}));
}

// The parameter chooses between the two curve classes: true builds the basic one, false the plain
// one.
class CurveTwins : public ::testing::TestWithParam<bool> {};

TEST_P(CurveTwins, LineCommandRemovesTheDottedGuidesOfBothTwins)
{
    Bench b;
    QPainterPath path(QPointF(10, 10));
    path.cubicTo(QPointF(10, 10), QPointF(60, 70), QPointF(110, 10));
    // The cast gives both branches a common type. Pointers to two sibling classes have none, and
    // the conditional expression would not compile without it.
    GraphicsMultiPathItem *curve = GetParam() ? static_cast<GraphicsMultiPathItem *>(new QLineCircleBasicItem(path, nullptr))
                                              : new QLineCircleItem(path, nullptr);
    b.put(curve, "K", -1);
    // Creates the dotted helper lines in the scene, as while a control point is being edited. They
    // must exist before the command runs, or the checks after the undo would prove nothing.
    curve->showControlGuides(1, b.scene);
    ASSERT_NE(curve->guideLine1, nullptr);
    QGraphicsItem *guide = curve->guideLine1;
    EXPECT_EQ(guide->scene(), b.scene);

    QPainterPath moved(QPointF(10, 10));
    moved.cubicTo(QPointF(10, 10), QPointF(60, 100), QPointF(110, 10));
    const QPainterPath old = curve->path();
    curve->setPath(moved);
    b.push(new LineItemCommand(b.scene, curve, old, moved));
    b.fake.stack.undo();
    // The pointers must be cleared and the items must be gone from the scene as well. A pointer
    // left on a removed guide would be used at the next edit, so both sides are checked.
    EXPECT_EQ(curve->guideLine1, nullptr);
    EXPECT_EQ(curve->guideLine2, nullptr);
    EXPECT_EQ(curve->controlMarker, nullptr);
    for (QGraphicsItem *i : b.scene->items())
        EXPECT_NE(i->type(), int(LineExType));
    EXPECT_EQ(curve->path(), old);
}

INSTANTIATE_TEST_SUITE_P(BasicAndPlain, CurveTwins, ::testing::Bool());

// Items that only a destroyed command held are freed, after the main window was told; items
// in a scene or still reachable by redo are not.
TEST(ItemCommandFaults, CommandsFreeOnlyTheItemsTheyAloneHold)
{
    {
        Bench b;
        bool gone = false;
        QGraphicsItem *a = b.put(new TrackedRect(QRectF(0, 0, 10, 10), &gone), "A", -1);
        b.select({"A"});
        b.push(new DeleteCommand(b.scene));
        b.fake.stack.undo();
        // An empty command, pushed for its side effect: the stack destroys the undone commands it
        // could still have redone. The undone delete goes this way while its item is back in the
        // scene, so it must not free the item.
        b.push(new MovesCommand(nullptr, {}, {})); // drops the undone delete
        EXPECT_FALSE(gone);
        EXPECT_EQ(a->scene(), b.scene);

        b.select({"A"});
        b.push(new DeleteCommand(b.scene));
        // Now the delete is in force and its command is the sole holder of the item, so destroying
        // the command has to free it. The pointer is afterwards compared by value and not
        // followed.
        b.fake.stack.clear();
        EXPECT_TRUE(gone);
        EXPECT_TRUE(b.fake.deletedItems.contains(a));
    }
    {
        Bench b;
        bool gone = false;
        auto *n = b.loose(new TrackedRect(QRectF(0, 0, 10, 10), &gone), "N");
        b.scene->addItemEx(n, -1.0);
        b.push(new addItemToScence(b.scene, n, true));
        b.fake.stack.undo();
        EXPECT_FALSE(gone); // redo can still bring it back
        // Ends the chance of a redo. The added item was out of the scene after the undo, so with
        // its command gone nothing could reach it and it is freed.
        b.push(new MovesCommand(nullptr, {}, {}));
        EXPECT_TRUE(gone);
    }
    {
        Bench b;
        bool oldGone = false, newGone = false;
        QGraphicsItem *a = b.put(new TrackedRect(QRectF(0, 0, 10, 10), &oldGone), "A", -1);
        auto *a2 = b.loose(new TrackedRect(QRectF(0, 0, 20, 10), &newGone), "A2");
        b.push(new ModifyItemCommand(a, a2, b.scene));
        // After a replacement the roles are split: the command holds the old item and the scene
        // holds the new one, so destroying the command frees just the old one.
        b.fake.stack.clear();
        EXPECT_TRUE(oldGone);
        EXPECT_FALSE(newGone);
        EXPECT_EQ(a2->scene(), b.scene);
    }
    {
        Bench b;
        b.rect("A", QRectF(0, 0, 10, 10));
        b.rect("B", QRectF(20, 0, 10, 10));
        b.select({"A", "B"});
        auto *group = new groupCommand(b.scene);
        b.push(group);
        // Read before the stack is cleared, because clearing destroys the command this field
        // belongs to.
        QItemGroup *g = group->m_group;
        b.fake.stack.clear(); // grouped: the composite is the scene's
        EXPECT_EQ(g->scene(), b.scene);
        EXPECT_EQ(g->childItems().size(), 2);
    }
}

// A rectangle that counts how often it is destroyed.
class CountedRect : public QRectItem
{
public:
    CountedRect(const QRectF &r, int *destroyed) : QRectItem(r, nullptr), m_destroyed(destroyed) {}
    // Counts instead of setting a flag, so a missing destruction (0) and a double one (2) can both
    // be told from the right result.
    ~CountedRect() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

struct HeldItemsCase {
    const char *name;
    std::function<void(Bench &)> edit; // on two selected rectangles A and B
};

// The rows leave the two rectangles in different hands when the test ends the history: in the
// scene, inside a composite in the scene, or with a command that was done or undone. Where two
// commands follow each other without a new selection, the second works on what the first left
// selected.
const HeldItemsCase kHeldItemsCases[] = {
    {"Grouped", [](Bench &b) { b.push(new groupCommand(b.scene)); }},
    {"GroupUndone", [](Bench &b) {
         b.push(new groupCommand(b.scene));
         b.fake.stack.undo();
     }},
    {"GroupDeleted", [](Bench &b) {
         b.push(new groupCommand(b.scene));
         b.push(new DeleteCommand(b.scene));
     }},
    {"GroupCut", [](Bench &b) {
         b.push(new groupCommand(b.scene));
         b.scene->cutItems();
     }},
    {"GroupDissolved", [](Bench &b) {
         b.push(new groupCommand(b.scene));
         b.push(new disgroupCommand(b.scene));
     }},
    {"GroupDissolvedUndone", [](Bench &b) {
         b.push(new groupCommand(b.scene));
         b.push(new disgroupCommand(b.scene));
         b.fake.stack.undo();
     }},
    {"Deleted", [](Bench &b) { b.push(new DeleteCommand(b.scene)); }},
    {"DeleteUndone", [](Bench &b) {
         b.push(new DeleteCommand(b.scene));
         b.fake.stack.undo();
     }},
    {"Cut", [](Bench &b) { b.scene->cutItems(); }},
    {"AddedThenUndone", [](Bench &b) {
         b.scene->clearSelection();
         auto *extra = b.loose(new QRectItem(QRectF(50, 50, 5, 5), nullptr), "E");
         // The new item is then held by an undone command, while A and B stay in the scene
         // untouched by the history.
         b.push(new AddCommand(b.scene, extra));
         b.fake.stack.undo();
     }},
    {"AddedAndGrouped", [](Bench &b) {
         b.scene->clearSelection();
         auto *extra = b.loose(new QRectItem(QRectF(50, 50, 5, 5), nullptr), "E");
         b.push(new AddCommand(b.scene, extra));
         // Mixes an item that an earlier command in the history added with one that was there from
         // the start; B remains outside the composite.
         b.select({"A", "E"});
         b.push(new groupCommand(b.scene));
     }},
};

class HeldItems : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// A scene that goes frees the items it holds; the history, cleared before or after, frees
// only those its commands hold, without reading an item a scene freed. Each rectangle is
// destroyed exactly once.
TEST_P(HeldItems, SceneAndHistoryFreeEachItemOnce)
{
    const HeldItemsCase &c = kHeldItemsCases[std::get<0>(GetParam())];
    const bool sceneFirst = std::get<1>(GetParam());
    // The counters stand outside the inner block because items may still be destroyed when the
    // bench ends, and they are read after that.
    int destroyedA = 0, destroyedB = 0;
    {
        Bench b;
        b.put(new CountedRect(QRectF(0, 0, 10, 10), &destroyedA), "A", -1);
        b.put(new CountedRect(QRectF(20, 0, 10, 10), &destroyedB), "B", -1);
        b.select({"A", "B"});
        c.edit(b);
        ASSERT_GT(b.fake.stack.count(), 0) << c.name;
        if (!sceneFirst)
            b.fake.stack.clear();
        // The scene is taken out of the fake's list before it is deleted, so the fake is not left
        // with a pointer to it.
        b.fake.sceneList.removeAll(b.scene);
        delete b.scene;
        // In the scene-first runs this is where the history goes, with the scene and its items
        // already freed: the commands must find out what they still hold without following those
        // pointers. In the other runs the stack is already empty and the call does nothing.
        b.fake.stack.clear();
    }
    EXPECT_EQ(destroyedA, 1) << c.name;
    EXPECT_EQ(destroyedB, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Histories, HeldItems,
                         ::testing::Combine(::testing::Range(0, int(std::size(kHeldItemsCases))), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>> &info) {
                             // Builds names such as Cut_SceneFirst and Cut_HistoryFirst. Eleven
                             // rows in both orders give 22 tests.
                             return std::string(kHeldItemsCases[std::get<0>(info.param)].name)
                                    + (std::get<1>(info.param) ? "_SceneFirst" : "_HistoryFirst");
                         });

} // namespace

namespace {
// The handles of an item that are in its scene and showing.
int shownHandles(QGraphicsItem *item)
{
    int n = 0;
    // An item without the draw base has no handles and gives 0. Empty places in the list are
    // skipped, and a handle that stayed behind in another scene does not count as shown.
    if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
        for (QGraphicsItem *h : std::as_const(base->m_handles))
            if (h && h->scene() == item->scene() && h->isVisible())
                ++n;
    return n;
}
} // namespace

// No command deletes an item, a part's handle items included: inside the composite they are
// hidden in the scene, and the parts that come out show the very same ones again, on the parts
// where the moved composite left them.
TEST(ItemCommandFrame, GroupUndoAndUngroupLeaveThePartsWithHandles)
{
    Bench b;
    const QList<QGraphicsItem *> parts{b.rect("A", QRectF(10, 10, 40, 20), 3), b.rect("B", QRectF(60, 10, 40, 20), 1)};
    b.select({"A", "B"});
    b.scene->refreshHandles(false);
    QList<QList<QGraphicsItem *>> own;
    for (QGraphicsItem *part : parts) {
        // Copies the list of pointers, so the later comparison is about identity: handles deleted
        // and made again would not match, even at the same places.
        own << TvnDrawScene::drawBase(part)->m_handles;
        ASSERT_GT(shownHandles(part), 0);
    }
    // Checks both parts for the same handle objects and for all or none of them showing. An
    // assertion that fails in here leaves the lambda, not the test.
    const auto partsShow = [&](bool shown) {
        for (int i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(TvnDrawScene::drawBase(parts[i])->m_handles, own[i]);
            EXPECT_EQ(shownHandles(parts[i]), shown ? own[i].size() : 0);
        }
    };
    auto *group = new groupCommand(b.scene);
    b.push(group);
    EXPECT_GT(shownHandles(group->m_group), 0);
    partsShow(false);
    // Two rounds, because the second undo and redo start from what the first pair left and not
    // from the freshly pushed command.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        b.fake.stack.undo();
        partsShow(true);
        b.fake.stack.redo();
        EXPECT_GT(shownHandles(group->m_group), 0);
        partsShow(false);
    }
    // Moves the composite while the parts' own handles are hidden, so these are out of place until
    // the parts come out again and must be set anew.
    group->m_group->moveBy(100, 50);
    b.push(new disgroupCommand(b.scene));
    partsShow(true);
    for (QGraphicsItem *part : parts) {
        auto *first = dynamic_cast<QGraphicsRectItem *>(TvnDrawScene::drawBase(part)->m_handles.first());
        ASSERT_NE(first, nullptr);
        // The first handle belongs on the part's top left corner in the scene. Had it stayed where
        // it was before the group moved, it would be off by (100, 50).
        EXPECT_EQ(first->rect(), TvnDrawTackerRect::squareAt(part->sceneBoundingRect().topLeft()));
    }
    b.fake.stack.undo();
    EXPECT_GT(shownHandles(group->m_group), 0);
    partsShow(false);
    b.fake.stack.redo();
    partsShow(true);
}

namespace {
// The rectangles come in the order of the handle list, so two results can be compared as wholes.
// Handles that are not rectangles are left out.
QList<QRectF> handleRects(QGraphicsItem *item)
{
    QList<QRectF> rects;
    if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
        for (QGraphicsItem *h : std::as_const(base->m_handles))
            if (auto *r = dynamic_cast<QGraphicsRectItem *>(h))
                rects << r->rect();
    return rects;
}
} // namespace

TEST(ItemCommandFaults, MirrorUndoAndRedoKeepThePointHandlesOnThePoints)
{
    // The path ends where it began, so it has a handle position shared by its first and last
    // point. The shape is not symmetric, which makes flipped handles differ from the first ones.
    QPainterPath closed(QPointF(0, 0));
    closed.lineTo(60, 0);
    closed.lineTo(60, 40);
    closed.lineTo(0, 0);
    const struct {
        const char *name;
        std::function<QGraphicsItem *()> make;
    } cases[] = {
        {"fold line", [&] { return new QFoldLineBasicItem(closed, nullptr); }},
        {"polygon", [] { return new QPolygonBasicItem(QPolygonF({{0, 0}, {60, 0}, {10, 40}})); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        QGraphicsItem *item = b.put(c.make(), "P", -1);
        // Keeps item and scene coordinates apart: handles placed by the points alone would be off
        // by (20, 30).
        item->setPos(20, 30);
        b.select({"P"});
        b.scene->mirrorItems(1);
        const QList<QRectF> flipped = handleRects(item);
        ASSERT_FALSE(flipped.isEmpty());
        b.fake.stack.undo();
        // Read before refreshHandles(true) and compared with the result after it. If the undo had
        // already put the handles on the points, the refresh moves nothing and the two lists are
        // equal.
        QList<QRectF> shown = handleRects(item);
        b.scene->refreshHandles(true);
        EXPECT_EQ(shown, handleRects(item)) << "undo left the handles where the flipped points were";
        // Guards the comparison above: the lists must also differ from the flipped ones, or an
        // undo that moved neither points nor handles would pass.
        EXPECT_NE(shown, flipped);
        b.fake.stack.redo();
        shown = handleRects(item);
        b.scene->refreshHandles(true);
        EXPECT_EQ(shown, handleRects(item)) << "redo left the handles where the points were";
        EXPECT_EQ(shown, flipped);
    }
}
