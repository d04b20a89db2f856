/*
 * Checks the dialog that lists the items of the window's scenes in a table and leads from a
 * clicked row back to the item. A test first fills the scene list and then constructs the dialog,
 * because the table is expected to be filled by construction alone. The tests call the click slot
 * directly and read its effects from the label, the item's selection, the current scene index and
 * the tab bar. Scenes, tabs and the language flag are state shared between window and dialog, so
 * they are set up before the dialog exists.
 */
#include "msgoutput.h"
#include "mygraphicsview.h"
#include "qitemgroup.h"
#include "qrectbasicitem.h"
#include "qrectitem.h"
#include "toolsproject.h"
#include "tvn_finditemsdlg.h"
#include "ui_tvn_finditemsdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// An item of no kind the list names, with a bounding rectangle of its own choosing.
class PlainItem : public QGraphicsItem
{
public:
    // It does not override type(), so it reports QGraphicsItem's default type, and the list has no
    // name to show for it.
    explicit PlainItem(const QRectF &own) : m_own(own) {}
    QRectF boundingRect() const override { return m_own; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QRectF m_own;
};

class UsageListTest : public ToolsProject
{
protected:
    // One test leaves a null slot in the scene list. It is taken out here, before the base class
    // tears the window down, so that the base meets real scenes only.
    void TearDown() override
    {
        window->m_sceneList.removeAll(nullptr);
        ToolsProject::TearDown();
    }

