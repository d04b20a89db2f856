// Grid lines of a table-like item dragged with the real mouse in the window of a project made by
// the New command, and the layout commands of that project's menu, each undone through the
// window's own undo stack.
#include "../../support/itemdialogok.h"
#include "../../support/ownxserver.h"
#include "../projectfile/newbywizard.h"
#include "../projectfile/windowinsettings.h"

#include "commanditems.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "tablemovedcommand.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"
#include "movescommand.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const kOnXFlag = "TVN_GRID_DRAG_ON_X";

TEST(GridDragOnX, RealDragsOfGridLinesUnderAWindowManager)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("GridDragRealInput.*"));
}

QGraphicsItem *namedChild(QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *child : item->childItems())
        if (child->data(ItemNameKey).toString() == name)
            return child;
    return nullptr;
}

// What the grid's undo step keeps of every child: its place in the item and its size.
QList<QRectF> childGeometry(QGraphicsItem *item)
{
    QList<QRectF> rects;
    for (QGraphicsItem *child : item->childItems())
        rects << QRectF(child->pos(), child->boundingRect().size());
    return rects;
}

// The children whose geometry differs, by place and name; empty when all are the same.
std::string geometryDifference(QGraphicsItem *item, const QList<QRectF> &a, const QList<QRectF> &b)
{
    if (a.size() != b.size())
        return "another number of children";
    const QList<QGraphicsItem *> children = item->childItems();
    std::string out;
    auto text = [](const QRectF &r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    for (int i = 0; i < a.size(); ++i)
        if (qAbs(a[i].x() - b[i].x()) > 1e-6 || qAbs(a[i].y() - b[i].y()) > 1e-6
            || qAbs(a[i].width() - b[i].width()) > 1e-6 || qAbs(a[i].height() - b[i].height()) > 1e-6)
            out += std::to_string(i) + " " + children.value(i)->data(ItemNameKey).toString().toStdString() + " "
                   + text(a[i]) + " not " + text(b[i]) + "\n";
    return out;
}

// A project made by the New command, its window shown as the user has it.
class NewProjectWindow : public WindowInSettingsFolder
{
public:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        // The driver catalogue that the wizard's link page offers, beside the program before the
        // window is made, as the program finds it.
        window.reset();
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        QDir().mkpath(QStringLiteral("Link/serial/MODBUS"));
        for (const char *name : {"serial_driver.ini", "MODBUS/Modbus_RTU.ini"})
            QFile::copy(bin + QStringLiteral("/Link/serial/") + QLatin1String(name),
                        QStringLiteral("Link/serial/") + QLatin1String(name));
        window = std::make_unique<MainWindow>();
        QStringList boxes;
        QTimer answer; // a message box on the way is named and closed, so the command ends
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->reject();
            }
        });
        answer.start(20);
        newByWizard(window.get(), QStringLiteral("Grid"), QStringLiteral("ULK070"));
        answer.stop();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_NE(scene(), nullptr);
    }
    void TearDown() override
    {
        WindowInSettingsFolder::TearDown();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
    }

    TvnDrawScene *scene() const { return window->currentDrawScene(); }

    // An item made by its create command and the OK of its dialog, placed in the rectangle.
    QItemGroup *placeByCommand(const char *command, const QRectF &at)
    {
        window->dialog_runner = [](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                return int(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes);
            return pressOk(dialog);
        };
        QMetaObject::invokeMethod(window.get(), command);
        window->dialog_runner = nullptr;
        QGraphicsItem *item = window->m_pendingItem;
        if (!item)
            return nullptr;
        scene()->m_pressPos = at.topLeft();
        scene()->m_releasePos = at.bottomRight();
        window->AddItemToScene();
        g_currentShapeId = 0;
        return item->scene() == scene() ? dynamic_cast<QItemGroup *>(item) : nullptr;
    }

};

