/*
 * Turns calls made through ten service interfaces into calls on one MainWindow pointer, so a
 * caller needs only the interface it uses and not the window's class. A call enters through a
 * base-class pointer, is dispatched to the override here and goes on to m_window; apart from the
 * packing progress, no state of its own is kept. One override answers all bases that declare the
 * same virtual signature, so such a signature has to change in those bases together. The bases sit
 * at different addresses inside the object, so pointers to them must come from ordinary
 * conversions, not from reinterpret casts.
 */
#ifndef MAINWINDOWBINDING_H
#define MAINWINDOWBINDING_H

#include "compilehost.h"
#include "downloadhost.h"
#include "macrolisthost.h"
#include "mainwindowservices.h"
#include "newprojectsetup.h"
#include "projectpacking.h"
#include "scenelisthost.h"
#include "settingstreeentries.h"
#include "simulatorhost.h"
#include "userfolders.h"

// A forward declaration is enough because only a pointer is stored here; the bodies that call into
// the window need its full class.
class MainWindow;

// The main window's side of the service interfaces the rest of the editor reaches it through:
// MainWindowServices with the editor-wide interfaces it builds on, and the user's folders, the
// scene list's host, the settings' tree entries, the macro lists' host, the compile's host, the
// download host, the Compress dialog's packing, the launcher's record and the new-project
// dialog's setup. Every service forwards to the window's own member of the same meaning. It is
// a separate object because the window's scene list is a data member named like the service
// that hands it out. The window makes one in its constructor, points the registries at it and
// clears them again in its destructor.
class MainWindowBinding : public MainWindowServices,
                          public UserFolders,
                          public SceneListHost,
                          public SettingsTreeEntries,
                          public MacroListHost,
                          public CompileHost,
                          public DownloadHost,
                          public ProjectPacking,
                          public SimulatorHost,
                          public NewProjectSetup
{
public:
    // Only stores the pointer, since the window is still inside its own constructor at this point;
    // a service called that early could reach members that are not set up yet.
    explicit MainWindowBinding(MainWindow *window) : m_window(window) {}

    int newItemId() override;
    bool reserveItemId(int id, bool keepList) override;
    // QMultiCopy pushes its finished copies here as one command, and skips the push when the stack
    // is null.
    QUndoStack *undoStack() override;
    QGraphicsView *mainView() override;
    bool isCompiling() const override;
    QGraphicsItem *pendingItem() const override;
    void setModified() override;
    void selectScene(EditedScene *scene) override;
    // QMultiCopy calls this after the copies are placed and the undo command is pushed, so it runs
    // on the finished scene.
    void PreviewWindow() override;
    void OnSingleClickItem() override;
    void AddItemToScene() override;
    void addItemToTree(QGraphicsItem *item) override;
    void upDatetreeScreenItem() override;
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items) override;
    void emitInformation(QString text, MSG_TYPE type) override;

    void enableUngroupAction() override;
    void itemDeleted(QGraphicsItem *item) override;
    // Hands out the list itself rather than a copy, so an append or removal by one caller is seen
    // by the next. Appending may move the storage, and removing shifts later positions: after
    // entry 1 is removed, what stood at 2 is at 1. Do not keep iterators or indexes across such a
    // change.
    QVector<TvnDrawScene *> *scenes() override;
    QVector<QTreeWidgetItem *> *sceneTreeEntries() override;
    void updateScreenSwitchRefs() override;
    void newscreen_property() override;
    void newswindow_property() override;
    int currentScene() const override;
    void setCurrentScene(int index) override;
    QTreeWidgetItem *masterBranch(int kind) override;
    QTreeWidgetItem *visibleBranch(int kind) override;
    // Typed as the plain base class; mytreeWidget has no meta-object of its own, so callers cannot
    // pick it out with qobject_cast.
    QTreeWidget *projectTree() override;
    void fixStartScreenAfterDelete() override;
    void updateScreenTabs() override;
    void buildWindowTitle(QString &title, const QString &name) override;
    void setMainWindowTitle(const QString &title) override;
    void showMessage(const QString &text) override;
    // QMultiCopy::increaseAddresses reads the links from this record, and goes on with an empty
    // link list when it is null.
    SysParameter *sysParam() override;
    ProjectSysData *projectData() override;
    QTreeWidgetItem *recipeBranch() override;
    AddressCheckContext addressCheckContext() override;
    int addrKind() const override;

    void setPendingItem(QGraphicsItem *item) override;
    // The prefix is a non-const reference, so a caller must pass a variable of its own and allow
    // for it coming back changed.
    QString nextItemLabel(QString &prefix) override;
    bool compileOk() const override;
    void setCompileOk(bool ok) override;
    // The pointer carries no size, so length must not exceed the bytes behind data. As an int it
    // can name at most 2147483647 bytes in one call.
    bool writeBufToFile(const void *data, int length, const QString &path, bool truncate) override;
    QVector<MacroLib> *macroLibs() override;
    ItemCompileContext *compileContext() override;
    int compiledItemCount() const override;
    quint32 itemPictureTotal() const override;
    bool appendCurveEntry(const QByteArray &entry) override;
    unsigned char *messageBuffer() override;
    int messageBlockCount() const override;
    quint32 messageBlockBytes() const override;
    // The size is 16 bits wide: 65535 is the largest block that can be asked for, and a larger int
    // is narrowed on the way in, 65536 arriving as 0.
    int appendMessageBlock(quint16 size) override;
    int panelUsbKind() const override;
    int streamVersion() const override;
    int openedFileVersion() const override;

    QWidget *mainWidget() override;
    void OnSetZoomEnlarge() override;
    void OnSetZoomSmall() override;
    void SlotItemDBClick(QGraphicsItem *item) override;
    bool isGeometryEditFocused() const override;
    StatusFields statusFields() override;
    void fitItemPictures(QGraphicsItem *item) override;
    void setMultiCopyEnabled(bool enabled) override;
    void showStatusMessage(const QString &text) override;

    // ProjectRecords beyond what the scene already took.
    ProjectInfo *projectInfo() override;
    QVector<MacroVar> *globalMacroVars() override;
    // QMultiCopy takes both its source item and the place for its copies from this scene; it
    // treats null as nothing selected and closes without copying.
    TvnDrawScene *currentDrawScene() override;
    TvnDrawScene *logoScene() override;
    bool hasStartPicture() const override;
    bool languagesChanged() const override;
    void setLanguagesChanged(bool changed) override;
    ModelParam getModelInfo(const QString &name) override;
    // This and the next two return pointers to const: callers can look entries up but cannot alter
    // the tables through them, unlike macroLibs or globalMacroVars.
    const QMap<QString, ModelParam> *modelCatalogue() const override;
    const QVector<SerialMakerEntry> *serialDrivers() const override;
    const QMap<QString, QString> *serialMakerLabels() const override;
    // OutputPane.
    void MessageOut(QString text, MSG_TYPE type) override;
    // DialogHost.
    int runDialog(QDialog *dialog) override;
    void loadHelp(int topic) override;
    bool writeMacroFromDialog(QWidget *dialog, const QString &title) override;
    int shapeLibrary() const override;
    void setShapeLibrary(int library) override;
    int shapePage() const override;
    void setShapePage(int page) override;
    // ProjectAddresses.
    void setAddrKind(int kind) override;
    PlcAddr getDefaultAddr(bool bit) override;
    QString getDefaultAddrText(int kind) override;
    QVector<AddrUseGroup> *addrUseGroups() override;
    void collectAddrUses() override;
    void findMacroReferences(QVector<MacroUseRow> &rows) override;
    // CompileState.
    void setCompiling(bool compiling) override;
    bool needsCompile() const override;
    void setNeedsCompile(bool needs) override;
    CompileThrd *compileThread() override;
    bool stopCompile(int timeoutMs) override;
    // Returned by value: QByteArray shares its data until one side writes, so the copy is cheap
    // and changing it leaves the held archive alone. A new archive goes in through setLoadArchive.
    QByteArray loadArchive() const override;
    // EditorPanes.
    QComboBox *languageSelector() override;
    QComboBox *screenSelector() override;
    QTabWidget *screenTabs() override;
    QLineEdit *resolutionField() override;
    // UserFolders.
    QString lastPicturePath() const override;
    void setLastPicturePath(const QString &path) override;
    QString picturePath() const override;
    void setPicturePath(const QString &path) override;
    QString pictureLibraryDir() const override;
    void setPictureLibraryDir(const QString &path) override;
    QString lastFileDir() const override;
    void setLastFileDir(const QString &path) override;
    QString upgradePath() const override;
    void setUpgradePath(const QString &path) override;

    // SceneListHost (editor/screens); masterBranch above serves it too.
    void newScreenScene() override;
    void newWindowScene(int width, int height) override;
    void addSceneEntry(int index) override;
    void relabelCurrentEntry() override;
    void showCurrentSceneTitle() override;
    void saveTreeState() override;
    void copyCurrentScene(int kind, const QString &name) override;
    QString copyScreenName() const override;
    QString copyWindowName() const override;
    bool checkSceneNameExists(const QString &name) override;
    bool confirmSceneDelete(const QString &question, const QString &yes) override;
    void removePendingScene() override;

    // editor/settings: the project tree's entries of the panel-wide settings.
    QTreeWidgetItem *sysParamEntry() const override;
    QTreeWidgetItem *clockEntry() const override;
    QTreeWidgetItem *languagesEntry() const override;
    QTreeWidgetItem *hmiStatusEntry() const override;
    QTreeWidgetItem *plcControlEntry() const override;
    QTreeWidgetItem *bitAlarmsEntry() const override;
    QTreeWidgetItem *condAlarmsEntry() const override;
    // Const covers this object and its pointer value, not the window behind the pointer, so the
    // const methods here can still act on the window.
    void greyLinksWithoutPort() const override;

    // editor/macro: MacroListHost.
    QTreeWidgetItem *globalMacroEntry() override;
    QTreeWidgetItem *initMacroEntry() override;
    // Named like a slot that Qt connects by name, but this class has no Q_OBJECT, so here it is an
    // ordinary virtual function that runs when called.
    void on_action_GlobalMacro_triggered() override;
    void on_action_InitMacro_triggered() override;

    // editor/compiler: CompileHost, and the archive's bytes of CompileState.
    TemplatePictures *templatePictures() override;
    PictureCopies *pictureCopies() override;
    void setPackingForCompile(bool packing) override;
    bool packProject(const QString &outPath) override;
    void showSceneAt(int index) override;
    QAction *undoAction() override;
    QAction *redoAction() override;
    void showCompiledSizes() override;
    QMap<QString, QString> copyCompileMap() const override;
    int downloadFont() const override;
    void setLoadArchive(const QByteArray &archive) override;

    // DownloadHost (editor/link).
    int clearHisAlarm() const override;
    void setClearHisAlarm(int clear) override;
    int clearHisData() const override;
    void setClearHisData(int clear) override;
    int clearRecipe() const override;
    void setClearRecipe(int clear) override;
    int downloadWord() const override;
    void setDownloadWord(int download) override;
    DownloadInputs downloadInputs() override;
    QString compileWorkDir() const override;
    void compileSystemData() override;

    // --- editor/items/functions
    QGraphicsItem *findTemplateItem(const QString &reference) override;

    // editor/tools: the Compress dialog's packing, the launcher's record and what the
    // new-project dialog sets up; setPackingForCompile and packProject above serve the first
    // too, visibleBranch, projectTree and upDatetreeScreenItem the last.
    QString readPackedProject(const QString &packedPath, const QString &xdhPath) override;
    PackingProgress *packingProgress() override;
    SimulatorDlg *simulatorDlg() const override;
    void setSimulatorDlg(SimulatorDlg *dialog) override;
    void setProjectOpen(bool open) override;
    void setSaved(bool saved) override;
    void setNoProject(bool none) override;
    void setProjectLoaded(bool loaded) override;
    void arrangeMenus() override;
    // The action is asked for by text, so the compiler cannot catch a misspelt name or one left
    // behind when an action is renamed.
    QAction *formAction(const char *name) override;
    void setSceneTreeEntry(int index, QTreeWidgetItem *entry) override;
    void newLogoScene() override;
    QTreeWidgetItem *logoTreeItem() override;
    // QTreeWidgetItem is not a QObject, so a stored pointer gets no notice when the entry is
    // deleted; code that deletes the entry has to replace the record too.
    void setLogoTreeItem(QTreeWidgetItem *entry) override;
    QTreeWidgetItem *startScreenBranch() override;
    QDockWidget *outputDock() override;
    QDockWidget *toolboxDock() override;
    void setProjectWindowTitle(const QString &path) override;

private:
    // A back pointer that the binding does not own: no destructor here deletes the window. It must
    // stay valid for as long as a registry can still lead to this object.
    MainWindow *m_window;
    // editor/tools: the window forwards its packing progress signals into it.
    PackingProgress m_packingProgress;
};

#endif
