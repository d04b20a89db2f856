// The main window's panes: the project tree with its entries, presses and double clicks, the
// state, language and screen selectors, the screen tabs, the output pane and the tree menus.
#include "mainwindow.h"
#include "macrolistparts.h"
#include "mainwindowbinding.h"

#include "hoverflatfilter.h"
#include "itemdatakey.h"
#include "language.h"
#include "msgoutput.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "sceneidentity.h"
#include "serialmakernames.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QLineEdit>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "alarmsettingsentries.h"
#include "mainwindowbinding.h"
#include "settingsentries.h"

namespace {

// Keeps the project tree, the screen tabs, the screen selector and the view in step around
// m_nCurScene, the index into m_sceneList. The fixed tree entries come from a table of member
// pointers, while the screen and window branches stand twice, as hidden masters and as shown
// copies cloned from them. Scenes are found by the name behind the colon in an entry's text. Right
// presses open menus whose entries call the window's slots by signature, and double clicks open
// scenes, links or dialogs. The output pane maps row numbers to records that lead back to items,
// and these records are freed by hand.
QString mw(const char *text)
{
    // Without a matching translation the text comes back unchanged. Entry texts are later compared
    // with mw() results, so both sides have to be translated under the same translator.
    return QCoreApplication::translate("mw", text);
}

// The fixed entries of the project tree in the order they are made: the member that keeps the
// entry, the member of its parent (null for the top level), texts and icon (null: the parent's).
struct TreeEntry {
    // Pointers to members, not to entries: the table can be constant, and createProjectTree fills
    // the window's own members through it with this->*.
    QTreeWidgetItem *MainWindow::*entry;
    QTreeWidgetItem *MainWindow::*parent;
    const char *chinese;
    const char *english;
    const char *icon;
};

// A parent has to stand above its children, because createProjectTree reads the parent's member
// while it makes the child: tree_system comes before tree_sys_param. The order is also the order
// in the tree, and upDatetreeScreenItem counts on the links branch being the root's first child.
const TreeEntry kTreeEntries[] = {
    {&MainWindow::projectTreeRoot, nullptr, "设置", "Settings", ":/tree/images/tree/HMI.ico"},
    {&MainWindow::linksBranch, &MainWindow::projectTreeRoot, "连接设置", "Connection Settings", ":/tree/images/tree/com.ico"},
    {&MainWindow::screensBranch, &MainWindow::projectTreeRoot, "画面", "Screen", ":/tree/images/tree/screen.ico"},
    {&MainWindow::windowsBranch, &MainWindow::projectTreeRoot, "窗口", "Window", ":/tree/images/tree/window.ico"},
    {&MainWindow::startScreenBranch, &MainWindow::projectTreeRoot, "启动画面", "StartScreen", ":/tree/images/tree/screen.ico"},
    {&MainWindow::tree_system, &MainWindow::projectTreeRoot, "系统设置", "System Settings", ":/tree/images/tree/HMIsetting.ico"},
    {&MainWindow::tree_sys_param, &MainWindow::tree_system, "参数设置", "sysProp", ":/tree/images/tree/HMIsetting.ico"},
    {&MainWindow::tree_hmi_status, &MainWindow::tree_system, "HMI状态", "HMI Status", ":/tree/images/tree/HMISelect.ico"},
    {&MainWindow::tree_plc_control, &MainWindow::tree_system, "PLC控制", "plcCtrl", ":/tree/images/tree/PLCcontral.ico"},
    {&MainWindow::tree_clock, &MainWindow::tree_system, "时钟", " clockSetting", ":/tree/images/tree/clock.ico"},
    {&MainWindow::tree_file_protect, &MainWindow::tree_system, "文件保护", " File Protect", ":/tree/images/tree/prjpsw.ico"},
    {&MainWindow::tree_languages, &MainWindow::tree_system, "语言设置", " Language", ":/tree/images/tree/userset.ico"},
    {&MainWindow::dataCollectBranch, &MainWindow::projectTreeRoot, "数据采集", "Data Collection", ":/tree/images/tree/hisdata.ico"},
    {&MainWindow::tree_alarms, &MainWindow::projectTreeRoot, "报警登录", "Alarm Login", ":/btn/images/alarm.ico"},
    {&MainWindow::tree_bit_alarms, &MainWindow::tree_alarms, "数位地址报警", "bitAlarm", nullptr},
    {&MainWindow::tree_cond_alarms, &MainWindow::tree_alarms, "条件报警", "condAlarm", nullptr},
    {&MainWindow::tree_macros, &MainWindow::projectTreeRoot, "宏指令", "Macro", ":/tree/images/tree/script.ico"},
    {&MainWindow::tree_global_macro, &MainWindow::tree_macros, "全局宏", "GlobalMacro", ":/tree/images/tree/globalScript.ico"},
    {&MainWindow::tree_init_macro, &MainWindow::tree_macros, "初始化宏", "InitMacro", ":/tree/images/tree/initScrpit.ico"},
    {&MainWindow::recipeBranch, &MainWindow::projectTreeRoot, "配方", "Recipe", ":/tree/images/tree/recipe.ico"},
    {&MainWindow::tree_data_transfer, &MainWindow::projectTreeRoot, "资料传输", "Data Transfer", ":/tree/images/tree/import.ico"},
};

// One entry of a tree context menu: texts and the window's slot it triggers.
struct MenuEntry {
    const char *chinese;
    const char *english;
    // The plain signature without the SLOT macro. The compiler does not check it: fillTreeMenu
    // looks it up at run time and disables the entry if the window has no such slot.
    const char *slot;
};

QVector<MenuEntry> menuEntries(MainWindow::TreeMenu kind)
{
    switch (kind) {
    case MainWindow::LinkMenu:
        return {{"打开", "Open", "tree_Linkproperty()"}, {"增加协议", "Add Agreement", "addProtocol()"}};
    case MainWindow::ProtocolMenu:
        return {{"打开", "Open", "openCurProtocol()"}, {"删除", "delete", "delProtocol()"}};
    case MainWindow::LinkRootMenu:
        // The branch's entries read the same in both languages.
        return {{"添加连接", "添加连接", "tree_newcom()"}, {"删除全部链接", "删除全部链接", "tree_deleteAllLink()"},
                {"变量表设定", "变量表设定", "tree_varTable()"}};
    case MainWindow::AlarmMenu:
        return {{"新增报警登录", "Add AlarmLogin", "tree_digitAlarm()"}};
    case MainWindow::MacroMenu:
        return {{"添加宏指令", "AddMacro", "slotAddMacro()"},
                {"打开宏指令编辑器", "Open MacroEdit", "slotOpenMacro()"}};
    case MainWindow::ScreensMenu:
        return {{"新建画面", "NewScreen", "tree_newscreen()"}};
    case MainWindow::ScreenItemMenu:
        return {{"打开(&O)", "Open(&O)", "newscreen_open()"}, {"删除(&D)", "Delete(&D)", "newscreen_delete()"},
                {"属性(&P)", "Property(&P)", "newscreen_property()"}, {"复制(&C)", "Copy(&C)", "newscreen_copy()"}};
    case MainWindow::WindowsMenu:
        return {{"新建窗口", "NewWindow", "tree_newWindow()"}};
    case MainWindow::WindowItemMenu:
        return {{"打开(&O)", "Open(&O)", "newswindow_open()"}, {"删除(&D)", "Delete(&D)", "newswindow_delete()"},
                {"属性(&P)", "Property(&P)", "newswindow_property()"}, {"复制(&C)", "Copy(&C)", "newswindow_copy()"}};
    case MainWindow::StartScreenMenu:
        // Asked anew whenever the menu is built, so the wording follows the present state. Both
        // wordings lead to the same slot.
        if (pwnd && pwnd->hasStartPicture())
            return {{"修改/删除启动画面", "Modify/delete start screen", "tree_modifylogoscreen()"}};
        return {{"添加启动画面", "Add StartScreen", "tree_modifylogoscreen()"}};
    case MainWindow::DataLogMenu:
        return {{"新建数据采集", "New DataCollect", "handleCreateHisdatalog()"}};
    case MainWindow::DataLogItemMenu:
        return {{"打开", "Open", "handleOpenHisdatalog()"}, {"删除", "Delete", "handleDeleteHisdatalog()"}};
    case MainWindow::NoTreeMenu:
        break;
    }
    // An empty list leaves the menu without entries.
    return {};
}

// The label of an item's tree entry: entry 19 of its id list, empty when the list is shorter.
QString itemLabel(const QGraphicsItem *item)
{
    const QStringList ids = item->data(ItemIdListKey).toStringList();
    // Index 19 needs at least 20 entries in the list; a shorter one gives an empty label, which
    // addItemToTree takes as no entry to make.
    return ids.size() < 20 ? QString() : ids.at(19);
}

void deleteChildrenLabelled(QTreeWidgetItem *parent, const QString &label)
{
    if (!parent)
        return;
    // Runs backwards, because taking a child moves the later ones down by one. The loop does not
    // stop at the first hit, so several children with the same label all go.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (parent->child(i)->text(0) == label)
            delete parent->takeChild(i);
    }
}

} // namespace

