#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "addrusegroup.h"
#include "macrolib.h"
#include "modelparam.h"
#include "msgtype.h"
#include "picturecopies.h"
#include "projectsysdata.h"
#include "projectversion.h"
#include "serialdriverinfo.h"
#include "templatepictures.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QMainWindow>
#include <QMap>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstddef>
#include <functional>

class PlcAddr;
class QCopyScreenDlg;
class QCopyWindowDlg;
class MidifyLogo;
class QDialog;
class QNewWindowDlg;
class QTreeCtrlNewScreenDlg;
struct SceneListEdit;
struct AddressCheckContext;
struct FindRequest;
struct MacroUseRow;
class ProtocolInfo;
class ProjectInfo;
class ProjectSysData;
class FileProtectSetting;
class SysParameter;
class TvnDrawScene;
class Ui_MainWindow;
class myDockWidget;
class myGraphicsView;
class MainWindowBinding;
class SerialDownLoadTrd;
class QAction;
class QLineEdit;
class QCloseEvent;
class QComboBox;
class QDataStream;
class QGraphicsItem;
class QGraphicsScene;
class QMenu;
class QProcess;
class QScrollArea;
class QTableWidget;
class QTabWidget;
class CompileThrd;
class SimulatorDlg;
class QItemGroup;
class QTreeWidgetItem;
class QUndoStack;
class QVBoxLayout;
class QWidget;
class QEvent;
struct MsgOutPut;
class QLabel;
class QPushButton;
class mytreeWidget;

