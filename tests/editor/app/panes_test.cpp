/*
 * Drives a real MainWindow, built afresh for each test in a temporary folder, and checks its
 * project tree, screen tabs, output pane, docks, toolbars, zoom and language switch. Tests call
 * the window's handlers or trigger its actions, then read its widgets and fields directly. Most
 * scene tests follow one path: a scene is appended to m_sceneList with a tree entry labelled by
 * its index and name, m_nCurScene is set by hand, and upDatetreeScreenItem rebuilds the displayed
 * branches before updateScreenTabs runs. The language flag g_bEnglish and the current directory
 * belong to the whole process, so the fixture puts both back after a test.
 */
#include "cuttexts.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "msgoutput.h"
#include "projectinfo.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Decodes a UTF-8 literal, which the Chinese expectations below need. QStringLiteral is used where
// the text is plain ASCII.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Gives each test its own window, temporary working folder and Chinese interface, with helpers
// that build scenes and labelled items without going through the editor's dialogs.
class PanesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // window that was not made.
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The flag is set before the window is constructed, because tests compare the texts of a
        // fresh window with the Chinese ones.
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window goes first, while the language flag and the folder it ran with are still in
        // place. Leaving the temporary folder last means it is no longer the current directory
        // when dir removes it.
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }

    // Adds a scene the way the tests need it: its place in m_sceneList is its index, and its
    // entry's label repeats that index, as in "1:Pop". Kind 1 goes under the windows branch and
    // any other kind, the custom keyboard's 2 included, under the screens branch. With withEntry
    // false the scene is in the list but unknown to the tree.
    TvnDrawScene *addScene(const QString &name, int kind, bool withEntry = true)
    {
        // The window is the parent and frees the scene, so tests never delete what this returns.
        auto *scene = new TvnDrawScene(window.get());
        scene->m_sName = name;
        scene->m_kind = qint8(kind);
        // Taken before the append, so it equals the position the scene is about to get: 0 for the
        // first scene.
        const int index = window->m_sceneList.size();
        window->m_sceneList.append(scene);
        if (withEntry) {
            QTreeWidgetItem *branch = kind == 1 ? window->windowsBranch : window->screensBranch;
            auto *entry = new QTreeWidgetItem(branch);
            entry->setText(0, QStringLiteral("%1:%2").arg(index).arg(name));
            window->setSceneTreeEntry(index, entry);
        }
        return scene;
    }

    // Makes a selectable rectangle whose id list carries the label at position 19. The caller owns
    // the item until a scene or a parent item takes it.
    static QGraphicsRectItem *labelled(const QString &label, int ids = 20)
    {
        auto *item = new QGraphicsRectItem(0, 0, 10, 10);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        QStringList list;
        for (int i = 0; i < ids; ++i)
            list << QString();
        // Position 19 exists only from 20 ids on. With ids = 19 the positions run from 0 to 18 and
        // the label is dropped, which gives tests an item without one.
        if (ids > 19)
            list[19] = label;
        item->setData(ItemIdListKey, list);
        return item;
    }

    // Destroyed after TearDown has run, which removes the folder and whatever the test wrote in
    // it.
    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

// Lists the first-column texts of the direct children, in order. A null entry yields an empty list
// instead of a crash, so a failed lookup shows up as a text mismatch.
QStringList childTexts(QTreeWidgetItem *entry)
{
    QStringList texts;
    for (int i = 0; entry && i < entry->childCount(); ++i)
        texts << entry->child(i)->text(0);
    return texts;
}

// Every code-built text that the language switch sets, in one list.
QStringList codeBuiltTexts(MainWindow *w)
{
    QStringList texts;
    // Walks the whole tree depth first, so the list also pins the order of the entries and not
    // just their texts.
    QTreeWidgetItemIterator it(w->m_projectTree);
    for (; *it; ++it)
        texts << (*it)->text(0);
    texts << w->project_dock->windowTitle() << w->toolboxDock->windowTitle()
          << w->m_pOutputDock->windowTitle() << w->m_undoAction->text() << w->m_redoAction->text()
          << w->ui->action_delete->text()
          << w->ui->action_delete->statusTip() << w->project_tabs->tabText(0)
          << w->library_tabs->tabText(0) << w->state_label->text() << w->language_label->text()
          << w->ui->statusBar->currentMessage();
    // Titles and entries of the three menus are collected together, so a menu that is retitled
    // while its entries keep the old language still changes the comparison.
    for (QMenu *menu : {w->m_spacingMenu, w->m_alignMenu, w->m_layerMenu}) {
        texts << menu->title();
        for (QAction *a : menu->actions())
            texts << a->text();
    }
    return texts;
}

TEST_F(PanesTest, TreeHasItsFixedEntriesInOrderWithIcons)
{
    MainWindow *w = window.get();
    ASSERT_EQ(w->m_projectTree->topLevelItemCount(), 1);
    EXPECT_EQ(w->m_projectTree->topLevelItem(0), w->projectTreeRoot);
    // These ten children are the base count for other tests: once the two displayed copies are
    // inserted, the root holds twelve.
    EXPECT_EQ(childTexts(w->projectTreeRoot),
              (QStringList{u("连接设置"), u("画面"), u("窗口"), u("启动画面"), u("系统设置"), u("数据采集"),
                           u("报警登录"), u("宏指令"), u("配方"), u("资料传输")}));
    EXPECT_EQ(childTexts(w->tree_system),
              (QStringList{u("参数设置"), u("HMI状态"), u("PLC控制"), u("时钟"), u("文件保护"), u("语言设置")}));
    EXPECT_EQ(childTexts(w->tree_alarms), (QStringList{u("数位地址报警"), u("条件报警")}));
    EXPECT_EQ(childTexts(w->tree_macros), (QStringList{u("全局宏"), u("初始化宏")}));
    // Leaves are skipped, since being expanded says something only about an entry that has
    // children.
    for (QTreeWidgetItemIterator it(w->m_projectTree); *it; ++it) {
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    }
    EXPECT_EQ(w->m_projectTree->columnCount(), 1);
    EXPECT_TRUE(w->m_projectTree->isHeaderHidden());
    EXPECT_EQ(w->m_projectTree->focusPolicy(), Qt::NoFocus);
    EXPECT_STREQ(w->m_projectTree->metaObject()->className(), "QTreeWidget");
    EXPECT_EQ(w->m_projectTree->sizeHint(), QSize(200, 900));
    // Copies of one icon share a cache key, so equal keys show that the two alarm kinds use their
    // parent's icon. The null check below matters because two empty icons would compare equal as
    // well.
    const qint64 alarmIcon = w->tree_alarms->icon(0).cacheKey();
    EXPECT_FALSE(w->tree_alarms->icon(0).isNull());
    EXPECT_EQ(w->tree_bit_alarms->icon(0).cacheKey(), alarmIcon);
    EXPECT_EQ(w->tree_cond_alarms->icon(0).cacheKey(), alarmIcon);
    // The tree is laid out in the project dock's page.
    EXPECT_TRUE(w->project_dock->isAncestorOf(w->m_projectTree));
}

// A device named wider than the dock reads whole: the column takes the longest entry and the
// tree scrolls sideways to it.
TEST_F(PanesTest, AnEntryWiderThanTheDockReadsWhole)
{
    MainWindow *w = window.get();
    ASSERT_NE(w->linksBranch, nullptr);
    auto *device = new QTreeWidgetItem(w->linksBranch);
    device->setText(0, u("Modbus_RTU_of_the_boiler_house_line_two"));
    // A child of a collapsed branch is not laid out, so the new device must be unfolded before its
    // width can count.
    w->m_projectTree->expandAll();
    w->resize(900, 600);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The layout passes that follow the first exposure have to run before the viewport's width is
    // read.
    QCoreApplication::processEvents();
    // The precondition of the test: unless the text alone is wider than the viewport, finding no
    // cut entry would prove nothing about scrolling.
    ASSERT_LT(w->m_projectTree->viewport()->width(), w->m_projectTree->fontMetrics().horizontalAdvance(device->text(0)));
    EXPECT_EQ(CutTexts::cutEntries(w->m_projectTree), QStringList());
}