class GridDragRealInput : public NewProjectWindow
{
public:
    void SetUp() override
    {
        NewProjectWindow::SetUp();
        if (HasFatalFailure())
            return;
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView->isVisible(); }, 60000));
    }
    void TearDown() override
    {
        // A test that stopped halfway leaves no button held for the next one.
        OwnXServer::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        NewProjectWindow::TearDown();
    }

    QPoint viewPoint(const QPointF &scenePos) const { return window->m_sceneView->mapFromScene(scenePos); }
    QPoint onScreen(const QPoint &viewPos) const { return window->m_sceneView->viewport()->mapToGlobal(viewPos); }
    // Where the scene sees a pointer that stands on the view's pixel.
    QPointF sceneAt(const QPoint &viewPos) const { return window->m_sceneView->mapToScene(viewPos); }

    bool pointer(const QStringList &what) { return OwnXServer::xdotool(what); }
    bool moveTo(const QPoint &viewPos)
    {
        const QPoint g = onScreen(viewPos);
        return pointer({QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y())});
    }
    // A left press at the pixel, held; returns once the scene has it and its shaking-hand
    // interval, in which it ignores moves, is over.
    bool pressAt(const QPoint &viewPos)
    {
        TvnDrawScene *s = scene();
        return moveTo(viewPos) && pointer({QStringLiteral("mousedown"), QStringLiteral("1")})
               && QTest::qWaitFor([s] { return s->m_bPressed && !s->m_pressTimer->isActive(); }, 60000);
    }
    bool release()
    {
        TvnDrawScene *s = scene();
        return pointer({QStringLiteral("mouseup"), QStringLiteral("1")})
               && QTest::qWaitFor([s] { return !s->m_bPressed; }, 60000);
    }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, GridDragRealInput, name)

// The selected alarm display's first column line, pressed and dragged: the line follows the
// pointer, the two cells beside it keep filling their columns in the title row and the data
// row, the item stays where it was and movable, and the whole drag is one undo step.
REAL_INPUT_TEST(ADraggedColumnLineResizesTheCellsBesideItAndUndoesInOneStep)
{
    TvnDrawScene *s = scene();
    // Cells of whole-number sizes: the text parts take whole numbers only.
    QItemGroup *alarm = placeByCommand("createalarmcontroldlg", QRectF(40, 40, 480, 180));
    ASSERT_NE(alarm, nullptr);
    ASSERT_EQ(alarm->getItemKind(), KIND_ALARM);
    QGraphicsItem *line = namedChild(alarm, QStringLiteral("VLine1"));
    QGraphicsItem *nextLine = namedChild(alarm, QStringLiteral("VLine2"));
    ASSERT_NE(line, nullptr) << "a new alarm display has its columns";
    ASSERT_NE(nextLine, nullptr);
    s->clearSelection();
    alarm->setSelected(true);
    ASSERT_TRUE(alarm->flags() & QGraphicsItem::ItemIsMovable);
    const QPointF itemPos = alarm->pos();
    const QRectF item = alarm->sceneBoundingRect();
    const QList<QRectF> before = childGeometry(alarm);
    const double nextX = nextLine->sceneBoundingRect().left();
    const int steps = window->m_pUndoStack->count();

    const QPoint press = viewPoint(QPointF(line->sceneBoundingRect().left(), item.center().y()));
    ASSERT_TRUE(pressAt(press));
    ASSERT_EQ(s->m_gridItem, alarm);
    EXPECT_EQ(window->m_sceneView->cursor().shape(), Qt::SplitHCursor);
    const QPoint target = press + QPoint(30, 7);
    const double x = sceneAt(target).x();
    ASSERT_TRUE(moveTo(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(line->sceneBoundingRect().left() - x) < 1e-6; }, 60000))
        << line->sceneBoundingRect().left() << " for " << x;
    ASSERT_TRUE(release());

    // The cells on either side of the line, titles and data alike.
    for (const char *left : {"Text0", "DateText0"}) {
        QGraphicsItem *cell = namedChild(alarm, QLatin1String(left));
        ASSERT_NE(cell, nullptr) << left;
        EXPECT_NEAR(cell->sceneBoundingRect().left(), item.left(), 1e-6) << left;
        EXPECT_NEAR(cell->sceneBoundingRect().width(), x - item.left(), 1e-6) << left;
    }
    for (const char *right : {"Text1", "DateText1"}) {
        QGraphicsItem *cell = namedChild(alarm, QLatin1String(right));
        ASSERT_NE(cell, nullptr) << right;
        EXPECT_NEAR(cell->sceneBoundingRect().left(), x, 1e-6) << right;
        EXPECT_NEAR(cell->sceneBoundingRect().width(), nextX - x, 1e-6) << right;
    }
    EXPECT_NEAR(nextLine->sceneBoundingRect().left(), nextX, 1e-6) << "the neighbour stays";
    EXPECT_EQ(alarm->pos(), itemPos) << "a grid drag does not move the item";
    EXPECT_TRUE(alarm->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_EQ(s->m_gridItem, nullptr);

    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    EXPECT_NE(dynamic_cast<const tableMovedCommand *>(window->m_pUndoStack->command(steps)), nullptr);
    const QList<QRectF> after = childGeometry(alarm);
    window->m_pUndoStack->undo();
    EXPECT_EQ(geometryDifference(alarm, childGeometry(alarm), before), "") << "one undo puts every child back";
    window->m_pUndoStack->redo();
    EXPECT_EQ(geometryDifference(alarm, childGeometry(alarm), after), "");
}