// The one top-level window of the editor and the owner of all project data for the life of the
// program. main() builds exactly one; it stores itself in pwnd, through which dialogs, items
// and the compiler reach the project. The members are public to the rest of the editor.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Sizes of the four work buffers the compiler, the renderer and the transfer code share.
    // Every user checks its length against these before it writes: nothing grows them.
    static constexpr std::size_t kScreenPixelsSize = 1258800;
    static constexpr std::size_t kFileBufferSize = 39324600;
    // The RGB565 pixels of one rendered item: room for an item as large as a 1920 x 1080 view.
    static constexpr std::size_t kItemPixelsSize = 1920 * 1080 * 2;
    static constexpr std::size_t kMessageBufferSize = 819200;

    // Allocates the four work buffers and initialises the LZO compressor; returns the
    // compressor's result (0 when ready). A buffer that cannot be allocated stays null, and
    // workBuffersReady() then says so.
    int allocateWorkBuffers();
    void releaseWorkBuffers();
    bool workBuffersReady() const;

    // --- services for the rest of the editor ---

    // Writes length bytes to path, emptying the file first when truncate is set and appending
    // otherwise. True only when every byte was written; a missing folder creates nothing.
    bool writeBufToFile(const void *data, int length, const QString &path, bool truncate);
    // Converts a picture into the panel's RGB565 layout: rows top to bottom, low byte first.
    // The buffer holds at least width * height * 2 bytes.
    void imageToRgb565(const QImage &picture, unsigned char *buffer);
    // "%1+%2+%3" (red, green, blue) and back; the reader always gives an opaque colour.
    QString colorToString(const QColor &colour);
    QColor stringToColor(const QString &text);
    // The seven-field "#"-terminated text form of a PLC address, and back (fewer than seven
    // fields leave the address as it was).
    QString addrToString(const PlcAddr &address);
    void stringToAddr(PlcAddr &address, const QString &text);
    // Marks the project changed.
    void setModified();
    // Hands a line to the output pane from any thread.
    void emitInformation(QString text, MSG_TYPE type);
    // The catalogue record of a panel model (exact name); the all-empty record for a name the
    // catalogue does not hold.
    ModelParam getModelInfo(const QString &name);
    // Item ids: the largest id of the drawn items of every scene plus 1 (0 for none), and the
    // reservation of an id (see the implementation for the rules of -1).
    int newItemId();
    bool reserveItemId(int id, bool keepList);
    // Appends to prefix the smallest free four-digit number among the item labels of every
    // scene and returns it.
    QString nextItemLabel(QString &prefix);
    // The rectangle stored with an item of tag 100, else its scene bounding rectangle.
    QRectF getItemRect(QGraphicsItem *item);
    // Fills the fill-pattern combo box (13 entries, row 1 selected); reads no member.
    void initPatternCombo(QComboBox *combo);
    // Adds the font sizes 5 to 256 and selects 15 on a 7-inch panel, 21 otherwise.
    bool initFontSizeCombo(QComboBox *combo);
    // Opens the help page of a topic through the help library.
    void loadHelp(int topic);

    // --- builders the constructor runs ---
    void createUndoRedoActions();
    void createMenus();
    void createOutputDock();
    void createDocks();
    // Brings the project-dependent actions, the arrange menus, the screen selector and the tool
    // box dock in line with m_bNoProject.
    void arrangeMenus();

    // --- panes: the project tree, the toolbar selectors, the output pane and the docks ---
    void createStateToolbar();
    void createProjectTree();
    // The connections of the panes' own widgets (dock closes, output table, tree presses).
    void connectPanes();
    // Sets the fixed tree entries to one language; with exactly five children under the
    // connections entry, the fourth and fifth get the Ethernet and CAN texts as well.
    void setProjectTreeTexts(bool english);
    // Makes the scene current and selects its screen entry; nothing for null or a foreign scene.
    void selectScene(QGraphicsScene *graphicsScene);
    // The tree marks the scene shown: its entry in the displayed branch, or its hidden master
    // where no copy stands, becomes the one selected entry. Nothing for a custom keyboard.
    void selectShownSceneEntry();
    // Replaces the displayed copies of the screens and windows entries with fresh deep copies
    // whose item entries are hidden; the masters stay hidden and receive new children.
    void upDatetreeScreenItem();
    // An entry for the item (labelled with entry 19 of its id list) under the current scene's
    // entry; nothing for a custom keyboard or an item without a label.
    void addItemToTree(QGraphicsItem *item);
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items);
    void removeTreeEntriesOfItem(QGraphicsItem *item);
    // The index of the first scene named by a "number:name" label; 0 for any other label.
    int sceneIndexFromLabel(const QString &label);
    // Rebuilds m_sceneNameMap, the screen combo and the tab strip from the project tree.
    void updateScreenTabs();
    // The drawing area's layout: the screen tab strip above the view, whichever was made first.
    void arrangeDrawingArea();
    void initToolboxButtons();
    void makeHoverFlat(QPushButton *button);
    // Makes scene index current and shows it (bounded: an index outside scenes does nothing).
    void showSceneAt(int index);
    // As showSceneAt, but the project tree keeps its selection: the current index, the view,
    // the screen selector and the tab move to the scene. False for an index outside scenes.
    bool makeSceneCurrent(int index);

    // Output pane: an error row inserted at row with a new target, and the maker text for the
    // link dialogs. The window owns every record kept in m_outputRowRefs.
    void addOutputRow(const QString &text, QGraphicsItem *item, int row, int sceneIndex);
    QString localizedName(const QString &key);
    // An item is about to be freed: no output row may point to it any more.
    void itemDeleted(QGraphicsItem *item);
    void releaseOutputRows();

    // The project tree's context menus, chosen from the pressed entry.
    enum TreeMenu { NoTreeMenu, LinkMenu, ProtocolMenu, AlarmMenu, MacroMenu, ScreensMenu,
                    ScreenItemMenu, WindowsMenu, WindowItemMenu, StartScreenMenu, LinkRootMenu,
                    DataLogMenu, DataLogItemMenu };
    TreeMenu treeMenuFor(QTreeWidgetItem *entry) const;
    // Fills a menu with the entries of one tree menu; an entry whose command is not part of the
    // editor yet is shown disabled.
    void fillTreeMenu(QMenu *menu, TreeMenu kind);
    void showAlarmTreeMenu();
    void showMacroTreeMenu();
    void showScreensTreeMenu();
    void showWindowsTreeMenu();
    void showScreenItemMenu();
    void showWindowItemMenu();
    void showLinkTreeMenu();
    void showLinkRootMenu();
    void showStartScreenMenu();
    // The menu of a data-log group's entry: its Open and Delete carry the entry's row. The
    // data-log node's own menu (create) for a negative row.
    void fillDataLogItemMenu(QMenu *menu, int row);
    void showDataLogMenu(int row);
    // A double click on a data-log group, the data transfer entry or the file protection
    // entry: the entry's dialog, the project marked modified afterwards. False for others.
    bool openDataLogEntry(QTreeWidgetItem *entry);

    // Zoom: zoom_percent / 100 on the view, keeping the view's translation.
    void rescaleView();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- new project and the scenes of new screens ---
    // The scene of a new screen (appended to scenes) and of the start screen (startScene),
    // sized from the project's panel model and turned to its direction. A model missing from
    // the catalogue makes no scene and is reported in the output pane; callers compare the
    // scene count (or startScene) to learn it.
    void newScreenScene();
    void newLogoScene();
    void createScene(int orientation, int first, int second);
    void createLogoView(int orientation, int first, int second);
    // The screen jumps of the buttons ("SB") and function items ("MF") of every screen and
    // window, the scenes that items name in their own records, and the screens the project
    // settings name follow a screen's or window's new name.
    void updateScreenSwitchItems(QString &oldName, QString &newName);
    void replaceScreenNameInList(const QString &oldName, const QString &newName, QStringList &list);
    // The first device of a new project, from the wizard's choices and the serial driver
    // catalogue.
    ProtocolInfo firstProtocolOfNewProject() const;
    // The serial line settings of one of the first three links (baud rate, data bits, parity,
    // stop bits, work mode) from the driver defaults its first device carries; a link without
    // a device keeps its own. Does not mark the project changed: the callers do.
    void applyProtocolSerialDefaults(int linkIndex);
    // Greys the link entries that serve no port of the panel model.
    void greyLinksWithoutPort();
    // The driver fields a device takes from its catalogue entry and a project file does not
    // keep: driver name, register lists, line settings and link kind.
    static void copyCatalogDriverFields(ProtocolInfo &p, const SerialDriverInfo &d);
    // Gives every address of the project that names the device m_sOldProtocolName in its
    // brackets the name m_sNewProtocolName.
    void renameProtocolInAddrs();
    // "[" + the last device's name + "]X0" or "]D0" (kind 1), its maker (kind 0), else empty.
    QString lastProtocolAddressText(int kind, bool bit) const;
    // Lets the project's addresses ask whether the open project has a device of a protocol.
    void installProjectProtocolQuery();
    // The device name before and after the last accepted device edit.
    QString m_sOldProtocolName;
    QString m_sNewProtocolName;
    // The picture path last shown or chosen by a picture choice of the editor; where the next
    // one starts.
    QString m_sPicturePath;

    // --- scenes, views and item editing (mainwindow_scenes.cpp, mainwindow_items.cpp) ---
    // The current scene (the entry of scenes at m_nCurScene), null when there is none.
    TvnDrawScene *currentDrawScene() const;
    // Shows a scene just appended to scenes in the one view (made on first use) and connects
    // its editing signals to the window; the scene makers call it for every new screen and
    // window.
    void attachScene(TvnDrawScene *scene);
    // The one view (and its layout, made on first use) showing the scene, set up for editing:
    // page area, rubber band, mouse tracking, the scroll bar's wheel filter.
    void showInView(TvnDrawScene *scene);
    // The grid (a dot pattern in the background brush) on every scene, as grid_visible says.
    void applySceneGrid();
    // After the scene at m_nCurScene was taken out of scenes: the three screen numbers of
    // the system parameters and m_nCurScene follow, and the view shows the current scene.
    void fixStartScreenAfterDelete();
    // Template scenes: items selectable but fixed, and a clone of the item named by a reference
    // ("<template index>-..."); null when no template scene or item answers it.
    void selectAllInScene(int templateIndex);
    QGraphicsItem *findTemplateItem(const QString &reference);
    // Connects the editing, arranging and drawing commands of the form to their slots.
    void connectEditingCommands();
    // The status bar's figures and geometry fields; true while a geometry field has the focus.
    void createStatusBar();
    // The status bar's captions and its ready message in one language; the item name caption
    // shows its generic text until the next selection.
    void setStatusBarTexts(bool english);
    bool isGeometryEditFocused() const;
    // Puts a copy of the dialog's new item in the old item's place, sized and positioned as
    // the old one, as one undo step. A null new item leaves the old item in place.
    void replaceItem(QGraphicsItem *oldItem, QGraphicsItem *newItem);
    // Placement of the pending item (null: the current scene's pasted items) after a click.
    void placeNewItem(QGraphicsItem *item);
    QGraphicsItem *placePastedItems();
    void finishPlacement();
    // The property dialog of an item: composites by kind, primitive shapes by type.
    void openItemDialogByKind(QGraphicsItem *item);
    // Runs the switch dialog on a placed switch and puts its result in the switch's place.
    void modifybitbtndlg(QGraphicsItem *item);
    // Runs the chart dialog on a placed chart and puts its result in the chart's place.
    void modifychartdlg(QGraphicsItem *item);
    // Runs the numeric display dialog on a placed display and puts its result in its place.
    void modifyvaluedlg(QGraphicsItem *item);
    // After a create command's dialog: on OK a copy of the dialog's item waits to be placed by
    // the next click, otherwise the scene goes back to the selection tool.
    void keepAsPending(int dialogResult, QGraphicsItem *made);
    // The picture display and flow block dialogs on a placed item; OK puts the result in its
    // place as one undo step.
    void modifyimagedlg(QGraphicsItem *item);
    void modifyflowblockdlg(QGraphicsItem *item);
    // Runs the drop-down list dialog on a placed list and puts its result in the list's place.
    void modifyDropListdlg(QGraphicsItem *item);
    // The movement track and QR code dialogs on a placed item; OK puts the result in its place
    // as one undo step.
    void modifyMoveTrackdlg(QGraphicsItem *item);
    void modifyQRcodedlg(QGraphicsItem *item);
    // The data group dialog on a placed data group; OK puts the result in its place as one
    // undo step.
    void modifyDataGroupdlg(QGraphicsItem *item);
    // The trend graph and X-Y curve dialogs on a placed item; OK puts the result in its place
    // as one undo step.
    void modifytrendchartdlg(QGraphicsItem *item);
    void modifyXYtrenddlg(QGraphicsItem *item);
    // The history trend dialog on a placed history trend; without a data-log group it says so
    // and opens nothing.
    void editHisTrendDisplay(QGraphicsItem *item);
    // The history data display dialog on a placed display; without a data-log group it says
    // so and opens nothing.
    void editHistoryDataShow(QGraphicsItem *item);
    void openShapeDialog(QGraphicsItem *item);
    // The shape dialog of a rectangle, ellipse or polygon, and of a line, fold line, free line
    // or line circle, on a placed shape; OK puts a copy of its result in its place.
    void editRectShape(QGraphicsItem *item);
    void editLineShape(QGraphicsItem *item);
    // The rounded rectangle and arc dialogs on a placed shape; OK puts the result of their
    // general page in its place.
    void modifyRoundedRectdlg(QGraphicsItem *item);
    void modifyArcdlg(QGraphicsItem *item);
    // The static text and scale dialogs on a placed item; OK puts the result in its place.
    void modifystatictextdlg(QGraphicsItem *item);
    // The alarm list dialog on a placed alarm display and on a placed history alarm display.
    void modifyalarmcontroldlg(QGraphicsItem *item);
    void modifyhisalarmdlg(QGraphicsItem *item);
    // The message display dialog on a placed message display.
    void modifymsgdisplaydlg(QGraphicsItem *item);
    // The alarm bar dialog on a placed dynamic alarm bar.
    void modifydynalarmbardlg(QGraphicsItem *item);
    void modifyScalesdlg(QGraphicsItem *item);
    // The GIF display and table dialogs on a placed item; OK puts the result in its place.
    void modifystaticpicturedlg(QGraphicsItem *item);
    void modifyTabledlg(QGraphicsItem *item);
    // The multi-function button dialog on a placed button; OK puts the result in its place.
    void modifyMFbtndlg(QGraphicsItem *item);

    // --- screens and windows: their dialogs, tree entries, references and navigation
    // (mainwindow_scenes.cpp) ---
    // Runs a modal dialog or message box; tests put a script in dialog_runner that plays the
    // user's part and returns the result.
    int runDialog(QDialog *dialog);
    std::function<int(QDialog *)> dialog_runner;
    // The shape library the picker reads (1 "android.tz", anything else "shape.tz") and the page
    // of it that the picker shows; pages that open the picker set them and put them back to 0.
    int m_nShapeLibrary = 0;
    int m_nShapePage = 0;
    // The four scene dialogs, made once with the window.
    void createSceneDialogs();
    void connectSceneDialogs();
    QTreeCtrlNewScreenDlg *newScreenDialog = nullptr;
    QNewWindowDlg *newWindowDialog = nullptr;
    QCopyScreenDlg *copyScreenDialog = nullptr;
    QCopyWindowDlg *copyWindowDialog = nullptr;

    // --- the start screen (mainwindow_startscreen.cpp) ---
    // The start picture dialog, made once with the window.
    MidifyLogo *startLogoDialog = nullptr;
    // The system parameters ask for a start picture and name its file.
    bool hasStartPicture() const;
    // Slot index of sceneTreeEntries, grown as needed; null outside the table.
    void setSceneTreeEntry(int index, QTreeWidgetItem *entry);
    QTreeWidgetItem *sceneTreeEntry(int index) const;
    // A "number:name" entry for scene index under its kind's master branch, kept in its slot.
    void addSceneEntry(int index);
    // The current scene's entry shows its number and name again.
    void relabelCurrentEntry();
    // The position of scene index's entry among its master branch's children, -1 for none.
    int treePositionOf(int index) const;
    // The title for the scene name: the project file up to ".xdh", "--" and the name.
    void buildWindowTitle(QString &title, const QString &screenName);
    void showCurrentSceneTitle();
    // With as many scenes as a project holds, tells the user and answers true.
    bool sceneLimitReached();
    // A window scene of the given size appended to scenes.
    void newWindowScene(int width, int height);
    // Appends a copy of the current scene (kind 0 screen, 1 window) named name, with a free
    // number, fresh item ids and a tree entry, and makes it current. Nothing without a scene.
    void copyCurrentScene(int kind, const QString &name);
    QString copyScreenName() const;
    QString copyWindowName() const;
    // The leaves of a copied group, with fresh ids, into the current scene and groupCopyItems.
    void addGroupItemsToScene(QGraphicsItem *group);
    QList<QGraphicsItem *> groupCopyItems;
    // True (after a warning) when a screen or window already has the name.
    bool checkSceneNameExists(const QString &name);
    // The delete question; true for the accepting button.
    bool confirmSceneDelete(const QString &question, const QString &yes);
    // The removal the running delete command prepared, done through the undo record.
    void removePendingScene();
    SceneListEdit *pending_scene_removal = nullptr;
    // Jump items that lead to the scene at m_nCurScene (being removed) lead to the first
    // screen instead; references to other screens stay as they are.
    void updateScreenSwitchRefs();
    // Every id list of the screens' and windows' items (custom keyboards hold no jumps), given
    // with its kind (its id's first two letters); a list that edit changed is stored back.
    void editJumpIdLists(const std::function<bool(const QString &kind, QStringList &ids)> &edit);
    // Every scene name that an item of a screen or window keeps in its own record (switches,
    // multi-function buttons, function selections, groups' members included), given to edit
    // one by one; an item whose names edit changed gets them back.
    void editItemScreenRefs(const std::function<bool(QString &name)> &edit);
    // The tree's scroll position and branch expansion, kept across a property change.
    void saveTreeState();
    void restoreTreeState();
    int m_nTreeScroll = 0;
    bool m_bScreensExpanded = true;
    bool m_bWindowsExpanded = true;
    bool m_bLinksExpanded = true;
    bool m_bLink1Expanded = true;
    bool m_bLink2Expanded = true;
    bool m_bRestoreTree = false;
    // Shows scene index after a tab or selector change: view at its origin, title, item count.
    void showChosenScene(int index);
    // The title of the next-screen command and of a jump from the output pane: the project
    // named by its creation record, then the current scene.
    void showJumpTitle();
    // The status bar's item fields show the selection of the current scene, as a click on it
    // would leave them: a screen shown in place of another takes them over.
    void showSelectionFields();

    // The status bar (left to right as added).
    QLabel *compressed_size_label = nullptr;
    QLineEdit *m_compressedSizeField = nullptr;
    QLabel *page_memory_label = nullptr;
    QLineEdit *m_pageMemoryField = nullptr;
    QLabel *item_count_label = nullptr;
    QLineEdit *itemCountField = nullptr;
    QLabel *resolution_label = nullptr;
    QLineEdit *m_pResolutionEdit = nullptr;
    QLabel *item_name_label = nullptr;
    QLabel *position_label = nullptr;
    QLabel *left_label = nullptr;
    QLineEdit *x_field = nullptr;
    QLabel *top_label = nullptr;
    QLineEdit *y_field = nullptr;
    QLabel *size_label = nullptr;
    QLabel *width_label = nullptr;
    QLineEdit *width_field = nullptr;
    QLabel *height_label = nullptr;
    QLineEdit *height_field = nullptr;
    QLabel *spare_label = nullptr;
    // What the scene, its tools and the undo commands reach of this window (g_mainServices).
    MainWindowBinding *services_binding = nullptr;

    // The form actions whose commands are not part of the editor yet: they stay disabled and
    // unconnected, and arrangeMenus() leaves them so.
    bool isWaitingAction(const QAction *action) const;

    // The form and framework objects.
    Ui_MainWindow *ui = nullptr;
    QUndoStack *m_pUndoStack = nullptr;
    QTabWidget *m_screenTabs = nullptr;
    QTreeWidgetItem *screensBranchShown = nullptr;
    QTreeWidgetItem *windowsBranchShown = nullptr;
    // The tree entry of every scene, slot i for scene i, grown and shrunk with the scene list.
    QVector<QTreeWidgetItem *> sceneTreeEntries;

    QProcess *m_pSimProcess = nullptr;

    // The project.
    SysParameter *m_pSysParameter = nullptr;
    ProjectSysData *m_pProjectSysData = nullptr;
    ProjectInfo *m_pNewProjectInfo = nullptr;
    QString m_sProjectFile;
    int m_nFileVersion = PROJECT_FILE_VERSION;
    bool m_bProjectOpen = false;
    bool m_bFileChosen = false;
    bool m_bSaved = false;
    bool m_bNeedCompile = true;
    bool m_bNoProject = true;
    bool m_bPreviewReady = false;
    bool clipboard_flag = false;
    bool screen_switch_flag = false;
    bool m_bCompiling = false;
    bool m_bCompileOk = true;
    bool screen_prop_flag = false;
    int screen_prop_value = 0;
    bool screen_view_flag = false;
    bool screenPropertyPending = false;
    bool windowPropertyPending = false;
    bool m_bOpenedFromRecent = false;
    bool geometry_idle = true;
    bool m_bLanguageComboLive = false;
    int library_scene_index = 0;

    // Scenes and views.
    QVector<TvnDrawScene *> m_sceneList;
    int m_nCurScene = 0;
    QMap<QString, int> m_sceneNameMap;
    myGraphicsView *m_sceneView = nullptr;
    QVBoxLayout *m_pViewLayout = nullptr;
    int zoom_percent = 100;
    bool grid_visible = false;
    QVector<TvnDrawScene *> m_templateScenes;
    TvnDrawScene *startScene = nullptr;
    QTreeWidgetItem *startScreenEntry = nullptr;
    QGraphicsItem *m_pendingItem = nullptr;
    // The folder the picture file dialogs start from: the last chosen GIF's folder or picture.
    QString m_strLastPicPath;

    // Lookup tables.
    QMap<QString, ModelParam> m_modelParamMap;
    QVector<SerialMakerEntry> m_serialDriverCatalog;
    QMap<QString, QString> m_serialMakerLabels;
    QList<int> m_usedItemIds;
    QString m_sDialogDir = QDir::homePath();
    QString m_sHomePath = QStringLiteral("/home");
    QString firmware_file;
    QVector<QTreeWidgetItem *> link_tree_items;
    QVector<QTreeWidgetItem *> itemTreeEntries;
    QByteArray load_archive;

    // Menus, docks and panes.
    QMenu *m_spacingMenu = nullptr;
    QMenu *m_alignMenu = nullptr;
    QMenu *m_layerMenu = nullptr;
    QComboBox *screenCombo = nullptr;
    QComboBox *m_stateCombo = nullptr;
    QComboBox *m_pLanguageCombo = nullptr;
    QMenu *output_menu = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_recentProjectActions[4] = {};
    myDockWidget *project_dock = nullptr;
    myDockWidget *toolboxDock = nullptr;
    myDockWidget *m_pOutputDock = nullptr;
    QTableWidget *m_outputTable = nullptr;
    QTabWidget *project_tabs = nullptr;
    QTabWidget *library_tabs = nullptr;

    // The project tree and its fixed entries (owned by the tree).
    mytreeWidget *m_projectTree = nullptr;
    QTreeWidgetItem *projectTreeRoot = nullptr;
    QTreeWidgetItem *linksBranch = nullptr;
    QTreeWidgetItem *screensBranch = nullptr;
    QTreeWidgetItem *windowsBranch = nullptr;
    QTreeWidgetItem *startScreenBranch = nullptr;
    QTreeWidgetItem *tree_system = nullptr;
    QTreeWidgetItem *tree_sys_param = nullptr;
    QTreeWidgetItem *tree_hmi_status = nullptr;
    QTreeWidgetItem *tree_plc_control = nullptr;
    QTreeWidgetItem *tree_clock = nullptr;
    QTreeWidgetItem *tree_file_protect = nullptr;
    QTreeWidgetItem *tree_languages = nullptr;
    QTreeWidgetItem *dataCollectBranch = nullptr;
    QTreeWidgetItem *tree_alarms = nullptr;
    QTreeWidgetItem *tree_bit_alarms = nullptr;
    QTreeWidgetItem *tree_cond_alarms = nullptr;
    QTreeWidgetItem *tree_macros = nullptr;
    QTreeWidgetItem *tree_global_macro = nullptr;
    QTreeWidgetItem *tree_init_macro = nullptr;
    QTreeWidgetItem *recipeBranch = nullptr;
    QTreeWidgetItem *tree_data_transfer = nullptr;
    QLabel *state_label = nullptr;
    QLabel *language_label = nullptr;
    // Output rows: the target of each row that has one, and the record made last.
    QMap<int, MsgOutPut *> m_outputRowRefs;
    MsgOutPut *output_row_target = nullptr;
    QScrollArea *toolbox_scroll = nullptr;

    // The work buffers (see the sizes above).
    unsigned char *m_pixelBuffer = nullptr;
    unsigned char *m_compileBuffer = nullptr;
    unsigned char *m_pControlRawBuf = nullptr;
    unsigned char *message_buffer = nullptr;