// Each fixed node shows the picture its row names; a name the program's resources lack would
// leave the node without any.
TEST_F(PanesTest, EveryFixedNodeShowsItsOwnIcon)
{
    MainWindow *w = window.get();
    const QString tree = QStringLiteral(":/tree/images/tree/");
    // Pairs each fixed node with a resource path. Several nodes share a file, such as the screens
    // branch and the start screen, so the table is keyed by node and not by picture.
    const struct {
        QTreeWidgetItem *entry;
        QString file;
    } cases[] = {
        {w->projectTreeRoot, tree + "HMI.ico"},       {w->linksBranch, tree + "com.ico"},
        {w->screensBranch, tree + "screen.ico"},      {w->windowsBranch, tree + "window.ico"},
        {w->startScreenBranch, tree + "screen.ico"},  {w->tree_system, tree + "HMIsetting.ico"},
        {w->tree_sys_param, tree + "HMIsetting.ico"}, {w->tree_hmi_status, tree + "HMISelect.ico"},
        {w->tree_plc_control, tree + "PLCcontral.ico"}, {w->tree_clock, tree + "clock.ico"},
        {w->tree_file_protect, tree + "prjpsw.ico"},
        {w->tree_languages, tree + "userset.ico"},    {w->dataCollectBranch, tree + "hisdata.ico"},
        {w->tree_alarms, QStringLiteral(":/btn/images/alarm.ico")}, {w->tree_macros, tree + "script.ico"},
        {w->tree_global_macro, tree + "globalScript.ico"}, {w->tree_init_macro, tree + "initScrpit.ico"},
        {w->recipeBranch, tree + "recipe.ico"},       {w->tree_data_transfer, tree + "import.ico"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry->text(0).toStdString());
        const QImage file(c.file);
        // Checks the expected picture first, so a wrong path in the table is reported as such and
        // not as a difference between images.
        ASSERT_FALSE(file.isNull()) << c.file.toStdString();
        // Asking for the file's own size avoids a scaled pixmap, which would differ from the file
        // pixel by pixel.
        const QImage shown = c.entry->icon(0).pixmap(file.size()).toImage();
        ASSERT_FALSE(shown.isNull());
        // QImage equality takes the pixel format into account, so both sides are brought to one
        // format before they are compared.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(PanesTest, LanguageSwitchRetextsEverythingAndRoundTrips)
{
    MainWindow *w = window.get();
    // The title holds a project name and must come through the switch unchanged, unlike the texts
    // around it.
    w->setWindowTitle(QStringLiteral("Pelrin HMI - demo.xdh"));
    // A snapshot of every collected text in Chinese. Comparing the whole list again after
    // switching back catches any text that changes in one direction only.
    const QStringList chinese = codeBuiltTexts(w);
    EXPECT_TRUE(chinese.contains(u("就绪")));
    EXPECT_TRUE(chinese.contains(u(" 状态")));

    // Triggering the unticked action ticks it and switches to English. The two language actions
    // then act as a pair, where ticking one unticks the other.
    w->ui->action_english->trigger();
    EXPECT_EQ(g_bEnglish, 1);
    EXPECT_TRUE(w->ui->action_english->isChecked());
    EXPECT_FALSE(w->ui->action_chinese->isChecked());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI - demo.xdh"));
    // The leading space belongs to the expected text, here and in the file protection, language
    // and library tab labels.
    EXPECT_EQ(w->tree_clock->text(0), QStringLiteral(" clockSetting"));
    EXPECT_EQ(w->tree_file_protect->text(0), QStringLiteral(" File Protect"));
    EXPECT_EQ(w->tree_languages->text(0), QStringLiteral(" Language"));
    EXPECT_EQ(w->projectTreeRoot->text(0), QStringLiteral("Settings"));
    EXPECT_EQ(w->startScreenBranch->text(0), QStringLiteral("StartScreen"));
    EXPECT_EQ(w->state_label->text(), QStringLiteral("State"));
    EXPECT_EQ(w->language_label->text(), QStringLiteral("Language"));
    EXPECT_EQ(w->ui->statusBar->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(w->m_undoAction->text(), QStringLiteral("Undo"));
    EXPECT_EQ(w->m_redoAction->iconText(), QStringLiteral("Redo"));
    EXPECT_EQ(w->ui->action_delete->text(), QStringLiteral("Delete"));
    EXPECT_EQ(w->ui->action_delete->statusTip(), QStringLiteral("Delete"));
    EXPECT_EQ(w->project_dock->windowTitle(), QStringLiteral("Window"));
    EXPECT_EQ(w->library_tabs->tabText(0), QStringLiteral(" Control"));

    // Triggering the active language's action switches to the other one.
    w->ui->action_english->trigger();
    EXPECT_EQ(g_bEnglish, 0);
    EXPECT_TRUE(w->ui->action_chinese->isChecked());
    EXPECT_FALSE(w->ui->action_english->isChecked());
    // The full list must match the first snapshot, in both texts and order, so one round trip
    // leaves no English behind.
    EXPECT_EQ(codeBuiltTexts(w), chinese);
    EXPECT_EQ(w->m_undoAction->iconText(), u("撤销"));

    w->ui->action_chinese->trigger(); // unchecks Chinese: English
    EXPECT_EQ(g_bEnglish, 1);
    w->ui->action_chinese->trigger();
    EXPECT_EQ(g_bEnglish, 0);
    EXPECT_EQ(codeBuiltTexts(w), chinese);
}

// setProjectTreeTexts recognises the standard connection entries by their number alone. With five
// children it renames those at index 3 and 4; with four or six it leaves all of them as they are.
TEST_F(PanesTest, ConnectionChildrenAreRetextedOnlyWithExactlyFive)
{
    MainWindow *w = window.get();
    for (int count : {4, 5, 6}) {
        // takeChildren detaches the entries without freeing them, so they are deleted here. Each
        // count thus starts from an empty branch.
        qDeleteAll(w->linksBranch->takeChildren());
        for (int i = 0; i < count; ++i)
            (new QTreeWidgetItem(w->linksBranch))->setText(0, QStringLiteral("L%1").arg(i));
        w->setProjectTreeTexts(true);
        const QStringList english = childTexts(w->linksBranch);
        w->setProjectTreeTexts(false);
        const QStringList chinese = childTexts(w->linksBranch);
        if (count == 5) {
            // With entries L0 to L4, mid(3) is what replaced L3 and L4. The first three keep their
            // own texts in both languages.
            EXPECT_EQ(english.mid(3), (QStringList{QStringLiteral("Ethernet"), QStringLiteral("CAN Bus")}));
            EXPECT_EQ(chinese.mid(3), (QStringList{u("以太网"), u("CAN总线")}));
            EXPECT_EQ(chinese.mid(0, 3), (QStringList{QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L2")}));
        } else {
            // Equal lists alone could also mean that both languages set the same new texts, so the
            // first and last names are checked as well.
            EXPECT_EQ(english, chinese) << count;
            EXPECT_EQ(english.first(), QStringLiteral("L0"));
            EXPECT_EQ(english.last(), QStringLiteral("L%1").arg(count - 1));
        }
    }
}

// The number before the colon is not used: "1:Main" gives 3, although scene 1 is Pump, because the
// name alone is looked up. A label that cannot be resolved gives 0, which is also the index of the
// first scene, so callers cannot tell a miss from Start.
TEST_F(PanesTest, SceneIndexFromLabel)
{
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Pump"), 0);
    addScene(QStringLiteral("Pop"), 1);
    addScene(QStringLiteral("Main"), 0);
    addScene(QStringLiteral("Main"), 0);
    const struct {
        const char *label;
        int index;
    } cases[] = {
        {"1:Main", 3},      // the first of two scenes of that name
        {"7:Pop", 2},       // windows too
        {"Main", 0},        // no colon
        {"1:Ma:in", 0},     // the name part holds a colon
        {"1:Nowhere", 0},   // no scene of that name
        {"1:main", 0},      // names compare case-sensitively
        {":Pump", 1},
    };
    // The label is streamed into the message because the failing comparison shows two numbers
    // only.
    for (const auto &c : cases)
        EXPECT_EQ(window->sceneIndexFromLabel(QString::fromUtf8(c.label)), c.index) << c.label;
}

TEST_F(PanesTest, ScreenTabsListEachNameOnceInTreeOrder)
{
    MainWindow *w = window.get();
    // The scenes get indices 0 to 4. Start occurs at 0 and 2, and the last scene, at 4, has no
    // entry of its own.
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Pop"), 1);
    addScene(QStringLiteral("Start"), 0); // a duplicate name
    addScene(QStringLiteral("Pump"), 0);
    addScene(u("画面"), 0, false);       // a scene named like a group entry
    (new QTreeWidgetItem(w->screensBranch))->setText(0, u("画面"));
    // The displayed branches are rebuilt from the master entries before the tabs are, the same
    // order as in the other tests that use both.
    w->upDatetreeScreenItem();
    // Scene 3 is Pump, which lands at tab 1, so this case tells a scene index from a tab index.
    w->m_nCurScene = 3;
    w->updateScreenTabs();

    QStringList combo, tabs;
    for (int i = 0; i < w->screenCombo->count(); ++i)
        combo << w->screenCombo->itemText(i);
    for (int i = 0; i < w->m_screenTabs->count(); ++i)
        tabs << w->m_screenTabs->tabText(i);
    // Screens come before windows, so Pop is last although its scene index is 1. The second Start
    // and the entry without a colon are left out.
    const QStringList expected{QStringLiteral("Start"), QStringLiteral("Pump"), QStringLiteral("Pop")};
    EXPECT_EQ(combo, expected);
    EXPECT_EQ(tabs, expected);
    // The map leads from a name back to a scene index. For the duplicate name it keeps the first
    // scene, 0 and not 2.
    EXPECT_EQ(w->m_sceneNameMap.value(QStringLiteral("Start")), 0);
    EXPECT_EQ(w->m_sceneNameMap.value(QStringLiteral("Pump")), 3);
    EXPECT_EQ(w->m_sceneNameMap.value(QStringLiteral("Pop")), 1);
    EXPECT_FALSE(w->m_sceneNameMap.contains(u("画面")));
    // Filling the selector and the tabs must not move the current scene, even though both switch
    // scenes when their index changes later.
    EXPECT_EQ(w->m_nCurScene, 3);
    EXPECT_EQ(w->screenCombo->currentText(), QStringLiteral("Pump"));
    EXPECT_EQ(w->m_screenTabs->currentIndex(), 1);
    EXPECT_EQ(w->ui->centralWidget->layout(), static_cast<QLayout *>(w->m_pViewLayout));

    // A rebuild after a change starts from scratch.
    w->m_sceneList[3]->m_sName = QStringLiteral("Tank");
    // The scene's name and its entry's label are separate copies of the same text, so a rename has
    // to change both before the rebuild.
    w->sceneTreeEntry(3)->setText(0, QStringLiteral("3:Tank"));
    w->upDatetreeScreenItem();
    w->updateScreenTabs();
    EXPECT_EQ(w->m_screenTabs->count(), 3);
    EXPECT_EQ(w->screenCombo->itemText(1), QStringLiteral("Tank"));
    EXPECT_FALSE(w->m_sceneNameMap.contains(QStringLiteral("Pump")));
}

// The master branches hold the real entries and stay hidden; what the user sees are copies that
// upDatetreeScreenItem puts at positions 1 and 2 under the root. Code that changes a master entry
// needs a rebuild, or its own update of the copy, before the change shows.
TEST_F(PanesTest, DisplayedCopiesMirrorTheHiddenMasters)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Pop"), 1);
    // addItemToTree files an item under the current scene's entry, so the scene index has to be
    // right before the call.
    w->m_nCurScene = 0;
    // The item is never put into a scene, so the pointer here keeps ownership and frees it.
    std::unique_ptr<QGraphicsRectItem> item(labelled(QStringLiteral("BT_0001")));
    w->addItemToTree(item.get());
    w->upDatetreeScreenItem();
    ASSERT_EQ(w->projectTreeRoot->child(1), w->screensBranchShown);
    ASSERT_EQ(w->projectTreeRoot->child(2), w->windowsBranchShown);
    EXPECT_TRUE(w->screensBranch->isHidden());
    EXPECT_TRUE(w->windowsBranch->isHidden());
    EXPECT_FALSE(w->screensBranchShown->isHidden());
    ASSERT_EQ(w->screensBranchShown->childCount(), 1);
    EXPECT_EQ(w->screensBranchShown->child(0)->text(0), QStringLiteral("0:Start"));
    ASSERT_EQ(w->screensBranchShown->child(0)->childCount(), 1);
    // The copy carries the item entries along but hides them, so only the screen's own line is
    // visible.
    EXPECT_TRUE(w->screensBranchShown->child(0)->child(0)->isHidden());
    EXPECT_EQ(childTexts(w->windowsBranchShown), QStringList{QStringLiteral("1:Pop")});
    // Run again: the old copies go, there is still one pair.
    w->upDatetreeScreenItem();
    // Ten fixed children plus one pair of copies. A rebuild that kept the old pair would give
    // fourteen.
    EXPECT_EQ(w->projectTreeRoot->childCount(), 12);
}

TEST_F(PanesTest, ItemEntriesComeAndGoWithTheirItems)
{
    MainWindow *w = window.get();
    TvnDrawScene *start = addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Keys"), 2);
    w->m_nCurScene = 0;

    auto *a = labelled(QStringLiteral("BT_0001"));
    auto *twin = labelled(QStringLiteral("BT_0001"));
    auto *b = labelled(QStringLiteral("BT_0002"));
    auto *nineteen = labelled(QStringLiteral("x"), 19);
    auto *unlabelled = labelled(QString());
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(a), static_cast<QGraphicsItem *>(twin),
                                static_cast<QGraphicsItem *>(b), static_cast<QGraphicsItem *>(nineteen),
                                static_cast<QGraphicsItem *>(unlabelled)}) {
        // The scene takes ownership of the item; the tree entry made by the next call is separate
        // and has to be removed on its own.
        start->addItem(item);
        w->addItemToTree(item);
    }
    // Only items with a label get an entry; adjacent twins both do.
    EXPECT_EQ(childTexts(w->sceneTreeEntry(0)),
              (QStringList{QStringLiteral("BT_0001"), QStringLiteral("BT_0001"), QStringLiteral("BT_0002")}));
    // Five items went in, but the one with 19 ids and the one with an empty label made no entry.
    // This list has to stay in step with the entries in the tree.
    EXPECT_EQ(w->itemTreeEntries.size(), 3);
    // A custom keyboard gets no item entries.
    w->m_nCurScene = 1;
    std::unique_ptr<QGraphicsRectItem> key(labelled(QStringLiteral("KB_0001")));
    w->addItemToTree(key.get());
    EXPECT_EQ(w->itemTreeEntries.size(), 3);
    w->m_nCurScene = 0;

    // A group with tag 199: its children's entries go, one with the group's own label stays.
    auto *group = labelled(QStringLiteral("GR_0001"));
    group->setData(ItemTagKey, 199);
    // The child has the label of b, which is not in the group. Entries are matched by label, so
    // removing the child's entry takes away the one that b made.
    auto *child = labelled(QStringLiteral("BT_0002"));
    // The group now owns the child, so deleting the group at the end frees both.
    child->setParentItem(group);
    w->addItemToTree(group);
    // Rebuilds the copies while all four entries still exist. The checks after the removal then
    // show that it reaches the displayed copy as well, without another rebuild.
    w->upDatetreeScreenItem();
    w->removeTreeEntriesOfItems({group});
    EXPECT_EQ(childTexts(w->sceneTreeEntry(0)),
              (QStringList{QStringLiteral("BT_0001"), QStringLiteral("BT_0001"), QStringLiteral("GR_0001")}));
    EXPECT_EQ(childTexts(w->screensBranchShown->child(0)),
              (QStringList{QStringLiteral("BT_0001"), QStringLiteral("BT_0001"), QStringLiteral("GR_0001")}));

    // Both adjacent twins go; an item with 19 ids has nothing to remove.
    w->removeTreeEntriesOfItem(a);
    w->removeTreeEntriesOfItem(nineteen);
    EXPECT_EQ(childTexts(w->sceneTreeEntry(0)), QStringList{QStringLiteral("GR_0001")});
    EXPECT_EQ(childTexts(w->screensBranchShown->child(0)), QStringList{QStringLiteral("GR_0001")});
    // The list must lose its pointers together with the entries, or later code would follow
    // pointers to entries that are gone.
    ASSERT_EQ(w->itemTreeEntries.size(), 1);
    EXPECT_EQ(w->itemTreeEntries.first()->text(0), QStringLiteral("GR_0001"));
    delete group;
}

TEST_F(PanesTest, SelectSceneMakesTheFirstOfItsNameCurrent)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Main"), 0);
    TvnDrawScene *pop = addScene(QStringLiteral("Pop"), 1);
    TvnDrawScene *second = addScene(QStringLiteral("Main"), 0);
    TvnDrawScene *colon = addScene(QStringLiteral("A:B"), 0);
    w->upDatetreeScreenItem();
    // Begins from an empty selection, so the marks compared below are the clock entry and what
    // selectScene adds.
    w->m_projectTree->clearSelection();
    QTreeWidgetItem *earlier = w->tree_clock;
    earlier->setSelected(true);
    using Entries = QList<QTreeWidgetItem *>;
    // selectedItems promises no useful order, so both sides are sorted by pointer before they are
    // compared.
    const auto marked = [w] {
        Entries entries = w->m_projectTree->selectedItems();
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const auto sorted = [](Entries entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    };

    // The first scene of the name becomes current and the first screen entry of that name is
    // added to the marks; nothing marked before is unmarked.
    w->selectScene(second);
    // The scene passed in sits at index 3, yet 1 becomes current, because the name Main is found
    // there first. Its entry is child 1 of the screens branch, after Start.
    EXPECT_EQ(w->m_nCurScene, 1);
    EXPECT_EQ(marked(), sorted({earlier, w->screensBranch->child(1)}));

    // A window becomes current, but no entry is looked up for it.
    w->selectScene(pop);
    EXPECT_EQ(w->m_nCurScene, 2);
    EXPECT_EQ(marked(), sorted({earlier, w->screensBranch->child(1)}));

    // Only the text between the label's first and second colon is compared: a name with a
    // colon is made current but never marked.
    w->selectScene(colon);
    // The scene itself is found under its full name, at index 4. Its label is "4:A:B", of which
    // just "A" takes part in the marking, so no entry matches.
    EXPECT_EQ(w->m_nCurScene, 4);
    EXPECT_EQ(marked(), sorted({earlier, w->screensBranch->child(1)}));

    // A null scene is ignored and leaves the current index alone.
    w->selectScene(nullptr);
    EXPECT_EQ(w->m_nCurScene, 4);
}

// Entries resolve to scenes through either the displayed copy or the hidden master. The no-project
// and compiling flags are tested one at a time, so each is shown to block a double click by
// itself.
TEST_F(PanesTest, DoubleClickAndPressFollowTheEntries)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Pop"), 1);
    w->upDatetreeScreenItem();
    // No project: nothing happens.
    w->treeItemLDclick(w->windowsBranchShown->child(0), 0);
    EXPECT_EQ(w->m_nCurScene, 0);
    w->m_bNoProject = false;
    // While a compile runs no double click does anything.
    w->m_bCompiling = true;
    w->treeItemLDclick(w->windowsBranchShown->child(0), 0);
    EXPECT_EQ(w->m_nCurScene, 0);
    w->m_bCompiling = false;
    // Showing a screen or window changes nothing of the project.
    w->m_bSaved = true;
    w->treeItemLDclick(w->windowsBranchShown->child(0), 0);
    EXPECT_EQ(w->m_nCurScene, 1);
    // Here the entry comes from the hidden master branch, while the previous call used the
    // displayed copy.
    w->treeItemLDclick(w->screensBranch->child(0), 0);
    EXPECT_EQ(w->m_nCurScene, 0);
    w->treeItemLDclick(w->projectTreeRoot, 0); // the root does nothing
    EXPECT_EQ(w->m_nCurScene, 0);
    EXPECT_TRUE(w->m_bSaved);

    (new QTreeWidgetItem(w->linksBranch))->setText(0, QStringLiteral("COM1"));
    (new QTreeWidgetItem(w->linksBranch->child(0)))->setText(0, QStringLiteral("Modbus"));
    // The menu depends on where an entry sits: a child of the connections branch is a link and its
    // child a protocol. Master and copy of the screens branch must give the same menu, while the
    // clock and the root have none.
    const struct {
        QTreeWidgetItem *entry;
        MainWindow::TreeMenu menu;
    } cases[] = {
        {w->tree_alarms, MainWindow::AlarmMenu},
        {w->tree_macros, MainWindow::MacroMenu},
        {w->screensBranch, MainWindow::ScreensMenu},
        {w->screensBranchShown, MainWindow::ScreensMenu},
        {w->windowsBranchShown, MainWindow::WindowsMenu},
        {w->screensBranchShown->child(0), MainWindow::ScreenItemMenu},
        {w->windowsBranchShown->child(0), MainWindow::WindowItemMenu},
        {w->linksBranch->child(0), MainWindow::LinkMenu},
        {w->linksBranch->child(0)->child(0), MainWindow::ProtocolMenu},
        {w->tree_clock, MainWindow::NoTreeMenu},
        {w->projectTreeRoot, MainWindow::NoTreeMenu},
    };
    for (const auto &c : cases)
        EXPECT_EQ(w->treeMenuFor(c.entry), c.menu) << c.entry->text(0).toStdString();
}

TEST_F(PanesTest, TreeMenusReadInTheInterfaceLanguage)
{
    MainWindow *w = window.get();
    // Fills a throwaway menu and returns its texts. The menu frees its actions at the end of the
    // call, so only strings leave it. The checks inside are non-fatal and do not cut the list
    // short.
    const auto texts = [w](MainWindow::TreeMenu kind, bool enabled = false) {
        QMenu menu;
        w->fillTreeMenu(&menu, kind);
        QStringList list;
        for (QAction *a : menu.actions()) {
            list << a->text();
            // A command that is not part of the editor yet shows disabled.
            EXPECT_EQ(a->isEnabled(), enabled) << a->text().toStdString();
        }
        return list;
    };
    EXPECT_EQ(texts(MainWindow::MacroMenu, true), (QStringList{u("添加宏指令"), u("打开宏指令编辑器")}));
    EXPECT_EQ(texts(MainWindow::ScreenItemMenu, true),
              (QStringList{u("打开(&O)"), u("删除(&D)"), u("属性(&P)"), u("复制(&C)")}));
    // The flag is changed directly, without the language action, so this also shows that the texts
    // are chosen at the moment a menu is filled.
    g_bEnglish = 1;
    EXPECT_EQ(texts(MainWindow::MacroMenu, true), (QStringList{QStringLiteral("AddMacro"), QStringLiteral("Open MacroEdit")}));
    EXPECT_EQ(texts(MainWindow::ProtocolMenu, true), (QStringList{QStringLiteral("Open"), QStringLiteral("delete")}));
    EXPECT_EQ(texts(MainWindow::AlarmMenu, true), QStringList{QStringLiteral("Add AlarmLogin")});

    // Every menu of the tree's entries, in both languages: plain entries, each one enabled.
    const struct {
        MainWindow::TreeMenu kind;
        QStringList chinese;
        QStringList english;
    } menus[] = {
        {MainWindow::LinkMenu, {u("打开"), u("增加协议")}, {"Open", "Add Agreement"}},
        {MainWindow::ProtocolMenu, {u("打开"), u("删除")}, {"Open", "delete"}},
        {MainWindow::AlarmMenu, {u("新增报警登录")}, {"Add AlarmLogin"}},
        {MainWindow::MacroMenu, {u("添加宏指令"), u("打开宏指令编辑器")}, {"AddMacro", "Open MacroEdit"}},
        {MainWindow::ScreensMenu, {u("新建画面")}, {"NewScreen"}},
        {MainWindow::ScreenItemMenu, {u("打开(&O)"), u("删除(&D)"), u("属性(&P)"), u("复制(&C)")},
         {"Open(&O)", "Delete(&D)", "Property(&P)", "Copy(&C)"}},
        {MainWindow::WindowsMenu, {u("新建窗口")}, {"NewWindow"}},
        {MainWindow::WindowItemMenu, {u("打开(&O)"), u("删除(&D)"), u("属性(&P)"), u("复制(&C)")},
         {"Open(&O)", "Delete(&D)", "Property(&P)", "Copy(&C)"}},
    };
    for (const auto &m : menus) {
        SCOPED_TRACE(int(m.kind));
        g_bEnglish = 0;
        EXPECT_EQ(texts(m.kind, true), m.chinese);
        g_bEnglish = 1;
        EXPECT_EQ(texts(m.kind, true), m.english);
        // A second menu is filled because the helper's own is gone once it has returned its texts.
        QMenu menu;
        w->fillTreeMenu(&menu, m.kind);
        for (QAction *a : menu.actions()) {
            EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
            EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
            EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
        }
    }
    g_bEnglish = 0;
}

// Reads the brush stored on a row's item. Without a stored brush the default one answers, which is
// black, so a caller that must tell unset from black has to test the role's data itself. The row
// needs an item in column 0.
QColor foreground(QTableWidget *t, int row)
{
    return t->item(row, 0)->data(Qt::ForegroundRole).value<QBrush>().color();
}
QColor background(QTableWidget *t, int row)
{
    return t->item(row, 0)->data(Qt::BackgroundRole).value<QBrush>().color();
}

TEST_F(PanesTest, OutputRowsKeepOrderAndColours)
{
    MainWindow *w = window.get();
    QTableWidget *t = w->m_outputTable;
    w->MessageOut(QStringLiteral("info"), MSG_INFO);
    w->MessageOut(QStringLiteral("notice"), MSG_NOTICE);
    w->MessageOut(QStringLiteral("error"), MSG_ERROR);
    // A value outside the three named kinds still makes a row, white behind and with no text
    // colour of its own.
    w->MessageOut(QStringLiteral("other"), MSG_TYPE(5));
    ASSERT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("info"));
    EXPECT_EQ(t->item(3, 0)->text(), QStringLiteral("other"));
    // The newest row becomes the current one, so the count of 4 goes with row 3.
    EXPECT_EQ(t->currentRow(), 3);
    EXPECT_EQ(t->rowHeight(2), 20);
    EXPECT_EQ(background(t, 0), QColor(255, 255, 255));
    EXPECT_EQ(foreground(t, 1), QColor(170, 85, 0));
    EXPECT_EQ(foreground(t, 2), QColor(255, 0, 0));
    EXPECT_EQ(background(t, 3), QColor(255, 255, 255));
    // Tests the stored data itself, because the colour helper would report black for a missing
    // brush.
    EXPECT_FALSE(t->item(3, 0)->data(Qt::ForegroundRole).isValid());

    // Unlike the messages above, which are appended, this row goes in at the top: the count grows
    // to 5 and the text is found in row 0.
    w->addOutputRow(QStringLiteral("macro"), nullptr, 0, 0);
    EXPECT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("macro"));
    EXPECT_EQ(foreground(t, 0), QColor(255, 0, 0));
    EXPECT_EQ(t->currentRow(), 0);
    ASSERT_NE(w->output_row_target, nullptr);
    // The row number is the key under which a double click later finds its target, so the map and
    // the latest target must name the same object.
    EXPECT_EQ(w->m_outputRowRefs.value(0), w->output_row_target);

    w->clearMessage();
    EXPECT_EQ(t->rowCount(), 0);
    // The targets go with the rows they belonged to.
    EXPECT_TRUE(w->m_outputRowRefs.isEmpty());
    EXPECT_EQ(w->output_row_target, nullptr);
}

