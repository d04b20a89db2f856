// The editing controls of the main window, used as a person uses them on a shown window: the
// faces of the arrange buttons, the lock key and commands, the look of disabled menu and tool box
// entries, the frame of every menu, and the turn of an arc's radius reported as an edit.
#include "../../support/pressdelay.h"
#include "mainwindow.h"
#include "../../support/popupwatch.h"

#include "commanditems.h"
#include "language.h"
#include "languageswitcher.h"
#include "mygraphicsview.h"
#include "qarcitem.h"
#include "qrectitem.h"
#include "startup.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class EditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        g_bEnglish = 0;
        g_currentShapeId = 0;
        window = std::make_unique<MainWindow>();
        w = window.get();
        scene = new TvnDrawScene(w);
        scene->setPageRect(0, 0, 800, 480);
        w->m_sceneList.append(scene);
        w->attachScene(scene);
        w->m_nCurScene = 0;
        // A project is open: the arrange buttons and the lock commands are enabled.
        w->m_bNoProject = false;
        w->arrangeMenus();
        w->resize(1300, 900);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->m_sceneView->setScene(scene);
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        g_currentShapeId = 0;
        QDir::setCurrent(oldDir);
    }

    QRectItem *put(const QRectF &r, bool select = true)
    {
        auto *item = new QRectItem(r, nullptr);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemEx(item, -1);
        item->setSelected(select);
        return item;
    }
    void sendMouse(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *port = w->m_sceneView->viewport();
        const QPoint local = w->m_sceneView->mapFromScene(scenePos);
        QMouseEvent ev(type, QPointF(local), QPointF(port->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &ev);
    }
    int steps() const { return w->m_pUndoStack->count(); }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
    TvnDrawScene *scene = nullptr;
};

// The count of pixels of the image inside the rectangle that are near the colour.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance)
{
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

const QColor kEntryColour(8, 45, 105);

} // namespace

