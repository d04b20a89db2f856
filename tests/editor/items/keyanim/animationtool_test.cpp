// The animation tool driven by real mouse events on a shown view: left clicks place the point
// markers, a right click builds the animation item from the main window's template.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>

#include "fakemainwindow.h"
#include "keyanimfixture.h"
#include "qvisableitem.h"
#include "tvndrawanimationtool.h"
#include "tvndrawtool.h"

namespace {

// Holds the template for the tool and owns what is left of it at the end. The setter only stores
// the pointer and does not delete the former item, so whoever destroys the template must also set
// null here, or the destructor would delete it a second time.
class TemplateMainWindow : public FakeMainWindow
{
public:
    ~TemplateMainWindow() override { delete held; }
    QGraphicsItem *animationTemplate() override { return held; }
    void setAnimationTemplate(QGraphicsItem *item) override { held = item; }
    void upDatetreeScreenItem() override { log << "upDatetreeScreenItem"; }
    QGraphicsItem *held = nullptr;
};

class AnimationToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These globals are shared by the whole test program, so a drawing left over from another
        // test must not reach this one.
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        scene.setPageRect(0, 0, 400, 300);
        view.setScene(&scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFrameShape(QFrame::NoFrame);
        // The view is larger than the 400 x 300 page and has no frame, so the clicked points lie
        // inside the viewport.
        view.resize(440, 340);
        view.show();
        QApplication::setActiveWindow(&view);
        // A failed ASSERT in SetUp keeps the test body from running, so no clicks go to a window
        // that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        main.scene = &scene;
        main.view = &view;
    }
    void TearDown() override
    {
        // The tool is looked up by number and is not part of the fixture, so a drawing still open
        // is ended here, while the scene it draws on exists. The members are destroyed only after
        // TearDown.
        TvnDrawTool::findTool(9)->endDrawing(&scene);
        g_currentShapeId = 0;
    }
    void click(const QPointF &p, Qt::MouseButton button = Qt::LeftButton)
    {
        // A right click may open a popup menu, which runs its own event loop and would hold up
        // mouseClick. The timer is set before the click so that it fires inside that loop and
        // closes the menu; without a popup it does nothing. The view is made active again
        // afterwards.
        if (button != Qt::LeftButton)
            QTimer::singleShot(0, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
        QTest::mouseClick(view.viewport(), button, {}, view.mapFromScene(p));
        if (button != Qt::LeftButton)
            QApplication::setActiveWindow(&view);
    }

    TemplateMainWindow main;
    TvnDrawScene scene;
    QGraphicsView view;
};

// Name and type are both needed, because a marker and its label share one name. Gives null if no
// direct child fits.
QGraphicsItem *named(QGraphicsItem *item, const QString &name, int type)
{
    for (QGraphicsItem *child : item->childItems())
        if (child->data(ItemNameKey).toString() == name && child->type() == type)
            return child;
    return nullptr;
}

} // namespace