// ---------------------------------------------------------------- state toolbar

void MainWindow::createStateToolbar()
{
    QWidget *group = new QWidget(ui->toolBar_2);
    QHBoxLayout *outer = new QHBoxLayout;
    // Clears the Tab bit alone and leaves the other focus bits, so a selector can still be reached
    // with the mouse.
    const auto noTab = [](QWidget *w) { w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus)); };

    // The selectors are filled when a project opens, after the tool bar was laid out: they
    // follow their entries.
    m_stateCombo = new QComboBox;
    m_stateCombo->clear();
    m_stateCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noTab(m_stateCombo);
    state_label = new QLabel(g_bEnglish ? mw("State") : mw("状态"));
    state_label->setEnabled(true);
    QHBoxLayout *stateRow = new QHBoxLayout;
    stateRow->addWidget(state_label);
    stateRow->addWidget(m_stateCombo);
    outer->addLayout(stateRow);

    m_pLanguageCombo = new QComboBox;
    m_pLanguageCombo->clear();
    m_pLanguageCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noTab(m_pLanguageCombo);
    language_label = new QLabel(g_bEnglish ? mw("Language") : mw("语言"));
    language_label->setEnabled(true);
    QHBoxLayout *languageRow = new QHBoxLayout;
    languageRow->addWidget(language_label);
    languageRow->addWidget(m_pLanguageCombo);
    outer->addLayout(languageRow);

    screenCombo = new QComboBox;
    screenCombo->clear();
    // A fixed width, unlike the two selectors above, so that a long screen name does not widen the
    // tool bar.
    screenCombo->setFixedWidth(150);
    noTab(screenCombo);
    outer->addWidget(screenCombo);

    group->setLayout(outer);
    group->setStyleSheet(QString::fromUtf8("font: 9pt '宋体';"));
    ui->toolBar_2->insertWidget(ui->action_group, group);

    // insertAction puts an action in front of the given one. Undo goes before cut and then redo
    // before undo, which reads redo, undo, cut; the second call needs undo to be in the bar
    // already.
    ui->standardToolBar->insertAction(ui->action_cut, m_undoAction);
    ui->standardToolBar->insertAction(m_undoAction, m_redoAction);

    // From here on, filling, clearing or moving a selector in code runs these handlers too, unless
    // a QSignalBlocker holds the signals back as in selectScene.
    connect(m_stateCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onFrmStatecmbChange);
    connect(m_pLanguageCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onFrmLanguageChange);
    connect(screenCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onScreenChange);
    connect(m_screenTabs, &QTabWidget::currentChanged, this, &MainWindow::pTabScreenChange);
}

