/*
 * Builds the editor's main window, takes it down again and offers services to the rest of the
 * editor. The constructor creates the form, puts one binding object behind a row of global
 * pointers, builds menus, docks and status bar, and then applies the language; the destructor
 * clears those globals before it deletes the binding. connectForm wires commands by object name,
 * and arrangeMenus switches them with the project state while holding back the ones in
 * waiting_actions. The remaining methods convert pixels, colours and addresses, number items
 * across all scenes and start the help viewer.
 */
#include "mainwindow.h"

#include "captionroom.h"
#include "compilefilenames.h"
#include "compilemarker.h"
#include "itemdatakey.h"
#include "colortext.h"
#include "dialogcombos.h"
#include "helpviewer.h"
#include "itemids.h"
#include "language.h"
#include "languageswitcher.h"
#include "mainwindowbinding.h"
#include "midifylogo.h"
#include "minilzo.h"
#include "modelcatalog.h"
#include "mydockwidget.h"
#include "mytreewidget.h"
#include "plcaddr.h"
#include "qarcitem.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "serialdownloadtrd.h"
#include "serialdrivercatalog.h"
#include "sysparameter.h"
#include "textwidth.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cstdlib>

MainWindow *pwnd = nullptr;

namespace {


// Commands the constructor connects: the form action (or widget-box button) and the slot.
struct FormWiring {
    // Object name in the form. It is looked up at run time, and a name that matches no object is
    // passed over without a message.
    const char *sender;
    // The string made by SLOT(), matched against the class's slots when connectForm runs; a
    // misspelt slot therefore shows up as a run-time warning and not as a compile error.
    const char *slot;
};
const FormWiring kWiring[] = {
    {"action_recipetable", SLOT(createrecipetable())},
    {"action_scheduler", SLOT(createschedulerdlg())},
    {"action_rollkey", SLOT(createRollKeybtndlg())},
    {"action_dynamiccircle", SLOT(createdyncricledlg())},
    {"action_dynamicrect", SLOT(createdynrentdlg())},
    {"action_Keyboard", SLOT(CreateKeyboardASCII())},
    {"action_messageboard", SLOT(OnCreateMessageBoard())},
    {"action_User_Keybaor", SLOT(tree_newuserkeyboard())},
    {"actionRecipeChoice", SLOT(ONRecipeChoice())},
    {"action_Pie", SLOT(createPieChartdlg())},
    {"action_Animation", SLOT(OnCreateAnimaDlg())},
    {"action_H", SLOT(LoadProjectHelp())},
    {"action_waring", SLOT(tree_digitAlarm())},
    {"action_conalarm", SLOT(handleCondAlarm())},
    {"action_script", SLOT(slotOpenMacro())},
    {"action_rep", SLOT(handleCreateRecipe())},
    {"action_datasamp", SLOT(handleCreateHisdatalog())},
    {"action_new_pro", SLOT(createprodlg())},
    {"action_open_pro", SLOT(createopenprodlg())},
    {"action_save", SLOT(createsavedlg())},
    {"action_close", SLOT(closeProject())},
    {"action_zoonbig", SLOT(OnSetZoomEnlarge())},
    {"action_zoonsmall", SLOT(OnSetZoomSmall())},
    {"action_zoonfit", SLOT(OnSetZoomFit())},
    {"action_arrow", SLOT(OnSetDagViewModelArrow())},
    {"action_panview", SLOT(OnSetDagViewModel())},
    {"action_state0", SLOT(SetOFFState())},
    {"action_stateon", SLOT(SetONState())},
    {"action_chinese", SLOT(ChangetoChinese())},
    {"action_new_screen", SLOT(OnAddNewScreen())},
    {"action_upscreen", SLOT(OnSetTheFrontScreen())},
    {"action_nextscreen", SLOT(OnSetTheNextScreen())},
    {"action_openpropertiset", SLOT(OnOpenPropertyDlg())},
    {"action_Tolvane", SLOT(RunAboutDlg())},
    {"action_english", SLOT(ChangetoEnglish())},
    {"action_copym", SLOT(MultiCopyDlg())},
    {"action_address_find", SLOT(OnFindAddressDlg())},
    {"action_address_table", SLOT(OnDisplayAddrUseDlg())},
    {"action_TextView", SLOT(OnTextViewDlg())},
    {"action_items_table", SLOT(OnFindItemsDlg())},
    {"action_version", SLOT(VersionDlg())},
    {"action_usbdriver", SLOT(setUsbDriver())},
    {"action_upload", SLOT(OnCreatUploadDlg())},
};

// The form actions and widget-box buttons of the editing commands: disabled until the editing
// commands are connected, which takes each one off this list. The actions whose slot does
// nothing are not here: no menu, toolbar or key reaches them, and they follow the project
// state as the other project actions do.
const char *const kWaitingSenders[] = {
    // editing, finding and tables
    "action_cut", "action_copy", "action_paste", "action_delete",
    "action_checkall", "action_reverse_selection",
    // arranging and view modes
    "action_grid", "action_top",
    "action_under", "action_vcenter", "action_left", "action_right", "action_hcenter",
    "action_horizontal", "action_vertcal", "action_bringtop", "action_bringforward",
    "action_sengtoback", "action_bringback", "action_h", "action_v", "action_group",
    "action_split", "action_widthsame",
    "action_heightsame", "action_widthheightsame", "action_lock", "action_delock",
    // shapes
    "action_line", "action_foldline", "action_blight_circle", "action_freeline", "action_rect",
    "action_ellipse", "action_polygon",
    "action_RoundedRect", "action_ArcItem",
    // widget-box buttons
    "btn_line", "btn_foldline", "btn_linecycle", "btn_freeline", "btn_polygon", "btn_arc",
    "btn_rect", "btn_roundrect", "btn_elipse",
};

// The actions that make sense only while a project is open.
const char *const kProjectActions[] = {
    "action_new_screen", "action_close", "action_save", "action_save_as", "action_cut",
    "action_copy", "action_copym", "action_paste", "action_delete", "action_checkall",
    "action_reverse_selection", "action_panview", "action_grid", "action_frame_mark",
    "action_upscreen", "action_nextscreen", "action_open_proprerty", "action_openpropertiset",
    "action_macro_find", "action_macro_admin", "action_GlobalMacro", "action_InitMacro",
    "action_horizontal", "action_vertcal", "action_widthsame", "action_heightsame",
    "action_widthheightsame", "action_top", "action_under", "action_vcenter", "action_left",
    "action_right", "action_hcenter", "action_bringtop", "action_bringforward",
    "action_sengtoback", "action_bringback", "action_group", "action_zoonbig", "action_zoonfit",
    "action_zoonsmall", "action_h", "action_v", "action_lock", "action_delock", "action_arrow",
    "action_address_find", "action_TextView", "action_address_table", "action_items_table",
    "action_line", "action_foldline", "action_blight_circle", "action_freeline",
    "action_line_link", "action_blight_link", "action_rect", "action_ellipse", "action_polygon",
    "action_text", "action_table", "action_mark", "action_tool", "action_bitbutton",
    "action_MFbtn", "action_GIFoutput", "action_trendchart", "action_dynamiccircle",
    "action_dynamicrect", "action_arlamcontrol", "action_dynamicarlarm", "action_histotyarlarm",
    "action_chart", "action_value", "action_image", "action_historyrecord",
    "action_messagedisplay", "action_flow_block", "dataplay", "pictruedisplay", "graphicsitem",
    "action_Animation", "action_Keyboard", "action_messageboard", "actionRecipeChoice",
    "action_recipetable", "action_RoundedRect", "action_ArcItem", "action_droplist",
    "action_moveTrack", "action_qrcode", "action_DatagroupDisplay", "action_X_Y",
    "action_dataGroup", "action_scheduler", "action_bargraph", "action_menu", "action_akTab",
    "action_rollkey", "action_Pie", "action_User_Keybaor", "action_P", "action_R_2", "action_M",
    "action_datasamp", "action_waring", "action_conalarm", "action_rep", "action_script",
    "action_online_simulation", "action_offline_simulation", "action_USBdownload",
    "action_compile", "action_compile_download", "action_upgrade", "action_upgrade2",
    "action_version",
};

// One arrange menu of the drawing toolbar: title, icon and entries (Chinese, English, icon).
struct ArrangeEntry {
    const char *chinese;
    const char *english;
    // File name only; arrangeMenus puts kIconDir in front of it.
    const char *icon;
};
struct ArrangeMenu {
    const char *chinese;
    const char *english;
    const char *icon;
    QVector<ArrangeEntry> entries;
};

// Ends in a slash because the icon names are appended to it directly.
const char kIconDir[] = ":/standardtool/images/standardtool/";

const ArrangeMenu &spacingMenuDesc()
{
    // Built on the first call and kept for the whole run, so arrangeMenus can hold a pointer to
    // it. LanguageSwitcher::setTexts renames the entries by position: a new or moved entry here
    // needs the same change in its two lists.
    static const ArrangeMenu m{"间距", "Spacing", "makesamewihi.ico",
        {{"宽度相同", "Make Same Width", "makesamewidth.ico"},
         {"高度相同", "Make Same Height", "makesameheight.ico"},
         {"宽度高度都相同", "Make Same Width And Height", "makesamewihi.ico"},
         {"水平等间距", "Horizontal Equal Interval", "vertical.ico"},
         {"垂直等间距", "Vertical Equal Interval", "horizontal.ico"}}};
    return m;
}
const ArrangeMenu &alignMenuDesc()
{
    // The six entries are matched by position with the Align texts of LanguageSwitcher::setTexts,
    // so both must keep one order.
    static const ArrangeMenu m{"对齐", "Align", "leftalign.ico",
        {{"左对齐", "Left", "leftalign.ico"},
         {"右对齐", "Right", "rightalign.ico"},
         {"上对齐", "Top", "topalign.ico"},
         {"下对齐", "Bottom", "bottomalign.ico"},
         {"水平居中", "Horizontal Center", "vercenalign.ico"},
         {"垂直居中", "Vertical Center", "horcenalign.ico"}}};
    return m;
}
const ArrangeMenu &layerMenuDesc()
{
    // The same positional match with LanguageSwitcher::setTexts holds for these four entries.
    static const ArrangeMenu m{"层次", "Layer", "bringtotopa.ico",
        {{"移到最上层", "Moved To The Top", "bringtotopa.ico"},
         {"移到最下层", "Send To Bottom", "sendtobottom.ico"},
         {"移到上一层", "Bring Forward", "bringforwarda.ico"},
         {"移到下一层", "Send Behind", "bringbackwarda.ico"}}};
    return m;
}

QString mw(const char *text)
{
    // A text that has no translation in the "mw" context comes back unchanged, so the source text
    // is also the fallback.
    return QCoreApplication::translate("mw", text);
}

// A turn of an arc's radius changes the project while its handle is dragged.
void markProjectModified()
{
    // The hook is a plain function that is handed no window, so it goes through pwnd, which is
    // null while no main window exists.
    if (pwnd)
        pwnd->setModified();
}

} // namespace