// An alarm display whose rows are not whole pixels high: a column drag and its undo give every
// cell its exact old place and size back, those of the cells beside the line and of the others.
REAL_INPUT_TEST(UndoOfADragOnCellsOfFractionalSizesPutsBackEveryCellExactly)
{
    QItemGroup *alarm = placeByCommand("createalarmcontroldlg", QRectF(40, 40, 470, 200));
    QGraphicsItem *line = alarm ? namedChild(alarm, QStringLiteral("VLine1")) : nullptr;
    ASSERT_NE(line, nullptr) << "an alarm display with its columns";
    TvnDrawScene *s = scene();
    const QList<QRectF> before = childGeometry(alarm);
    bool fractional = false;
    for (const QRectF &r : before)
        fractional = fractional || r.height() != qRound(r.height()) || r.width() != qRound(r.width());
    ASSERT_TRUE(fractional) << "the fixture needs cells of fractional sizes";
    s->clearSelection();
    alarm->setSelected(true);
    const int steps = window->m_pUndoStack->count();

    const QPoint press = viewPoint(QPointF(line->sceneBoundingRect().left(), alarm->sceneBoundingRect().center().y()));
    ASSERT_TRUE(pressAt(press));
    ASSERT_EQ(s->m_gridItem, alarm);
    const QPoint target = press + QPoint(25, 0);
    const double x = sceneAt(target).x();
    ASSERT_TRUE(moveTo(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(line->sceneBoundingRect().left() - x) < 1e-6; }, 60000));
    ASSERT_TRUE(release());
    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    const QList<QRectF> after = childGeometry(alarm);

    window->m_pUndoStack->undo();
    EXPECT_EQ(geometryDifference(alarm, childGeometry(alarm), before), "");
    window->m_pUndoStack->redo();
    EXPECT_EQ(geometryDifference(alarm, childGeometry(alarm), after), "");
}

// Pressed on a grid line while it is not the one selected item, the alarm display is dragged
// like any item: it moves as a whole, its lines keep their places in it, one move to undo.
REAL_INPUT_TEST(APressOnTheLineOfAnUnselectedItemMovesTheItem)
{
    TvnDrawScene *s = scene();
    QItemGroup *alarm = placeByCommand("createalarmcontroldlg", QRectF(40, 40, 480, 200));
    ASSERT_NE(alarm, nullptr);
    QGraphicsItem *line = namedChild(alarm, QStringLiteral("VLine1"));
    ASSERT_NE(line, nullptr);
    s->clearSelection();
    const QPointF itemPos = alarm->pos();
    const QList<QRectF> before = childGeometry(alarm);
    const int steps = window->m_pUndoStack->count();

    const QPoint press = viewPoint(QPointF(line->sceneBoundingRect().left(), alarm->sceneBoundingRect().center().y()));
    ASSERT_TRUE(pressAt(press));
    EXPECT_EQ(s->m_gridItem, nullptr);
    EXPECT_EQ(s->m_dragLine, nullptr);
    const QPoint target = press + QPoint(30, 20);
    const QPointF moved = sceneAt(target) - sceneAt(press);
    ASSERT_TRUE(moveTo(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alarm->pos() != itemPos; }, 60000));
    ASSERT_TRUE(release());

    EXPECT_NEAR(alarm->pos().x(), itemPos.x() + moved.x(), 1e-6);
    EXPECT_NEAR(alarm->pos().y(), itemPos.y() + moved.y(), 1e-6);
    EXPECT_EQ(geometryDifference(alarm, childGeometry(alarm), before), "") << "the grid inside stays as it was";
    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    EXPECT_NE(dynamic_cast<const MovesCommand *>(window->m_pUndoStack->command(steps)), nullptr);
    window->m_pUndoStack->undo();
    EXPECT_EQ(alarm->pos(), itemPos);
}