// A double click on a screen's entry shows that screen from its top left under its title, also
// when it is the screen already shown.
TEST_F(PanesTest, ADoubleClickOnAScreenEntryShowsItFromTheTopLeftTitled)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Pump"), 0);
    // The view is created when a scene is attached to it, hence the null check that follows.
    w->attachScene(w->m_sceneList.at(0));
    ASSERT_NE(w->m_sceneView, nullptr);
    // The view has to be smaller than the page and shown, or the scroll bars would have no range
    // and resetting them could not be seen.
    w->m_sceneView->resize(200, 150);
    w->m_sceneView->show();
    w->m_bNoProject = false;
    w->upDatetreeScreenItem();
    QScrollBar *across = w->m_sceneView->horizontalScrollBar();
    QScrollBar *down = w->m_sceneView->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(down->maximum(), 0);
    // Goes to Pump, clicks Pump again while it is shown, then returns to Start. The repeated 1
    // covers a click that changes no scene.
    for (const int index : {1, 1, 0}) {
        // The title has three parts joined by "--". The last, "Old", must be replaced by the
        // scene's name while the project path in the middle is kept.
        w->setWindowTitle(QStringLiteral("Pelrin HMI--/tmp/plant.xdh--Old"));
        // Both bars start at their far end on each pass, so a value of 0 afterwards can only come
        // from the double click.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        w->treeItemLDclick(w->screensBranch->child(index), 0);
        EXPECT_EQ(w->m_nCurScene, index);
        EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(index));
        EXPECT_EQ(across->value(), 0) << index;
        EXPECT_EQ(down->value(), 0) << index;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI--/tmp/plant.xdh--") + w->m_sceneList.at(index)->m_sName);
    }
}