// The order of the steps matters. Whatever reaches into ui has to follow setupUi, the undo actions
// must exist before createMenus places them, the project tree before createDocks lays it out, and
// the status bar before its labels are measured and its fields cleared.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // main() does this as well. Repeating it has no effect, and a window built without main()
    // still finds its icons.
    Q_INIT_RESOURCE(mainwindow);

    ui = new Ui_MainWindow;
    // Every dialog the editor opens, from whichever part, gives its captions their room.
    qApp->installEventFilter(new CaptionRoom(this));
    m_modelParamMap = ModelCatalog::instance().paramMap();
    // Needed by createUndoRedoActions further down. As a child of the window it is deleted by the
    // base class destructors and not in the destructor body.
    m_pUndoStack = new QUndoStack(this);
    m_screenTabs = new QTabWidget;
    m_screenTabs->setMaximumHeight(20);
    // The 0 is the item type, not a parent: both branches start outside any tree, and the
    // destructor deletes them if no tree has taken them by then.
    screensBranchShown = new QTreeWidgetItem(0);
    windowsBranchShown = new QTreeWidgetItem(0);
    // Runs ahead of setupUi, so nothing in it may use the form's widgets or actions.
    createSceneDialogs();

    ui->setupUi(this);
    for (QAction *toggle : {ui->action_36, ui->action_37, ui->action_38, ui->action_39,
                            ui->action_40, ui->action_41, ui->action_42}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    ui->action_tool->setCheckable(true);
    ui->action_tool->setChecked(false);

    // Set before connectForm runs, because arrangeMenus derives the enabled state of the project
    // actions from it.
    m_bNoProject = true;
    m_nCurScene = 0;
    // Has to be set before the language is applied: LanguageSwitcher::apply retranslates a window
    // only through pwnd.
    pwnd = this;
    // One object implements all the interfaces behind the globals below. A registry added here
    // also needs its release() call in the destructor, or it would keep pointing at the deleted
    // binding.
    services_binding = new MainWindowBinding(this);
    g_mainServices = services_binding;
    g_projectRecords = services_binding;
    g_outputPane = services_binding;
    g_dialogHost = services_binding;
    g_projectAddresses = services_binding;
    g_compileState = services_binding;
    g_editorPanes = services_binding;
    g_userFolders = services_binding;
    g_sceneListHost = services_binding;
    g_downloadHost = services_binding;
    g_simulatorHost = services_binding;
    g_newProjectSetup = services_binding;
    // The Compress dialog follows a packing's progress through the binding.
    connect(this, &MainWindow::SignalCompressProgress, services_binding->packingProgress(),
            &PackingProgress::SignalCompressProgress, Qt::DirectConnection);
    // With a direct connection the receiver runs inside the emit, in the emitting thread, and does
    // not wait for an event loop to come round.
    connect(this, &MainWindow::SignalGetvalue, services_binding->packingProgress(),
            &PackingProgress::SignalGetvalue, Qt::DirectConnection);
    QArcItem::setModifiedHook(&markProjectModified);

    createUndoRedoActions();
    createMenus();
    createStateToolbar();
    createProjectTree();
    createOutputDock();
    allocateWorkBuffers();
    CompileMarker::remove();
    createDocks();

    m_nFileVersion = PROJECT_FILE_VERSION;
    zoom_percent = 100;
    grid_visible = false;
    // The destructor deletes whatever this holds, so it must be null or an item that belongs to no
    // scene.
    m_pendingItem = nullptr;

    // connectForm comes first because it fills waiting_actions, the list that connecting the
    // editing commands takes its entries off.
    connectForm();
    connectEditingCommands();
    createStatusBar();
    // The callback fills the labels with the captions of the language it is asked for. What the
    // measuring leaves behind does not stay, since applying the language below sets the captions
    // again.
    TextWidth::fitFixedWidths({compressed_size_label, page_memory_label, item_count_label, resolution_label,
                               item_name_label, position_label, spare_label},
                              [this](bool english) { setStatusBarTexts(english); });
    connectPanes();
    createCompileThread();
    connectSceneDialogs();
    connect(this, &MainWindow::ModifyLogoScreenDlg, startLogoDialog, &MidifyLogo::ModifyLogoScreenDlg);
    connect(this, &MainWindow::upDate_treeScreenItem, this, &MainWindow::upDatetreeScreenItem);
    connect(this, &MainWindow::reTreeScreenAndWindow, this, &MainWindow::reTree_ScreenAndWindow);
    connect(this, &MainWindow::openProreTreeCtl, this, &MainWindow::openPro_reTreeCtl);
    connect(this, &MainWindow::showNumDlg, this, &MainWindow::showNumDlg_ScreenAndWindow);

    ui->action_chinese->setCheckable(true);
    ui->action_english->setCheckable(true);
    ui->action_chinese->setChecked(true);

    // Runs for Chinese too: besides loading the translation set it puts in the texts that are
    // built in code, such as dock titles and arrange menus.
    LanguageSwitcher switcher;
    if (g_bEnglish == 0)
        switcher.applyChinese();
    else
        switcher.applyEnglish();
    // The check marks must agree with g_bEnglish, because HandleRedoUndo reads the language from
    // action_chinese's mark when it rewrites the Undo and Redo captions.
    ui->action_chinese->setChecked(g_bEnglish == 0);
    ui->action_english->setChecked(g_bEnglish != 0);
    // The language put the item name caption into its field: a window without a selection
    // shows the status bar's figures and geometry empty and disabled (the item count keeps its
    // text).
    item_name_label->setEnabled(false);
    item_name_label->clear();
    for (QLineEdit *field : {x_field, y_field, width_field, height_field, itemCountField, m_pageMemoryField,
                             m_compressedSizeField}) {
        field->setEnabled(false);
        if (field != itemCountField)
            field->clear();
    }

    // The path is relative to the current folder, which main() has set to the program folder.
    // mkpath also succeeds when the folder is already there.
    QDir().mkpath(QDir::current().absoluteFilePath(QStringLiteral("compile")));
    geometry_idle = true;
    m_serialDriverCatalog = loadSerialDriverCatalog();
    m_serialMakerLabels = loadSerialMakerLabels();
    // Created without a parent, so the destructor deletes it explicitly.
    m_pSerialDownLoadTrd = new SerialDownLoadTrd;
    // finished is emitted from the ending thread while the window lives in the GUI thread, so the
    // automatic connection queues the call and downFinished may touch widgets.
    connect(m_pSerialDownLoadTrd, &QThread::finished, this, &MainWindow::downFinished);
    installProjectProtocolQuery();
    initToolboxButtons();
    loadTemplateScenes();
    setWindowTitle(QStringLiteral("Pelrin HMI"));
}