// The layout commands of the menu on items of the New project's screen: each one lines the
// selection up as its table gives, leaves a locked item where it is, and is one undo step back
// to where every item stood.
TEST_F(NewProjectWindow, LayoutCommandsLineUpTheSelectionAndUndoInOneStep)
{
    TvnDrawScene *s = scene();
    struct Box {
        QRectF rect;
        bool movable;
    };
    // Tops 40, 10, 25 and 100 (the last one 50 high), lefts 0 to 150, one of them locked.
    const QList<Box> boxes = {{{300, 40, 20, 20}, true},
                              {{200, 10, 20, 20}, true},
                              {{150, 25, 20, 20}, false},
                              {{100, 100, 50, 50}, true}};
    struct Case {
        QAction *action;
        bool vertical;
        QList<double> leads; // every item's new top or left, in the order above
    };
    Ui_MainWindow *ui = window->ui;
    const QList<Case> cases = {
        {ui->action_top, true, {10, 10, 25, 10}},
        {ui->action_under, true, {130, 130, 25, 100}},
        {ui->action_left, false, {100, 100, 150, 100}},
        {ui->action_right, false, {300, 300, 150, 270}},
        // The extent 10 to 150: centre lines at 80.
        {ui->action_hcenter, true, {70, 70, 25, 55}},
        {ui->action_vcenter, false, {200, 200, 150, 185}},
        // Sorted by top 10, 25, 40, 100: gap ((100 - 30) - 40) / 3 = 10; the locked item stays
        // at 25 and the next one follows from the 40 it was given.
        {ui->action_vertcal, true, {70, 10, 25, 100}},
        // Sorted by left 100, 150, 200, 300: gap ((300 - 150) - 40) / 3 = 110 / 3.
        {ui->action_horizontal, false, {300, 100 + 50 + 110.0 / 3 + 20 + 110.0 / 3, 150, 100}},
    };
    QList<QGraphicsItem *> gone; // taken off the screen, owned here
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        for (QGraphicsItem *item : s->TopItems()) {
            s->removeItemEx(item);
            gone << item;
        }
        QList<QGraphicsItem *> items;
        for (const Box &b : boxes) {
            auto *item = new QRectItem(QRectF(QPointF(0, 0), b.rect.size()), nullptr);
            QPen none(Qt::NoPen);
            none.setWidthF(0);
            item->setPen(none);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            s->addItemEx(item, -1.0);
            item->setPos(b.rect.topLeft());
            item->setFlag(QGraphicsItem::ItemIsMovable, b.movable);
            item->setSelected(true);
            items << item;
        }
        // The order the commands take the selection in decides ties and the locked item's
        // part; the expectations above hold for the order the boxes were made in.
        QList<QPointF> old;
        for (QGraphicsItem *item : items)
            old << item->pos();
        const int steps = window->m_pUndoStack->index();
        ASSERT_TRUE(c.action->isEnabled());
        c.action->trigger();
        const QList<QGraphicsItem *> order = s->selectedItems();
        ASSERT_EQ(order.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            const QRectF r = items[i]->sceneBoundingRect();
            EXPECT_NEAR(c.vertical ? r.top() : r.left(), c.leads[i], 1e-9) << "item " << i;
            EXPECT_NEAR(c.vertical ? r.left() : r.top(), c.vertical ? boxes[i].rect.left() : boxes[i].rect.top(),
                        1e-9)
                << "the other axis stays, item " << i;
        }
        ASSERT_EQ(window->m_pUndoStack->index(), steps + 1);
        ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
        window->m_pUndoStack->undo();
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->pos(), old[i]) << "item " << i;
    }
    window->m_pUndoStack->clear();
    // Freed as a deleting command frees them, with the handles the screen only let go.
    for (QGraphicsItem *item : gone)
        CommandItems::dispose(item);
}

} // namespace