TEST_F(PanesTest, PlainRowAfterAClearedPaneShowsTheCurrentScreen)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    TvnDrawScene *pump = addScene(QStringLiteral("Pump"), 0);
    auto *valve = labelled(QStringLiteral("BT_0001"));
    pump->addItem(valve);
    w->attachScene(w->m_sceneList.at(0));
    ASSERT_NE(w->m_sceneView, nullptr);
    // The target names the item and the index of its scene. The test hands the allocated object
    // over to the window and does not free it.
    w->MessageOutEx(QStringLiteral("valve"), MSG_ERROR, new MsgOutPut{valve, 1});
    // Empties the pane, so the next message becomes row 0 again. A target left behind under that
    // number would send the plain row to the valve.
    w->clearMessage();
    // A jump's title names the project by its creation record, whatever the title said.
    w->resetProject();
    // The folder is stored with backslashes, but the title is expected with forward ones: "\tmp\"
    // and "plant.xdh" read as "/tmp/plant.xdh".
    w->m_pNewProjectInfo->projectFolder = QStringLiteral("\\tmp\\");
    w->m_pNewProjectInfo->projectName = QStringLiteral("plant.xdh");
    w->setWindowTitle(QStringLiteral("Pelrin HMI--/elsewhere/old.xdh--Old"));
    // The row takes the number the cleared target had.
    w->MessageOut(QStringLiteral("plain"), MSG_INFO);
    w->m_nCurScene = 0;
    w->MsgOutputListDoubleClicked(0, 0);
    EXPECT_EQ(w->m_nCurScene, 0);
    // Had the cleared target survived, the valve would be selected now and Pump would be the
    // current scene.
    EXPECT_FALSE(valve->isSelected());
    EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(0));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI--/tmp/plant.xdh--Start"));

    // A row with a target makes its screen current, leaving selector and tabs alone.
    const int comboRow = w->screenCombo ? w->screenCombo->currentIndex() : -1;
    w->MessageOutEx(QStringLiteral("valve"), MSG_ERROR, new MsgOutPut{valve, 1});
    // The plain row took number 0, so this target belongs to row 1.
    w->MsgOutputListDoubleClicked(1, 0);
    EXPECT_EQ(w->m_nCurScene, 1);
    EXPECT_TRUE(valve->isSelected());
    EXPECT_EQ(w->m_sceneView->scene(), pump);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI--/tmp/plant.xdh--Pump"));
    if (w->screenCombo) {
        EXPECT_EQ(w->screenCombo->currentIndex(), comboRow);
    }

    // On a custom keyboard the title stays.
    TvnDrawScene *keys = addScene(QStringLiteral("Keys"), 2);
    auto *key = labelled(QStringLiteral("BT_0002"));
    keys->addItem(key);
    w->MessageOutEx(QStringLiteral("key"), MSG_ERROR, new MsgOutPut{key, 2});
    w->MsgOutputListDoubleClicked(2, 0);
    EXPECT_EQ(w->m_nCurScene, 2);
    EXPECT_EQ(w->m_sceneView->scene(), keys);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI--/tmp/plant.xdh--Pump"));
}