// Cuts outside access first and frees memory afterwards: signals, threads, global registries and
// hooks go before the binding, and the binding before the widgets, buffers and project objects.
// pwnd keeps its value until the very end.
MainWindow::~MainWindow()
{
    // The undo stack is deleted with the window's children, after the form: its last change
    // signals must not reach the window any more.
    m_pUndoStack->disconnect(this);
    releaseCompileThread();
    delete m_pSerialDownLoadTrd;
    // The protocol query reads this window's links.
    PlcAddr::setProtocolQuery(nullptr);
    // The scenes go with the window's children, after this body: they must find no services.
    if (g_mainServices == services_binding)
        g_mainServices = nullptr;
    // Each registry is cleared only where it still points here: a test may have put a fake of
    // its own in one of them.
    auto release = [this](auto *&registry) {
        // The comparison converts services_binding to the registry's own interface type, so it
        // holds even though the interface parts lie at different addresses within the binding. The
        // parameter is a reference to the pointer, which is how the global itself gets cleared.
        if (registry == services_binding)
            registry = nullptr;
    };
    release(g_projectRecords);
    release(g_outputPane);
    release(g_dialogHost);
    release(g_projectAddresses);
    release(g_compileState);
    release(g_editorPanes);
    release(g_userFolders);
    release(g_sceneListHost);
    release(g_downloadHost);
    release(g_simulatorHost);
    release(g_newProjectSetup);
    // If a newer window has taken over pwnd, the hook serves that window and must stay.
    if (pwnd == this)
        QArcItem::setModifiedHook(nullptr);
    delete services_binding;
    services_binding = nullptr;
    // An item a dialog prepared but the user never placed belongs to no scene.
    delete m_pendingItem;
    m_pendingItem = nullptr;
    // The simulator runs against this window's compiled files: end it before the window goes.
    if (m_pSimProcess) {
        // kill() returns at once; the wait gives the process up to 3000 ms to be gone before its
        // QProcess object is deleted.
        m_pSimProcess->kill();
        m_pSimProcess->waitForFinished(3000);
        delete m_pSimProcess;
        m_pSimProcess = nullptr;
    }
    // The arrange menus are children of the toolbar. Deleting a child takes it off its parent's
    // list, so the toolbar does not delete it a second time when the window's children go.
    delete m_spacingMenu;
    m_spacingMenu = nullptr;
    delete m_alignMenu;
    m_alignMenu = nullptr;
    delete m_layerMenu;
    m_layerMenu = nullptr;
    delete m_pLanguageCombo;
    m_pLanguageCombo = nullptr;
    delete m_stateCombo;
    m_stateCombo = nullptr;
    delete screenCombo;
    screenCombo = nullptr;
    // The window owns the template scenes: they are deleted one by one here, and the cleared list
    // keeps no stale pointers.
    qDeleteAll(m_templateScenes);
    m_templateScenes.clear();
    // The parentless objects of the constructor, unless a widget or a tree has taken them.
    if (!m_screenTabs->parent())
        delete m_screenTabs;
    // treeWidget() is set for an entry inside a tree, and parent() for one that hangs under
    // another item, even outside a tree. Only an entry with neither has no owner that would delete
    // it.
    if (!screensBranchShown->treeWidget() && !screensBranchShown->parent())
        delete screensBranchShown;
    if (!windowsBranchShown->treeWidget() && !windowsBranchShown->parent())
        delete windowsBranchShown;
    if (startScreenEntry && !startScreenEntry->treeWidget() && !startScreenEntry->parent())
        delete startScreenEntry;
    startScreenEntry = nullptr;
    // as_const keeps the range loop from detaching, and so copying, a shared Qt container.
    for (QTreeWidgetItem *entry : std::as_const(link_tree_items)) {
        if (!entry->treeWidget() && !entry->parent())
            delete entry;
    }
    link_tree_items.clear();
    // This frees only the structure of pointers. The widgets it names are children of the window
    // and are deleted with it, so ui must not be used from here on.
    delete ui;
    ui = nullptr;
    releaseOutputRows();
    releaseWorkBuffers();
    // The project objects belong to the window: a new project or an open replaces them.
    delete m_pProjectSysData;
    m_pProjectSysData = nullptr;
    delete m_pSysParameter;
    m_pSysParameter = nullptr;
    delete m_pNewProjectInfo;
    m_pNewProjectInfo = nullptr;
    // Cleared last, and only if it still names this window, so that destroying an older window
    // leaves a newer one reachable.
    if (pwnd == this)
        pwnd = nullptr;
}

