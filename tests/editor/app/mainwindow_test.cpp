/*
 * Builds the real main window in a temporary folder and checks its construction, menus, texts,
 * scenes, compile hand-over and signal connections, reading its members directly. The fixture's
 * build() makes the window, which stays valid until the test resets it or TearDown runs. The
 * language flag g_bEnglish and the current folder belong to the whole process, so the fixture sets
 * both before a test and puts them back afterwards. Expected actions and texts come from the
 * tables in mainwindowtables.inc. Connections are proved by disconnecting them, which uses them
 * up, so such a test relies on having a window of its own. Two tests need no MainWindow: one sets
 * up the bare form, the other closes plain widgets.
 */
#include "chartitem.h"
#include "compilethrd.h"
#include "currentversiondlg.h"
#include "cuttexts.h"
#include "itemkind.h"
#include "mygraphicsview.h"
#include "qitemgroup.h"
#include "tvndrawscene.h"
#include "language.h"
#include "languageswitcher.h"
#include "mainwindow.h"
#include "mainwindowtables.h"
#include "midifylogo.h"
#include "mydockwidget.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "midifylogo.h"
#include "startup.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QTest>
#include <QImage>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGraphicsRectItem>
#include <QKeySequence>
#include <QLayout>
#include <QScrollBar>
#include <QSet>
#include <QMainWindow>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QUndoCommand>
#include <QUndoStack>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

#include "mainwindowtables.inc"

// Builds the window in a temporary folder made current, as the program folder is at run time.
class MainWindowTest : public ::testing::Test
{
protected:
    // The folder is changed and the language flag cleared before any window exists, because the
    // constructor reads both. A test that wants another starting language sets the flag between
    // SetUp and build().
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        g_bEnglish = 0;
    }
    // The order matters: the window is destroyed while the temporary folder is still current, then
    // the process leaves that folder, and only afterwards does the fixture's destructor remove it.
    // Some platforms refuse to remove a folder that is a process's current one.
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }
    // The fixture keeps ownership and the test gets a plain pointer, which dangles once
    // window.reset() has run. Creation is left to the test so that it can prepare files or the
    // language flag first.
    MainWindow *build()
    {
        window = std::make_unique<MainWindow>();
        return window.get();
    }

    // Declared before the window, so it is destroyed after it even if the window were still alive
    // at that point.
    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

// The expected Chinese texts are UTF-8 literals, which QLatin1String would turn into the wrong
// characters.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The object of that name in the window's own form: the kept dialogs, made before the form, have
// widgets of the same names ("label", "label_2").
QObject *formObject(MainWindow *w, const char *name)
{
    // Each object of that name is followed up through its parents until the window or a dialog is
    // reached. A "label" inside a kept dialog stops at that dialog and is passed over; one in the
    // form climbs all the way to the window and is returned.
    for (QObject *object : w->findChildren<QObject *>(QLatin1String(name))) {
        QObject *up = object;
        while (up && up != w && !qobject_cast<QDialog *>(up))
            up = up->parent();
        if (up == w)
            return object;
    }
    // Null when the name is unknown or when its bearers all sit inside dialogs; callers assert on
    // it before using the object.
    return nullptr;
}

} // namespace