// ---------------------------------------------------------------- project tree

void MainWindow::createProjectTree()
{
    m_projectTree = new mytreeWidget;
    m_projectTree->setFocusPolicy(Qt::NoFocus);
    m_projectTree->setColumnCount(1);
    m_projectTree->setHeaderHidden(true);
    // A device or screen name wider than the dock: the column takes the longest entry and the
    // tree scrolls sideways to it, so that every entry reads whole.
    m_projectTree->header()->setStretchLastSection(false);
    m_projectTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const TreeEntry &e : kTreeEntries) {
        // The parent's member was set by an earlier row of the table; a row without a parent
        // becomes a top level entry.
        QTreeWidgetItem *entry = e.parent ? new QTreeWidgetItem(this->*e.parent)
                                          : new QTreeWidgetItem(m_projectTree);
        entry->setText(0, mw(e.chinese));
        if (e.icon)
            entry->setIcon(0, QIcon(QString::fromUtf8(e.icon)));
        else
            entry->setData(0, Qt::DecorationRole, (this->*e.parent)->data(0, Qt::DecorationRole));
        // Stored at once, since a later row may name this member as its parent.
        this->*e.entry = entry;
    }
    connect(m_projectTree, &QTreeWidget::itemDoubleClicked, this, &MainWindow::treeItemLDclick);
    connect(m_projectTree, &QTreeWidget::itemPressed, this, &MainWindow::SlotItemClicked);
    m_projectTree->expandAll();
}

void MainWindow::setProjectTreeTexts(bool english)
{
    for (const TreeEntry &e : kTreeEntries) {
        // A member that holds no entry yet is passed over, so the texts can be set before the tree
        // is made.
        if (QTreeWidgetItem *entry = this->*e.entry)
            entry->setText(0, mw(english ? e.english : e.chinese));
    }
    // The two entries are known by position alone, so they are renamed just when the branch has
    // exactly five children. With another count the links keep their texts.
    if (linksBranch && linksBranch->childCount() == 5) {
        linksBranch->child(3)->setText(0, english ? mw("Ethernet") : mw("以太网"));
        linksBranch->child(4)->setText(0, english ? mw("CAN Bus") : mw("CAN总线"));
    }
    // The tree shows copies of the screen and window branches, which carry the masters' texts.
    // The start screen's entry keeps the label it was made with.
    if (screensBranchShown && screensBranch)
        screensBranchShown->setText(0, screensBranch->text(0));
    if (windowsBranchShown && windowsBranch)
        windowsBranchShown->setText(0, windowsBranch->text(0));
}

void MainWindow::selectScene(QGraphicsScene *graphicsScene)
{
    // Gives null for a null scene as well as for one of another class, and either ends the call
    // here.
    TvnDrawScene *scene = qobject_cast<TvnDrawScene *>(graphicsScene);
    if (!scene)
        return;
    const QString name = scene->m_sName;
    bool found = false;
    for (int i = 0; i < m_sceneList.size(); ++i) {
        // Compared by name, not by address, and the first scene of that name wins. Names therefore
        // have to be distinct for the right scene to come up.
        if (m_sceneList[i] && m_sceneList[i]->m_sName == name) {
            m_nCurScene = i;
            found = true;
            break;
        }
    }
    // An undo or redo on another screen shows that screen: the tab bar, the screen selector and
    // the title follow what the view shows, as a change of tab would.
    if (found) {
        if (m_sceneView && m_sceneView->scene() != m_sceneList[m_nCurScene])
            m_sceneView->setScene(m_sceneList[m_nCurScene]);
        showCurrentSceneTitle();
        if (screenCombo && m_screenTabs) {
            // The selector's row serves for the tab bar too, because updateScreenTabs adds a name
            // to both in the same step.
            const int row = screenCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // Both blockers last to the end of this block. Without them, moving the selector and
            // the tabs would run onScreenChange and pTabScreenChange while the scene is still
            // being shown.
            const QSignalBlocker comboQuiet(screenCombo);
            const QSignalBlocker tabsQuiet(m_screenTabs);
            if (row >= 0) {
                screenCombo->setCurrentIndex(row);
                m_screenTabs->setCurrentIndex(row);
            }
        }
    }
    // The scene's entry is looked up among the screens only and added to what the tree marks.
    for (int i = 0; screensBranch && i < screensBranch->childCount(); ++i) {
        // The name is the part behind the first colon: an entry reading "3:Pump" gives "Pump". An
        // entry without a colon yields one part and is passed over.
        const QStringList parts = screensBranch->child(i)->text(0).split(QLatin1Char(':'));
        if (parts.size() > 1 && parts.at(1) == name) {
            screensBranch->child(i)->setSelected(true);
            break;
        }
    }
    if (found)
        OnSingleClickItem();
    scene->selItemsChanged();
}