// Releases an earlier set first, so it can be called again. The result is that of MiniLZO_init and
// says nothing about the buffers; workBuffersReady() tells whether all four allocations succeeded.
int MainWindow::allocateWorkBuffers()
{
    releaseWorkBuffers();
    m_pixelBuffer = static_cast<unsigned char *>(std::malloc(kScreenPixelsSize));
    m_compileBuffer = static_cast<unsigned char *>(std::malloc(kFileBufferSize));
    m_pControlRawBuf = static_cast<unsigned char *>(std::malloc(kItemPixelsSize));
    message_buffer = static_cast<unsigned char *>(std::malloc(kMessageBufferSize));
    return MiniLZO_init();
}

// On entry each pointer must be null or come from malloc, which also applies to the constructor's
// first call through allocateWorkBuffers. Nulling them afterwards makes a repeated call harmless,
// as free() ignores null.
void MainWindow::releaseWorkBuffers()
{
    std::free(m_pixelBuffer);
    m_pixelBuffer = nullptr;
    std::free(m_compileBuffer);
    m_compileBuffer = nullptr;
    std::free(m_pControlRawBuf);
    m_pControlRawBuf = nullptr;
    std::free(message_buffer);
    message_buffer = nullptr;
}

bool MainWindow::workBuffersReady() const
{
    // The buffers count as one set: a single failed allocation makes the whole answer false.
    return m_pixelBuffer && m_compileBuffer && m_pControlRawBuf && message_buffer;
}