// Construction and destruction without an open project: what happens to files already in the
// folder, the initial state, the order of the children, the docks and the widget box. Later tests
// build on this starting state, such as m_bNoProject being true and zoom being 100.
TEST_F(MainWindowTest, ConstructsWithoutAProjectAndTearsDown)
{
    // Two files are laid out before the window is built, because construction treats them
    // differently: the marker in the program folder must be gone afterwards, while the file in the
    // compile folder must survive.
    QFile marker(dir.filePath(QStringLiteral("gEKip")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QDir(dir.path()).mkpath(QStringLiteral("compile"));
    QFile kept(dir.filePath(QStringLiteral("compile/SysPara.dat")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("x");
    kept.close();

    // The constructor also publishes the window through the global pwnd, which has to be null
    // again after destruction, as the end of this test checks.
    MainWindow *w = build();
    EXPECT_EQ(pwnd, w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI"));
    EXPECT_EQ(w->objectName(), QStringLiteral("MainWindow"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("gEKip"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("compile/SysPara.dat"))));
    EXPECT_TRUE(w->m_sceneList.isEmpty());
    EXPECT_EQ(w->m_pSysParameter, nullptr);
    EXPECT_EQ(w->m_pProjectSysData, nullptr);
    EXPECT_EQ(w->zoom_percent, 100);
    EXPECT_EQ(w->m_nFileVersion, 114);
    EXPECT_TRUE(w->m_bNeedCompile);
    EXPECT_TRUE(w->m_bNoProject);
    EXPECT_FALSE(w->m_bSaved);
    EXPECT_TRUE(w->workBuffersReady());

    // The five kept dialogs are made, in this order, before the form's widgets.
    const QObjectList children = w->children();
    const QList<QObject *> dialogs = {static_cast<QObject *>(w->newScreenDialog), w->startLogoDialog,
                                      w->newWindowDialog, w->copyScreenDialog, w->copyWindowDialog};
    // QObject lists children in the order they were added, so rising positions prove the order of
    // creation. Starting at -1 also catches a dialog that is no child of the window: indexOf gives
    // -1 for it, which is not greater than -1.
    int previous = -1;
    for (QObject *dialog : dialogs) {
        const int at = children.indexOf(dialog);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // This order is the reason formObject exists: a plain findChild by name could meet a widget of
    // a kept dialog before the one in the form.
    EXPECT_LT(previous, children.indexOf(w->ui->centralWidget));

    // The three docks: project manager left and visible, output pane bottom, tool box right
    // and hidden while no project is open, holding the widget box.
    ASSERT_NE(w->project_dock, nullptr);
    ASSERT_NE(w->m_pOutputDock, nullptr);
    ASSERT_NE(w->toolboxDock, nullptr);
    EXPECT_EQ(w->project_dock->m_nDockId, 1);
    EXPECT_EQ(w->m_pOutputDock->m_nDockId, 2);
    EXPECT_EQ(w->toolboxDock->m_nDockId, 3);
    EXPECT_EQ(w->dockWidgetArea(w->project_dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pOutputDock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->toolboxDock), Qt::RightDockWidgetArea);
    // The window is never shown here, so isVisible() would be false for all docks. isVisibleTo(w)
    // asks instead whether the dock would appear if the window were shown.
    EXPECT_FALSE(w->toolboxDock->isVisibleTo(w));
    EXPECT_TRUE(w->project_dock->isVisibleTo(w));
    EXPECT_TRUE(w->toolboxDock->isAncestorOf(w->ui->m_toolwidgetCtl));
    EXPECT_EQ(w->m_pOutputDock->widget(), static_cast<QWidget *>(w->m_outputTable));

    // The widget box's buttons wait for their item commands; the drawing tools have theirs.
    const QStringList tools = {"btn_picture", "btn_flow", "btn_line", "btn_foldline", "btn_linecycle", "btn_freeline", "btn_polygon",
                               "btn_arc", "btn_rect", "btn_roundrect", "btn_elipse", "btn_switch", "btn_metre", "btn_text", "btn_scale", "btn_droplist",
                               "btn_dataDisplay", "btn_moveTrack", "btn_qrcode", "btn_gif", "btn_table", "btn_MF", "btn_dataGroup", "btn_trend", "btn_XYtrend", "btn_HisTrend",
                               "btn_alarmDisplay", "btn_hisalarmDisplay", "btn_alarmbar", "btn_messageDisplay",
                               "btn_hisdataDisplay"};
    // Compares in both directions: a listed button must be enabled and an unlisted one disabled.
    // The list has 31 names and the box 31 buttons, so at present none may be disabled.
    for (QPushButton *button : w->ui->groupBox_2->findChildren<QPushButton *>())
        EXPECT_EQ(button->isEnabled(), tools.contains(button->objectName())) << qPrintable(button->objectName());
    EXPECT_EQ(w->ui->groupBox_2->findChildren<QPushButton *>().size(), 31);
    EXPECT_EQ(w->ui->groupBox_2->findChildren<QLabel *>().size(), 31);

    // Destroyed by hand rather than in TearDown, so that the cleared global can be checked;
    // TearDown's own reset then finds nothing left to do.
    window.reset();
    EXPECT_EQ(pwnd, nullptr);
}

// The counterpart to the first test, where the compile folder was already there: here the
// temporary folder starts out empty and construction has to make it.
TEST_F(MainWindowTest, MissingCompileFolderIsCreated)
{
    build();
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("compile"))).exists());
}

// Walks kActionRows and checks, for each action, its parent, icon, the menus and toolbars holding
// it and its slot. The connection checks remove the connections they find, so the window is of no
// use for triggering commands afterwards.
TEST_F(MainWindowTest, EveryActionExistsWhereItIsListedAndIsWiredAsListed)
{
    MainWindow *w = build();
    // With a project open, so that a connected command that needs one is enabled too.
    w->m_bNoProject = false;
    // Setting the flag alone changes nothing on screen; arrangeMenus() is the step that applies
    // the project state to the actions.
    w->arrangeMenus();
    // Pins the size of the table, so that a row dropped by mistake cannot pass unnoticed. An
    // action added to the table has to raise this number.
    EXPECT_EQ(std::size(kActionRows), 168u);
    for (const ActionRow &row : kActionRows) {
        SCOPED_TRACE(row.name);
        QAction *action = w->findChild<QAction *>(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), w);
        EXPECT_EQ(action->icon().isNull(), row.icon == nullptr);
        if (row.icon) {
            // A QIcon made from a path is not null even if the file does not exist. Only drawing a
            // pixmap from it proves that the resource can be read.
            EXPECT_FALSE(QIcon(QString::fromUtf8(row.icon)).pixmap(16, 16).isNull()) << row.icon;
        }
        const QList<QObject *> holders = action->associatedObjects();
        for (const char *place : row.placedIn) {
            QObject *holder = w->findChild<QObject *>(QLatin1String(place));
            ASSERT_NE(holder, nullptr) << place;
            EXPECT_TRUE(holders.contains(holder)) << place;
        }
        // The listed slot is connected (disconnecting it succeeds), and nothing else of the
        // window is: menus and toolbars keep their own connections to the action.
        if (row.slot) {
            // The SLOT macro puts a "1" in front of the signature to mark it as a slot. The name
            // comes from a table here and not from a literal, so the mark is added by hand.
            const QByteArray slot = QByteArray("1") + row.slot;
            EXPECT_TRUE(QObject::disconnect(action, SIGNAL(triggered()), w, slot.constData()));
            // Ungroup waits for a selected group, whatever the project.
            if (std::string(row.name) != "action_split") {
                EXPECT_TRUE(action->isEnabled());
            }
        }
        // With null for signal and slot this would remove any connection left between the action
        // and the window, and it returns false when there was none. It has to follow the
        // disconnect above, which took away the one that is allowed. For a row without a slot it
        // proves that the action is not connected to the window at all.
        EXPECT_FALSE(QObject::disconnect(action, nullptr, w, nullptr));
        // An action the window counts as waiting stays disabled even though a project is open.
        if (w->isWaitingAction(action)) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

// Checks order and not just presence, by object names and action pointers, so the result does not
// depend on the language of the texts.
TEST_F(MainWindowTest, MenusAndToolbarsAreBuiltInOrder)
{
    MainWindow *w = build();
    QStringList bar;
    for (QAction *a : w->ui->menuBar->actions())
        bar << a->menu()->objectName();
    EXPECT_EQ(bar, QStringList({"menu_F", "menu_E", "menu_look", "menu_thing", "menu_S", "menu_D",
                                "menu_H_2", "menu_2"}));
    // Undo and Redo stand in front of Cut, the macro commands at the end of the Edit menu.
    const QList<QAction *> edit = w->ui->menu_E->actions();
    // Guards the fixed positions used below, since indexing a QList out of range is undefined.
    ASSERT_GE(edit.size(), 5);
    EXPECT_EQ(edit[0], w->m_undoAction);
    EXPECT_EQ(edit[1], w->m_redoAction);
    EXPECT_TRUE(edit[2]->isSeparator());
    EXPECT_EQ(edit[3], w->ui->action_cut);
    EXPECT_EQ(edit[edit.size() - 2], w->ui->action_macro_find);
    EXPECT_EQ(edit.last(), w->ui->action_macro_admin);
    // Three toolbar rows.
    EXPECT_TRUE(w->toolBarBreak(w->ui->toolBar));
    // toolBarBreak() tells whether a break stands in front of the given toolbar. Two breaks make
    // three rows, and mapToolBar, which has none, continues the row of the bar before it.
    EXPECT_TRUE(w->toolBarBreak(w->ui->toolBar_5));
    EXPECT_FALSE(w->toolBarBreak(w->ui->mapToolBar));
    EXPECT_TRUE(w->ui->toolBar_5->actions().isEmpty());
    EXPECT_FALSE(w->ui->standardToolBar->isFloatable());
    EXPECT_EQ(w->ui->mapToolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // Without this policy, QMainWindow answers a right click with its own menu for hiding docks
    // and toolbars.
    EXPECT_EQ(w->contextMenuPolicy(), Qt::NoContextMenu);
}

// The widget box as the form builds it, before the window gives its buttons their hover looks:
// every button and caption where its table puts it. Eleven captions are wider than the table
// gives them (shifted where the wider one would run into its neighbour), so that their English
// shows whole; each keeps its alignment and its single lines.
TEST(WidgetBoxForm, EveryButtonAndCaptionStandsWhereItsTableSays)
{
    // The generated form is set up on a plain QMainWindow, so MainWindow's constructor, which
    // restyles the buttons, has no part in what is measured.
    QMainWindow bare;
    Ui_MainWindow form;
    form.setupUi(&bare);
    EXPECT_EQ(form.m_toolwidgetCtl->size(), QSize(360, 721));
    EXPECT_EQ(form.groupBox_2->geometry(), QRect(10, 30, 340, 671));
    struct Row {
        const char *button;
        QRect buttonAt;
        const char *caption;
        QRect captionAt;
        bool centred;
    };
    // Positions are relative to the parent group box, given as x, y, width, height. Most captions
    // start about 45 pixels below the top of their button: btn_switch has its top at 10 and its
    // caption at 55.
    const Row rows[] = {
        {"btn_switch", QRect(20, 10, 34, 34), "label", QRect(13, 55, 50, 30), true},
        {"btn_dataDisplay", QRect(100, 10, 34, 34), "label_4", QRect(85, 55, 70, 30), true},
        {"btn_picture", QRect(180, 10, 34, 34), "label_15", QRect(164, 55, 70, 30), true},
        {"btn_HisTrend", QRect(260, 10, 34, 34), "label_18", QRect(235, 50, 82, 40), true},
        {"btn_hisdataDisplay", QRect(20, 90, 37, 34), "label_20", QRect(2, 125, 78, 50), true},
        {"btn_messageDisplay", QRect(100, 90, 34, 34), "label_17", QRect(89, 135, 91, 30), false},
        {"btn_metre", QRect(180, 90, 34, 34), "label_14", QRect(180, 135, 40, 30), false},
        {"btn_trend", QRect(260, 95, 34, 34), "label_16", QRect(255, 135, 60, 30), false},
        {"btn_gif", QRect(20, 180, 34, 34), "label_24", QRect(14, 220, 61, 30), false},
        {"btn_alarmbar", QRect(100, 180, 34, 34), "label_26", QRect(76, 220, 101, 30), false},
        {"btn_flow", QRect(180, 180, 34, 34), "label_21", QRect(178, 220, 56, 30), false},
        {"btn_alarmDisplay", QRect(260, 180, 34, 34), "label_25", QRect(250, 220, 73, 30), false},
        {"btn_MF", QRect(20, 260, 34, 34), "label_31", QRect(6, 300, 64, 40), true},
        {"btn_XYtrend", QRect(100, 260, 34, 34), "label_36", QRect(95, 300, 50, 40), true},
        {"btn_hisalarmDisplay", QRect(180, 260, 34, 34), "label_27", QRect(149, 300, 92, 40), true},
        {"btn_droplist", QRect(260, 260, 34, 34), "label_22", QRect(246, 310, 60, 30), true},
        {"btn_dataGroup", QRect(20, 350, 34, 34), "label_28", QRect(10, 390, 71, 30), false},
        {"btn_moveTrack", QRect(100, 350, 34, 34), "label_23", QRect(90, 390, 71, 30), false},
        {"btn_text", QRect(180, 350, 34, 34), "label_13", QRect(170, 390, 71, 30), false},
        {"btn_scale", QRect(260, 350, 34, 34), "label_11", QRect(260, 390, 41, 30), false},
        {"btn_table", QRect(20, 430, 34, 34), "label_12", QRect(19, 470, 41, 30), false},
        {"btn_qrcode", QRect(100, 430, 34, 34), "label_qrcode", QRect(95, 470, 51, 30), false},
        {"btn_line", QRect(180, 430, 34, 34), "label_34", QRect(180, 470, 40, 30), false},
        {"btn_foldline", QRect(260, 430, 34, 34), "label_2", QRect(260, 470, 43, 30), false},
        {"btn_linecycle", QRect(20, 500, 34, 34), "label_3", QRect(10, 540, 80, 30), false},
        {"btn_freeline", QRect(100, 500, 34, 34), "label_7", QRect(94, 540, 70, 30), false},
        {"btn_polygon", QRect(180, 500, 34, 34), "label_9", QRect(180, 540, 51, 30), false},
        {"btn_arc", QRect(260, 500, 34, 34), "label_10", QRect(260, 540, 40, 30), false},
        {"btn_rect", QRect(20, 570, 34, 34), "label_6", QRect(23, 610, 31, 21), false},
        {"btn_roundrect", QRect(100, 570, 34, 34), "label_5", QRect(90, 610, 61, 21), false},
        {"btn_elipse", QRect(180, 570, 34, 34), "label_8", QRect(174, 610, 70, 21), false},
    };
    // The four buttons named here are expected to have StrongFocus, which takes the focus by Tab
    // as well as by click; the others have ClickFocus and are skipped by Tab.
    const QSet<QString> clickOnly = {QStringLiteral("btn_droplist"), QStringLiteral("btn_qrcode"),
                                     QStringLiteral("btn_moveTrack"), QStringLiteral("btn_dataGroup")};
    // Captions whose font size is fixed at nine points; the others have to show the size a fresh
    // label gets.
    const QSet<QString> ninePoints = {QStringLiteral("label_11"), QStringLiteral("label_3"), QStringLiteral("label_10"),
                                      QStringLiteral("label_7"), QStringLiteral("label_5")};
    // Untouched widgets supply the default icon size, alignment and font size, which depend on
    // style and platform and so are not written as numbers.
    const QPushButton plain;
    const QLabel plainLabel;
    int buttons = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        // The search is limited to direct children because geometry is relative to the parent: the
        // same rectangle inside a nested widget would be a different place.
        auto *button = form.groupBox_2->findChild<QPushButton *>(QLatin1String(row.button), Qt::FindDirectChildrenOnly);
        auto *caption = form.groupBox_2->findChild<QLabel *>(QLatin1String(row.caption), Qt::FindDirectChildrenOnly);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(caption, nullptr);
        ++buttons;
        EXPECT_EQ(button->geometry(), row.buttonAt);
        // btn_XYtrend is the one button of the box that is not flat.
        EXPECT_EQ(button->isFlat(), button != form.btn_XYtrend);
        EXPECT_EQ(button->focusPolicy(), clickOnly.contains(button->objectName()) ? Qt::StrongFocus : Qt::ClickFocus);
        EXPECT_EQ(button->iconSize(), button == form.btn_qrcode ? plain.iconSize() : QSize(32, 32));
        EXPECT_EQ(caption->geometry(), row.captionAt);
        EXPECT_EQ(caption->alignment(), row.centred ? Qt::Alignment(Qt::AlignCenter) : plainLabel.alignment());
        EXPECT_FALSE(caption->wordWrap());
        EXPECT_EQ(caption->font().family(), QString::fromUtf8("微软雅黑"));
        EXPECT_EQ(caption->font().pointSize(), ninePoints.contains(caption->objectName()) ? 9 : plainLabel.font().pointSize());
    }
    // Compares the rows walked with the widgets present, so a button or caption added to the form
    // without a row here fails the test.
    EXPECT_EQ(buttons, int(form.groupBox_2->findChildren<QPushButton *>().size()));
    EXPECT_EQ(buttons, int(form.groupBox_2->findChildren<QLabel *>().size()));
}

// Follows the three arrange menus and the project actions through three states: no project,
// project open, and closed again. The flag is set directly and arrangeMenus() called after it, so
// no project file is needed.
TEST_F(MainWindowTest, ArrangeMenusSitBetweenTheMirrorsOnceAndFollowTheProjectState)
{
    MainWindow *w = build();
    const QList<QAction *> map = w->ui->mapToolBar->actions();
    const int h = map.indexOf(w->ui->action_h);
    ASSERT_GE(h, 0);
    // Four entries after action_h are read below, three menus and the second mirror, so the
    // toolbar must reach at least to h + 4.
    ASSERT_LT(h + 4, map.size());
    EXPECT_EQ(map[h + 1], w->m_alignMenu->menuAction());
    EXPECT_EQ(map[h + 2], w->m_spacingMenu->menuAction());
    EXPECT_EQ(map[h + 3], w->m_layerMenu->menuAction());
    EXPECT_EQ(map[h + 4], w->ui->action_v);
    EXPECT_EQ(w->m_alignMenu->actions().size(), 6);
    EXPECT_EQ(w->m_spacingMenu->actions().size(), 5);
    EXPECT_EQ(w->m_layerMenu->actions().size(), 4);
    EXPECT_FALSE(w->m_alignMenu->isEnabled());
    EXPECT_FALSE(w->ui->action_frame_mark->isEnabled());

    w->m_bNoProject = false;
    w->arrangeMenus();
    // The second call is deliberate: inserting the menus anew on each call would make the toolbar
    // longer, which the size check on the next line would catch.
    w->arrangeMenus();
    EXPECT_EQ(w->ui->mapToolBar->actions().size(), map.size());
    EXPECT_TRUE(w->m_alignMenu->isEnabled());
    EXPECT_TRUE(w->toolboxDock->isVisibleTo(w));
    // An open project is not enough for this action, as nothing is selected.
    EXPECT_FALSE(w->ui->action_split->isEnabled());
    // The project actions that nothing places, whether unconnected or connected to a slot that
    // does nothing, follow the project state like every other.
    const QStringList unplaced = {"action_frame_mark", "action_line_link", "action_blight_link", "action_P",
                                  "action_R_2", "action_M", "action_compile_download", "action_bargraph",
                                  "action_menu", "action_akTab", "action_dynamiccircle", "action_dynamicrect",
                                  "action_Animation", "action_Keyboard", "action_User_Keybaor",
                                  "action_recipetable", "actionRecipeChoice", "action_messageboard",
                                  "action_scheduler", "action_Pie", "action_rollkey", "action_compile"};
    for (const QString &name : unplaced) {
        QAction *action = w->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << qPrintable(name);
        EXPECT_TRUE(action->isEnabled()) << qPrintable(name);
    }

    // The same names are checked again in the other direction, so an action that was enabled once
    // and then left alone fails here.
    w->m_bNoProject = true;
    w->arrangeMenus();
    EXPECT_FALSE(w->m_alignMenu->isEnabled());
    for (const QString &name : unplaced)
        EXPECT_FALSE(w->findChild<QAction *>(name)->isEnabled()) << qPrintable(name);
    EXPECT_FALSE(w->toolboxDock->isVisibleTo(w));
}

// Compares each text in kTextRows in Chinese, English and Chinese again. The last pass matters
// because a switch back may miss a text that was right at the start merely because the form was
// built with it.
TEST_F(MainWindowTest, TextsInBothLanguagesAndBack)
{
    MainWindow *w = build();
    // Loads the English translation once on its own and never installs it. If the resource were
    // missing, the test would stop here with one clear failure instead of one for each text.
    QTranslator probe;
    ASSERT_TRUE(probe.load(QStringLiteral(":/language/images/language/En.qm")));

    // An ASSERT inside a lambda leaves just the lambda, so a missing object ends this pass but the
    // test goes on to the next language.
    auto check = [&](bool english) {
        for (const TextRow &row : kTextRows) {
            // The language switch gives Delete a text of its own.
            if (QLatin1String(row.object) == QLatin1String("action_delete") && QLatin1String(row.property) == QLatin1String("text"))
                continue;
            SCOPED_TRACE(std::string(row.object) + "." + row.property + (english ? " en" : " zh"));
            QObject *object = formObject(w, row.object);
            ASSERT_NE(object, nullptr);
            // A row without an English text is expected to show its Chinese one in both languages.
            const QString expected = u(english && row.english ? row.english : row.chinese);
            const QVariant value = object->property(row.property);
            // Shortcuts are compared as key sequences, because the same keys can be spelled in
            // more than one way and the property holds no string.
            if (QLatin1String(row.property) == QLatin1String("shortcut"))
                EXPECT_EQ(value.value<QKeySequence>(), QKeySequence(expected));
            else
                EXPECT_EQ(value.toString(), expected);
        }
    };
    check(false);
    LanguageSwitcher().applyEnglish();
    EXPECT_EQ(g_bEnglish, 1);
    check(true);
    // Delete's text was left out of the table check, so it is checked here by hand, and again
    // after the switch back. The dock and arrange menus below are made in code and are checked by
    // hand too.
    EXPECT_EQ(w->ui->action_delete->text(), QStringLiteral("Delete"));
    EXPECT_EQ(w->toolboxDock->windowTitle(), QStringLiteral("ToolBar"));
    EXPECT_EQ(w->m_alignMenu->title(), QStringLiteral("Align"));
    EXPECT_EQ(w->m_layerMenu->actions().at(3)->text(), QStringLiteral("Send Behind"));
    LanguageSwitcher().applyChinese();
    EXPECT_EQ(g_bEnglish, 0);
    check(false);
    EXPECT_EQ(w->ui->action_delete->text(), u("删除"));
    EXPECT_EQ(w->m_alignMenu->title(), u("对齐"));
    // The form leaves the window title empty; the window sets it again where it needs it.
    EXPECT_TRUE(w->windowTitle().isEmpty());
}

// The two copy dialogs are kept from the start and show their forms' Chinese texts, whole, in
// both languages: no language application translates them.
TEST_F(MainWindowTest, TheCopyDialogsKeepTheirChineseTextsInBothLanguages)
{
    // The dialogs are examined as the window keeps them, without running their commands.
    MainWindow *w = build();
    struct Row {
        const char *object;
        const char *chinese;
        const char *english;
    };
    struct Dialog {
        QDialog *dialog;
        std::vector<Row> rows; // the first row is the window title
    };
    // An empty object name stands for the dialog's own window title. The other names are looked up
    // inside that dialog, so "label" may occur in both.
    const std::vector<Dialog> dialogs = {
        {w->copyScreenDialog, {{"", "复制到当前画面", "Copy To Current Screen"}, {"label", "画面名称：", "Screen Name:"},
                               {"pushButton_ok", " 确定 ", "Ok"}, {"pushButton_cancle", "取消", "Cancel"}}},
        {w->copyWindowDialog, {{"", "复制到当前窗口", "Copy To Current Window"}, {"label", "窗口名称：", "Window Name："},
                               {"pushButton_ok", "确定", "Ok"}, {"pushButton_cancle", "取消", "Cancel"}}},
    };
    // The flag serves the trace text alone: the expected text is the Chinese one after either
    // language has been applied.
    auto check = [&](bool english) {
        for (const Dialog &d : dialogs) {
            ASSERT_NE(d.dialog, nullptr);
            for (const Row &row : d.rows) {
                SCOPED_TRACE(std::string(d.dialog->metaObject()->className()) + "." + row.object + (english ? " en" : " zh"));
                const QString expected = u(row.chinese);
                if (!*row.object) {
                    EXPECT_EQ(d.dialog->windowTitle(), expected);
                    continue;
                }
                QObject *widget = d.dialog->findChild<QObject *>(QLatin1String(row.object));
                ASSERT_NE(widget, nullptr);
                EXPECT_EQ(widget->property("text").toString(), expected);
            }
        }
    };
    // Each dialog shows its texts whole in either language.
    auto shownWhole = [&](bool english) {
        for (const Dialog &d : dialogs) {
            // The texts found cut off are joined and compared with an empty string, so a failure
            // prints the texts concerned and not merely a count.
            EXPECT_EQ(CutTexts::cutOnEveryPage(d.dialog).join(QLatin1Char('\n')).toStdString(), "")
                << d.dialog->metaObject()->className() << (english ? " en" : " zh");
            d.dialog->hide();
        }
    };
    // The texts are checked before the dialogs are measured, so a wrong text is reported as such
    // and not as a cut one.
    check(false);
    shownWhole(false);
    LanguageSwitcher().applyEnglish();
    check(true);
    shownWhole(true);
    LanguageSwitcher().applyChinese();
    check(false);
}

// The new-screen and new-window dialogs are kept from the start; each language application
// gives their forms its texts (the macro table's headers among them), and they show them whole.
TEST_F(MainWindowTest, TheNewScreenAndWindowDialogsFollowTheLanguage)
{
    // Unlike the copy dialogs above, these two change with the language, so the expected text
    // depends on the flag here.
    MainWindow *w = build();
    struct Row {
        const char *object; // "" the window title, "name#k" header k of a table
        const char *chinese;
        const char *english;
    };
    // Both dialogs contain a macro table with the same headers and buttons. The rows are written
    // once and appended to each dialog's own list below.
    const std::vector<Row> macroTable = {
        {"tableWidget#0", "脚本函数", "Macro Function"}, {"tableWidget#1", "执行频率", "Run Frequency"},
        {"tableWidget#2", "执行次数", "Run Times"},      {"tableWidget#3", "受控类型", "Controlled Type"},
        {"tableWidget#4", "受控地址", "Address Trigger"}, {"pushButton_new", "新增", "Add"},
        {"pushButton_del", "删除", "Delete"},             {"pushButton_ch", "修改", "change"},
        {"pushButton_cancel", "取消", "Cancel"},
    };
    struct Dialog {
        QDialog *dialog;
        std::vector<Row> rows;
    };
    std::vector<Dialog> dialogs = {
        {w->newScreenDialog,
         {{"", "新建画面", "New Screen"}, {"label", "名称：", "Name:"}, {"newscreen_name_lineedit", "画面1", "Screen1"},
          {"label_2", "编号：", "ID:"}, {"groupBox", "背景", "BG"}, {"newscreen_silence_radiobutton", "默认", "Default"},
          {"label_bk", "背景色：", "BG Color:"}, {"label_frontcolor", "前景色：", "FG Color:"},
          {"label_style", "样  式：", "Pattern:"}, {"newscreen_picture_radiobutton", "位图", "Bitmap"},
          {"pushButton_sure", "确定", "Ok"}, {"pushButton_help", "帮助", "Help"}}},
        {w->newWindowDialog,
         {{"", "新建窗口", "New Window"}, {"label", "名称：", "Name:"}, {"label_4", "编号：", "ID:"},
          {"groupBox_2", "背景", "BG"}, {"newscreen_silence_radiobutton", "默认", "Default"},
          {"newscreen_picture_radiobutton", "位图", "Bitmap"}, {"label_8", "背景色：", "BG Color:"},
          {"label_frontcolor", "前景色：", "FG Color:"}, {"label_style", "样式：", "Pattern:"},
          {"groupBox_size", "窗口显示大小", "Window DisplaySize"}, {"label_2", "窗口宽度：", "WindowWidth:"},
          {"label_3", "窗口高度：", "WindowHeight:"}, {"groupBox_pos", "窗口显示位置", "Window Displayposition"},
          {"radioButton_center", "屏幕居中显示", "Screen Centered"},
          {"radioButton_pos", "指定坐标位置", "Specified Coordinates"}, {"radioButton_close", "关闭按钮", "Close Button"},
          {"label_x", "坐标X位置：", "X coordinate:"}, {"label_y", "坐标Y位置：", "Y coordinate:"},
          {"pushButton_ok", "确定", "Ok"}, {"helpbtn", "帮助", "Help"}}},
    };
    // Taken by reference, since the rows must be added to the stored dialogs and not to copies.
    for (Dialog &d : dialogs)
        d.rows.insert(d.rows.end(), macroTable.begin(), macroTable.end());
    // Turns a row's object name into the text on screen. "tableWidget#3" splits into "tableWidget"
    // and "3" and gives the text of column header 3; a name without "#" is used whole. A missing
    // widget or header gives a readable placeholder, so the comparison fails with a message and
    // nothing null is followed.
    auto shown = [](QDialog *dialog, const QString &object) -> QString {
        if (object.isEmpty())
            return dialog->windowTitle();
        const QStringList parts = object.split(QLatin1Char('#'));
        QObject *widget = dialog->findChild<QObject *>(parts.first());
        if (!widget)
            return QStringLiteral("<no %1>").arg(parts.first());
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(parts.value(1).toInt());
            return header ? header->text() : QStringLiteral("<no header>");
        }
        // A group box keeps its caption in the title property and has no text property, so it
        // needs a branch of its own.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            return box->title();
        // Labels, buttons and line edits all have a text property, so one generic read serves
        // them, including the line edit with the proposed name, "画面1" or "Screen1".
        return widget->property("text").toString();
    };
    auto check = [&](bool english) {
        for (const Dialog &d : dialogs) {
            ASSERT_NE(d.dialog, nullptr);
            for (const Row &row : d.rows) {
                SCOPED_TRACE(std::string(d.dialog->metaObject()->className()) + "." + row.object + (english ? " en" : " zh"));
                EXPECT_EQ(shown(d.dialog, QLatin1String(row.object)), u(english ? row.english : row.chinese));
            }
            // Measured after each language, because an English text may need more room than the
            // Chinese one it replaces.
            EXPECT_EQ(CutTexts::cutOnEveryPage(d.dialog).join(QLatin1Char('\n')).toStdString(), "")
                << d.dialog->metaObject()->className() << (english ? " en" : " zh");
            d.dialog->hide();
        }
    };
    check(false);
    LanguageSwitcher().applyEnglish();
    check(true);
    LanguageSwitcher().applyChinese();
    check(false);
}

// Four entries of the menu bar's menus carry a line break in their Chinese text, which a menu
// draws as a blank: the text list and the offline simulation, and the macro search and macro
// manager that close the Edit menu. Their English texts, and every other entry, are one line.
TEST_F(MainWindowTest, OnlyTheTextListSimulationAndMacroEntriesBreakTheirChineseLine)
{
    // Checks the complete set of broken entries and not only the four known ones, so a line break
    // that slips into another entry is found as well.
    MainWindow *w = build();
    auto broken = [w] {
        QStringList names;
        QList<QMenu *> menus;
        for (QAction *top : w->menuBar()->actions())
            if (top->menu())
                menus << top->menu();
        // The list grows while it is walked, as submenus are appended and visited later. An index
        // stays valid when the list reallocates, which an iterator or a range-based loop would
        // not.
        for (int i = 0; i < menus.size(); ++i) {
            for (QAction *entry : menus.at(i)->actions()) {
                if (entry->menu())
                    menus << entry->menu();
                // Names are collected without removing repeats, so a broken entry placed in two of
                // these menus would appear twice and fail the comparison.
                if (entry->text().contains(QLatin1Char('\n')))
                    names << entry->objectName();
            }
        }
        // Sorting makes the result independent of the menu order; the expected list is in
        // alphabetical order for the same reason.
        names.sort();
        return names;
    };
    EXPECT_EQ(broken(), QStringList({QStringLiteral("action_TextView"), QStringLiteral("action_macro_admin"),
                                     QStringLiteral("action_macro_find"), QStringLiteral("action_offline_simulation")}));
    EXPECT_EQ(w->ui->action_offline_simulation->text(), u("离线\n模拟"));
    // The icon text is what a toolbar shows under the icon, so the break is checked there as well
    // as in the menu text.
    EXPECT_EQ(w->ui->action_offline_simulation->iconText(), u("离线\n模拟"));
    EXPECT_EQ(w->ui->action_macro_find->text(), u("宏指令\n查找"));
    EXPECT_EQ(w->ui->action_macro_admin->text(), u("宏指令\n管理器"));
    LanguageSwitcher().applyEnglish();
    // No entry may keep its break in English, including entries whose texts the switch might have
    // left alone.
    EXPECT_EQ(broken(), QStringList());
    EXPECT_EQ(w->ui->action_TextView->text(), QStringLiteral("Text ListTable"));
    LanguageSwitcher().applyChinese();
    EXPECT_EQ(w->ui->action_TextView->text(), u("文本\n一览表"));
}

TEST_F(MainWindowTest, EnglishAtStartChecksTheEnglishAction)
{
    // The flag has to be set before build(), because this test is about the constructor picking up
    // the language and not about a later switch. TearDown clears it again.
    g_bEnglish = 1;
    MainWindow *w = build();
    EXPECT_TRUE(w->ui->action_english->isChecked());
    EXPECT_FALSE(w->ui->action_chinese->isChecked());
    EXPECT_EQ(w->ui->action_new_pro->text(), QStringLiteral("New Project(&N)"));
    EXPECT_EQ(w->ui->menu_2->title(), QStringLiteral("Language(&L)"));
    EXPECT_EQ(w->ui->action_chinese->text(), QStringLiteral("Chinese"));
    // A window built in English has its title, while a switch at run time leaves it empty, as
    // TextsInBothLanguagesAndBack shows.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI"));
}

// Undo and Redo must show fixed words, whereas the actions QUndoStack creates itself add the text
// of the command concerned.
TEST_F(MainWindowTest, UndoAndRedoFollowTheStackAndKeepTheirWords)
{
    MainWindow *w = build();
    EXPECT_EQ(w->m_undoAction->objectName(), QStringLiteral("action_undo"));
    EXPECT_EQ(w->m_redoAction->objectName(), QStringLiteral("action_redo"));
    // The bindings are taken from Qt because the standard keys for Undo differ between platforms.
    EXPECT_EQ(w->m_undoAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_FALSE(w->m_undoAction->isEnabled());
    // Until the stack first changes, the icon text begins with a line break. The first push sets
    // it again without one, as checked below.
    EXPECT_EQ(w->m_undoAction->iconText(), u("\n撤销"));

    // A plain QUndoCommand does nothing on undo or redo, so just the state of the stack changes.
    // Its text, "Move items", must not turn up in either action.
    w->m_pUndoStack->push(new QUndoCommand(QStringLiteral("Move items")));
    EXPECT_TRUE(w->m_undoAction->isEnabled());
    EXPECT_FALSE(w->m_redoAction->isEnabled());
    EXPECT_EQ(w->m_undoAction->text(), u("撤销"));
    EXPECT_EQ(w->m_undoAction->iconText(), u("撤销"));
    w->m_pUndoStack->undo();
    EXPECT_TRUE(w->m_redoAction->isEnabled());
    EXPECT_EQ(w->m_redoAction->text(), u("恢复"));

    // Unchecking the Chinese action is the only step towards English here; no LanguageSwitcher
    // runs. The redo then changes the stack, and both words are expected in English after it.
    w->ui->action_chinese->setChecked(false);
    w->m_pUndoStack->redo();
    EXPECT_EQ(w->m_undoAction->text(), QStringLiteral("Undo"));
    EXPECT_EQ(w->m_redoAction->text(), QStringLiteral("Redo"));
}

namespace {

// An item a dialog prepared for placing that was never placed goes with the window.
struct CountedItem : QGraphicsRectItem {
    // A static inside a function gives one counter for all instances without a separate definition
    // outside the struct.
    static int &freed()
    {
        static int n = 0;
        return n;
    }
    ~CountedItem() override { ++freed(); }
};

TEST_F(MainWindowTest, AnUnplacedPreparedItemIsFreedWithTheWindow)
{
    MainWindow *w = build();
    // The counter outlives a single test, so it is set to zero before the item is made.
    CountedItem::freed() = 0;
    // The item is in no scene, so no scene will free it, and the pointer in the window is the sole
    // reference to it.
    w->m_pendingItem = new CountedItem;
    window.reset();
    // Exactly one: 0 would mean the item leaked, while 2 would mean it was destroyed twice.
    EXPECT_EQ(CountedItem::freed(), 1);
}

}  // namespace

// A new screen's scene and the start screen's take their page from the orientation: landscape,
// portrait, or none for any other value.
TEST_F(MainWindowTest, NewScenesTakeTheirPageFromTheOrientation)
{
    MainWindow *w = build();
    struct Case {
        int orientation;
        QRectF page;
    };
    // The size passed in is 800 by 480 in all cases. Orientation 0 keeps it, 1 swaps it to 480 by
    // 800, and 2 and -1 give an empty page.
    const Case cases[] = {
        {0, QRectF(0, 0, 800, 480)},
        {1, QRectF(0, 0, 480, 800)},
        {2, QRectF(0, 0, 0, 0)},
        {-1, QRectF(0, 0, 0, 0)},
    };
    // Set to a known value so the loop can show that createScene() leaves the current scene's
    // index alone, though it adds a scene on each pass.
    w->m_nCurScene = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orientation);
        w->createScene(c.orientation, 800, 480);
        ASSERT_FALSE(w->m_sceneList.isEmpty());
        // The scene is appended, unnamed, and the current scene stays the one it was.
        EXPECT_EQ(w->m_nCurScene, 0);
        EXPECT_TRUE(w->m_sceneList.last()->m_sName.isEmpty());
        // Checked before createLogoView() below, which puts the start screen's scene into the same
        // view.
        EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.last());
        EXPECT_EQ(w->m_sceneList.last()->m_pageRect, c.page);
        EXPECT_EQ(w->m_sceneList.last()->sceneRect(), c.page);
        // The start screen gets the same arguments and has to arrive at the same page, both in the
        // stored rectangle and in the scene's own.
        w->createLogoView(c.orientation, 800, 480);
        ASSERT_NE(w->startScene, nullptr);
        EXPECT_EQ(w->startScene->m_pageRect, c.page);
        EXPECT_EQ(w->startScene->sceneRect(), c.page);
    }
}

// A screen made since the project was opened tells the output pane of an item that its compile
// finds beyond the page, as a screen read from the file does.
TEST_F(MainWindowTest, ANewScreensCompileNoticeReachesTheOutputPane)
{
    MainWindow *w = build();
    w->createScene(0, 800, 480);
    TvnDrawScene *scene = w->m_sceneList.last();
    // createScene() leaves the name empty. It is set here because the notice begins with it, as
    // the last check shows.
    scene->m_sName = QStringLiteral("Fresh");
    auto *item = new QItemGroup;
    item->addToGroup(new QGraphicsRectItem(0, 0, 40, 20));
    scene->addItem(item);
    // The item is 40 wide and stands at x = 790, so it reaches to 830 and past the right edge of
    // the 800 wide page. Vertically it stays inside.
    item->setPos(790, 10);
    // Taken before the compile, since the pane may already hold rows; the notice is then expected
    // at exactly this row.
    const int rows = w->m_outputTable->rowCount();
    int passOn = 0;
    scene->compileItem(item, 0, &passOn, 0);
    // An assertion and not an expectation, because the next line follows the pointer to the cell
    // of the new row. No event loop runs in between, so the notice has to arrive during the call.
    ASSERT_EQ(w->m_outputTable->rowCount(), rows + 1);
    EXPECT_TRUE(w->m_outputTable->item(rows, 0)->text().startsWith(QStringLiteral("[Fresh]:[")));
}

// The start screen's scene is shown in the window's one view, made on first use and set up as
// for a screen, with its scroll bar's wheel filter; it connects none of a screen's signals.
TEST_F(MainWindowTest, TheStartScreensSceneIsShownInTheView)
{
    MainWindow *w = build();
    ASSERT_EQ(w->m_sceneView, nullptr);
    // The first pass has no view yet, so createLogoView() has to make one. In the second the view
    // exists and shows a screen's scene, which has to be replaced.
    for (bool viewMade : {false, true}) {
        SCOPED_TRACE(viewMade ? "view made by a screen" : "no view yet");
        if (viewMade)
            w->createScene(0, 800, 480);
        // Raised first so that the check below proves createLogoView() clears it, and does not
        // merely find it as it was.
        w->screen_view_flag = true;
        w->createLogoView(1, 800, 480);
        ASSERT_NE(w->startScene, nullptr);
        ASSERT_NE(w->m_sceneView, nullptr);
        EXPECT_EQ(w->m_sceneView->scene(), w->startScene);
        EXPECT_EQ(w->m_sceneView->sceneRect(), QRectF(0, 0, 1920, 1080));
        EXPECT_EQ(w->m_sceneView->dragMode(), QGraphicsView::RubberBandDrag);
        EXPECT_TRUE(w->m_sceneView->hasMouseTracking());
        EXPECT_EQ(w->m_sceneView->alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(w->ui->centralWidget->layout(), static_cast<QLayout *>(w->m_pViewLayout));
        EXPECT_GE(w->m_pViewLayout->indexOf(w->m_sceneView), 0);
        EXPECT_FALSE(w->screen_view_flag);
        // Nothing of the window's to take away.
        EXPECT_FALSE(QObject::disconnect(w->startScene, &TvnDrawScene::DoubleClickItem, w, nullptr));
        EXPECT_FALSE(QObject::disconnect(w->startScene, &TvnDrawScene::SingleClickItem, w, nullptr));

        // Control with the wheel over the scroll bar reaches the scene, not the bar.
        QScrollBar *bar = w->m_sceneView->verticalScrollBar();
        // The bar gets a range and a middle value by hand, so that the wheel has room to move it
        // and the result does not depend on the size of a window that was never shown.
        bar->setRange(0, 1000);
        bar->setValue(500);
        // Control comes first because its case expects the bar to stand still at 500. The plain
        // wheel moves the bar, and would spoil that check if it came before.
        for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
            // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
            QWheelEvent wheel(QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            // sendEvent() delivers at once and passes through event filters, so the bar's value
            // can be read on the next line.
            QCoreApplication::sendEvent(bar, &wheel);
            if (modifiers == Qt::ControlModifier)
                EXPECT_EQ(bar->value(), 500);
            else
                EXPECT_NE(bar->value(), 500);
        }
    }
}

// A ring chart drawn as an arc, and nothing else, is the chart whose picture holds only what
// lies beneath it.
TEST_F(MainWindowTest, OnlyARingDrawnAsAnArcIsChartType3)
{
    MainWindow *w = build();
    struct Case {
        int chartType;
        bool fullRing;
        bool type3;
    };
    // Both conditions are needed: a ring drawn full is refused, and so are the bar graph and meter
    // although their full-ring flag is off.
    const Case cases[] = {
        {ChartItem::Ring, false, true},    {ChartItem::Ring, true, false},  {ChartItem::BarGraph, false, false},
        {ChartItem::Meter, false, false},  {ChartItem::BarGraph, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.chartType) + (c.fullRing ? " ring" : " arc"));
        ChartItem chart;
        chart.m_nChartType = c.chartType;
        chart.m_donutPara.bFullRing = c.fullRing;
        EXPECT_EQ(w->isChartType3(&chart), c.type3);
    }
    // An item that is no chart, and a null pointer, have to give false and not be read as a chart.
    QItemGroup group;
    EXPECT_FALSE(w->isChartType3(&group));
    EXPECT_FALSE(w->isChartType3(nullptr));
}

// The axis range check: the first and the second text against the numbers of a data type, the
// fault's code naming the field to correct.
TEST_F(MainWindowTest, TheAxisRangeCheckNamesTheFieldAtFault)
{
    MainWindow *w = build();
    struct Case {
        const char *first;
        const char *second;
        int dataType;
        int code;
    };
    // Code 0 accepts, 1 faults the first text, 3 the second, and 2 means the first number is
    // greater than the second. Equal numbers pass, as do two empty texts. The type decides what
    // counts as a number: "1.5" fails for type 0 but is read for type 6, where 1.5 against 1.25
    // gives 2, and "-1" fails for type 2. With the unlisted type 99 the order is still checked.
    const Case cases[] = {
        {"0", "100", 0, 0},       {"-5", "-5", 0, 0},        {"", "", 0, 0},
        {"abc", "100", 0, 1},     {"40000", "1", 0, 1},      {"0", "x", 0, 3},
        {"0", "-1", 2, 3},        {"200", "100", 0, 2},      {"1.5", "1.25", 6, 2},
        {"-2147483648", "0", 1, 0}, {"1.5", "2", 0, 1},      {"3", "2", 99, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " .. " + c.second + " type " + std::to_string(c.dataType));
        EXPECT_EQ(w->checkAxisRange(QString::fromLatin1(c.first), QString::fromLatin1(c.second), c.dataType, 0), c.code);
    }
}

namespace {

// A flow block's looks as the compile's picture step asks for them.
struct LookRecorder : QItemGroup {
    int getItemKind() override { return KIND_FLOW_BLOCK; }
    void changeItem(int state, int language) override { looks << QStringLiteral("all %1 %2").arg(state).arg(language); }
    void changePicture(int state, int language) override { looks << QStringLiteral("pic %1 %2").arg(state).arg(language); }
    QStringList looks;
};

} // namespace

// The compile's picture step sets each look through the thread's change signals, which the
// window hands to the item.
TEST_F(MainWindowTest, ThePictureStepSetsTheLooksThroughTheWindow)
{
    MainWindow *w = build();
    ASSERT_NE(w->m_pCompileThrd, nullptr);
    w->createScene(0, 800, 480);
    auto *item = new LookRecorder;
    item->addToGroup(new QGraphicsRectItem(0, 0, 40, 20));
    // The scene takes ownership of the item, so the test never deletes it.
    w->m_sceneList.last()->addItem(item);
    item->setPos(10, 10);
    // The spy must exist before the rendering starts, as it records only what is emitted from then
    // on.
    QSignalSpy pictures(w->m_pCompileThrd, &CompileThrd::ItemChangePic);
    // Called directly, so it runs on the test's thread without starting the compile thread, and
    // the looks are complete when it returns.
    w->m_pCompileThrd->renderScreenItems(0);
    // States 0, 1 and 2 are set in turn, then state 0 again, so the item is left with its first
    // look after the pictures are taken.
    EXPECT_EQ(item->looks, QStringList({"pic 0 0", "pic 1 0", "pic 2 0", "pic 0 0"}));
    ASSERT_EQ(pictures.size(), 4);
    // Entry 1 is the second emission: its first argument is the item, its second the state, here
    // 1.
    EXPECT_EQ(pictures.at(1).at(0).value<QItemGroup *>(), static_cast<QItemGroup *>(item));
    EXPECT_EQ(pictures.at(1).at(1).toInt(), 1);

    // The window's slots alone, as the signals reach them.
    item->looks.clear();
    // Emitting by hand separates the two slots from the picture step: a fault in the window's
    // slots shows here, one in the step's sequence above.
    emit w->m_pCompileThrd->ItemChangeAll(item, 3, 1);
    emit w->m_pCompileThrd->ItemChangePic(item, 2, 0);
    EXPECT_EQ(item->looks, QStringList({"all 3 1", "pic 2 0"}));
}

// The window's own signals reach their slots, and the compile thread hands each scene to the
// window's scene step by its signal: each listed connection exists (disconnecting it succeeds).
TEST_F(MainWindowTest, TheWindowsOwnSignalsAndTheSceneHandOverAreConnectedAsListed)
{
    MainWindow *w = build();
    ASSERT_NE(w->m_pCompileThrd, nullptr);
    // Disconnecting by member pointers returns true only if that very connection existed. None of
    // these signals has to be emitted, so no dialog or compile is started.
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::showNumDlg, w, &MainWindow::showNumDlg_ScreenAndWindow));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::reTreeScreenAndWindow, w, &MainWindow::reTree_ScreenAndWindow));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::openProreTreeCtl, w, &MainWindow::openPro_reTreeCtl));
    EXPECT_TRUE(QObject::disconnect(w->m_pCompileThrd, &CompileThrd::SignalCompile, w, &MainWindow::compile));
}