TEST_F(PanesTest, WorkerThreadMessagesArriveInOrder)
{
    MainWindow *w = window.get();
    // Calls into the window from another thread. Every third message, from number 2 on, is an
    // error, so the colours can be checked along with the order.
    QThread *worker = QThread::create([w] {
        for (int i = 0; i < 200; ++i)
            w->emitInformation(QString::number(i), i % 3 == 2 ? MSG_ERROR : MSG_INFO);
    });
    worker->start();
    // The worker has made all its calls before this thread handles any event, so the rows are then
    // filled in by the loop below.
    worker->wait();
    delete worker;
    QElapsedTimer clock;
    clock.start();
    // Handles events until all rows are there or ten seconds have passed. The time limit turns
    // lost messages into a failed assertion instead of an endless loop.
    while (w->m_outputTable->rowCount() < 200 && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    ASSERT_EQ(w->m_outputTable->rowCount(), 200);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(w->m_outputTable->item(i, 0)->text(), QString::number(i));
    // Number 5 leaves 2 when divided by 3, so it was sent as an error and must be red. Kind and
    // text have travelled together.
    EXPECT_EQ(foreground(w->m_outputTable, 5), QColor(255, 0, 0));
}

TEST_F(PanesTest, OutputTargetsJumpOnlyToLiveItems)
{
    MainWindow *w = window.get();
    addScene(QStringLiteral("Start"), 0);
    TvnDrawScene *pump = addScene(QStringLiteral("Pump"), 0);
    auto *kept = labelled(QStringLiteral("BT_0001"));
    auto *gone = labelled(QStringLiteral("BT_0002"));
    auto *removed = labelled(QStringLiteral("BT_0003"));
    pump->addItem(kept);
    pump->addItem(gone);
    pump->addItem(removed);

    // One row for each fate of a target: alive, freed, taken out of the scene, in a scene that
    // does not exist, and none at all. They become rows 0 to 4.
    w->MessageOutEx(QStringLiteral("kept"), MSG_NOTICE, new MsgOutPut{kept, 1});
    w->MessageOutEx(QStringLiteral("gone"), MSG_NOTICE, new MsgOutPut{gone, 1});
    w->MessageOutEx(QStringLiteral("removed"), MSG_NOTICE, new MsgOutPut{removed, 1});
    // The item is alive, but index 7 is beyond the two scenes, so the row must not jump.
    w->MessageOutEx(QStringLiteral("far"), MSG_NOTICE, new MsgOutPut{kept, 7});
    w->MessageOutEx(QStringLiteral("none"), MSG_NOTICE, nullptr);

    // Deleted: the window is told before the item is freed.
    w->itemDeleted(gone);
    pump->removeItem(gone);
    delete gone;
    // Taken out of the scene (as a delete command does) but still alive.
    pump->removeItem(removed);

    // Row 9 is past the last row and has to be ignored too. The rest are the four rows whose
    // targets cannot be reached.
    for (int row : {1, 2, 3, 4, 9}) {
        w->MsgOutputListDoubleClicked(row, 0);
        EXPECT_EQ(w->m_nCurScene, 0) << row;
    }
    EXPECT_FALSE(kept->isSelected());
    // The working row comes last: it proves that a jump would have changed the scene, so the zeros
    // above mean something.
    w->MsgOutputListDoubleClicked(0, 0);
    EXPECT_EQ(w->m_nCurScene, 1);
    EXPECT_TRUE(kept->isSelected());
    // removeItem handed ownership back to the caller, so the scene will not free this item.
    delete removed;

    // A later target for the same row number replaces the earlier one.
    w->clearMessage();
    w->MessageOutEx(QStringLiteral("a"), MSG_INFO, nullptr);
    w->MessageOutEx(QStringLiteral("b"), MSG_INFO, nullptr);
    w->MessageOutEx(QStringLiteral("c"), MSG_INFO, nullptr);
    auto *second = new MsgOutPut{kept, 1};
    w->MessageOutEx(QStringLiteral("d"), MSG_INFO, second);
    // Row 3 belonged to the target with scene index 7 before the pane was cleared. The fourth
    // message now holds that number and must find its own target.
    EXPECT_EQ(w->m_outputRowRefs.value(3), second);
}

// The label table is consulted only in Chinese; in English the key itself is the name. A key
// missing from the table comes back unchanged in both languages.
TEST_F(PanesTest, LocalizedMakerNames)
{
    window->m_serialMakerLabels.insert(QStringLiteral("Modbus"), u("Modbus(通用)"));
    EXPECT_EQ(window->localizedName(QStringLiteral("Modbus")), u("Modbus(通用)"));
    EXPECT_EQ(window->localizedName(QStringLiteral("Other")), QStringLiteral("Other"));
    g_bEnglish = 1;
    EXPECT_EQ(window->localizedName(QStringLiteral("Modbus")), QStringLiteral("Modbus"));
    EXPECT_EQ(window->localizedName(QStringLiteral("Other")), QStringLiteral("Other"));
}

TEST_F(PanesTest, OutputMenuOnlyWithRowsAndOneAtATime)
{
    MainWindow *w = window.get();
    QStringList seen;
    // Acts as the user who dismisses the menu: it notes the entries of the open popup and closes
    // it. With no popup open it does nothing.
    const auto closeMenu = [&seen] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                seen << a->text();
            menu->close();
        }
    };
    QTimer::singleShot(50, closeMenu);
    w->show_contextmenu(QPoint());
    // With an empty pane the call makes no menu at all.
    EXPECT_EQ(w->output_menu, nullptr);
    QCoreApplication::processEvents();

    g_bEnglish = 1;
    w->MessageOut(QStringLiteral("row"), MSG_INFO);
    // The timer has to be armed before the menu opens, because the call returns only once the menu
    // has been closed.
    QTimer::singleShot(50, closeMenu);
    w->show_contextmenu(QPoint());
    // The entry reads Chinese although the interface is English here. The collected texts pile up,
    // so they are checked before the menu is opened again.
    EXPECT_EQ(seen, QStringList{u("清除")});
    QTimer::singleShot(50, closeMenu);
    w->show_contextmenu(QPoint());
    // After a second opening the table still has one menu child, the one output_menu points to;
    // the first does not pile up.
    EXPECT_EQ(w->m_outputTable->findChildren<QMenu *>().size(), 1);
    EXPECT_EQ(w->m_outputTable->findChildren<QMenu *>().first(), w->output_menu);
    // The one entry empties the pane.
    w->output_menu->actions().first()->trigger();
    EXPECT_EQ(w->m_outputTable->rowCount(), 0);
}