// Finds its senders by name among the window's descendants, so it needs the finished form. It
// wires kWiring, then disables the kWaitingSenders and ends with the first run of arrangeMenus.
void MainWindow::connectForm()
{
    for (const FormWiring &w : kWiring) {
        QObject *sender = findChild<QObject *>(QLatin1String(w.sender));
        // An action reports with triggered(), and any other object found is treated as a button
        // with clicked(). One table can so serve menu actions and widget-box buttons.
        if (qobject_cast<QAction *>(sender))
            connect(sender, SIGNAL(triggered()), this, w.slot);
        else if (sender)
            connect(sender, SIGNAL(clicked()), this, w.slot);
    }
    for (const char *name : kWaitingSenders) {
        QObject *sender = findChild<QObject *>(QLatin1String(name));
        if (QAction *action = qobject_cast<QAction *>(sender)) {
            action->setEnabled(false);
            // Being on this list keeps the action disabled when arrangeMenus later enables the
            // project actions.
            waiting_actions.append(action);
        } else if (QWidget *button = qobject_cast<QWidget *>(sender)) {
            // Buttons are only disabled: waiting_actions holds actions, and arrangeMenus does not
            // switch single buttons.
            button->setEnabled(false);
        }
    }
    // Must follow the loop above, since arrangeMenus asks isWaitingAction about each project
    // action.
    arrangeMenus();
}

bool MainWindow::isWaitingAction(const QAction *action) const
{
    // The list holds non-const pointers, hence the cast; contains() only compares addresses and
    // leaves the action untouched.
    return waiting_actions.contains(const_cast<QAction *>(action));
}

