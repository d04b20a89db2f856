// The status bar texts, the state box, the property slot and the context menu.
#include "keysfixture.h"

#include <QSignalSpy>

#include "qarcitem.h"
#include "qitemgroup.h"
#include "qpolygonitem.h"
#include "qrectbasicitem.h"
#include "qroundedrect.h"
#include "qroundedrectbasic.h"

namespace {

// A component with a fixed number of states.
class StateGroup : public QItemGroup
{
public:
    StateGroup(int states, int current) : m_states(states), m_current(current) {}
    // The names are just "0", "1" and so on; the number of them is what tells the scene how many
    // states there are.
    QStringList getStateNames() override
    {
        QStringList names;
        for (int i = 0; i < m_states; ++i)
            names << QString::number(i);
        return names;
    }
    // Not checked against the number of states, so a test can report a state that has no entry.
    int getCurState() override { return m_current; }
    QString getItemName() override { return QStringLiteral("Lamp"); }
    int m_states;
    int m_current;
};

} // namespace

// Items stay on the scene after their turn and are only deselected, so the count grows from step
// to step while the other fields describe the one selected item.
TEST_F(KeysTest, StatusShowsOneItem)
{
    auto *rect = box(-12.3, 40, 30, 20);
    rect->setSelected(true);
    EXPECT_EQ(fake.name.text(), "Rect");
    EXPECT_EQ(fake.left.text(), "0.0") << "a negative left shows as 0";
    EXPECT_EQ(fake.top.text(), "40.0");
    EXPECT_EQ(fake.width.text(), "30.0");
    EXPECT_EQ(fake.height.text(), "20.0");
    EXPECT_EQ(fake.count.text(), "1");
    rect->setSelected(false);

    auto *arc = new QArcItem;
    arc->setRect(QRectF(0, 0, 50, 25));
    arc->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(arc, -1.0);
    // Moves the arc so that its visible left edge, not its position, lands on -12.3: the edge
    // measured at position 0 is subtracted first.
    arc->setPos(-12.3 - arc->sceneBoundingRect().left(), 5);
    arc->setSelected(true);
    EXPECT_EQ(fake.name.text(), "BasicArc");
    EXPECT_EQ(fake.left.text(), "-12.3") << "an arc shows where it really starts";
    EXPECT_EQ(fake.width.text(), "50.0");
    EXPECT_EQ(fake.height.text(), "25.0");
    EXPECT_EQ(fake.count.text(), "2");
    arc->setSelected(false);

    // From here on kind names are Chinese; the checks above expect the English ones.
    g_bEnglish = 0;
    auto *polygon = new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30)}));
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(polygon, -1.0);
    polygon->setSelected(true);
    EXPECT_EQ(fake.name.text(), QString::fromUtf8("多边形"));
    // Compared with the bounding rectangle instead of a fixed 40, because the pen may widen the
    // outline.
    EXPECT_EQ(fake.width.text(), QString::number(polygon->sceneBoundingRect().width(), 'f', 1));
    polygon->setSelected(false);

    // A picture-like item of no listed kind keeps the previous kind text.
    auto *plain = new QGraphicsRectItem(0, 0, 8, 9);
    plain->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(plain, -1.0);
    // Written by hand so that the check below does not depend on what the polygon left in the
    // field.
    fake.name.setText(QString::fromUtf8("多边形"));
    plain->setSelected(true);
    EXPECT_EQ(fake.name.text(), QString::fromUtf8("多边形"));
    // The geometry is refreshed even though the kind text is not.
    EXPECT_EQ(fake.width.text(), QString::number(plain->sceneBoundingRect().width(), 'f', 1));

    auto *lamp = new StateGroup(2, 0);
    lamp->addToGroup(new QGraphicsRectItem(0, 0, 10, 10));
    lamp->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(lamp, -1.0);
    // Has to go before the lamp is selected, or the two would be shown as a group with a joint
    // box.
    plain->setSelected(false);
    lamp->setSelected(true);
    EXPECT_EQ(fake.name.text(), "Lamp") << "a component names itself";
}