signals:
    void SignalInformation(QString text, MSG_TYPE type);
    // The scene dialogs' steps, each connected to the dialog slot of the same name.
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void newscreen_Assign();
    void screenProperty_assign();
    void copyScreen();
    void deleteScreen();
    void InitWindowDlg();
    void InitWindowPropertyDlg();
    void newwindow_Assign();
    void windowProperty_assign();
    void copyWindow();
    void deleteWindow();
    // Loads the start picture dialog from the system parameters.
    void ModifyLogoScreenDlg();
    // Connected to the tree slots of the same meaning; nothing emits them, the callers call
    // the slots themselves.
    void upDate_treeScreenItem();
    void reTreeScreenAndWindow();
    void openProreTreeCtl();
    // Asks for the scene a project-tree entry names; nothing emits it.
    void showNumDlg(QString text, QTreeWidgetItem *entry);

public slots:
    // Shows the scene whose entry the tree holds (its label "number:name"); the text is not read.
    void showNumDlg_ScreenAndWindow(QString text, QTreeWidgetItem *entry);
    // The switch drawing command: runs the switch dialog on a new switch and, after OK, keeps a
    // copy of it as the item to place next.
    void createbitbtndlg();
    // The chart command: the chart dialog on a new chart, whose copy after OK is the item to
    // place next.
    void createchart();
    // The static text and scale commands: their dialog on a new item, whose copy after OK is
    // the item to place next.
    void onDrawText();
    void OnCreateScales();
    // The numeric display command: runs the display's dialog on a new display and, after OK,
    // keeps a copy of it as the item to place next.
    void createvalue();
    // The picture display and flow block commands: their dialog on a new item, whose copy
    // after OK is the item to place next.
    void createimage();
    void createflowblock();
    // The drop-down list command: runs the list's dialog on a new list and, after OK, keeps a
    // copy of it as the item to place next.
    void createDropListdlg();
    // The GIF display and table commands: their dialog on a new item, whose copy after OK is
    // the item to place next.
    void createstaticpicturedlg();
    void OnCreateTable();
    // The movement track and QR code commands: their dialog on a new item, whose copy after OK
    // is the item to place next.
    void createMoveTrack();
    void createQRcode();
    // The alarm display and history alarm display commands: their dialog on a new table,
    // whose copy after OK is the item to place next.
    void createalarmcontroldlg();
    void createhisalarm();
    // The history data display command (the menu action and the widget-box button): without a
    // data-log group it says so and opens nothing, else its dialog on a new display.
    void createhisrecord();
    // The message display command: its dialog on a new message display, whose copy after OK is
    // the item to place next.
    void createmsgdisplay();
    // The dynamic alarm bar command: its dialog on a new bar, whose copy after OK is the item
    // to place next.
    void createdynalarmbar();
    // The multi-function button command: its dialog on a new button, whose copy after OK is the
    // item to place next.
    void createMFbtndlg();
    // The data group command: its dialog on a new data group, whose copy after OK is the item
    // to place next.
    void createDataGroupdlg();
    // The trend graph and X-Y curve commands: their dialog on a new item, whose copy after OK
    // is the item to place next.
    void createtrendchartdlg();
    void createXYtrend();
    // The history trend commands (the menu action and the widget-box button): without a
    // data-log group they warn and open nothing, else their dialog on a new history trend.
    void createHisTrenddlg();
    void on_btn_HisTrend_clicked();
    // The start-screen node's command: runs the start picture dialog and, after OK, replaces
    // the start scene and its tree entry, or removes both.
    void tree_modifylogoscreen();
    // File > New: settles the open project, runs the new-project wizard and completes the
    // project it made.
    void createprodlg();
    void HandleRedoUndo();
    void LoadProjectHelp();
    // Scene edits into undo commands (the scene passes itself).
    void itemsMoved(TvnDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions);
    void itemResize(TvnDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemchanged(TvnDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonchanged(TvnDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);
    // Selection commands of the current scene.
    void OnCopyItem();
    void OnCutItem();
    void OnPasteItem();
    void OnSetHMirror();
    void OnSetVMirror();
    void OnLockItem();
    void OnUnLockItem();
    void SlecetALL();
    void Reverse_selection();
    void on_action_bringtop_triggered();
    void on_action_sengtoback_triggered();
    void on_action_bringforward_triggered();
    void on_action_bringback_triggered();
    void OnSetLeft();
    void OnSetRight();
    void OnSetTop();
    void OnSetButtom();
    void OnSetHCenter();
    void OnSetVCenter();
    void OnSetHSpacingAlign();
    void OnSetVSpacingAlign();
    void onWidthHeightSame();
    void onHeightSame();
    void onWidthSame();
    void OnGroupItem();
    void OnDisGroupItem();
    void OnSetSceneGrid();
    // The status bar's geometry fields.
    void OnSingleClickItem();
    void changeItem_x();
    void changeItem_y();
    void changeItem_w();
    void changeItem_h();
    // The language and state selectors of the toolbar.
    void onFrmLanguageChange(int index);
    void onFrmStatecmbChange(int index);
    // Drawing tools.
    void OnDrawEllipse();
    void OnDrawRect();
    void OnDrawLine();
    void OnDrawPolygon();
    void OnDrawFoldLine();
    void OnDrawFreeLine();
    void onDrawBlightCircle();
    void OnCreateRoundedRect();
    void OnCreateArc();
    // Placing, deleting and editing items.
    void AddItemToScene();
    void OnDeleteItem();
    void SlotItemDBClick(QGraphicsItem *item);
    // Screens and windows: new, open, delete, properties and copy; navigation between scenes.
    void OnAddNewScreen();
    void tree_newscreen();
    void tree_newWindow();
    void newscreen_open();
    void newscreen_delete();
    void newscreen_property();
    void newscreen_copy();
    void newswindow_open();
    void newswindow_delete();
    void newswindow_property();
    void newswindow_copy();
    void OnOpenPropertyDlg();
    // The about box, run modally.
    void RunAboutDlg();
    void OnSetTheNextScreen();
    void OnSetTheFrontScreen();
    void pTabScreenChange(int index);
    void onScreenChange(int index);

    // The project's one recipe group (mainwindow_recipe.cpp). Open and delete take the group's
    // index; without one, or with a negative one, the row the sending action carries.
    void handleCreateRecipe();
    void handleOpenRecipe(int index);
    void handleOpenRecipe();
    void handleDeleteRecipe(int index);
    void handleDeleteRecipe();

    // The project's one data-log group (mainwindow_datalog.cpp). Open and delete take the
    // group's index; without one, or with a negative one, the row the sending action carries.
    void handleCreateHisdatalog();
    void handleOpenHisdatalog(int index);
    void handleOpenHisdatalog();
    void handleDeleteHisdatalog(int index);
    void handleDeleteHisdatalog();
    // Tree presses and double clicks.
    void treeItemLDclick(QTreeWidgetItem *entry, int column);
    void SlotItemClicked(QTreeWidgetItem *entry, int column);
    void showDelMenu();
    // PLC links and their devices from the project tree (mainwindow_links.cpp).
    void addProtocol();
    void delProtocol();
    void openCurProtocol();
    void openProtocol(const QString &linkName, const QString &protocolName);
    void tree_newcom();
    void openLink(const QString &name);
    void tree_Linkproperty();
    void tree_deleteAllLink();
    // The project's variable table, from the links branch of the project tree.
    void tree_varTable();
    // Copies the one selected item of the current screen into a grid (mainwindow_multicopy.cpp).
    void MultiCopyDlg();
    // The find and replace command and the address-use table.
    void OnFindAddressDlg();
    void OnDisplayAddrUseDlg();
    // The text list and the item usage list.
    void OnTextViewDlg();
    void OnFindItemsDlg();
    // Output pane.
    void MessageOut(QString text, MSG_TYPE type);
    void MessageOutEx(QString text, MSG_TYPE type, MsgOutPut *target);
    void MsgOutputListDoubleClicked(int row, int column);
    void show_contextmenu(const QPoint &position);
    void clearMessage();
    // Language.
    void ChangetoChinese();
    void ChangetoEnglish();
    // View and window commands.
    void OnSetZoomEnlarge();
    void OnSetZoomSmall();
    void OnSetZoomFit();
    void OnSetDagViewModelArrow();
    void OnSetDagViewModel();
    void on_action_36_triggered();
    void on_action_37_triggered();
    void on_action_40_triggered();
    void on_action_41_triggered();
    void on_action_42_triggered();
    void on_action_tool_triggered();
    void on_action_information_output_triggered();
    void on_action_project_manager_triggered();
    void dockWidgetClose(int dockId);
    void SetOFFState();
    void SetONState();
    void PreviewWindow();
    void on_action_quit_triggered();
    void clearTree();
    void newProjectFinished();
    // Declared and connected where named; they do nothing.
    void treeItemLDclick0(QTreeWidgetItem *entry, int column);
    void SlotItemClicked0(QTreeWidgetItem *entry, int column);
    void tree_newuserkeyboard();
    void tree_deleteuserKeyboard();
    void tree_UserKeyboardproperty();
    void tree_deleteLink();
    void AddHisDataMenu();
    void tree_addhisdatalogger();
    void tree_rename();
    void tree_openhisdata();
    void tree_deletehisdata();
    void digitAlarm_open();
    void digitAlarm_delete();
    void tree_recipe();
    void tree_openrecipe();
    void tree_deleterecipe();
    void StartComDownload();
    void downFinished();
    // Item commands whose items the editor does not make; their actions stay disabled.
    void createschedulerdlg();
    void createdatedisplaydlg();
    void createweekdisplaydlg();
    void createTimedlg();
    void createPieChartdlg();
    void createdyncricledlg();
    void createdynrentdlg();
    void CreateKeyboardASCII();
    void OnCreateMessageBoard();
    void OnCreateComboBoxDlg();
    void OnCreateSliderDlg();
    void OnCreateAnimaDlg();
    void createRollKeybtndlg();
    void createrecipetable();
    void ONRecipeChoice();
    void modifyScheduledlg(QGraphicsItem *item);
    void modifyPieChartdlg(QGraphicsItem *item);
    // Connected to the compile thread's signal of that name, which the thread never raises: the
    // open launcher shows the transfer step. The download thread it would start belongs to the
    // download dialog, so nothing is started here.
    void SignalCompileEnd();
    void listChange(int index);
    void updatePreviewWindow();
    void on_action_38_triggered();
    void on_action_39_triggered();

private:
    void connectForm();
    // New project: the scene size of the project's model and direction (false for a model
    // missing from the catalogue), the scene itself, the fresh project objects, the discard of
    // the open project and the steps after the wizard's Done.
    bool newSceneGeometry(int &orientation, int &first, int &second);
    // Whether a stored display direction text names the vertical direction.
    static bool isVerticalDirection(const QString &direction);
    TvnDrawScene *makeScene(int orientation, int first, int second);
    void startFreshProject();
    void discardProject();
    void completeNewProject();
    // The window's items of every scene, top-level or all, for the id and label services.
    QList<QGraphicsItem *> sceneItems(TvnDrawScene *scene, bool topLevelOnly) const;
    void rebuildUsedItemIds();
    // Same width, height or both of the selection as one undo step; the scene operation runs
    // between the record of the old geometry and the command.
    void sameSizeCommand(void (TvnDrawScene::*operation)());
    // Moves or resizes the one selected item from a geometry field as one undo step.
    void moveFromField(QLineEdit *field, bool horizontal);
    void resizeFromField(QLineEdit *field, bool horizontal);
    // A drawing tool chosen by a command; checkCompile for the tools that wait for a compile.
    void chooseDrawingTool(int shape, bool checkCompile);

    QList<QAction *> waiting_actions;
    // --- project files (mainwindow_project.cpp) ---
public:
    // Writes the project into path: save kind 1 for the Save command (marks the project saved
    // and puts the file first in the recent list), 0 for the packed copy of a compile. The
    // file is replaced only once written whole; false (after telling the user) when it could
    // not be written or the project has more scenes than a file holds.
    bool SaveProjectToFile(QString path, int saveKind);
    // The macro part of the project file from and into m_macroLibs and m_globalMacroVars.
    void saveMacros(QDataStream &out);
    bool loadMacros(QDataStream &in);
    QVector<MacroVar> getMacroVars() const;
    void setGlobalMacroVars(const QVector<MacroVar> &vars);
    // Fresh default project objects: links COM1 and COM2 with their tree entries, one empty
    // connection entry, an empty creation record, no macros.
    void resetProject();
    // The recent-project list and its menu entries.
    void addRecentProject(QString path);
    void refreshRecentProjectMenu();
    // The hidden tree entry of one item under its scene's entry (slot sceneIndex).
    void addItemEntryForScene(QGraphicsItem *item, int sceneIndex);

    QVector<MacroLib> m_macroLibs;
    QVector<MacroVar> m_globalMacroVars;
    // Appends a project-level macro variable unless one of exactly that name (letter case
    // counts) is there already; whether it was appended.
    bool addGlobalMacroVar(const MacroVar &var);

    // --- the macro tree entry's commands (mainwindow_macros.cpp) ---
public slots:
    // Asks for a name, appends a new macro (or function library) and runs the macro editor
    // on it; the project counts as changed afterwards. Nothing is added when cancelled or
    // when the project holds as many macros as its file keeps.
    void slotAddMacro();
    void slotAddMacroLib();
    // Runs the macro editor on the project's first macro, unless a compile is running.
    void slotOpenMacro();

public:
    // The "写宏" buttons of the item dialogs: asks for a name over the dialog, appends a new
    // macro and runs the macro editor on it over the dialog; the project counts as changed.
    // False when nothing was added (cancelled, the project full, a compile running); the
    // dialog then refills its macro list either way. The name dialog takes the given title,
    // or "添加宏" / "Add Macro" without one.
    bool writeMacroFromDialog(QWidget *dialog, const QString &title = QString());

public:
    // The version of the project data as read; the first save raises it to the current one.
    int m_nOpenedFileVersion = PROJECT_FILE_VERSION;
    QString m_sFileHeader;
    // The hand-over of a recent entry to the open procedure.
    // (m_bOpenedFromRecent says the project being opened came from the recent list.)
    bool m_bOpenRecentPending = false;
    QString m_sRecentProjectPath;
    int m_nUsbKind = 0;
    // The download options: clear the panel's history alarms, history data and recipe data,
    // and send the font, on the next download (1 yes, 0 no). The download dialog sets them.
    qint32 m_nClearHisAlarm = 1;
    qint32 m_nClearHisData = 1;
    qint32 m_nClearRecipe = 1;
    qint32 m_nDownLoadWord = 1;
    // The firmware folder or file of the last upgrade of this run.
    QString m_sUpgradePath;
    // The window's own serial link, made by the constructor without parent, its finished()
    // connected to downFinished(); nothing starts it.
    SerialDownLoadTrd *m_pSerialDownLoadTrd = nullptr;
    // The one compile thread, made by the constructor and kept for the window's life; quitting
    // asks it to stop and waits for it.
    CompileThrd *m_pCompileThrd = nullptr;
    // The open virtual-machine launcher, if any; its confirmed close clears it.
    SimulatorDlg *m_pSimulatorDlg = nullptr;

public slots:
    // Save: under the chosen file, else under the creation record's folder and name. False
    // when the file could not be written; callers that replace the project then stop.
    bool createsavedlg();
    void on_action_save_as_triggered();
    // Open: asks for the file (or takes the recent entry handed over) and reads it.
    void createopenprodlg();
    void createopenprodlg(QString path);
    void closeProject();
    void openRecentFile();
    // The project tree's project entries: rebuilt from an opened project, and reset when the
    // scenes go.
    void openPro_reTreeCtl();
    void reTree_ScreenAndWindow();

    // --- packed projects, picture copies and lookup, template scenes and project lookups
    // (mainwindow_pack.cpp) ---
public:
    // The file entry of a packed project for one file, then one progress step.
    void packProjectFile(const QString &path, QDataStream &out);
    // The picture section of a packed project: "Picture/" + the project name, the count and
    // the copies read from "resource", one progress step each.
    void packResourceFiles(const QStringList &copies, QDataStream &out);
    // Unpacks a packed project: the project file into xdhPath, its pictures into the picture
    // folder below the program folder that the file names ("Picture/<plain name>" only).
    // Empty when it went through, else what the user is told.
    QString readPackedProject(const QString &packedPath, const QString &xdhPath);
    // The copy of a picture in "resource" for a box of the given size, remembered for this
    // packing; empty when the reference stays as it is.
    QString copyPictureToResource(const QString &path, const QSizeF &box);
    // The picture references of a composite item (and of the composites a tagged group holds)
    // replaced by their packed names, and put back from the packed-name map afterwards.
    void collectItemPictures(QGraphicsItem *item, QMap<QString, QString> &packedNames);
    void restoreItemPictures(QGraphicsItem *item, const QMap<QString, QString> &packedNames);
    // Deletes every file below a working folder; the folders and hidden files stay.
    void removeFiles(const QString &path);
    // A stored picture path mapped onto this installation (see PictureLookup).
    QString findPicturePath(const QString &reference, int &kind);
    // The ready-made scenes of "android_new.tz" in the program folder, once.
    void loadTemplateScenes();
    // The first bit (LB0) or word (LW0) of the panel's internal memory, and its text by
    // address kind (0 bit, 1 word; empty for any other kind).
    PlcAddr getDefaultAddr(bool bit);
    QString getDefaultAddrText(int kind);
    // The catalogue's driver of that maker and base file name, copied whole into found.
    bool findSerialDriver(SerialDriverInfo &found, const QString &maker, const QString &driver);
    // Lists of property maps kept by name.
    void setNamedMapList(const QString &name, const QVector<QMap<QString, QVariant>> &maps);
    QVector<QPair<QString, QVector<QMap<QString, QVariant>>>> m_namedMapLists;
    // The panel's font list "Fonts/fontdir", appended to a packed project as a file entry.
    void writePanelFontDir(const QStringList &fonts, QDataStream &out);
    // The picture copies of the running packing; vector pictures are rendered while a compile
    // packs (m_bRenderVectorPictures).
    PictureCopies picture_copies;

signals:
    // Progress of a packing or unpacking: 0 to 100, or -1 for one step on.
    void SignalCompressProgress(int value);
    // Asks a progress display for the value it shows.
    void SignalGetvalue(int &value);

public slots:
    // The Compress/UnCompress dialog.
    void on_actionCompress_triggered();
    // The macro search: asks for a macro and lists where it runs (mainwindow_macrofind.cpp).
    void on_action_macro_find_triggered();
    // The global and initialisation macro managers and the macro use table; the project
    // counts as changed once they close (mainwindow_macrolists.cpp).
    void on_action_GlobalMacro_triggered();
    void on_action_InitMacro_triggered();
    void on_action_macro_admin_triggered();

public:
    // Appends one line per place that runs the macro named key ("任意" or "Arbitrarily": any
    // macro); second is not read.
    void searchScreenItems(const QString &key, const QString &second, QStringList &out);
    // The lines of the last macro search.
    QStringList m_macroFindList;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The save question of close (no question mark), open, new and quit: the button pressed,
    // Cancel for Escape or a closed box.
    int askSaveProject(bool questionMark);
    bool askFilePassword(FileProtectSetting &protect, bool digest);
    // The driver fields a project file does not keep, from the serial driver catalogue.
    void refreshProtocolsFromCatalog();
    // Deletes the link, data-log and recipe entries of the tree.
    void cleanProjectBranches();

    // --- address entry and the check of the project's addresses (mainwindow_addresscheck.cpp)
public:
    // What the address checks and the address input dialog read of the project: its links and
    // the addrRange of its panel model (0 for a model the catalogue lacks).
    AddressCheckContext addressCheckContext();
    // Before a compile: the start screens, the macro references, then every address that the
    // items and the settings store. Empties the output pane and writes one red row per refused
    // address, whose target is the address's item and scene. True when everything passed. No
    // address is changed.
    bool checkProjectAddresses();
    // Appends to m_addrUseGroups (its users empty it first).
    void collectAddrUses();
    // The start-screen settings and the macro references before a compile; each reports its
    // own errors in the output pane.
    bool checkStartScreens();
    bool checkMacroReferences();
    // Appends every place of the project that names a macro.
    void findMacroReferences(QVector<MacroUseRow> &rows);

    // Every address use of the project, by owner; refilled by each user right before it reads.
    QVector<AddrUseGroup> m_addrUseGroups;

    // --- the address and text tools (mainwindow_tools.cpp)
    // The names of the scenes, in scene-list order.
    QStringList sceneNames() const;
    // One search of the project written into the output pane: the searching row, one row per
    // hit leading to its item, the summary row. A replacement becomes one undo step.
    void runProjectFind(const FindRequest &request);
    // The address kind (0 bit, 1 word) of the next address input dialog built from a record
    // alone; set by its callers just before they build it.
    int m_nAddrKind = 0;

    // --- the recipe group (mainwindow_recipe.cpp)
    // A copy of the recipe group the create command last made; it outlives projects.
    RecipeInfo m_lastRecipe;
    // The recipe node's menu (create) and a recipe entry's menu (open, delete, carrying the
    // entry's row); false for any other entry.
    bool showRecipeMenu(QTreeWidgetItem *entry);
    // A double click on a recipe entry: its dialog, the project marked modified afterwards.
    bool openRecipeEntry(QTreeWidgetItem *entry);
    // The entries of those menus, filled into `menu`.
    void fillRecipeMenu(QMenu *menu, QTreeWidgetItem *entry);

    // --- the compile commands and the scene step (mainwindow_compile.cpp)
public:
    // The compile thread, its connections and the compile actions (constructor).
    void createCompileThread();
    // Stops a running compile and frees the thread (destructor).
    void releaseCompileThread();
    // Stops a running compile at its next step and waits, bounded, while serving its hand-overs;
    // false when it has not ended in time.
    bool stopCompile(int timeoutMs);
    // The compile's sizes of the current scene in the status bar.
    void showCompiledSizes(bool missingFileIsZero = false);
    // The scene's background picture appended to the compiled screen pictures.
    void writeSheetBitmap(int screenIndex);
    // A ring chart drawn as an arc: its pictures hold what lies beneath it, the panel drawing
    // the arc itself.
    bool isChartType3(QItemGroup *item) const;
    // The two range texts of a chart axis (the first, then the second) against the numbers of
    // a data type: 0 when both are numbers of it and the first is not above the second; 1 when
    // the first is not such a number, 3 when the second is not, 2 when the first is above the
    // second. The last argument is not used.
    int checkAxisRange(const QString &first, const QString &second, int dataType, int unused) const;
    // Converts a picture into pixels (room bytes) and appends it raw to rawPath or, when the
    // panel model takes compressed pictures, compressed to packedPath with its length in
    // *packedLength. False after a compile error (too large, not written).
    bool storePicture(const QImage &picture, unsigned char *pixels, std::size_t room, const QString &rawPath,
                      const QString &packedPath, quint32 *packedLength);
    // The picture of the template item a reference names, at a size, as a file in "resource"
    // (see TemplatePictures); with fromTemplate false, the copy of a picture file instead.
    QString renderTemplatePicture(const QString &reference, const QSizeF &size);
    QString makeResourcePicture(const QString &reference, const QSizeF &size, bool fromTemplate);
    TemplatePictures template_pictures;
    // Set while the compile's worker packs the project.
    bool m_bRenderVectorPictures = false;

public slots:
    // The four compile commands.
    bool StartCompileThread();
    void ExecuteOffLineMonitor();
    // The USB download: compiles first when the project changed since the last compile, then
    // opens the download dialog. The firmware upgrade opens its dialog.
    void USB_DownLoad();
    void StartDownload();
    void UpGrade();
    // The firmware version query of a panel on USB.
    void VersionDlg();
    // The USB driver installers.
    void setUsbDriver();
    // The upload of the project a panel keeps.
    void OnCreatUploadDlg();
    void on_action_online_simulation_triggered();
    // One scene of the compile, on the GUI thread: its pictures, records and address table.
    void compile(int screenIndex, int systemValue);
    // The start screen's picture, after the scene loop.
    void writeLogoBitmap();
    // A scene with more item pictures than the panel holds.
    void moreSingleWidgetLenInfo(int screenIndex);
    // The compile's picture step asks for an item's look in a state and language: all of it,
    // or its picture alone.
    void RedrawItemChange(QItemGroup *item, int state, int language);
    void RedrawItemPicChange(QItemGroup *item, int state, int language);
    // One picture of the item in its current look appended to its scene's item pictures, with
    // the item's margin when asked for; in the compressed form its length also goes into the
    // scene's row of the length tables. An empty rectangle stores nothing; a picture that
    // cannot be stored fails the compile with a message. The item index is the compile's own.
    void RenderWidget(QItemGroup *item, int screenIndex, int itemIndex, bool margin);
    // After a successful compile: the model's simulator program, started with the editor's
    // folder as its working folder (mainwindow_simulate.cpp).
    void StartSimulator_off();
    void StartSimulator_on();

public:
    // Packs the open project and the pictures it shows into one compressed file; the
    // project's paths and saved state are as before afterwards. False when the file could
    // not be written (mainwindow_simulate.cpp).
    bool packProject(const QString &outPath);
    // The simulator of folder ("/offlineSimulation/" or "/onlineSimulation/") under the
    // current folder, named by the model's online or offline program.
    void startSimulator(const QString &folder, bool online);
    // One progress step of a packing: on by one while the display shows less than 99.
    void packProgressStep();
    // The text map that load.bin carries for the panel; nothing fills it.
    QMap<QString, QString> copyCompileMap;
    // 1 when a download sends the panel's Chinese font; the download dialog follows its box.
    int download_font = 1;

public slots:
    // The bit alarm command: the zone's dialog over the open project (mainwindow_alarms.cpp).
    void tree_digitAlarm();
    // The condition alarm command: the zone's dialog over the open project.
    void handleCondAlarm();
};

// The one main window, null before it is built and after it is gone.
extern MainWindow *pwnd;

#endif