void MainWindow::createUndoRedoActions()
{
    // The stack itself keeps the action's enabled state up to date, and it uses the text given
    // here as a prefix to the name of the next command to undo.
    m_undoAction = m_pUndoStack->createUndoAction(this, mw("撤销"));
    m_undoAction->setStatusTip(pickText("撤销所做操作", "Undo Ths Last Operation"));
    m_undoAction->setIcon(QIcon(QString::fromLatin1(kIconDir) + QStringLiteral("undoa.ico")));
    m_undoAction->setObjectName(QStringLiteral("action_undo"));
    // With a standard key, setShortcuts takes all of the platform's bindings for it, where
    // setShortcut would take just the first.
    m_undoAction->setShortcuts(QKeySequence::Undo);

    m_redoAction = m_pUndoStack->createRedoAction(this, mw("恢复"));
    m_redoAction->setStatusTip(pickText("恢复撤销操作", "Redo Ths Last Operation"));
    m_redoAction->setIcon(QIcon(QString::fromLatin1(kIconDir) + QStringLiteral("redoa.ico")));
    m_redoAction->setObjectName(QStringLiteral("action_redo"));
    m_redoAction->setShortcuts(QKeySequence::Redo);

    m_undoAction->setIconText(pickText("\n撤销", "Undo"));
    m_redoAction->setIconText(pickText("\n恢复", "Redo"));

    // Connected after createUndoAction and createRedoAction have made their own connections. Slots
    // run in the order of connection, so HandleRedoUndo comes second and replaces the text the
    // stack has built from prefix and command name by the bare caption.
    connect(m_pUndoStack, &QUndoStack::undoTextChanged, this, &MainWindow::HandleRedoUndo);
    connect(m_pUndoStack, &QUndoStack::redoTextChanged, this, &MainWindow::HandleRedoUndo);

    // The recent-project entries stay hidden until the recent list fills them.
    for (QAction *&recent : m_recentProjectActions) {
        // The loop variable refers to the array element, so the new action is stored in the member
        // itself.
        recent = new QAction(this);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
}

void MainWindow::createMenus()
{
    ui->menu_E->addAction(ui->action_macro_find);
    ui->menu_E->addAction(ui->action_macro_admin);
    // Each insertion lands directly in front of action_cut, so the three calls give Undo, Redo,
    // separator, Cut.
    ui->menu_E->insertAction(ui->action_cut, m_undoAction);
    ui->menu_E->insertAction(ui->action_cut, m_redoAction);
    ui->menu_E->insertSeparator(ui->action_cut);
    for (QAction *recent : m_recentProjectActions)
        ui->menu_recentFile->addAction(recent);
    refreshRecentProjectMenu();
}

// Follows the stack's text signals, so it also serves as the place where a change of the undo
// stack redraws the current scene and refreshes the item count. One change of the stack can reach
// it twice, once for each signal; the work is the same both times.
void MainWindow::HandleRedoUndo()
{
    const bool chinese = ui->action_chinese->isChecked();
    const QString undo = chinese ? mw("撤销") : mw("Undo");
    const QString redo = chinese ? mw("恢复") : mw("Redo");
    m_undoAction->setText(undo);
    m_undoAction->setIconText(undo);
    m_redoAction->setText(redo);
    m_redoAction->setIconText(redo);
    // With no project the scene list can be empty while m_nCurScene is 0, so the index is checked
    // against the list before use.
    if (m_nCurScene >= 0 && m_nCurScene < m_sceneList.size() && m_sceneList[m_nCurScene]) {
        m_sceneList[m_nCurScene]->update();
        // The signals are connected before the status bar is created, so the field is tested
        // first.
        if (itemCountField)
            itemCountField->setText(QString::number(m_sceneList[m_nCurScene]->TopItems().size()));
    }
}

void MainWindow::createOutputDock()
{
    m_outputTable = new QTableWidget;
    m_pOutputDock = new myDockWidget(mw("信息输出"), this);
    m_pOutputDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_pOutputDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable
                             | QDockWidget::DockWidgetVerticalTitleBar);
    m_pOutputDock->setFloating(false);
    m_pOutputDock->show();
    m_pOutputDock->setWidget(m_outputTable);
    // Takes out only the Tab bit, so Tab passes the dock by while other ways to focus remain:
    // StrongFocus, 0xB, would become 0xA and still accept clicks.
    m_pOutputDock->setFocusPolicy(Qt::FocusPolicy(m_pOutputDock->focusPolicy() & ~Qt::TabFocus));
    addDockWidget(Qt::BottomDockWidgetArea, m_pOutputDock, Qt::Horizontal);
    m_outputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The docks are told apart by number: 1 is the project dock, 2 this one and 3 the toolbox.
    m_pOutputDock->m_nDockId = 2;
    // The table shows no menu of its own; a right click makes it emit customContextMenuRequested
    // instead.
    m_outputTable->setContextMenuPolicy(Qt::CustomContextMenu);
    m_outputTable->verticalHeader()->hide();
    m_outputTable->horizontalHeader()->hide();
    m_outputTable->setFocusPolicy(Qt::FocusPolicy(m_outputTable->focusPolicy() & ~Qt::TabFocus));
}

void MainWindow::createDocks()
{
    project_dock = new myDockWidget(this);
    project_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    project_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                              | QDockWidget::DockWidgetFloatable);
    project_dock->setWindowTitle(pickText("窗口", "Window"));
    project_dock->setFloating(false);
    project_dock->setVisible(true);

    toolboxDock = new myDockWidget(this);
    toolboxDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toolboxDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                              | QDockWidget::DockWidgetFloatable);
    toolboxDock->setWindowTitle(mw("工具栏"));
    toolboxDock->setFloating(false);
    toolboxDock->move(1070, 175);
    toolboxDock->setMaximumWidth(370);
    toolboxDock->setMinimumWidth(235);
    toolboxDock->setMinimumHeight(450);
    // No project is open at this point. arrangeMenus shows the toolbox with a project and hides it
    // without one.
    toolboxDock->hide();

    // The page, the frame and the tab widget are made without parents. addTab, the layout and
    // setWidget below take them over, so in the end the dock owns them all.
    QWidget *projectPage = new QWidget;
    QFrame *projectFrame = new QFrame;
    project_tabs = new QTabWidget;
    project_tabs->setTabPosition(QTabWidget::North);
    project_tabs->addTab(projectPage, mw("系统参数"));
    // Worked out once from the tab widget and then shared by the project dock, the toolbox scroll
    // area and the library tabs.
    const Qt::FocusPolicy noTab = Qt::FocusPolicy(project_tabs->focusPolicy() & ~Qt::TabFocus);
    project_tabs->setFocusPolicy(noTab);

    // The project page holds the project tree.
    (new QVBoxLayout(projectPage))->addWidget(m_projectTree);
    QVBoxLayout *frameLayout = new QVBoxLayout(projectFrame);
    frameLayout->addWidget(project_tabs);
    project_dock->setWidget(projectFrame);
    addDockWidget(Qt::LeftDockWidgetArea, project_dock, Qt::Horizontal);
    project_dock->setFocusPolicy(noTab);
    project_dock->m_nDockId = 1;

    library_tabs = new QTabWidget;
    library_tabs->setTabPosition(QTabWidget::North);
    toolbox_scroll = new QScrollArea(toolboxDock);
    toolbox_scroll->setFocusPolicy(noTab);
    // Moves the form's toolbox widget into the scroll area. The dock is a child of the window, so
    // the buttons inside remain its descendants and connectForm's findChild calls still reach
    // them.
    toolbox_scroll->setWidget(ui->m_toolwidgetCtl);
    library_tabs->addTab(toolbox_scroll, mw("控件"));
    library_tabs->setFocusPolicy(noTab);
    toolboxDock->setWidget(library_tabs);
    addDockWidget(Qt::RightDockWidgetArea, toolboxDock, Qt::Horizontal);
    toolboxDock->m_nDockId = 3;
}