// Each step changes the zoom by 25 points, between 25 and 300 percent. From 100, three steps down
// reach the lower limit and eight steps up the higher one, so the cases with one step more check
// that the value stays put.
TEST_F(PanesTest, ZoomStaysWithinItsLimits)
{
    MainWindow *w = window.get();
    w->m_sceneView = new myGraphicsView(w);
    w->m_sceneView->translate(0, 0);
    const struct {
        bool in;
        int times;
        int percent;
    } cases[] = {
        {false, 1, 75}, {false, 3, 25}, {false, 4, 25}, {true, 1, 125}, {true, 8, 300}, {true, 9, 300},
    };
    for (const auto &c : cases) {
        // Returns to 100 percent first, which makes every case independent of the one before it.
        w->OnSetZoomFit();
        EXPECT_EQ(w->zoom_percent, 100);
        EXPECT_DOUBLE_EQ(w->m_sceneView->transform().m11(), 1.0);
        for (int i = 0; i < c.times; ++i)
            c.in ? w->OnSetZoomEnlarge() : w->OnSetZoomSmall();
        EXPECT_EQ(w->zoom_percent, c.percent) << c.in << c.times;
        // The percentage and the view's matrix are separate state and must agree: 75 percent is a
        // scale of 0.75 on both axes. A step refused at a limit must leave the matrix alone too.
        EXPECT_DOUBLE_EQ(w->m_sceneView->transform().m11(), c.percent / 100.0);
        EXPECT_DOUBLE_EQ(w->m_sceneView->transform().m22(), c.percent / 100.0);
    }
    w->OnSetDagViewModel();
    EXPECT_EQ(w->m_sceneView->dragMode(), QGraphicsView::ScrollHandDrag);
    w->OnSetDagViewModelArrow();
    EXPECT_EQ(w->m_sceneView->dragMode(), QGraphicsView::RubberBandDrag);

    // Control with the wheel over the vertical scroll bar is swallowed, the plain wheel is not.
    const auto wheel = [](Qt::KeyboardModifiers mods) {
        // An angle delta of 120 is one notch of an ordinary wheel.
        return QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, mods,
                           Qt::NoScrollPhase, false);
    };
    QWheelEvent withControl = wheel(Qt::ControlModifier);
    QWheelEvent plain = wheel(Qt::NoModifier);
    // A true result means that the filter consumed the event. It depends on both the watched
    // object and the modifier: the same event on the view itself passes through, as the last check
    // shows.
    EXPECT_TRUE(w->eventFilter(w->m_sceneView->verticalScrollBar(), &withControl));
    EXPECT_FALSE(w->eventFilter(w->m_sceneView->verticalScrollBar(), &plain));
    EXPECT_FALSE(w->eventFilter(w->m_sceneView, &withControl));
}