void MainWindow::selectShownSceneEntry()
{
    if (!m_projectTree || m_nCurScene < 0 || m_nCurScene >= m_sceneList.size() || !m_sceneList[m_nCurScene])
        return;
    // One entry is selected: the scene's entry in the branch the tree shows (its hidden master
    // where no copy stands), whether a screen or a window.
    const QString name = m_sceneList[m_nCurScene]->m_sName;
    const int kind = m_sceneList[m_nCurScene]->m_kind;
    // A scene of another kind has no branch here: master stays null, the loop does not run and the
    // selection is left alone.
    QTreeWidgetItem *master = kind == 0 ? screensBranch : kind == 1 ? windowsBranch : nullptr;
    QTreeWidgetItem *shown = kind == 0 ? screensBranchShown : kind == 1 ? windowsBranchShown : nullptr;
    for (int i = 0; master && i < master->childCount(); ++i) {
        const QStringList parts = master->child(i)->text(0).split(QLatin1Char(':'));
        if (parts.size() < 2 || parts.at(1) != name)
            continue;
        QTreeWidgetItem *entry = master->child(i);
        // The copy's entry is taken when it stands at the same position with the same text. A copy
        // that is out of step with its master is not marked by mistake.
        if (shown && i < shown->childCount() && shown->child(i)->text(0) == entry->text(0))
            entry = shown->child(i);
        // If this entry is already the sole selection nothing is touched, which spares the tree
        // needless selection changes.
        if (m_projectTree->selectedItems() != QList<QTreeWidgetItem *>{entry}) {
            m_projectTree->clearSelection();
            entry->setSelected(true);
        }
        break;
    }
}

void MainWindow::upDatetreeScreenItem()
{
    if (!m_projectTree || !projectTreeRoot)
        return;
    // Deleting a tree entry takes it out of the tree and frees its children, so a pointer into the
    // old copies must not be used after this call. On the first call both members may be null,
    // which delete accepts.
    delete screensBranchShown;
    delete windowsBranchShown;
    screensBranch->setHidden(true);
    windowsBranch->setHidden(true);
    screensBranchShown = screensBranch->clone();
    windowsBranchShown = windowsBranch->clone();
    // Rows 1 and 2 lie right behind the links branch. The copies have to be in the tree before the
    // loop below, because setHidden has no effect on an entry outside a tree.
    projectTreeRoot->insertChild(1, screensBranchShown);
    projectTreeRoot->insertChild(2, windowsBranchShown);
    for (QTreeWidgetItem *copy : {screensBranchShown, windowsBranchShown}) {
        copy->setHidden(false);
        for (int i = 0; i < copy->childCount(); ++i) {
            QTreeWidgetItem *scene = copy->child(i);
            // The item entries under a scene stay in the copy but out of sight, so the shown
            // branches list scenes only.
            for (int j = 0; j < scene->childCount(); ++j)
                scene->child(j)->setHidden(true);
        }
    }
    // New copies come in collapsed, so the tree is expanded again after each rebuild.
    m_projectTree->expandAll();
    if (itemCountField && currentDrawScene())
        itemCountField->setText(QString::number(currentDrawScene()->TopItems().size()));
}

void MainWindow::addItemToTree(QGraphicsItem *item)
{
    if (!item || m_nCurScene < 0 || m_nCurScene >= m_sceneList.size())
        return;
    // A scene of kind 2 gets no item entries in the tree.
    if (!m_sceneList[m_nCurScene] || m_sceneList[m_nCurScene]->m_kind == 2)
        return;
    QTreeWidgetItem *sceneEntry = sceneTreeEntry(m_nCurScene);
    const QString label = itemLabel(item);
    if (!sceneEntry || label.isEmpty())
        return;
    // The constructor hangs the entry under its scene, and the tree owns it from then on.
    QTreeWidgetItem *entry = new QTreeWidgetItem(sceneEntry);
    entry->setText(0, label);
    // A second pointer without ownership. removeTreeEntriesOfItem has to drop it before the entry
    // itself is deleted.
    itemTreeEntries.append(entry);
}

void MainWindow::removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        removeTreeEntriesOfItem(item);
}

void MainWindow::removeTreeEntriesOfItem(QGraphicsItem *item)
{
    if (!item)
        return;
    // A tagged group is taken apart and its children are handled one by one, groups within it
    // included; for the group itself nothing is looked up.
    if (item->data(ItemTagKey).toInt() == 199) {
        for (QGraphicsItem *child : item->childItems())
            removeTreeEntriesOfItem(child);
        return;
    }
    // A shorter list would give an empty label, and that would match every entry whose text is
    // empty.
    if (item->data(ItemIdListKey).toStringList().size() < 20)
        return;
    const QString label = itemLabel(item);
    // This list goes first, because the test reads the entries' texts and the loops below delete
    // those entries. It runs backwards so that a removal does not make it skip one.
    for (int i = itemTreeEntries.size() - 1; i >= 0; --i) {
        if (!itemTreeEntries[i] || itemTreeEntries[i]->text(0) == label)
            itemTreeEntries.remove(i);
    }
    // The label is the only key and each scene's entry is searched for it, not just that of the
    // current scene. The second bound guards against fewer tree entries than scenes.
    for (int s = 0; s < m_sceneList.size() && s < sceneTreeEntries.size(); ++s)
        deleteChildrenLabelled(sceneTreeEntries.at(s), label);
    // The shown copies are separate entries, so a removal in the masters does not reach them.
    for (QTreeWidgetItem *copy : {screensBranchShown, windowsBranchShown}) {
        for (int i = 0; copy && i < copy->childCount(); ++i)
            deleteChildrenLabelled(copy->child(i), label);
    }
}

