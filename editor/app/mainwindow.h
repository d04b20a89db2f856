#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "modelparam.h"
#include "msgtype.h"
#include "serialdriverinfo.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>

class PlcAddr;
class ProtocolInfo;
class ProjectInfo;
class ProjectSysData;
class SysParameter;
class TvnDrawScene;
class Ui_MainWindow;
class myDockWidget;
class myGraphicsView;
class QAction;
class QComboBox;
class QGraphicsItem;
class QMenu;
class QProcess;
class QScrollArea;
class QTableWidget;
class QTabWidget;
class QTreeWidgetItem;
class QUndoStack;
class QVBoxLayout;
class QWidget;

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
    // box dock in line with no_project.
    void arrangeMenus();

    // --- new project and the scenes of new screens ---
    // The scene of a new screen (appended to scenes) and of the start screen (logo_scene),
    // sized from the project's panel model and turned to its direction. A model missing from
    // the catalogue makes no scene and is reported in the output pane; callers compare the
    // scene count (or logo_scene) to learn it.
    void newScreenScene();
    void newLogoScene();
    void createScene(int orientation, int first, int second);
    void createLogoView(int orientation, int first, int second);
    // The screen jumps of the buttons ("SB") and function items ("MF") of every screen and
    // window follow a screen's new name.
    void updateScreenSwitchItems(QString &oldName, QString &newName);
    void replaceScreenNameInList(const QString &oldName, const QString &newName, QStringList &list);
    // The first device of a new project, from the wizard's choices and the serial driver
    // catalogue.
    ProtocolInfo firstProtocolOfNewProject() const;

    // The form actions whose commands are not part of the editor yet: they stay disabled and
    // unconnected, and arrangeMenus() leaves them so.
    bool isWaitingAction(const QAction *action) const;

    // The form and framework objects.
    Ui_MainWindow *ui = nullptr;
    QUndoStack *undo_stack = nullptr;
    QTabWidget *screen_tabs = nullptr;
    QTreeWidgetItem *screens_root = nullptr;
    QTreeWidgetItem *windows_root = nullptr;
    QTreeWidgetItem *screen_tree_items[200] = {};

    QProcess *simulator_process = nullptr;

    // The project.
    SysParameter *sys_param = nullptr;
    ProjectSysData *project_data = nullptr;
    ProjectInfo *project_info = nullptr;
    QString project_path;
    int file_version = 114;
    bool project_open = false;
    bool has_file_name = false;
    bool saved = false;
    bool needs_compile = true;
    bool no_project = true;
    bool project_loaded = false;
    bool clipboard_flag = false;
    bool screen_switch_flag = false;
    bool compiling = false;
    bool compile_ok = true;
    bool screen_prop_flag = false;
    int screen_prop_value = 0;
    bool screen_view_flag = false;
    bool screen_props_mode = false;
    bool window_props_mode = false;
    bool open_flag = false;
    bool geometry_idle = true;
    bool languages_changed = false;
    int library_scene_index = 0;

    // Scenes and views.
    QVector<TvnDrawScene *> scenes;
    int current_scene = 0;
    QMap<QString, int> scene_index_by_name;
    myGraphicsView *view = nullptr;
    QVBoxLayout *view_layout = nullptr;
    int zoom_percent = 100;
    bool grid_visible = false;
    QVector<TvnDrawScene *> template_scenes;
    TvnDrawScene *logo_scene = nullptr;
    QTreeWidgetItem *logo_tree_item = nullptr;
    QGraphicsItem *pending_item = nullptr;

    // Lookup tables.
    QMap<QString, ModelParam> model_params;
    QVector<SerialMakerEntry> serial_drivers;
    QMap<QString, QString> serial_maker_labels;
    QList<int> used_item_ids;
    QString last_file_dir = QStringLiteral("c:\\");
    QString picture_lib_dir = QStringLiteral("/home");
    QString firmware_file;
    QVector<QTreeWidgetItem *> link_tree_items;
    QVector<QTreeWidgetItem *> tree_item_list;
    QByteArray load_archive;

    // Menus, docks and panes.
    QMenu *spacing_menu = nullptr;
    QMenu *align_menu = nullptr;
    QMenu *layer_menu = nullptr;
    QComboBox *screen_combo = nullptr;
    QComboBox *state_combo = nullptr;
    QComboBox *language_combo = nullptr;
    QMenu *output_menu = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_recentFileActions[4] = {};
    myDockWidget *project_dock = nullptr;
    myDockWidget *toolbox_dock = nullptr;
    myDockWidget *output_dock = nullptr;
    QTableWidget *output_table = nullptr;
    QTabWidget *project_tabs = nullptr;
    QTabWidget *library_tabs = nullptr;
    QScrollArea *toolbox_scroll = nullptr;

    // The work buffers (see the sizes above).
    unsigned char *screen_pixels = nullptr;
    unsigned char *file_buffer = nullptr;
    unsigned char *item_pixels = nullptr;
    unsigned char *message_buffer = nullptr;

signals:
    void SignalInformation(QString text, MSG_TYPE type);

public slots:
    // File > New: settles the open project, runs the new-project wizard and completes the
    // project it made.
    void createprodlg();
    void HandleRedoUndo();
    void LoadProjectHelp();

private:
    void connectForm();
    // New project: the scene size of the project's model and direction (false for a model
    // missing from the catalogue), the scene itself, the fresh project objects, the discard of
    // the open project and the steps after the wizard's Done.
    bool newSceneGeometry(int &orientation, int &first, int &second);
    TvnDrawScene *makeScene(int orientation, int first, int second);
    void startFreshProject();
    void discardProject();
    void completeNewProject();
    // The window's items of every scene, top-level or all, for the id and label services.
    QList<QGraphicsItem *> sceneItems(TvnDrawScene *scene, bool topLevelOnly) const;
    void rebuildUsedItemIds();

    QList<QAction *> waiting_actions;
};

// The one main window, null before it is built and after it is gone.
extern MainWindow *pwnd;

#endif