TEST_F(PanesTest, DocksAndTogglesFollowTheirActions)
{
    MainWindow *w = window.get();
    // Without a shown window every child reports itself invisible, and the visibility checks would
    // fail or pass for the wrong reason.
    w->show();
    ASSERT_TRUE(w->m_pOutputDock->isVisible());
    w->m_pOutputDock->close();
    EXPECT_FALSE(w->m_pOutputDock->isVisible());
    // Closing the dock by its own button must untick its menu action, or the next trigger would
    // hide a dock that is already gone.
    EXPECT_FALSE(w->ui->action_41->isChecked());
    w->ui->action_41->trigger();
    EXPECT_TRUE(w->ui->action_41->isChecked());
    EXPECT_TRUE(w->m_pOutputDock->isVisible());

    // This handler hides the dock without touching the tick, unlike closing it.
    w->on_action_information_output_triggered();
    EXPECT_FALSE(w->m_pOutputDock->isVisible());
    EXPECT_TRUE(w->ui->action_41->isChecked());

    // A number that names no dock unticks nothing.
    for (int other : {0, 4, -1}) {
        w->dockWidgetClose(other);
        EXPECT_TRUE(w->ui->action_41->isChecked()) << other;
        EXPECT_TRUE(w->ui->action_42->isChecked()) << other;
    }

    w->project_dock->close();
    EXPECT_FALSE(w->ui->action_42->isChecked());
    // Ticked and shown by hand first, so that closing the dock has a state to change.
    w->ui->action_tool->setChecked(true);
    w->toolboxDock->show();
    w->toolboxDock->close();
    EXPECT_FALSE(w->ui->action_tool->isChecked());

    w->ui->action_36->trigger();
    EXPECT_FALSE(w->ui->standardToolBar->isVisible());
    w->ui->action_40->trigger();
    EXPECT_FALSE(w->ui->statusBar->isVisible());
    w->ui->action_40->trigger();
    EXPECT_TRUE(w->ui->statusBar->isVisible());

    // The state actions pick an entry by index, so the selector needs at least two entries for
    // index 1 to exist.
    w->m_stateCombo->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    w->ui->action_stateon->trigger();
    EXPECT_EQ(w->m_stateCombo->currentIndex(), 1);
    w->ui->action_state0->trigger();
    EXPECT_EQ(w->m_stateCombo->currentIndex(), 0);
}

TEST_F(PanesTest, SelectorsSitOnTheirToolbars)
{
    MainWindow *w = window.get();
    for (QComboBox *combo : {w->m_stateCombo, w->m_pLanguageCombo, w->screenCombo})
        EXPECT_FALSE(combo->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(w->screenCombo->width(), 150);
    EXPECT_EQ(w->state_label->text(), u(" 状态"));
    EXPECT_TRUE(w->ui->toolBar_2->isAncestorOf(w->m_stateCombo));
    const QList<QAction *> standard = w->ui->standardToolBar->actions();
    const int redo = standard.indexOf(w->m_redoAction);
    const int undo = standard.indexOf(w->m_undoAction);
    ASSERT_GE(redo, 0);
    // Redo comes first and Undo stands directly after it.
    EXPECT_EQ(undo, redo + 1);
    // The tool-box buttons are flat until the mouse is over them.
    const QList<QPushButton *> buttons = w->ui->m_toolwidgetCtl->findChildren<QPushButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    QPushButton *b = buttons.first();
    EXPECT_TRUE(b->isFlat());
    // Sent straight to the button, so the result does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(b, &enter);
    EXPECT_FALSE(b->isFlat());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b, &leave);
    EXPECT_TRUE(b->isFlat());
}

TEST_F(PanesTest, ClearTreeEmptiesItsFiveBranches)
{
    MainWindow *w = window.get();
    // Keeps its own pointers to the new entries, because after clearTree the branches no longer
    // lead to them.
    QList<QTreeWidgetItem *> taken;
    // The windows branch has to stay last in this list: the clean-up below drops the last pointer
    // on the understanding that it is the windows entry.
    for (QTreeWidgetItem *branch : {w->startScreenBranch, w->linksBranch, w->screensBranch, w->recipeBranch,
                                    w->dataCollectBranch, w->windowsBranch})
        taken << new QTreeWidgetItem(branch);
    w->clearTree();
    for (QTreeWidgetItem *branch : {w->startScreenBranch, w->linksBranch, w->screensBranch, w->recipeBranch,
                                    w->dataCollectBranch})
        EXPECT_EQ(branch->childCount(), 0);
    // The windows branch is not among those emptied, so its entry is still there.
    EXPECT_EQ(w->windowsBranch->childCount(), 1);
    // The windows entry still belongs to the tree, which frees it. The other five were detached
    // without being freed, so the test deletes them.
    taken.removeLast();
    qDeleteAll(taken);
}

} // namespace