// The first run, from connectForm, builds the three arrange menus; later runs find them and only
// switch states. Call it again whenever m_bNoProject changes, as the enabled states are not
// updated by themselves.
void MainWindow::arrangeMenus()
{
    const bool e = !m_bNoProject;
    for (const char *name : kProjectActions) {
        if (QAction *action = findChild<QAction *>(QLatin1String(name)))
            action->setEnabled(e && !isWaitingAction(action));
    }

    struct Slot {
        // Address of the member and not its value, so the loop can see whether the menu exists and
        // can store a new one.
        QMenu **menu;
        const ArrangeMenu *desc;
        QAction *before;
    };
    // The Spacing button goes in front of action_v, the Align button in front of the Spacing
    // button, the Layer button in front of action_v: Align, Spacing, Layer between the mirrors.
    const Slot menus[] = {{&m_spacingMenu, &spacingMenuDesc(), nullptr},
                          {&m_alignMenu, &alignMenuDesc(), nullptr},
                          {&m_layerMenu, &layerMenuDesc(), nullptr}};
    for (const Slot &s : menus) {
        // The menu was built by an earlier run: only its state follows the project, and its
        // entries are not added twice.
        if (*s.menu) {
            (*s.menu)->setDisabled(!e);
            continue;
        }
        QMenu *menu = new QMenu(mw(s.desc->chinese), ui->mapToolBar);
        menu->setIcon(QIcon(QString::fromLatin1(kIconDir) + QString::fromLatin1(s.desc->icon)));
        for (const ArrangeEntry &entry : s.desc->entries) {
            QAction *a = menu->addAction(mw(entry.chinese));
            a->setIcon(QIcon(QString::fromLatin1(kIconDir) + QString::fromLatin1(entry.icon)));
            // The arranging commands come with the scene editing: until then the entries wait.
            a->setEnabled(false);
            waiting_actions.append(a);
        }
        waiting_actions.append(menu->menuAction());
        menu->setDisabled(!e);
        QAction *before = ui->action_v;
        // m_spacingMenu was filled in the previous round, so Spacing has to stay ahead of Align in
        // the table. Step by step the toolbar reads Spacing; then Align, Spacing; then Align,
        // Spacing, Layer, with action_v after them.
        if (s.menu == &m_alignMenu)
            before = m_spacingMenu->menuAction();
        ui->mapToolBar->insertAction(before, menu->menuAction());
        *s.menu = menu;
    }

    if (screenCombo)
        screenCombo->setEnabled(e);
    // kProjectActions does not list this action, so it is switched off here whatever the project
    // state.
    ui->action_split->setEnabled(false);
    if (toolboxDock)
        toolboxDock->setVisible(e);
}

// Writes a block at the end of the file, or as its new content with truncate, and returns true
// only if every byte was written without an error.
bool MainWindow::writeBufToFile(const void *data, int length, const QString &path, bool truncate)
{
    QFile file(path);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return false;
    // The file has been opened by now: a length of 0 succeeds and still creates or empties it,
    // while a negative length fails.
    if (length <= 0)
        return length == 0;
    const qint64 written = file.write(static_cast<const char *>(data), length);
    file.close();
    // write() may only have filled a buffer, and a full disk then shows up when close() flushes
    // it. The error is therefore read after closing.
    return written == length && file.error() == QFileDevice::NoError;
}

// Writes two bytes per pixel, low byte first, with rows packed without padding, so buffer must
// hold 2 * width * height bytes. Alpha is dropped.
void MainWindow::imageToRgb565(const QImage &picture, unsigned char *buffer)
{
    const int w = picture.width();
    const int h = picture.height();
    // The loop reads each pixel as a 32-bit QRgb, so other formats are converted first; the two
    // listed already have that layout.
    const QImage img = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint32 c = row[x];
            // Keeps the top 5 bits of red, 6 of green and 5 of blue. For red FF, green 80, blue 40
            // the parts are F800, 0400 and 0008, together FC08, stored as the bytes 08 FC.
            const quint16 v = quint16(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c & 0xFF) >> 3));
            // Calculated in size_t so that a large picture does not overflow int. In a picture 10
            // wide, the pixel x 1, y 2 starts at byte 2 * (20 + 1) = 42.
            const std::size_t at = 2 * (std::size_t(y) * w + x);
            buffer[at] = quint8(v & 0xFF);
            buffer[at + 1] = quint8(v >> 8);
        }
    }
}

QString MainWindow::colorToString(const QColor &colour)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::colorToString(colour);
}

QColor MainWindow::stringToColor(const QString &text)
{
    return ::stringToColor(text);
}

// Writes seven fields, each followed by '#', in the order stringToAddr reads them: "D100", link 0,
// register index 2, station 1, number "100", register "D" and type 0 give "D100#0#2#1#100#D#0#".
// The texts must not contain '#', since the reader splits on it.
QString MainWindow::addrToString(const PlcAddr &address)
{
    // Goes through quint8 so that no minus sign is written: -1 becomes "255".
    auto byte = [](qint8 b) { return QString::number(quint8(b)); };
    return address.sText + QLatin1Char('#') + byte(address.nLinkNo) + QLatin1Char('#')
        + byte(address.nRegIndex) + QLatin1Char('#') + byte(address.nStation) + QLatin1Char('#')
        + address.sNumber + QLatin1Char('#') + address.sRegister + QLatin1Char('#')
        + byte(address.nAddrType) + QLatin1Char('#');
}