// The widget box's buttons, the status bar's geometry fields, the window's signals to the screen
// and window dialogs it keeps, and the compile thread each reach their listed slot and nothing
// else of the window; compiler messages wait for the event loop, in the order sent.
TEST_F(MainWindowTest, ButtonsFieldsDialogsAndTheCompileThreadReachTheirListedSlots)
{
    MainWindow *w = build();
    const struct {
        const char *button;
        const char *slot;
    } buttons[] = {
        {"btn_switch", SLOT(createbitbtndlg())}, {"btn_MF", SLOT(createMFbtndlg())},
        {"btn_dataDisplay", SLOT(createvalue())}, {"btn_metre", SLOT(createchart())},
        {"btn_XYtrend", SLOT(createXYtrend())}, {"btn_picture", SLOT(createimage())},
        {"btn_trend", SLOT(createtrendchartdlg())}, {"btn_dataGroup", SLOT(createDataGroupdlg())},
        {"btn_hisdataDisplay", SLOT(createhisrecord())}, {"btn_messageDisplay", SLOT(createmsgdisplay())},
        {"btn_flow", SLOT(createflowblock())}, {"btn_gif", SLOT(createstaticpicturedlg())},
        {"btn_alarmDisplay", SLOT(createalarmcontroldlg())}, {"btn_alarmbar", SLOT(createdynalarmbar())},
        {"btn_hisalarmDisplay", SLOT(createhisalarm())}, {"btn_droplist", SLOT(createDropListdlg())},
        {"btn_moveTrack", SLOT(createMoveTrack())}, {"btn_qrcode", SLOT(createQRcode())},
        {"btn_table", SLOT(OnCreateTable())}, {"btn_scale", SLOT(OnCreateScales())},
        {"btn_rect", SLOT(OnDrawRect())}, {"btn_line", SLOT(OnDrawLine())},
        {"btn_elipse", SLOT(OnDrawEllipse())}, {"btn_polygon", SLOT(OnDrawPolygon())},
        {"btn_foldline", SLOT(OnDrawFoldLine())}, {"btn_freeline", SLOT(OnDrawFreeLine())},
        {"btn_linecycle", SLOT(onDrawBlightCircle())}, {"btn_text", SLOT(onDrawText())},
        {"btn_roundrect", SLOT(OnCreateRoundedRect())}, {"btn_arc", SLOT(OnCreateArc())},
        {"btn_HisTrend", SLOT(on_btn_HisTrend_clicked())},
    };
    // Matches the 31 buttons the first test counts in the widget box, so no button may be left out
    // of this table.
    EXPECT_EQ(std::size(buttons), 31u);
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        QPushButton *button = w->findChild<QPushButton *>(QLatin1String(b.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(QObject::disconnect(button, SIGNAL(clicked()), w, b.slot));
        // After the listed slot has been taken away nothing of the button may still lead to the
        // window, otherwise one click would run two commands.
        EXPECT_FALSE(QObject::disconnect(button, nullptr, w, nullptr));
    }

    const struct {
        QLineEdit *field;
        void (MainWindow::*slot)();
    } fields[] = {{w->x_field, &MainWindow::changeItem_x}, {w->y_field, &MainWindow::changeItem_y},
                  {w->width_field, &MainWindow::changeItem_w}, {w->height_field, &MainWindow::changeItem_h}};
    for (const auto &f : fields) {
        ASSERT_NE(f.field, nullptr);
        EXPECT_TRUE(QObject::disconnect(f.field, &QLineEdit::editingFinished, w, f.slot));
    }

    QTreeCtrlNewScreenDlg *screen = w->newScreenDialog;
    QNewWindowDlg *win = w->newWindowDialog;
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(w->startLogoDialog, nullptr);
    // In this block the window is mostly the sender and a kept dialog the receiver; the last line
    // joins two members of the window itself.
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::ModifyLogoScreenDlg, w->startLogoDialog, &MidifyLogo::ModifyLogoScreenDlg));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::InitScreenDlg, screen, &QTreeCtrlNewScreenDlg::InitScreenDlg));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::InitScreenPropertyDlg, screen, &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::newscreen_Assign, screen, &QTreeCtrlNewScreenDlg::newscreen_Assign));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::screenProperty_assign, screen, &QTreeCtrlNewScreenDlg::screenProperty_assign));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::copyScreen, screen, &QTreeCtrlNewScreenDlg::copyScreen));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::deleteScreen, screen, &QTreeCtrlNewScreenDlg::deleteScreen));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::InitWindowDlg, win, &QNewWindowDlg::InitWindowDlg));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::InitWindowPropertyDlg, win, &QNewWindowDlg::InitWindowPropertyDlg));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::newwindow_Assign, win, &QNewWindowDlg::newwindow_Assign));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::windowProperty_assign, win, &QNewWindowDlg::windowProperty_assign));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::copyWindow, win, &QNewWindowDlg::copyWindow));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::deleteWindow, win, &QNewWindowDlg::deleteWindow));
    EXPECT_TRUE(QObject::disconnect(w, &MainWindow::upDate_treeScreenItem, w, &MainWindow::upDatetreeScreenItem));

    CompileThrd *c = w->m_pCompileThrd;
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::SignalStartDownload, w, &MainWindow::StartDownload));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::SignalStartsimulator, w, &MainWindow::StartSimulator_off));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::SignalStartOnSimulator, w, &MainWindow::StartSimulator_on));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::SignalStartComDownload, w, &MainWindow::StartComDownload));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::SignalCompileEnd, w, &MainWindow::SignalCompileEnd));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::WriteLogoScreenMap, w, &MainWindow::writeLogoBitmap));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::ItemChangeAll, w, &MainWindow::RedrawItemChange));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::ItemChangePic, w, &MainWindow::RedrawItemPicChange));
    EXPECT_TRUE(QObject::disconnect(c, &CompileThrd::moreSingleWidgetLen, w, &MainWindow::moreSingleWidgetLenInfo));

    // Window information goes to the pane at once; the compile thread's messages, even sent on
    // this thread, only once the event loop runs, in the order they were sent.
    const int before = w->m_outputTable->rowCount();
    emit w->SignalInformation(QStringLiteral("now"), MSG_INFO);
    ASSERT_EQ(w->m_outputTable->rowCount(), before + 1);
    emit c->message(QStringLiteral("first"), MSG_INFO);
    emit c->message(QStringLiteral("second"), MSG_ERROR);
    // Still one row more than before: the two messages are queued although sender and receiver are
    // on the same thread here, where a direct connection would have added them at once.
    EXPECT_EQ(w->m_outputTable->rowCount(), before + 1);
    // Delivers the queued messages. Both kinds, MSG_INFO and MSG_ERROR, have to keep their order
    // in the pane.
    QCoreApplication::processEvents();
    ASSERT_EQ(w->m_outputTable->rowCount(), before + 3);
    EXPECT_EQ(w->m_outputTable->item(before + 1, 0)->text(), QStringLiteral("first"));
    EXPECT_EQ(w->m_outputTable->item(before + 2, 0)->text(), QStringLiteral("second"));
}