// A plain rectangle or rounded rectangle shows its own shape's size; their twins of the drawing
// tools, like every kind without a size of its own, show the size on the page, pen included.
TEST_F(KeysTest, StatusShowsTheOwnSizeOnlyOfThePlainRectangles)
{
    struct Case {
        const char *what;
        QGraphicsItem *item;
        // True when the field shows the shape's getWidth, false when it shows the width of the
        // scene bounding rectangle.
        bool ownSize;
    };
    auto *rect = new QRectItem(QRectF(10, 10, 60, 30), nullptr);
    auto *rectTwin = new QRectBasicItem(QRectF(10, 10, 60, 30), nullptr);
    auto *rounded = new QRoundedRect;
    auto *roundedTwin = new QRoundedRectBasic;
    // The thick pen sets the two widths clearly apart; with a thin one both could round to the
    // same text.
    for (QRectItem *r : {rect, static_cast<QRectItem *>(rectTwin)})
        r->setLineWidth(6);
    for (QRoundedRect *r : {rounded, static_cast<QRoundedRect *>(roundedTwin)}) {
        r->setLineWidth(6);
        r->setRectKeepPen(QRectF(10, 10, 60, 30));
    }
    const Case cases[] = {{"rectangle", rect, true},
                          {"rectangle of the tool", rectTwin, false},
                          {"rounded rectangle", rounded, true},
                          {"rounded rectangle of the tool", roundedTwin, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(c.item, -1.0);
        // The items of earlier cases stay on the scene, and a second selected item would switch
        // the display to the joint box.
        scene.clearSelection();
        c.item->setSelected(true);
        const QRectF page = c.item->sceneBoundingRect();
        const double own = c.item == rect ? rect->getWidth() : c.item == rectTwin ? rectTwin->getWidth()
                                                                : static_cast<QRoundedRect *>(c.item)->getWidth();
        // Guards the next check, which could not tell the two widths apart if they were nearly
        // equal.
        ASSERT_GT(page.width() - own, 1.0) << "the pen widens the page size";
        EXPECT_EQ(fake.width.text(), QString::number(c.ownSize ? own : page.width(), 'f', 1));
        EXPECT_EQ(fake.name.text(), c.item->type() == RectItemType || c.item->type() == RectBasicItemType
                                        ? QStringLiteral("Rect")
                                        : QStringLiteral("RoundRect"));
    }
}

// The joint box runs from -20 to 35 and from -8 to 40, hence 55 by 48. Unlike the single
// rectangle, whose negative left shows as 0, a group shows its negative edges as they are.
TEST_F(KeysTest, StatusShowsTheJointBoxOfSeveralItems)
{
    auto *a = box(-20, 30, 10, 10);
    auto *b = box(-5, -8, 40, 10);
    a->setSelected(true);
    b->setSelected(true);
    EXPECT_EQ(fake.name.text(), "GraphicsGroup");
    EXPECT_EQ(fake.left.text(), "-20.0");
    EXPECT_EQ(fake.top.text(), "-8.0");
    EXPECT_EQ(fake.width.text(), "55.0");
    EXPECT_EQ(fake.height.text(), "48.0");
    EXPECT_TRUE(fake.width.isEnabled());
}

TEST_F(KeysTest, StatusKeepsItsTextsWithoutASelectionDuringACompileOrWhileTyping)
{
    auto *a = box(10, 20, 30, 40);
    a->setSelected(true);
    a->setSelected(false);
    EXPECT_EQ(fake.left.text(), "10.0") << "nothing selected: the fields stay";

    a->setSelected(true);
    // Moving the item by code sends the scene no event, so the field goes on showing 10 until
    // something refreshes it.
    a->setPos(50, 20);
    fake.geometryFocused = true;
    // Shift alone changes nothing on the scene; it serves here as an event that would normally
    // refresh the fields.
    press(Qt::Key_Shift);
    EXPECT_EQ(fake.left.text(), "10.0") << "the user is typing into a field";
    fake.geometryFocused = false;
    fake.compiling = true;
    press(Qt::Key_Shift);
    EXPECT_EQ(fake.left.text(), "10.0");
    fake.compiling = false;
    press(Qt::Key_Shift);
    EXPECT_EQ(fake.left.text(), "50.0") << "any event refreshes the display";

    // An inactive scene leaves the fields alone.
    QEvent deactivate(QEvent::WindowDeactivate);
    // After this the scene no longer counts as active, so the event below must leave the fields at
    // 50 although the item now lies at 70.
    QCoreApplication::sendEvent(&scene, &deactivate);
    a->setPos(70, 20);
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&scene, &other);
    EXPECT_EQ(fake.left.text(), "50.0");
}