void MainWindow::stringToAddr(PlcAddr &address, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('#'));
    // A text with fewer than seven parts leaves the address as it was. The closing '#' of
    // addrToString yields an eighth, empty part, which is ignored.
    if (parts.size() < 7)
        return;
    // Reverses the writing: "255" becomes -1 again, and a part that is not a number becomes 0.
    auto byte = [](const QString &part) { return qint8(quint8(part.toInt())); };
    address.sText = parts[0];
    address.nLinkNo = byte(parts[1]);
    address.nRegIndex = byte(parts[2]);
    address.nStation = byte(parts[3]);
    address.sNumber = parts[4];
    address.sRegister = parts[5];
    address.nAddrType = byte(parts[6]);
}

// A change makes the project both unsaved and due for compiling. Save is switched on with it,
// unless the action is still on the waiting list.
void MainWindow::setModified()
{
    m_bSaved = false;
    m_bNeedCompile = true;
    ui->action_save->setEnabled(!isWaitingAction(ui->action_save));
}

void MainWindow::emitInformation(QString text, MSG_TYPE type)
{
    // main() registers MSG_TYPE with the meta-type system, which a queued connection needs to
    // carry this argument to another thread.
    emit SignalInformation(text, type);
}

ModelParam MainWindow::getModelInfo(const QString &name)
{
    // An unknown name gives a default-constructed ModelParam, and value() adds no entry to the
    // map.
    return m_modelParamMap.value(name);
}

QList<QGraphicsItem *> MainWindow::sceneItems(TvnDrawScene *scene, bool topLevelOnly) const
{
    // A null scene counts as empty, so callers can walk m_sceneList without checking its entries.
    if (!scene)
        return {};
    return topLevelOnly ? scene->TopItems() : scene->items();
}

// Collects the ids afresh from the top-level items of every scene. Ids that were reserved but
// whose items are not in a scene yet are lost by this.
void MainWindow::rebuildUsedItemIds()
{
    m_usedItemIds.clear();
    for (TvnDrawScene *scene : m_sceneList)
        collectItemIds(sceneItems(scene, true), m_usedItemIds);
}

// Returns one more than the largest id in use: 0, 1 and 5 give 6, and no items, or only items with
// id -1, give 0. Gaps are not reused. The id is not reserved, so a second call before the item is
// in a scene gives the same number.
int MainWindow::newItemId()
{
    rebuildUsedItemIds();
    int largest = -1;
    for (int id : m_usedItemIds)
        largest = qMax(largest, id);
    return largest + 1;
}

bool MainWindow::reserveItemId(int id, bool keepList)
{
    // For a series of new items, pass keepList from the second call on: the list then still knows
    // the ids granted just before, which a rebuild from the scenes would not find.
    if (!keepList)
        rebuildUsedItemIds();
    return reserveInList(m_usedItemIds, id);
}

// Changes prefix itself and returns a copy: with 0000 and 0001 taken, "TX" becomes "TX0002". A
// caller who needs the bare prefix again must keep its own copy.
QString MainWindow::nextItemLabel(QString &prefix)
{
    QList<QGraphicsItem *> all;
    // Takes all items, not just the top level, so labels on items inside others count as used too.
    for (TvnDrawScene *scene : m_sceneList)
        all += sceneItems(scene, false);
    prefix += freeLabelNumber(prefix, all);
    return prefix;
}

QRectF MainWindow::getItemRect(QGraphicsItem *item)
{
    if (!item)
        return QRectF();
    // An item with tag 100 carries its rectangle in its own data, and that is returned in place of
    // the scene bounds.
    if (item->data(ItemTagKey).toInt() == 100)
        return item->data(QGraphicsItem::UserType + 1006).toRectF();
    return item->sceneBoundingRect();
}

void MainWindow::initPatternCombo(QComboBox *combo)
{
    ::initPatternCombo(combo);
}

bool MainWindow::initFontSizeCombo(QComboBox *combo)
{
    return ::initFontSizeCombo(combo, m_pSysParameter, this);
}

// Asks the help library for the command line of a topic and passes it to startHelpViewer. The
// message box is prepared at the start but appears only when the library does not load or the
// viewer was not started.
void MainWindow::loadHelp(int topic)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), QString(),
                    QMessageBox::NoButton, this);
    box.addButton(mw("确定"), QMessageBox::AcceptRole);

    // The library is loaded by its absolute path from the program folder, never searched for.
    const QString libraryName = QStringLiteral("Panelcraft_HelpDoc");
    // The library stays loaded after this object goes out of scope, because QLibrary unloads only
    // on an explicit unload().
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + libraryName
                     + QStringLiteral(".so"));
    if (!library.load()) {
        box.setText(QStringLiteral("%1.dll no find！").arg(libraryName));
        box.exec();
        return;
    }
    using HelpFn = QString (*)(int, int);
    // The symbol is found by its plain name and cast to HelpFn. The compiler cannot check the
    // match, so HelpFn has to agree with the library's function in parameters and return type.
    const auto helpDoc = reinterpret_cast<HelpFn>(library.resolve("Panelcraft_HelpDoc"));
    if (!helpDoc)
        return;
    // No help file ships with the editor, and the viewer that stands in for the Windows one
    // says nothing when it cannot open the file or does not start: the editor says it.
    const QString failure = helpStartMessage(startHelpViewer(helpDoc(topic, g_bEnglish)));
    if (failure.isEmpty())
        return;
    box.setText(failure);
    box.exec();
}

void MainWindow::LoadProjectHelp()
{
    loadHelp(136);
}