// The tab strip lies above the view, whether the view or the tabs were laid out first, and the
// tabs' rebuild shows the current scene's item count.
TEST_F(PanesTest, TheTabStripLiesAboveTheViewWhicheverCameFirst)
{
    MainWindow *w = window.get();
    TvnDrawScene *start = addScene(QStringLiteral("Start"), 0);
    TvnDrawScene *main = addScene(QStringLiteral("Main"), 0);
    w->upDatetreeScreenItem();
    auto below = [w] {
        // Position 0 must be the tab strip and position 1 the view. The layout may not exist yet,
        // so its pointer is tested first.
        return w->m_pViewLayout && w->m_pViewLayout->indexOf(w->m_screenTabs) == 0 && w->m_pViewLayout->indexOf(w->m_sceneView) == 1;
    };
    // A new project: the first scene's view comes before the tabs.
    w->m_nCurScene = 0;
    w->attachScene(start);
    w->updateScreenTabs();
    EXPECT_TRUE(below());
    // A project opened after the view went with the last one: the tabs come before the view.
    delete w->m_sceneView;
    // Deleting the view leaves the pointer dangling, and it must be null so that attachScene makes
    // a new view.
    w->m_sceneView = nullptr;
    w->updateScreenTabs();
    w->attachScene(main);
    EXPECT_TRUE(below());
    w->updateScreenTabs();
    EXPECT_TRUE(below()) << "a rebuild keeps the order";

    main->addItem(new QGraphicsRectItem(0, 0, 5, 5));
    main->addItem(new QGraphicsRectItem(10, 0, 5, 5));
    w->m_nCurScene = 1;
    w->updateScreenTabs();
    // Both rectangles are in scene 1, which was made current just before. Start is empty, so
    // counting the wrong scene would show 0.
    EXPECT_EQ(w->itemCountField->text(), QStringLiteral("2"));
}

// Showing a scene marks no tree entry: not a tab, the screen selector, the next and previous
// screen commands, nor a rebuild of the tree's shown branches, whose new copies carry no mark
// and which leaves the marks of the other entries as they were.
TEST_F(PanesTest, NeitherShowingNorRebuildingMarksTheSceneShown)
{
    MainWindow *w = window.get();
    TvnDrawScene *start = addScene(QStringLiteral("Start"), 0);
    addScene(QStringLiteral("Main"), 0);
    addScene(QStringLiteral("Pop"), 1);
    addScene(QStringLiteral("Tank"), 0);
    w->m_nCurScene = 0;
    w->attachScene(start);
    w->upDatetreeScreenItem();
    w->updateScreenTabs();
    auto marked = [w] {
        QList<QTreeWidgetItem *> entries = w->m_projectTree->selectedItems();
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    using Entries = QList<QTreeWidgetItem *>;
    EXPECT_EQ(marked(), Entries{}) << "after a rebuild";

    // Tabs and selector list Start, Main, Tank, Pop.
    QTreeWidgetItem *chosen = w->tree_clock;
    chosen->setSelected(true);
    // Tab 2 is Tank, scene 3, because the tabs list screens before windows. For the same reason
    // selector entry 3 below is Pop, scene 2.
    w->m_screenTabs->setCurrentIndex(2);
    ASSERT_EQ(w->m_nCurScene, 3);
    EXPECT_EQ(marked(), Entries{chosen}) << "a tab";
    w->screenCombo->setCurrentIndex(3);
    ASSERT_EQ(w->m_nCurScene, 2);
    EXPECT_EQ(marked(), Entries{chosen}) << "the selector, a window";
    // Repeats the check with nothing selected, in case a mark is only added when the selection is
    // empty.
    w->m_projectTree->clearSelection();
    w->m_screenTabs->setCurrentIndex(0);
    ASSERT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(marked(), Entries{}) << "a tab, with nothing selected";
    // Steps from scene 0 to 1 and back, so both commands are seen to change the scene before the
    // marks are read.
    w->OnSetTheNextScreen();
    ASSERT_EQ(w->m_nCurScene, 1);
    w->OnSetTheFrontScreen();
    ASSERT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(marked(), Entries{}) << "the next and previous screen";

    // The shown branches rebuilt: the mark of an entry of the old copy went with it, the fixed
    // node keeps its own, and the shown scene's entry gets none.
    w->screenCombo->setCurrentIndex(2);
    ASSERT_EQ(w->m_nCurScene, 3);
    chosen->setSelected(true);
    // This mark sits on a displayed copy, and the rebuild deletes that copy. It must not be
    // carried over to the new one.
    w->screensBranchShown->child(1)->setSelected(true);
    w->upDatetreeScreenItem();
    EXPECT_EQ(marked(), Entries{chosen});
    w->upDatetreeScreenItem();
    EXPECT_EQ(marked(), Entries{chosen}) << "a second rebuild";
}

// Every undo or redo leaves the Undo and Redo labels fixed and counts the items of the screen
// shown, whatever the command did.
TEST_F(PanesTest, AnUndoOrRedoKeepsItsLabelsAndCountsTheScreen)
{
    MainWindow *w = window.get();
    TvnDrawScene *screen = addScene(QStringLiteral("Main"), 0);
    w->m_nCurScene = 0;
    screen->addItem(new QGraphicsRectItem(0, 0, 5, 5));
    screen->addItem(new QGraphicsRectItem(10, 0, 5, 5));
    ASSERT_TRUE(w->ui->action_chinese->isChecked());

    // A text that no count could produce: reading "2" afterwards proves that the field was written
    // again.
    w->itemCountField->setText(QStringLiteral("stale"));
    // Pushing runs the command's redo at once and gives the command to the stack. It does nothing
    // to the scene, so the count is refreshed by the stack's change alone.
    w->m_pUndoStack->push(new QUndoCommand(QStringLiteral("Move")));
    EXPECT_EQ(w->itemCountField->text(), QStringLiteral("2"));
    // The command is named "Move", and the label must not take that name on.
    EXPECT_EQ(w->m_undoAction->text(), u("撤销"));

    w->itemCountField->setText(QStringLiteral("stale"));
    w->m_pUndoStack->undo();
    EXPECT_EQ(w->itemCountField->text(), QStringLiteral("2"));
    EXPECT_EQ(w->m_redoAction->text(), u("恢复"));
    EXPECT_EQ(w->m_redoAction->iconText(), u("恢复"));
}

// A window made from the new-window dialog in a portrait project starts with its width and
// height swapped; in any other project as asked.
TEST_F(PanesTest, ANewWindowSceneFollowsTheProjectsOrientation)
{
    MainWindow *w = window.get();
    // A fresh window may have no project record, and the orientation is read from it.
    if (!w->m_pNewProjectInfo)
        w->m_pNewProjectInfo = new ProjectInfo; // the window frees it
    // Only the first text swaps the sides: 300 by 200 becomes 200 by 300. The horizontal word and
    // a text that is neither keep the size as asked.
    const struct {
        const char *orientation;
        QSizeF page;
    } cases[] = {
        {"垂直", QSizeF(200, 300)},
        {"水平", QSizeF(300, 200)},
        {"vertical?", QSizeF(300, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orientation);
        w->m_pNewProjectInfo->orientationText = u(c.orientation);
        w->newWindowScene(300, 200);
        ASSERT_FALSE(w->m_sceneList.isEmpty());
        // Each pass adds one more window scene, so the newest is the last in the list.
        EXPECT_EQ(w->m_sceneList.last()->m_kind, 1);
        EXPECT_EQ(w->m_sceneList.last()->sceneRect().size(), c.page);
    }
}