// The geometry fields are refreshed as each event reaches the scene, before its handling: an
// arrow nudge shows at the key's release, the event after it.
TEST_F(KeysTest, StatusShowsTheStateEachEventFound)
{
    auto *a = box(10, 20, 30, 40);
    a->setSelected(true);
    ASSERT_EQ(fake.left.text(), "10.0");
    press(Qt::Key_Right);
    ASSERT_EQ(a->pos(), QPointF(11, 20));
    EXPECT_EQ(fake.left.text(), "10.0") << "the press found the item at 10";
    release(Qt::Key_Right);
    EXPECT_EQ(fake.left.text(), "11.0");
}

// The selected item lies on a scene that holds one item, while the current entry of the scene list
// is another with three; the field has to show 3.
TEST_F(KeysTest, ItemCountIsThatOfTheCurrentScene)
{
    TvnDrawScene current;
    current.addItemEx(new QGraphicsRectItem(0, 0, 1, 1), -1.0);
    current.addItemEx(new QGraphicsRectItem(0, 0, 1, 1), -1.0);
    current.addItemEx(new QGraphicsRectItem(0, 0, 1, 1), -1.0);
    fake.sceneList = {&scene, &current};
    fake.current = 1;
    box(1, 1, 2, 2)->setSelected(true);
    EXPECT_EQ(fake.count.text(), "3");
}

TEST_F(KeysTest, StateBoxFollowsTheSelectedComponents)
{
    // Watches for index changes that filling the box might let out, as a listener would take them
    // for a switch of state.
    QSignalSpy changes(&fake.combo, &QComboBox::currentIndexChanged);

    // Nothing selected: 256 numbered entries, none current.
    scene.multiStatus();
    ASSERT_EQ(fake.combo.count(), 256);
    EXPECT_EQ(fake.combo.itemText(0), "St0");
    EXPECT_EQ(fake.combo.itemText(255), "St255");
    EXPECT_EQ(fake.combo.currentIndex(), -1);
    EXPECT_TRUE(changes.isEmpty()) << "filling the box switches no state";

    auto *rect = box(0, 0, 10, 10);
    rect->setSelected(true);
    EXPECT_EQ(fake.combo.count(), 0) << "shapes have no states";
    changes.clear();

    // Adds a selectable component and leaves it unselected; each new one lies above those added
    // before it.
    auto add = [&](int states, int current) {
        auto *group = new StateGroup(states, current);
        group->addToGroup(new QGraphicsRectItem(0, 0, 10, 10));
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(group, -1.0);
        return group;
    };
    auto *two = add(2, 1);
    auto *four = add(4, 3);
    rect->setSelected(false);
    two->setSelected(true);
    four->setSelected(true);
    // The four entries come from one component and the current entry from the other, which has
    // only two states.
    EXPECT_EQ(fake.combo.count(), 4);
    // items() lists the topmost first, so the component met last is the lower one.
    EXPECT_EQ(fake.combo.currentIndex(), 1);

    // Set directly, which the scene cannot notice, so multiStatus is called by hand. State 5 has
    // no place among the four entries.
    two->m_current = 5;
    scene.multiStatus();
    EXPECT_EQ(fake.combo.currentIndex(), 0) << "a state beyond the entries gives the first";

    g_bEnglish = 0;
    scene.multiStatus();
    EXPECT_EQ(fake.combo.itemText(3), QString::fromUtf8("状态3"));
}

// The slot is called with none, one and two items selected; the single log entry must come from
// the middle call.
TEST_F(KeysTest, PropertySlotNeedsExactlyOneItem)
{
    auto *a = box(0, 0, 10, 10);
    auto *b = box(20, 0, 10, 10);
    scene.Thing_property();
    a->setSelected(true);
    scene.Thing_property();
    b->setSelected(true);
    scene.Thing_property();
    EXPECT_EQ(fake.log.count("SlotItemDBClick"), 1);
    EXPECT_EQ(fake.clicked, a);
}