// A click on the face of each arrange button runs its command; only the arrow opens the entries.
TEST_F(EditingTest, ArrangeButtonFacesRunTheirCommand)
{
    struct Case {
        const char *what;
        QMenu *MainWindow::*menu;
        std::function<bool(QRectItem *, QRectItem *)> done;
    };
    const Case cases[] = {
        {"Align: left edges", &MainWindow::m_alignMenu,
         [](QRectItem *a, QRectItem *b) { return a->sceneBoundingRect().left() == b->sceneBoundingRect().left(); }},
        {"Spacing: same width and height", &MainWindow::m_spacingMenu,
         [](QRectItem *a, QRectItem *b) {
             return a->sceneBoundingRect().size() == b->sceneBoundingRect().size();
         }},
        {"Layer: to the top", &MainWindow::m_layerMenu,
         [](QRectItem *a, QRectItem *b) { return a->zValue() > b->zValue(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scene->clearSelection();
        QRectItem *a = put(QRectF(200, 100, 60, 40));
        QRectItem *b = put(QRectF(100, 120, 30, 90));
        if (QLatin1String(c.what).startsWith(QLatin1String("Layer"))) {
            // Only the lower of two overlapping items is selected.
            b->setSelected(false);
            a->setZValue(-5);
            b->setZValue(5);
        }
        // The reference mark that a click gives the first item of a selection.
        scene->setItemEditFlag(b, true);
        scene->selItemsChanged();
        ASSERT_FALSE(c.done(a, b));

        QMenu *menu = w->*c.menu;
        auto *button = qobject_cast<QToolButton *>(w->ui->mapToolBar->widgetForAction(menu->menuAction()));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        ASSERT_TRUE(button->isVisible());
        const int before = steps();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
        EXPECT_TRUE(c.done(a, b));
        EXPECT_EQ(steps(), before + 1);
        EXPECT_FALSE(menu->isVisible());

        // The step goes before the items it names; each item with the handles it made.
        w->m_pUndoStack->clear();
        for (QRectItem *item : {a, b}) {
            CommandItems::dropHandles(item);
            scene->removeItemEx(item);
            delete item;
        }
    }
}

// Lock and Unlock carry one key, Control+L. The key names both commands at once, so it runs
// neither: the selection keeps its lock state. The menu entries lock and unlock the selection.
TEST_F(EditingTest, ControlLIsOneKeyForLockAndUnlock)
{
    ASSERT_EQ(w->ui->action_lock->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    ASSERT_EQ(w->ui->action_delock->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    ASSERT_TRUE(w->ui->action_lock->isEnabled());
    ASSERT_TRUE(w->ui->action_delock->isEnabled());
    auto movable = [](QGraphicsItem *item) { return bool(item->flags() & QGraphicsItem::ItemIsMovable); };
    int locked = 0;
    int unlocked = 0;
    QObject::connect(w->ui->action_lock, &QAction::triggered, [&] { ++locked; });
    QObject::connect(w->ui->action_delock, &QAction::triggered, [&] { ++unlocked; });

    QRectItem *a = put(QRectF(100, 100, 40, 40));
    QRectItem *b = put(QRectF(200, 100, 40, 40));
    b->setFlag(QGraphicsItem::ItemIsMovable, false);
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(movable(a));
        EXPECT_FALSE(movable(b));
    }
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(unlocked, 0);

    // The entries act on the selection only; unselected items keep their state.
    QRectItem *c = put(QRectF(300, 100, 40, 40), false);
    const int before = steps();
    w->ui->action_lock->trigger();
    EXPECT_FALSE(movable(a));
    EXPECT_FALSE(movable(b));
    EXPECT_TRUE(movable(c));
    w->ui->action_lock->trigger();
    EXPECT_FALSE(movable(a));
    w->ui->action_delock->trigger();
    EXPECT_TRUE(movable(a));
    EXPECT_TRUE(movable(b));
    c->setFlag(QGraphicsItem::ItemIsMovable, false);
    w->ui->action_delock->trigger();
    EXPECT_FALSE(movable(c));
    // Locking is not an undo step.
    EXPECT_EQ(steps(), before);
}

// An item dialog is a window of its own: when its OK leaves an item to place, the drawing view
// is active again, so the very first click on the screen places the item.
TEST_F(EditingTest, TheFirstClickAfterAnItemDialogPlacesTheItem)
{
    QWidget other;
    other.resize(200, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(scene->isActive());

    // The dialog keeps its own result; the window places a copy of it.
    QRectItem made(QRectF(0, 0, 30, 20), nullptr);
    w->keepAsPending(QDialog::Accepted, &made);
    ASSERT_NE(w->m_pendingItem, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const int before = int(scene->items().size());
    sendMouse(QEvent::MouseButtonPress, QPointF(200, 150), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(200, 150), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w->m_pendingItem, nullptr);
    EXPECT_GT(int(scene->items().size()), before);
    delete w->m_pendingItem;
    w->m_pendingItem = nullptr;
}

// A double click in the placing mode: its first click places the item, and its second is a
// double click on what now lies under the pointer, which opens the placed item's dialog, as a
// double click of its own on the item does.
TEST_F(EditingTest, TheDoubleClickThatPlacesAnItemOpensItsDialog)
{
    int dialogs = 0;
    w->dialog_runner = [&dialogs](QDialog *dialog) {
        ++dialogs;
        dialog->reject();
        return int(QDialog::Rejected);
    };
    // The dialog's own item; the pending item is a copy of it.
    QRectItem made(QRectF(0, 0, 30, 20), nullptr);
    w->keepAsPending(QDialog::Accepted, &made);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const int before = int(scene->items().size());
    const QPointF at(200, 150);
    const QPointF inside(210, 160); // within the 40 x 40 item a click places
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(w->m_pendingItem, nullptr);
    ASSERT_GT(int(scene->items().size()), before);
    sendMouse(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialogs, 1);

    sendMouse(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    sendMouse(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialogs, 2);
}

// The form's style sheets are the plain declarations it gives them, one per line: the widget box,
// the menu bar, its eight menus (their submenus have none of their own) and the status bar.
TEST_F(EditingTest, TheFormsStyleSheetsAreItsDeclarations)
{
    // The menu bar's four declarations, and two rules more: an entry whose command is not
    // available is drawn grey, so that a menu shows which of its entries do nothing; and every
    // menu below the bar keeps the application style's slate-blue frame, which a menu's own
    // sheet would otherwise paint over with its background.
    const QString menuBarSheet = QString::fromUtf8(
        "* {\n"
        "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(233, 239, 249, 255), stop:1 rgba(191, 214, 243, 255));\n"
        "border-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 178, 102, 255), stop:0.55 rgba(235, 148, 61, 255), stop:0.98 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\n"
        "color: rgb(8, 45, 105);\n"
        "font: 9pt \"宋体\";\n"
        "}\n"
        "QMenuBar::item:disabled, QMenu::item:disabled {\n"
        "color: rgb(128, 128, 128);\n"
        "}\n"
        "QMenu {\n"
        "border: 1px solid rgb(102, 123, 142);\n"
        "}");
    const QString menuSheet = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0.596591 rgba(236, 233, 216, 255));\n"
        "selection-color: rgb(255, 255, 255);\n"
        "selection-background-color: rgb(51, 102, 204);");
    EXPECT_EQ(w->ui->m_toolwidgetCtl->styleSheet(),
              QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(8, 45, 105);"));
    EXPECT_EQ(w->ui->statusBar->styleSheet(),
              QString::fromUtf8("background-color: rgb(197, 222, 255);\nfont: 9pt \"宋体\";"));
    EXPECT_EQ(w->ui->menuBar->styleSheet(), menuBarSheet);
    for (QMenu *menu : {w->ui->menu_F, w->ui->menu_E, w->ui->menu_look, w->ui->menu_thing, w->ui->menu_D,
                        w->ui->menu_H_2, w->ui->menu_2, w->ui->menu_S})
        EXPECT_EQ(menu->styleSheet(), menuSheet) << menu->objectName().toStdString();
    for (QMenu *menu : {w->ui->menu_recentFile, w->ui->menu_subalign, w->ui->menu_sublayout, w->ui->menu_subgroup,
                        w->ui->menu_7, w->ui->menu_subpictureratio, w->ui->menu_sublock, w->ui->menu_6, w->ui->menu_9})
        EXPECT_EQ(menu->styleSheet(), QString()) << menu->objectName().toStdString();
}

// Under the editor's application style every menu of the window, the menu bar's eight with
// their submenus as well as the scene's and the toolbar's, shows the style's slate-blue frame
// around its own background, whatever sheet it takes.
TEST_F(EditingTest, EveryMenuShowsTheStylesFrameAroundItsOwnBackground)
{
    QApplication::setStyle(createApplicationStyle());
    const QRgb frame = QMyStyleXP::menuFrameColor().rgba();
    QStringList seen;
    for (QMenu *menu : w->findChildren<QMenu *>()) {
        // A menu without a visible entry does not open: give such a one (the recent files of
        // a first start) an entry.
        const QList<QAction *> entries = menu->actions();
        if (std::none_of(entries.begin(), entries.end(), [](QAction *a) { return a->isVisible(); }))
            menu->addAction(QStringLiteral("entry"));
        SCOPED_TRACE(qPrintable(menu->objectName() + QLatin1Char(' ') + menu->title()));
        menu->popup(w->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage shot = menu->grab().toImage();
        menu->hide();
        ASSERT_GT(shot.width(), 4);
        ASSERT_GT(shot.height(), 4);
        const int x = shot.width() - 1;
        const int y = shot.height() - 1;
        for (const QPoint &edge : {QPoint(0, 0), QPoint(x / 2, 0), QPoint(0, y / 2), QPoint(x, y / 2), QPoint(x / 2, y),
                                   QPoint(x, y)})
            EXPECT_EQ(shot.pixel(edge), frame) << edge.x() << "," << edge.y();
        EXPECT_NE(shot.pixel(1, y / 2), frame) << "the frame is one band, the inside is the menu's own";
        seen << menu->objectName();
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (const char *name : {"menu_F", "menu_E", "menu_look", "menu_thing", "menu_S", "menu_D", "menu_H_2", "menu_2",
                             "menu_subalign", "menu_recentFile", "menu_6"})
        EXPECT_TRUE(seen.contains(QLatin1String(name))) << name;
}

// Under those sheets a menu entry is drawn in the sheets' colour while its command is available
// and grey while it is not; a widget-box caption is a label of its own: it stays as it is when
// its button is switched off.
TEST_F(EditingTest, EntriesShowWhetherTheyWorkAndCaptionsKeepTheSheetsColour)
{
    QMenu *menu = w->ui->menu_F;
    QAction *enabled = w->ui->action_new_pro;
    QAction *disabled = w->ui->action_close;
    enabled->setEnabled(true);
    disabled->setEnabled(false);
    menu->popup(w->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage image = menu->grab().toImage();
    // The text part of each entry, right of its icon.
    auto textArea = [menu](QAction *a) { return menu->actionGeometry(a).adjusted(32, 0, 0, 0); };
    const QColor grey(128, 128, 128);
    EXPECT_GT(pixelsNear(image, textArea(enabled), kEntryColour, 30), 0);
    EXPECT_EQ(pixelsNear(image, textArea(disabled), kEntryColour, 30), 0);
    EXPECT_GT(pixelsNear(image, textArea(disabled), grey, 30), 0);
    menu->close();

    auto *line = w->findChild<QPushButton *>(QStringLiteral("btn_line"));
    auto *caption = w->ui->m_toolwidgetCtl->findChild<QLabel *>(QStringLiteral("label_34"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(caption, nullptr);
    line->setEnabled(false);
    EXPECT_TRUE(caption->isEnabled());
    const QImage shot = caption->grab().toImage();
    EXPECT_GT(pixelsNear(shot, shot.rect(), kEntryColour, 30), 0);
    line->setEnabled(true);
}

// Turning an arc's radius on the editor's view modifies the project; the arc keeps its
// rectangle and its place, so the release reports nothing and no undo step is recorded.
TEST_F(EditingTest, ArcRadiusTurnMarksTheProjectAndRecordsNoUndoStep)
{
    auto *arc = new QArcItem;
    scene->addItemEx(arc, -1);
    arc->setPos(200, 150);
    arc->setSelected(true);
    scene->selItemsChanged();
    w->m_bSaved = true;
    const double start = arc->getStartAngle();
    const double span = arc->getSpanAngle();
    const QPointF grip = arc->handlePoint(9, QRectF());
    const QPointF centre = arc->mapToScene(arc->path().elementAt(0));

    sendMouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(waitOutPressDelay(scene));
    sendMouse(QEvent::MouseMove, centre + QPointF(40, -20), Qt::NoButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, centre + QPointF(45, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, centre + QPointF(45, 0), Qt::LeftButton, Qt::NoButton);

    EXPECT_NEAR(arc->getStartAngle(), 0, 1e-6);
    EXPECT_NEAR(arc->getSpanAngle(), 135, 1e-6);
    EXPECT_FALSE(w->m_bSaved);
    EXPECT_TRUE(w->ui->action_save->isEnabled());
    EXPECT_EQ(steps(), 0);
    EXPECT_NE(start, 0.0);
    EXPECT_NE(span, 135.0);
}

// A live switch of the language puts the item name caption into the status bar's item name
// field; the language command's selection refresh then names a selected item's kind in the new
// language, while with nothing selected the caption stays until the next selection.
TEST_F(EditingTest, ALiveLanguageSwitchShowsTheItemNameCaptionUntilASelectionNamesTheKind)
{
    QRectItem *rect = put(QRectF(100, 100, 80, 40), false);
    sendMouse(QEvent::MouseButtonPress, QPointF(140, 120), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(140, 120), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(rect->isSelected());
    const QString chineseKind = w->item_name_label->text();
    ASSERT_FALSE(chineseKind.trimmed().isEmpty());
    w->ui->action_english->trigger();
    ASSERT_EQ(g_bEnglish, 1);
    const QString englishKind = w->item_name_label->text();
    EXPECT_NE(englishKind, QStringLiteral("Control Name"));
    EXPECT_NE(englishKind, chineseKind);
    w->ui->action_chinese->trigger();
    EXPECT_EQ(w->item_name_label->text(), chineseKind);

    // Applied alone, the language leaves the caption until the scene refreshes the figures.
    LanguageSwitcher().applyEnglish();
    EXPECT_EQ(w->item_name_label->text(), QStringLiteral("Control Name"));
    scene->updateGeometryDisplay();
    EXPECT_EQ(w->item_name_label->text(), englishKind);
    LanguageSwitcher().applyChinese();
    EXPECT_EQ(w->item_name_label->text(), QString::fromUtf8("按钮名称"));
    scene->updateGeometryDisplay();
    EXPECT_EQ(w->item_name_label->text(), chineseKind);

    // Nothing selected (a click on an empty place, or a command that cleared the selection):
    // each language command shows its caption, and the next selection its kind.
    struct Case {
        const char *how;
        std::function<void()> clear;
    };
    const Case cases[] = {
        {"click on an empty place",
         [&] {
             sendMouse(QEvent::MouseButtonPress, QPointF(600, 400), Qt::LeftButton, Qt::LeftButton);
             sendMouse(QEvent::MouseButtonRelease, QPointF(600, 400), Qt::LeftButton, Qt::NoButton);
         }},
        {"selection cleared by a command", [&] { scene->clearSelection(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        rect->setSelected(true);
        scene->updateGeometryDisplay();
        ASSERT_EQ(w->item_name_label->text(), chineseKind);
        c.clear();
        ASSERT_TRUE(scene->selectedItems().isEmpty());
        w->ui->action_english->trigger();
        EXPECT_EQ(w->item_name_label->text(), QStringLiteral("Control Name"));
        w->ui->action_chinese->trigger();
        EXPECT_EQ(w->item_name_label->text(), QString::fromUtf8("按钮名称"));
        rect->setSelected(true);
        EXPECT_EQ(w->item_name_label->text(), chineseKind);
        rect->setSelected(false);
    }
    g_bEnglish = 0;
}

// The item a click places is the selection, and the status bar names its kind at once. Multiple
// copy follows the selection that a release finds before it places, so it comes on with the
// next click on the item.
TEST_F(EditingTest, ThePlacedItemIsTheSelectionTheControlsShow)
{
    QRectItem shown(QRectF(0, 0, 30, 20), nullptr);
    put(QRectF(20, 20, 30, 20));
    sendMouse(QEvent::MouseButtonPress, QPointF(30, 30), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(30, 30), Qt::LeftButton, Qt::NoButton);
    const QString rectKind = w->item_name_label->text();
    ASSERT_FALSE(rectKind.trimmed().isEmpty());
    sendMouse(QEvent::MouseButtonPress, QPointF(600, 400), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(600, 400), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(scene->selectedItems().isEmpty());
    ASSERT_FALSE(w->ui->action_copym->isEnabled());

    w->keepAsPending(QDialog::Accepted, &shown);
    ASSERT_NE(w->m_pendingItem, nullptr);
    sendMouse(QEvent::MouseButtonPress, QPointF(300, 200), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(300, 200), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(w->m_pendingItem, nullptr);
    ASSERT_EQ(scene->selectedItems().size(), 1);
    EXPECT_EQ(w->item_name_label->text(), rectKind);
    EXPECT_FALSE(w->ui->action_copym->isEnabled());
    sendMouse(QEvent::MouseButtonPress, QPointF(310, 210), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(310, 210), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(scene->selectedItems().size(), 1);
    EXPECT_TRUE(w->ui->action_copym->isEnabled());
    // It is numbered after the items already there.
    TvnDrawItemBase *placed = TvnDrawScene::drawBase(scene->selectedItems().first());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->m_itemId, 1);
}

// While a shape of a multi-click tool is open, the drawing and item commands and the paste
// wait for it: they switch nothing, yet stay enabled wherever they are offered. A command that
// takes the open shape off the screen (the undo button, Delete) ends the drawing: no shape, no
// handle, no tool still waiting for clicks and nothing counted for it.
TEST_F(EditingTest, AnOpenShapeLeavesWhatWaitsForItEnabledAndEndsWithACommandThatTakesItAway)
{
    struct Tool { int id; const char *what; const char *command; };
    const Tool tools[] = {{4, "polygon", "OnDrawPolygon"}, {5, "fold line", "OnDrawFoldLine"},
                          {7, "curve", "onDrawBlightCircle"}};
    auto choose = [this](const char *command) { ASSERT_TRUE(QMetaObject::invokeMethod(w, command)); };
    struct Ender { const char *what; std::function<void(MainWindow *)> run; bool curveToo; };
    const Ender enders[] = {
        {"the undo button", [](MainWindow *w) { w->m_undoAction->trigger(); }, true},
        // An open curve is not selectable yet, so Delete has nothing to take there.
        {"Delete", [](MainWindow *w) { w->ui->action_delete->trigger(); }, false},
    };
    QAction *waiting[] = {w->ui->action_rect, w->ui->action_foldline, w->ui->action_bitbutton,
                          w->ui->action_trendchart, w->ui->action_paste};
    auto *toolboxRect = w->findChild<QPushButton *>(QStringLiteral("btn_rect"));
    ASSERT_NE(toolboxRect, nullptr);
    w->ui->action_paste->setEnabled(true);
    const QPointF a(100, 100), b(220, 140), c(300, 260);
    auto click = [this](const QPointF &p, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        sendMouse(QEvent::MouseButtonPress, p, button, button);
        sendMouse(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    };
    auto handles = [this] {
        int n = 0;
        for (QGraphicsItem *item : scene->items())
            n += item->type() == TackerRectType;
        return n;
    };
    for (const Tool &tool : tools) {
        for (const Ender &ender : enders) {
            if (tool.id == 7 && !ender.curveToo)
                continue;
            SCOPED_TRACE(std::string(tool.what) + ", ended by " + ender.what);
            choose(tool.command);
            click(a);
            click(b);
            sendMouse(QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
            ASSERT_EQ(g_drawingBusy, 1);
            ASSERT_EQ(scene->TopItems().size(), tool.id == 7 ? 2 : 1) << "the shape (and the curve's preview)";
            // They run nothing while the shape is open, but stay as enabled as the project
            // left them.
            for (QAction *action : waiting)
                EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
            EXPECT_TRUE(toolboxRect->isEnabled());
            choose("OnDrawRect");
            EXPECT_EQ(g_currentShapeId, tool.id) << "no other tool while the shape is open";

            ender.run(w);
            EXPECT_TRUE(scene->TopItems().isEmpty());
            EXPECT_EQ(handles(), 0) << "no handle stays without its shape";
            EXPECT_EQ(g_drawingBusy, 0);
            EXPECT_EQ(g_currentShapeId, 0);
            for (QAction *action : waiting)
                EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
            EXPECT_TRUE(toolboxRect->isEnabled());
            EXPECT_TRUE(QTest::qWaitFor([this] { return w->itemCountField->text() == QStringLiteral("0"); }, 10000))
                << w->itemCountField->text().toStdString();

            // Clicks go on to draw as before: the same tool makes a shape of its own. The
            // right click that ends it opens the canvas menu, which is closed at once.
            choose(tool.command);
            click(a + QPointF(1, 1));
            click(c);
            {
                PopupWatch menus;
                click(c, Qt::RightButton);
                EXPECT_EQ(menus.opened, 1);
            }
            QApplication::setActiveWindow(w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_EQ(scene->TopItems().size(), 1);
            EXPECT_EQ(handles() > 0, true);
            EXPECT_EQ(g_drawingBusy, 0);
            EXPECT_EQ(w->itemCountField->text(), QStringLiteral("1"));
            w->m_pUndoStack->clear();
            for (QGraphicsItem *item : scene->TopItems()) {
                scene->removeItemEx(item);
                CommandItems::dispose(item);
            }
        }
    }
}