    // The selectable flag is required: Qt ignores setSelected() on an item without it, and the
    // isSelected() checks after a click would fail. The scene takes ownership of the item; the
    // returned pointer is for comparing only.
    QGraphicsItem *place(TvnDrawScene *scene, QGraphicsItem *item)
    {
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene->addItem(item);
        return item;
    }
};

TEST_F(UsageListTest, AnEmptySceneListGivesHeadersOnlyInBothModes)
{
    Tvn_FindItemsDlg dialog(window.get());
    EXPECT_EQ(dialog.ui->m_sheetcmb->count(), 0);
    EXPECT_EQ(dialog.ui->m_table->rowCount(), 0);
    EXPECT_EQ(dialog.ui->m_table->columnCount(), 3);
    // Switching the mode refills the table, and with no scene to read it must still keep its
    // column headers.
    dialog.ui->m_radio2->click();
    EXPECT_EQ(dialog.ui->m_table->rowCount(), 0);
    EXPECT_EQ(dialog.ui->m_table->horizontalHeaderItem(2)->text(), u("控件信息"));
}

TEST_F(UsageListTest, TheFormStandsWhereItsPlacesSay)
{
    Tvn_FindItemsDlg dialog(window.get());
    EXPECT_EQ(dialog.size(), QSize(800, 542));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, so the fixed
    // places below stay valid.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const struct {
        QWidget *widget;
        QWidget *parent;
        QRect place;
    } cases[] = {
        {dialog.ui->m_table, &dialog, QRect(30, 20, 751, 341)},
        {dialog.ui->groupBox, &dialog, QRect(30, 370, 751, 121)},
        {dialog.ui->m_sheetcmb->parentWidget(), dialog.ui->groupBox, QRect(180, 20, 191, 81)},
        {dialog.ui->buttonBox, dialog.ui->groupBox, QRect(450, 70, 160, 30)},
        {dialog.ui->label_info, &dialog, QRect(40, 490, 441, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.place);
    }
    // The choices' column starts where its place says and is wide enough for "Display Assign
    // Screen" whole, short of the combo boxes' column.
    const QRect choices = dialog.ui->m_radio1->parentWidget()->geometry();
    EXPECT_EQ(choices.topLeft(), QPoint(11, 21));
    EXPECT_EQ(choices.height(), 81);
    // QRect::right() is left + width - 1. With left at 11 and the combo column starting at 180, 10
    // + width must stay below 180, so the column may be at most 169 wide.
    EXPECT_LT(choices.right(), dialog.ui->m_sheetcmb->parentWidget()->geometry().left());
    EXPECT_EQ(dialog.ui->m_radio1->parentWidget()->parentWidget(), dialog.ui->groupBox);
    EXPECT_EQ(dialog.ui->m_radio2->parentWidget(), dialog.ui->m_radio1->parentWidget());
    EXPECT_EQ(dialog.ui->showType->parentWidget(), dialog.ui->m_sheetcmb->parentWidget());
    // isHidden() tells whether the widget itself was hidden, so it gives an answer although the
    // dialog is never shown here; isVisible() would be false for every widget.
    EXPECT_TRUE(dialog.ui->showType->isHidden());
    EXPECT_EQ(dialog.ui->showType->itemText(0), u("显示指定寄存器"));
    EXPECT_EQ(dialog.ui->showType->itemText(1), u("显示指定地址"));
}

TEST_F(UsageListTest, KindsAreNamedByTypeAndCountedByTypeOrDisplayName)
{
    TvnDrawScene *main = addScene(QStringLiteral("Main"));
    window->m_sceneList.append(nullptr); // an empty slot of the list adds no rows
    TvnDrawScene *other = addScene(QStringLiteral("Other"));
    QGraphicsItem *rect = place(main, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    QGraphicsItem *basic = place(main, new QRectBasicItem(QRectF(0, 0, 20, 10), nullptr));
    QGraphicsItem *basic2 = place(main, new QRectBasicItem(QRectF(0, 0, 30, 10), nullptr));
    // A plain composite and a widget item of the same display name count as one kind.
    QGraphicsItem *group = place(other, new QItemGroup);
    QGraphicsItem *lookalike = addItem(other, u("组合图形"), {});
    addItem(other, u("开关"), {});

    Tvn_FindItemsDlg dialog(window.get());
    QTableWidget *table = dialog.ui->m_table;
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(tableColumn(table, 0), QStringList({"Main", "Main", "Main", "Other", "Other", "Other"}));
    // Rows follow TopItems() scene by scene, so the expected row is looked up in that order
    // instead of being taken from the order of insertion. The first item of Other is row 3, after
    // the three of Main.
    const QList<QGraphicsItem *> mainOrder = main->TopItems();
    const QList<QGraphicsItem *> otherOrder = other->TopItems();
    const QList<QGraphicsItem *> order = mainOrder + otherOrder;

    // All three rectangles bear the same name, yet the QRectItem counts 1 and the two
    // QRectBasicItems count 2, because those kinds are told apart by type. The group and the
    // widget item differ in type but share a display name, so they count 2 together.
    const struct {
        QGraphicsItem *item;
        QString name;
        int count;
    } cases[] = {
        {rect, u("矩形"), 1},
        {basic, u("矩形"), 2},
        {basic2, u("矩形"), 2},
        {group, u("组合图形"), 2},
        {lookalike, u("组合图形"), 2},
    };
    for (const auto &c : cases) {
        // indexOf() gives -1 for an item that is not listed; the assertion stops the test before
        // that could be used as a table row.
        const int row = int(order.indexOf(c.item));
        ASSERT_GE(row, 0);
        EXPECT_EQ(table->item(row, 1)->text(), c.name) << row;
        dialog.on_m_table_cellClicked(row, 0);
        const QString scene = row < mainOrder.size() ? QStringLiteral("Main") : QStringLiteral("Other");
        EXPECT_EQ(dialog.ui->label_info->text(), scene + u("有：") + QString::number(c.count) + u("个") + c.name) << row;
        EXPECT_TRUE(c.item->isSelected());
        // The scene index counts the null slot too: Main is 0 and Other is 2, not 1.
        EXPECT_EQ(window->m_nCurScene, window->m_sceneList.indexOf(row < mainOrder.size() ? main : other));
        // The first three cases click in the same scene one after another, so a size of 1 shows
        // that a click drops the selection left by the one before.
        EXPECT_EQ(window->m_sceneList[window->m_nCurScene]->selectedItems().size(), 1);
    }

    // One screen's mode lists that screen alone.
    dialog.ui->m_radio2->click();
    // Entries of the combo box line up with the slots of the scene list, the null one included, so
    // index 2 is Other.
    dialog.ui->m_sheetcmb->setCurrentIndex(2);
    EXPECT_EQ(tableColumn(table, 0), QStringList({"Other", "Other", "Other"}));
    dialog.ui->m_radio1->click();
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_TRUE(dialog.ui->m_sheetcmb->isHidden());
}

TEST_F(UsageListTest, InfoGivesScenePositionAndOwnSizeInSixDigitsForAnyKind)
{
    TvnDrawScene *main = addScene(QStringLiteral("Main"));
    QGraphicsItem *wide = place(main, new PlainItem(QRectF(5, 7, 1234567, 12.5)));
    // The position shown is the item's rectangle moved into the scene: left is -20 + 5 = -15 and
    // top is 3 + 7 = 10. The size is the rectangle's own, and 1234567 in six significant digits
    // becomes 1.23457e+06.
    wide->setPos(-20, 3);

    const struct {
        int english;
        QString info;
    } cases[] = {
        {0, u("左：-15\t  上：10 \t宽：1.23457e+06\t  高：12.5")},
        {1, u("Left: -15\t  Top: 10 \tWidth: 1.23457e+06\t  Height: 12.5")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        // The flag has to be set before the dialog is constructed, since title and rows are made
        // in the language that holds then.
        g_bEnglish = c.english;
        Tvn_FindItemsDlg dialog(window.get());
        QTableWidget *table = dialog.ui->m_table;
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(tableRow(table, 0), QStringList({"Main", "", c.info}));
        EXPECT_EQ(dialog.windowTitle(), c.english ? u("ControlUsedTable") : u("控件使用一览表"));
        dialog.on_m_table_cellClicked(0, 2);
        // An item without a kind name counts with the items of its own type.
        EXPECT_EQ(dialog.ui->label_info->text(), c.english ? u("Main have: 1 ") : u("Main有：1个"));
        EXPECT_TRUE(wide->isSelected());
    }
}

TEST_F(UsageListTest, AClickTakesTheTabOfTheScenesOwnNameMatchedWithItsCase)
{
    // Two scenes whose names differ only in letter case: each row leads to its own tab.
    TvnDrawScene *upper = addScene(QStringLiteral("Main"));
    TvnDrawScene *lower = addScene(QStringLiteral("main"));
    QGraphicsItem *upperItem = place(upper, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    QGraphicsItem *lowerItem = place(lower, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    // The tabs are added in the order of the scene list, so tab index and scene index agree in
    // this test.
    for (TvnDrawScene *scene : {upper, lower}) {
        window->screenCombo->addItem(scene->m_sName);
        window->m_screenTabs->addTab(new QWidget, scene->m_sName);
    }
    // Starting on the first tab makes the click on row 1 prove a move. A match that ignored case
    // would stop at tab 0, "Main", for the scene named "main".
    window->m_screenTabs->setCurrentIndex(0);
    window->m_nCurScene = 0;

    Tvn_FindItemsDlg dialog(window.get());
    ASSERT_EQ(dialog.ui->m_table->rowCount(), 2);
    dialog.on_m_table_cellClicked(1, 0);
    EXPECT_EQ(window->m_screenTabs->currentIndex(), 1);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(lowerItem->isSelected());
    EXPECT_EQ(dialog.ui->label_info->text(), u("main有：1个矩形"));

    dialog.on_m_table_cellClicked(0, 0);
    EXPECT_EQ(window->m_screenTabs->currentIndex(), 0);
    EXPECT_EQ(window->m_nCurScene, 0);
    EXPECT_TRUE(upperItem->isSelected());
}

// A project read from a file can hold two scenes of one name: a row leads to its item's own
// scene, shown and counted there, though the tab bar can only find the first of that name.
TEST_F(UsageListTest, AClickShowsAndCountsTheItemsOwnSceneWhenAnotherBearsItsName)
{
    TvnDrawScene *first = addScene(QStringLiteral("Main"));
    TvnDrawScene *second = addScene(QStringLiteral("Main"));
    place(first, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    QGraphicsItem *item = place(second, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    place(second, new QRectItem(QRectF(20, 0, 10, 10), nullptr));
    for (TvnDrawScene *scene : {first, second}) {
        window->screenCombo->addItem(scene->m_sName);
        window->m_screenTabs->addTab(new QWidget, scene->m_sName);
    }
    // The second one is shown: the click moves the tab bar to the first of the name.
    window->attachScene(second);
    // Tab, scene index and view all point at the second scene before the click, so whatever
    // differs afterwards was changed by the click.
    window->m_screenTabs->setCurrentIndex(1);
    window->m_nCurScene = 1;
    ASSERT_NE(window->m_sceneView, nullptr);

    Tvn_FindItemsDlg dialog(window.get());
    // Row 0 belongs to the first scene. The second scene's two items are told apart by their left
    // edge, 0 or 20, so the search does not depend on the order in which that scene returns them.
    int row = -1;
    for (int r = 0; r < dialog.ui->m_table->rowCount(); ++r) {
        if (r >= 1 && dialog.ui->m_table->item(r, 2)->text().startsWith(u("左：0")))
            row = r;
    }
    ASSERT_EQ(dialog.ui->m_table->rowCount(), 3);
    ASSERT_GE(row, 1);
    dialog.on_m_table_cellClicked(row, 0);
    // The tab bar goes to index 0 because the name is found there first, but that move must not
    // take the scene index or the view along: both stay with the second scene, whose two
    // rectangles are counted.
    EXPECT_EQ(window->m_screenTabs->currentIndex(), 0);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_EQ(window->m_sceneView->scene(), second);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(dialog.ui->label_info->text(), u("Main有：2个矩形"));
}

// The list's rows lead through links of its own: the output pane's rows still lead to their
// items once the list has been filled and closed.
TEST_F(UsageListTest, TheOutputPanesRowsKeepLeadingToTheirOwnItems)
{
    TvnDrawScene *main = addScene(QStringLiteral("Main"));
    TvnDrawScene *pump = addScene(QStringLiteral("Pump"));
    QGraphicsItem *listed = place(main, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    QGraphicsItem *reported = place(pump, new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    // The message becomes row 0 of the output pane and carries the item with its scene index, 1
    // for Pump.
    window->MessageOutEx(QStringLiteral("pump"), MSG_ERROR, new MsgOutPut{reported, 1});
    window->m_nCurScene = 0;
    {
        // The inner block destroys the dialog before the output pane is used. The dialog's own row
        // 0 is the item in Main, so links shared between the two tables would lead the double
        // click there.
        Tvn_FindItemsDlg dialog(window.get());
        ASSERT_EQ(dialog.ui->m_table->rowCount(), 2);
    }
    window->MsgOutputListDoubleClicked(0, 0);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(reported->isSelected());
    EXPECT_FALSE(listed->isSelected());
}

} // namespace