TEST_F(KeysTest, ContextMenuHoldsTheEditingEntries)
{
    // The menu is built but not shown, and the test deletes it itself.
    QMenu *menu = scene.buildContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), &fake.main);
    const QList<QAction *> entries = menu->actions();
    // Stops the test on any other length, because the checks below read fixed places up to entry
    // 21.
    ASSERT_EQ(entries.size(), 22);
    EXPECT_EQ(entries.at(0)->text(), "property");
    EXPECT_TRUE(entries.at(0)->isEnabled());
    // A null stands for a separator. Entries 0 and 20 are compared with themselves, since the form
    // has no such actions to compare with; their text and submenu are checked separately.
    const QList<QAction *> expected = {
        entries.at(0), nullptr, fake.menu("menu_thing")->menuAction(), nullptr,
        fake.action("action_cut"), fake.action("action_copy"), fake.action("action_copym"),
        fake.action("action_paste"), fake.action("action_delete"), fake.action("action_checkall"), nullptr,
        fake.menu("menu_subalign")->menuAction(), fake.menu("menu_sublayout")->menuAction(), nullptr,
        fake.menu("menu_subgroup")->menuAction(), nullptr, fake.menu("menu_subpictureratio")->menuAction(),
        nullptr, fake.action("action_grid"), nullptr, entries.at(20), nullptr};
    for (int i = 0; i < entries.size(); ++i) {
        if (expected.at(i))
            EXPECT_EQ(entries.at(i), expected.at(i)) << i;
        else
            EXPECT_TRUE(entries.at(i)->isSeparator()) << i;
    }
    QMenu *state = entries.at(20)->menu();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->title(), "State");
    EXPECT_EQ(state->actions(), (QList<QAction *>{fake.action("action_stateon"), fake.action("action_state0")}));
    EXPECT_FALSE(fake.action("action_copym")->isEnabled()) << "nothing selected";
    delete menu;
    // Read after the menu is gone: deleting a menu frees only the actions it owns, so the main
    // window's actions must outlive it.
    EXPECT_EQ(fake.action("action_cut")->parent(), &fake.main) << "the form's entries stay the main window's";
}

TEST_F(KeysTest, ContextMenuPropertyEntryByKindAndSelection)
{
    struct Case {
        int kind;
        int selected;
        // Null means that triggering the entry calls nothing, as for kind 5 or for two selected
        // items. One selected item takes precedence over the kind: kind 0 then gives
        // SlotItemDBClick instead of screenProperty.
        const char *call;
        // Whether the multiple copy is enabled, which holds for exactly one selected item and
        // neither for none nor for two.
        bool copyMultiple;
    } cases[] = {{0, 0, "screenProperty", false}, {1, 0, "windowProperty", false},
                 {2, 0, "keyboardProperty", false}, {5, 0, nullptr, false},
                 {0, 1, "SlotItemDBClick", true}, {1, 2, nullptr, false}};
    auto *a = box(0, 0, 10, 10);
    auto *b = box(20, 0, 10, 10);
    for (const Case &c : cases) {
        scene.m_kind = qint8(c.kind);
        a->setSelected(c.selected >= 1);
        b->setSelected(c.selected >= 2);
        // Cleared after the selection changes, so that the log holds only what building the menu
        // and triggering the entry add.
        fake.log.clear();
        QMenu *menu = scene.buildContextMenu();
        menu->actions().at(0)->trigger();
        // Building the menu may log other calls; only the property calls matter here.
        QStringList calls = fake.log.filter(QRegularExpression("Property|SlotItemDBClick"));
        EXPECT_EQ(calls, c.call ? QStringList{c.call} : QStringList()) << c.kind << " " << c.selected;
        EXPECT_EQ(fake.action("action_copym")->isEnabled(), c.copyMultiple) << c.selected;
        delete menu;
    }
    g_bEnglish = 0;
    QMenu *menu = scene.buildContextMenu();
    EXPECT_EQ(menu->actions().at(0)->text(), QString::fromUtf8("属性"));
    EXPECT_EQ(menu->actions().at(20)->menu()->title(), QString::fromUtf8("模拟状态"));
    delete menu;
}

// With nothing selected no field changes: the kind, the geometry and the count keep what they
// showed, also after the screen lost an item; the next selection brings them up to date.
TEST_F(KeysTest, StatusWithoutASelectionChangesNoField)
{
    auto *a = box(10, 20, 30, 40);
    auto *b = box(100, 20, 30, 40);
    a->setSelected(true);
    ASSERT_EQ(fake.name.text(), "Rect");
    ASSERT_EQ(fake.count.text(), "2");
    a->setSelected(false);
    // Takes the item off the scene before it is deleted. The true count is now 1, but the field
    // must go on showing 2.
    scene.removeItemEx(b);
    delete b;
    // Any event would do: it gives the scene an occasion to refresh while nothing is selected.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&scene, &other);
    EXPECT_EQ(QStringList({fake.name.text(), fake.left.text(), fake.top.text(), fake.width.text(), fake.height.text(),
                           fake.count.text()}),
              QStringList({"Rect", "10.0", "20.0", "30.0", "40.0", "2"}));
    a->setSelected(true);
    EXPECT_EQ(fake.count.text(), "1");
}