// Three markers and a right click: one new item with the template's record, security and
// state, a 60 x 60 main group beside the first marker, the markers and their red numbers as
// children, the points where the markers are, one undo step; the template is gone.
TEST_F(AnimationToolTest, TheRightClickBuildsTheItemFromTheTemplate)
{
    AnimationItem *tpl = makeAnimation(3, 3);
    ItemSecurity security;
    security.notifyEnabled = true;
    tpl->setSecurity(security);
    // State 2 differs from the state 1 that makeAnimation sets, so the check on the new item shows
    // that the state was carried over.
    tpl->setCurState(2);
    main.held = tpl;
    // Has to be taken while the template is alive. Afterwards the pointer is only compared
    // together with the stamp and never dereferenced.
    const quint64 stamp = QVisableItem::liveStamp(tpl);

    g_currentShapeId = 9;
    const QPointF clicks[] = {{100, 100}, {200, 150}, {300, 80}};
    for (const QPointF &p : clicks)
        click(p);
    EXPECT_EQ(g_drawingBusy, 1);
    EXPECT_EQ(scene.TopItems().size(), 3) << "three markers wait on the scene";
    // The right click ends the drawing and adds no point of its own: the item has three markers,
    // not four.
    click({250, 250}, Qt::RightButton);

    EXPECT_FALSE(QVisableItem::isLive(tpl, stamp)) << "the template was destroyed";
    EXPECT_EQ(main.held, nullptr);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(g_drawingBusy, 0);
    ASSERT_EQ(scene.TopItems().size(), 1);
    auto *item = dynamic_cast<AnimationItem *>(scene.TopItems().first());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(main.stack.count(), 1);
    EXPECT_TRUE(main.log.contains("upDatetreeScreenItem"));
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);

    AnimationPara para;
    item->getAnimationData(para);
    // This address is not part of the stored form, where it would come back as LB0, so the record
    // was taken over in memory.
    EXPECT_EQ(para.addrCtrlA.sText, QStringLiteral("LW10"));
    EXPECT_EQ(para.nStateCount, 3);
    EXPECT_EQ(item->getCurState(), 2);
    EXPECT_TRUE(item->m_security.notifyEnabled);

    QGraphicsItem *mainGroup = named(item, QStringLiteral("mMain"), ItemGroupType);
    ASSERT_NE(mainGroup, nullptr);
    const QRectF box = mainGroup->sceneBoundingRect();
    // The fixture's main group is 40 x 40, so this size comes from the tool and not from the
    // template.
    EXPECT_NEAR(box.width(), 60, 1.0);
    EXPECT_NEAR(box.height(), 60, 1.0);
    const QList<QGraphicsItem *> markers = AnimationItem::pointMarkers(item);
    ASSERT_EQ(markers.size(), 3);
    EXPECT_EQ(markers[0]->scenePos(), clicks[0]);
    // The group starts 5 to the right of the first click and level with it: a click at (100, 100)
    // puts its corner near (105, 100).
    EXPECT_NEAR(box.left(), clicks[0].x() + 5, 1.0);
    EXPECT_NEAR(box.top(), clicks[0].y(), 1.0);
    EXPECT_FALSE(mainGroup->flags() & QGraphicsItem::ItemIsSelectable);

    QVector<TrackPoint> points;
    item->getTrackPoints(points);
    ASSERT_EQ(points.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The recorded point must equal the marker's own point exactly, while the distance to the
        // click may be a few pixels.
        const TrackPoint at = AnimationItem::markerPoint(markers[i]);
        EXPECT_EQ(points[i].nIndex, i);
        EXPECT_EQ(points[i].nX, at.nX);
        EXPECT_EQ(points[i].nY, at.nY);
        EXPECT_NEAR(at.nX, clicks[i].x(), 4);
        EXPECT_NEAR(at.nY, clicks[i].y(), 4);
        auto *label = static_cast<QSimpleTextItem *>(named(item, QString::number(i), SimpleTextItemType));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getText(), QString::number(i));
        EXPECT_EQ(label->getFontColor(), QColor(255, 0, 0));
        EXPECT_NEAR(label->sceneBoundingRect().top(), markers[i]->sceneBoundingRect().bottom() + 5, 1.0);
    }

    // The step undoes and redoes the whole item.
    main.stack.undo();
    EXPECT_TRUE(scene.TopItems().isEmpty());
    main.stack.redo();
    EXPECT_EQ(scene.TopItems().size(), 1);
}

// A template without a main group gives the new item a framed text "0"; Escape before the
// right click drops the markers and builds nothing.
TEST_F(AnimationToolTest, NoTemplateMainGroupAndEscape)
{
    auto *bare = new AnimationItem();
    // The item has a child, but none with the name of a main group.
    bare->addToGroup(namedRect(QRectF(0, 0, 10, 10), Qt::red, "other"));
    main.held = bare;
    g_currentShapeId = 9;
    click({100, 100});
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(scene.TopItems().isEmpty());
    EXPECT_EQ(main.held, bare) << "nothing was built, the template stays";
    EXPECT_EQ(main.stack.count(), 0);

    // The tool is chosen anew for the second drawing. One marker is enough this time for the right
    // click to build an item.
    g_currentShapeId = 9;
    click({100, 100});
    click({150, 100}, Qt::RightButton);
    ASSERT_EQ(scene.TopItems().size(), 1);
    QGraphicsItem *mainGroup = named(scene.TopItems().first(), QStringLiteral("mMain"), ItemGroupType);
    ASSERT_NE(mainGroup, nullptr);
    QStringList texts;
    for (QGraphicsItem *child : mainGroup->childItems())
        if (child->type() == SimpleTextItemType)
            texts << static_cast<QSimpleTextItem *>(child)->getText();
    EXPECT_EQ(texts, QStringList{"0"});
}