// The version command's dialog lives only while the command runs: each run builds a fresh one
// and none is left behind when it returns.
TEST_F(MainWindowTest, TheVersionDialogIsGoneWhenItsCommandReturns)
{
    MainWindow *w = build();
    int runs = 0;
    // Takes the place of running the dialog, so the test does not block waiting for a person. It
    // counts the version dialog only and answers as if it had been dismissed.
    w->dialog_runner = [&runs](QDialog *dialog) {
        if (qobject_cast<CurrentVersionDlg *>(dialog))
            ++runs;
        return int(QDialog::Rejected);
    };
    // Two runs show that the command works again after its first dialog has gone.
    for (int i = 0; i < 2; ++i) {
        w->VersionDlg();
        EXPECT_TRUE(w->findChildren<CurrentVersionDlg *>().isEmpty()) << "run " << i;
    }
    // Without this count the checks above would also pass if the command had never made a dialog.
    EXPECT_EQ(runs, 2);
}

// The program ends once its main window has closed, also while another top-level window is
// still shown (which the platform's last-window rule counts); a refused close keeps it.
TEST(EndWithMainWindow, TheProgramEndsWhenTheMainWindowClosesWhateverElseIsShown)
{
    // A window whose close can be refused or allowed through a flag. An ignored close event leaves
    // the widget visible.
    struct Refusing : QWidget {
        bool refuse = true;
        void closeEvent(QCloseEvent *event) override { refuse ? event->ignore() : event->accept(); }
    };
    Refusing window;
    int ends = 0;
    // The callback counts instead of ending the program, so the test can go on and look at the
    // result.
    new EndWithMainWindow(&window, [&] { ++ends; });
    QWidget other;
    window.show();
    other.show();
    window.close();
    // Lets pending events run before looking, so that an end that was merely delayed would still
    // be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0) << "a refused close keeps the program";
    EXPECT_TRUE(window.isVisible());
    window.refuse = false;
    window.close();
    QCoreApplication::processEvents();
    // Exactly one call: the refused close must not be counted later, and the accepted one must not
    // be reported twice.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(other.isVisible()) << "the other window would have kept the program running";
}