int MainWindow::sceneIndexFromLabel(const QString &label)
{
    const QStringList parts = label.split(QLatin1Char(':'));
    // Exactly one colon is expected. Any other label gives 0, the same answer as for the first
    // scene and for a name that is not found, and with an empty scene list 0 is out of range, so
    // callers check the bounds.
    if (parts.size() != 2)
        return 0;
    for (int i = 0; i < m_sceneList.size(); ++i) {
        if (m_sceneList[i] && m_sceneList[i]->m_sName == parts.at(1))
            return i;
    }
    return 0;
}

void MainWindow::updateScreenTabs()
{
    // Clearing and refilling the selector and the tabs sends their change signals, whose handlers
    // can move m_nCurScene. The value is kept here and put back after the filling.
    const int remembered = m_nCurScene;
    m_sceneNameMap.clear();
    screenCombo->clear();
    while (m_screenTabs->count() > 0) {
        QWidget *page = m_screenTabs->widget(0);
        // removeTab takes the page out without deleting it, hence the delete that follows. The
        // first tab is taken until none is left.
        m_screenTabs->removeTab(0);
        delete page;
    }
    const QSet<QString> groups{mw("画面"), mw("窗口"), mw("自定义键盘"), mw("窗口&画面")};
    for (QTreeWidgetItemIterator it(m_projectTree); *it; ++it) {
        const QString text = (*it)->text(0);
        if (groups.contains(text))
            continue;
        // Takes what follows the last colon: "2:Main" gives "Main". Without a colon lastIndexOf is
        // -1, the cut starts at 0 and the whole text is the name.
        const QString name = text.mid(text.lastIndexOf(QLatin1Char(':')) + 1);
        for (int i = 0; i < m_sceneList.size(); ++i) {
            if (!m_sceneList[i] || m_sceneList[i]->m_sName != name)
                continue;
            // The walk meets a scene's entry in the hidden master and again in the shown copy. The
            // map lets the name through once, so it gets one row and one tab.
            if (!m_sceneNameMap.contains(name)) {
                m_sceneNameMap.insert(name, i);
                screenCombo->addItem(name);
                QWidget *page = new QWidget;
                // A mere placeholder: the drawing is shown by m_sceneView, which stands below the
                // tab bar in the same layout.
                page->resize(1, 1);
                m_screenTabs->addTab(page, name);
            }
            // Cheap to repeat, because it moves a widget only when that is out of place.
            arrangeDrawingArea();
        }
    }
    // Without a tab the strip would stand as a bare line across the window.
    if (m_screenTabs->parentWidget())
        m_screenTabs->setVisible(m_screenTabs->count() > 0);
    // With no scene current, the selector's first entry made its scene so as it was filled.
    if (remembered >= 0)
        m_nCurScene = remembered;
    if (m_nCurScene >= 0 && m_nCurScene < m_sceneList.size() && m_sceneList[m_nCurScene]) {
        const int row = screenCombo->findText(m_sceneList[m_nCurScene]->m_sName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The signals are not held back here, so where the row changes the handlers run, with
        // m_nCurScene already restored.
        screenCombo->setCurrentIndex(row);
        m_screenTabs->setCurrentIndex(row);
        if (itemCountField)
            itemCountField->setText(QString::number(m_sceneList[m_nCurScene]->TopItems().size()));
    }
}

void MainWindow::arrangeDrawingArea()
{
    if (!m_pViewLayout)
        m_pViewLayout = new QVBoxLayout;
    int row = 0;
    for (QWidget *part : {static_cast<QWidget *>(m_screenTabs), static_cast<QWidget *>(m_sceneView)}) {
        if (!part)
            continue;
        // -1 when the part is not in the layout yet. If the view alone stands at 0, the tabs go in
        // at 0, the view slides to 1 and is then found in its place.
        const int at = m_pViewLayout->indexOf(part);
        if (at != row) {
            if (at >= 0)
                m_pViewLayout->removeWidget(part);
            m_pViewLayout->insertWidget(row, part);
        }
        // A part that does not exist uses up no row, so the view takes row 0 when there are no
        // tabs.
        ++row;
    }
    if (ui->centralWidget->layout() != m_pViewLayout)
        ui->centralWidget->setLayout(m_pViewLayout);
}

void MainWindow::showSceneAt(int index)
{
    // The tree selection follows only when the index named an existing scene; otherwise the old
    // entry stays marked.
    if (makeSceneCurrent(index))
        selectShownSceneEntry();
}

bool MainWindow::makeSceneCurrent(int index)
{
    if (index < 0 || index >= m_sceneList.size() || !m_sceneList[index])
        return false;
    // Set before the selector moves, because that runs onScreenChange, which should find the new
    // scene as the current one.
    m_nCurScene = index;
    if (m_sceneView)
        m_sceneView->setScene(m_sceneList[index]);
    if (screenCombo) {
        const int row = screenCombo->findText(m_sceneList[index]->m_sName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            screenCombo->setCurrentIndex(row);
    }
    showSelectionFields();
    return true;
}

void MainWindow::initToolboxButtons()
{
    // findChildren searches at every depth, so buttons inside nested pages of the toolbox are
    // reached too.
    for (QPushButton *button : ui->m_toolwidgetCtl->findChildren<QPushButton *>())
        makeHoverFlat(button);
}

void MainWindow::makeHoverFlat(QPushButton *button)
{
    if (button)
        new HoverFlatFilter(button, this);
}

// ---------------------------------------------------------------- presses and double clicks

void MainWindow::treeItemLDclick(QTreeWidgetItem *entry, int column)
{
    Q_UNUSED(column);
    // Leaves out top level entries, so parent is not null in the tests below.
    if (m_bCompiling || !entry || entry->isDisabled() || !entry->parent() || m_bNoProject)
        return;
    QTreeWidgetItem *parent = entry->parent();
    if (openRecipeEntry(entry))
        return;
    if (parent == startScreenBranch) {
        if (m_sceneView && startScene)
            m_sceneView->setScene(startScene);
        return;
    }
    // A scene can be opened from the shown copy or from its master, so both pairs of branches are
    // tested.
    if (parent == screensBranch || parent == windowsBranch || parent == screensBranchShown || parent == windowsBranchShown) {
        // Also for the screen already shown: it comes back from its top left, titled.
        const int index = sceneIndexFromLabel(entry->text(0));
        showSceneAt(index);
        // Checked once more, because sceneIndexFromLabel answers 0 even when the scene list is
        // empty.
        if (index >= 0 && index < m_sceneList.size() && m_sceneList[index]) {
            if (m_sceneView) {
                m_sceneView->horizontalScrollBar()->setValue(0);
                m_sceneView->verticalScrollBar()->setValue(0);
            }
            showCurrentSceneTitle();
        }
        return;
    }
    if (parent == linksBranch) {
        openLink(entry->text(0));
        // The project is marked as changed whatever was done in the link's dialog, since
        // openLink's outcome is not looked at here.
        setModified();
        return;
    }
    // For a child of a top level entry parent->parent() is null, which does not equal the links
    // branch, so no separate test is needed.
    if (parent->parent() == linksBranch) {
        openProtocol(parent->text(0), entry->text(0));
        setModified();
        return;
    }
    // From here the entry is offered to one opener after another, and the first that answers true
    // ends the search.
    if (openSettingsEntry(services_binding, services_binding, services_binding, entry))
        return;
    if (openPlcSettingsEntry(services_binding, services_binding, services_binding, entry))
        return;
    if (MacroListParts::openTreeEntry(services_binding, entry))
        return;
    if (openDataLogEntry(entry))
        return;
    // The settings, recipe, data-log and macro entries open their dialogs, which come with
    // their own parts of the editor.
}

void MainWindow::showNumDlg_ScreenAndWindow(QString text, QTreeWidgetItem *entry)
{
    Q_UNUSED(text);
    if (entry)
        showSceneAt(sceneIndexFromLabel(entry->text(0)));
}

MainWindow::TreeMenu MainWindow::treeMenuFor(QTreeWidgetItem *entry) const
{
    if (!entry || !entry->parent())
        return NoTreeMenu;
    QTreeWidgetItem *parent = entry->parent();
    // The fixed entries are tested by their own address, the scenes and data logs by their parent.
    // The shown copies count the same as their masters.
    if (entry == tree_alarms)
        return AlarmMenu;
    if (entry == tree_macros)
        return MacroMenu;
    if (entry == startScreenBranch)
        return StartScreenMenu;
    if (entry == dataCollectBranch)
        return DataLogMenu;
    if (parent == dataCollectBranch)
        return DataLogItemMenu;
    if (entry == screensBranch || entry == screensBranchShown)
        return ScreensMenu;
    if (entry == windowsBranch || entry == windowsBranchShown)
        return WindowsMenu;
    if (parent == screensBranch || parent == screensBranchShown)
        return ScreenItemMenu;
    if (parent == windowsBranch || parent == windowsBranchShown)
        return WindowItemMenu;
    // Only the two serial links take protocols from the tree; the links branch itself and the
    // other links open nothing.
    const auto serialLink = [](const QTreeWidgetItem *e) {
        // Told apart by the text in the tree, so a link renamed there would lose its menu.
        return e->text(0) == mw("COM1") || e->text(0) == mw("COM2");
    };
    if (parent == linksBranch && serialLink(entry))
        return LinkMenu;
    if (parent->parent() == linksBranch && serialLink(parent))
        return ProtocolMenu;
    return NoTreeMenu;
}

namespace {

// A right press on a screen or window entry makes that scene current and shown, titled by it.
void showPressedScene(MainWindow *w, QTreeWidgetItem *entry)
{
    w->showSceneAt(w->sceneIndexFromLabel(entry->text(0)));
    // The selector does not move for the scene it already names (after the next or previous
    // screen command it still names the one shown before): the title is set here in any case.
    w->showCurrentSceneTitle();
}

} // namespace

void MainWindow::SlotItemClicked(QTreeWidgetItem *entry, int column)
{
    Q_UNUSED(column);
    // itemPressed does not say which button was used, so the application is asked. The comparison
    // is exact: with a second button held down no menu opens.
    if (QApplication::mouseButtons() != Qt::RightButton || m_bCompiling || m_bNoProject)
        return;
    QTreeWidgetItem *current = m_projectTree ? m_projectTree->currentItem() : entry;
    if (!current)
        current = entry;
    // The recipe entries have menus of their own and are asked first; treeMenuFor has no kind for
    // them.
    if (showRecipeMenu(current))
        return;
    switch (treeMenuFor(current)) {
    case LinkMenu: showLinkTreeMenu(); break;
    case LinkRootMenu: showLinkRootMenu(); break;
    case ProtocolMenu: showDelMenu(); break;
    case AlarmMenu: showAlarmTreeMenu(); break;
    case MacroMenu: showMacroTreeMenu(); break;
    case ScreensMenu: showScreensTreeMenu(); break;
    case StartScreenMenu: showStartScreenMenu(); break;
    // -1 stands for the branch itself; a press on one of its children passes that child's index
    // instead.
    case DataLogMenu: showDataLogMenu(-1); break;
    case DataLogItemMenu: showDataLogMenu(dataCollectBranch->indexOfChild(current)); break;
    case ScreenItemMenu:
        // The scene is made current before the menu opens, because the menu's slots get no
        // argument and so cannot be told which entry was pressed.
        showPressedScene(this, current);
        showScreenItemMenu();
        break;
    case WindowsMenu:
        showWindowsTreeMenu();
        setModified();
        break;
    case WindowItemMenu:
        showPressedScene(this, current);
        showWindowItemMenu();
        break;
    case NoTreeMenu: break;
    }
}

void MainWindow::fillTreeMenu(QMenu *menu, TreeMenu kind)
{
    for (const MenuEntry &e : menuEntries(kind)) {
        QAction *action = menu->addAction(mw(g_bEnglish ? e.english : e.chinese));
        // Brought to the form under which the meta object keeps its slots, so that spacing in the
        // table does not matter. The "1" put in front below is the mark that the SLOT macro would
        // add and that the string form of connect expects.
        const QByteArray slot = QMetaObject::normalizedSignature(e.slot);
        if (metaObject()->indexOfSlot(slot) >= 0)
            connect(action, SIGNAL(triggered()), this, QByteArray("1" + slot).constData());
        else
            action->setEnabled(false);
    }
}

namespace {

void runTreeMenu(MainWindow *window, MainWindow::TreeMenu kind)
{
    // The menu may live on the stack, because exec returns only after it has closed and the chosen
    // slot has run. Its actions go with it.
    QMenu menu(window->m_projectTree);
    window->fillTreeMenu(&menu, kind);
    menu.exec(QCursor::pos());
}

} // namespace

void MainWindow::showLinkTreeMenu() { runTreeMenu(this, LinkMenu); }
void MainWindow::showLinkRootMenu() { runTreeMenu(this, LinkRootMenu); }
void MainWindow::showDelMenu() { runTreeMenu(this, ProtocolMenu); }
void MainWindow::showAlarmTreeMenu() { runTreeMenu(this, AlarmMenu); }
void MainWindow::showMacroTreeMenu() { runTreeMenu(this, MacroMenu); }
void MainWindow::showScreensTreeMenu() { runTreeMenu(this, ScreensMenu); }
void MainWindow::showStartScreenMenu() { runTreeMenu(this, StartScreenMenu); }
void MainWindow::showScreenItemMenu() { runTreeMenu(this, ScreenItemMenu); }
void MainWindow::showWindowsTreeMenu() { runTreeMenu(this, WindowsMenu); }
void MainWindow::showWindowItemMenu() { runTreeMenu(this, WindowItemMenu); }

// ---------------------------------------------------------------- docks and wiring

void MainWindow::connectPanes()
{
    for (myDockWidget *dock : {project_dock, m_pOutputDock, toolboxDock}) {
        if (dock)
            connect(dock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
    }
    // Qt sends this signal only while the table's context menu policy is CustomContextMenu.
    connect(m_outputTable, &QWidget::customContextMenuRequested, this, &MainWindow::show_contextmenu);
    connect(m_outputTable, &QTableWidget::cellDoubleClicked, this, &MainWindow::MsgOutputListDoubleClicked);
    // The window listens to its own signal, so emitting SignalInformation is enough to write a
    // row.
    connect(this, &MainWindow::SignalInformation, this, &MainWindow::MessageOut);
}

// ---------------------------------------------------------------- output pane

namespace {

void putRow(QTableWidget *table, int row, const QString &text, MSG_TYPE type, bool forceRed)
{
    // Without a column the row would hold no visible cell.
    if (table->columnCount() < 1)
        table->setColumnCount(1);
    // Inserting moves the rows at and below this position down by one; with row equal to the row
    // count it appends.
    table->insertRow(row);
    table->setRowHeight(row, 20);
    QTableWidgetItem *cell = new QTableWidgetItem(text);
    // Errors and forced rows are red and notices brown. Other types keep the default text colour
    // on a white ground.
    if (forceRed || type == MSG_ERROR)
        cell->setForeground(QBrush(QColor(255, 0, 0)));
    else if (type == MSG_NOTICE)
        cell->setForeground(QBrush(QColor(170, 85, 0)));
    else
        cell->setBackground(QBrush(QColor(255, 255, 255)));
    table->setItem(row, 0, cell);
    // Making the new cell current also brings it into sight in a long list.
    table->setCurrentCell(row, 0);
}

} // namespace

void MainWindow::MessageOut(QString text, MSG_TYPE type)
{
    // No record is stored for the row, so a double click on it treats it as a row without a
    // target.
    putRow(m_outputTable, m_outputTable->rowCount(), text, type, false);
}

namespace {

// Stores target under row, freeing the record it replaces unless it is still kept elsewhere.
void keepTarget(QMap<int, MsgOutPut *> &rows, MsgOutPut *lastTarget, int row, MsgOutPut *target)
{
    MsgOutPut *old = rows.value(row, nullptr);
    rows.insert(row, target);
    // The record replaced may be the very one stored now, or the one the window still holds as its
    // latest; neither may be freed.
    if (!old || old == target || old == lastTarget)
        return;
    // One record can stand under several rows. The new target is already in the map, so a hit here
    // means that another row still uses the old one.
    for (MsgOutPut *other : std::as_const(rows)) {
        if (other == old)
            return;
    }
    delete old;
}

} // namespace

void MainWindow::MessageOutEx(QString text, MSG_TYPE type, MsgOutPut *target)
{
    // Read before putRow, which adds a row. The same number is then the table row and the key in
    // the map.
    const int row = m_outputTable->rowCount();
    putRow(m_outputTable, row, text, type, false);
    // The window owns the target from here on, so the caller must not delete it. Null is allowed
    // and means a row that leads nowhere.
    keepTarget(m_outputRowRefs, output_row_target, row, target);
}

void MainWindow::addOutputRow(const QString &text, QGraphicsItem *item, int row, int sceneIndex)
{
    MsgOutPut *target = new MsgOutPut;
    target->item = item;
    target->sceneIndex = sceneIndex;
    MsgOutPut *previous = output_row_target;
    output_row_target = target;
    // Brought into range: in a table of three rows -1 becomes 0 and 50 becomes 3, which appends.
    const int at = qBound(0, row, m_outputTable->rowCount());
    putRow(m_outputTable, at, text, MSG_ERROR, true);
    keepTarget(m_outputRowRefs, output_row_target, at, target);
    // The record made before is freed once no row keeps it.
    if (previous && !m_outputRowRefs.values().contains(previous))
        delete previous;
}

QString MainWindow::localizedName(const QString &key)
{
    return localizedMakerName(key, m_serialMakerLabels);
}

void MainWindow::itemDeleted(QGraphicsItem *item)
{
    if (!item)
        return;
    // The rows stay, but their records let go of the item. Addresses are compared without reading
    // the item, so this also works while it is being destroyed.
    for (MsgOutPut *target : std::as_const(m_outputRowRefs)) {
        if (target && target->item == item)
            target->item = nullptr;
    }
    // The latest record is looked at separately, because it need not be in the map.
    if (output_row_target && output_row_target->item == item)
        output_row_target->item = nullptr;
}

void MainWindow::releaseOutputRows()
{
    // A set, because one record can stand under several rows and be the latest one as well; each
    // is freed exactly once.
    QSet<MsgOutPut *> owned;
    for (MsgOutPut *target : std::as_const(m_outputRowRefs))
        owned.insert(target);
    owned.insert(output_row_target);
    owned.remove(nullptr);
    qDeleteAll(owned);
    m_outputRowRefs.clear();
    // Cleared together with the map, so that no later call reaches a freed record.
    output_row_target = nullptr;
}

void MainWindow::MsgOutputListDoubleClicked(int row, int column)
{
    // A click on a cell that holds no entry does nothing.
    if (!m_outputTable->item(row, column))
        return;
    MsgOutPut *target = m_outputRowRefs.value(row, nullptr);
    if (target && target->item) {
        // Scenes may have been removed since the row was written, so the stored index is checked
        // before it is used.
        if (target->sceneIndex < 0 || target->sceneIndex >= m_sceneList.size())
            return;
        TvnDrawScene *scene = m_sceneList[target->sceneIndex];
        // The item may have left its scene since the row was written (deleted, cut, undone): only
        // an item the scene still holds is followed, and it is compared by address, never read first.
        if (!scene || !scene->items().contains(target->item))
            return;
        m_nCurScene = target->sceneIndex;
        // Cleared first, so that the item from the row ends up as the only one selected.
        scene->clearSelection();
        target->item->setSelected(true);
        scene->update();
    }
    // A row without a target shows the current scene again; the selector and tabs stay where
    // they are.
    TvnDrawScene *shown = currentDrawScene();
    if (m_sceneView && shown)
        m_sceneView->setScene(shown);
    // A custom keyboard leaves the title as it was.
    if (shown && shown->m_kind != 2)
        showJumpTitle();
}

void MainWindow::show_contextmenu(const QPoint &position)
{
    Q_UNUSED(position);
    // With nothing to clear, no menu opens.
    if (m_outputTable->rowCount() == 0)
        return;
    // The previous menu is freed when the next one is made, so at most one exists at a time.
    delete output_menu;
    output_menu = new QMenu(m_outputTable);
    QAction *clear = output_menu->addAction(mw("清除"));
    connect(clear, &QAction::triggered, this, &MainWindow::clearMessage);
    output_menu->exec(QCursor::pos());
}

void MainWindow::clearMessage()
{
    m_outputTable->clearContents();
    m_outputTable->setRowCount(0);
    // The targets belong to the rows just cleared; later rows reuse their numbers.
    releaseOutputRows();
}
