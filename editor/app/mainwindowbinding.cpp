/*
 * Passes calls from the dialogs, scenes and tools on to the main window, so that they can work
 * with its state without knowing the window itself. Most methods forward one call or read or write
 * one member, and the pointers to lists and maps lead to the window's own data, not to copies.
 * What concerns a compile is reached through the window's compile thread object, and without one
 * the getters answer with null, zero, -1, false or an empty text. A few methods do work of their
 * own: they keep the table of message block lengths, look up the model's USB kind and refit
 * pictures after a resize.
 */
#include "mainwindowbinding.h"

#include "compilethrd.h"
#include "curvemessagefiles.h"
#include "gifdisplayitem.h"
#include "itemkind.h"
#include "itemtypeid.h"
#include "mainwindow.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "recentprojectlist.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtEndian>

int MainWindowBinding::newItemId()
{
    return m_window->newItemId();
}

bool MainWindowBinding::reserveItemId(int id, bool keepList)
{
    return m_window->reserveItemId(id, keepList);
}

QUndoStack *MainWindowBinding::undoStack()
{
    return m_window->m_pUndoStack;
}

// Can be null: the window's own zoom and drag mode commands test the same pointer before they use
// it.
QGraphicsView *MainWindowBinding::mainView()
{
    return m_window->m_sceneView;
}

bool MainWindowBinding::isCompiling() const
{
    return m_window->m_bCompiling;
}

QGraphicsItem *MainWindowBinding::pendingItem() const
{
    return m_window->m_pendingItem;
}

void MainWindowBinding::setModified()
{
    m_window->setModified();
}

void MainWindowBinding::selectScene(EditedScene *scene)
{
    m_window->selectScene(scene);
}

void MainWindowBinding::PreviewWindow()
{
    m_window->update();
}

void MainWindowBinding::OnSingleClickItem()
{
    m_window->OnSingleClickItem();
}

void MainWindowBinding::AddItemToScene()
{
    m_window->AddItemToScene();
}

void MainWindowBinding::addItemToTree(QGraphicsItem *item)
{
    m_window->addItemToTree(item);
}

void MainWindowBinding::upDatetreeScreenItem()
{
    m_window->upDatetreeScreenItem();
}

void MainWindowBinding::removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items)
{
    m_window->removeTreeEntriesOfItems(items);
}

void MainWindowBinding::emitInformation(QString text, MSG_TYPE type)
{
    m_window->emitInformation(text, type);
}

// Switches the action on and has no counterpart here that switches it off.
void MainWindowBinding::enableUngroupAction()
{
    m_window->ui->action_split->setEnabled(true);
}

void MainWindowBinding::itemDeleted(QGraphicsItem *item)
{
    m_window->itemDeleted(item);
}

// The live list: adding or removing through the pointer changes the window's scenes at once. An
// entry can be null, which is why the window's sceneNames tests each one and keeps an empty name
// in its place, so that the indexes still match.
QVector<TvnDrawScene *> *MainWindowBinding::scenes()
{
    return &m_window->m_sceneList;
}

QVector<QTreeWidgetItem *> *MainWindowBinding::sceneTreeEntries()
{
    return &m_window->sceneTreeEntries;
}

void MainWindowBinding::updateScreenSwitchRefs()
{
    m_window->updateScreenSwitchRefs();
}

void MainWindowBinding::newscreen_property()
{
    m_window->newscreen_property();
}

void MainWindowBinding::newswindow_property()
{
    m_window->newswindow_property();
}

int MainWindowBinding::currentScene() const
{
    return m_window->m_nCurScene;
}

// Stores the number and nothing more. To bring a scene up, showSceneAt goes through the window's
// makeSceneCurrent instead.
void MainWindowBinding::setCurrentScene(int index)
{
    m_window->m_nCurScene = index;
}

// Kind 0 is the screens and kind 1 the windows. Another kind gives null, so a caller with an
// unchecked kind has to test the result.
QTreeWidgetItem *MainWindowBinding::masterBranch(int kind)
{
    if (kind == 0)
        return m_window->screensBranch;
    if (kind == 1)
        return m_window->windowsBranch;
    return nullptr;
}

// Takes the same kinds as masterBranch, but answers with the window's second pair of branches, the
// ones it keeps as shown.
QTreeWidgetItem *MainWindowBinding::visibleBranch(int kind)
{
    if (kind == 0)
        return m_window->screensBranchShown;
    if (kind == 1)
        return m_window->windowsBranchShown;
    return nullptr;
}

QTreeWidget *MainWindowBinding::projectTree()
{
    return m_window->m_projectTree;
}

void MainWindowBinding::fixStartScreenAfterDelete()
{
    m_window->fixStartScreenAfterDelete();
}

void MainWindowBinding::updateScreenTabs()
{
    m_window->updateScreenTabs();
}

void MainWindowBinding::buildWindowTitle(QString &title, const QString &name)
{
    m_window->buildWindowTitle(title, name);
}

void MainWindowBinding::setMainWindowTitle(const QString &title)
{
    m_window->setWindowTitle(title);
}

void MainWindowBinding::showMessage(const QString &text)
{
    // No title of its own, one standard OK in the interface's language.
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, m_window);
    // The box lives on the stack, so the dialog has to be finished before this method returns. Its
    // answer is dropped, since OK is the one button.
    m_window->runDialog(&box);
}

// Can be null, as can projectData below: panelUsbKind and the window's project find test for it
// before reading.
SysParameter *MainWindowBinding::sysParam()
{
    return m_window->m_pSysParameter;
}

ProjectSysData *MainWindowBinding::projectData()
{
    return m_window->m_pProjectSysData;
}

QTreeWidgetItem *MainWindowBinding::recipeBranch()
{
    return m_window->recipeBranch;
}

AddressCheckContext MainWindowBinding::addressCheckContext()
{
    return m_window->addressCheckContext();
}

int MainWindowBinding::addrKind() const
{
    return m_window->m_nAddrKind;
}

// Swaps the pointer as it stands. The item held before is neither deleted nor placed here, so
// whoever sets a new one must have dealt with the old one.
void MainWindowBinding::setPendingItem(QGraphicsItem *item)
{
    m_window->m_pendingItem = item;
}

QString MainWindowBinding::nextItemLabel(QString &prefix)
{
    return m_window->nextItemLabel(prefix);
}

bool MainWindowBinding::compileOk() const
{
    return m_window->m_bCompileOk;
}

void MainWindowBinding::setCompileOk(bool ok)
{
    m_window->m_bCompileOk = ok;
}

bool MainWindowBinding::writeBufToFile(const void *data, int length, const QString &path, bool truncate)
{
    return m_window->writeBufToFile(data, length, path, truncate);
}

QVector<MacroLib> *MainWindowBinding::macroLibs()
{
    return &m_window->m_macroLibs;
}

// The compile's state lives with the compile thread for the window's life.
ItemCompileContext *MainWindowBinding::compileContext()
{
    // The context is a part of the compile thread's tables, so the pointer is good as long as that
    // object lives and must not be deleted by the caller.
    return m_window->m_pCompileThrd ? &m_window->m_pCompileThrd->tables.context : nullptr;
}

int MainWindowBinding::compiledItemCount() const
{
    // Zero can mean that nothing was counted or that there is no compile thread; a caller who must
    // tell them apart asks compileThread.
    return m_window->m_pCompileThrd ? int(m_window->m_pCompileThrd->tables.m_nScreenItemCount) : 0;
}

quint32 MainWindowBinding::itemPictureTotal() const
{
    return m_window->m_pCompileThrd ? m_window->m_pCompileThrd->tables.m_nScreenPicBytes : 0;
}

bool MainWindowBinding::appendCurveEntry(const QByteArray &entry)
{
    // The && stops at a missing thread, so false means the entry was not stored, whether for want
    // of a thread or because the tables refused it.
    return m_window->m_pCompileThrd && m_window->m_pCompileThrd->tables.appendCurveEntry(entry);
}

// messageBuffer hands out a bare pointer with no length, so its users must go by
// kMessageBufferBytes. Should one of the two constants change alone, the build stops here instead
// of a block running past the buffer.
static_assert(MainWindowServices::kMessageBufferBytes == int(MainWindow::kMessageBufferSize),
              "the message displays build their blocks in the window's message buffer");

// One buffer serves all callers, so a block has to be used or copied before the next one is built
// over it.
unsigned char *MainWindowBinding::messageBuffer()
{
    return m_window->message_buffer;
}

int MainWindowBinding::messageBlockCount() const
{
    return m_window->m_pCompileThrd ? int(m_window->m_pCompileThrd->tables.m_nMessageItemCount) : 0;
}

// Adds up the lengths that appendMessageBlock has stored. Called before an append, it gives the
// bytes taken by the earlier blocks: with stored lengths of 100, 40 and 300 the answer is 440.
quint32 MainWindowBinding::messageBlockBytes() const
{
    if (!m_window->m_pCompileThrd)
        return 0;
    const CompileTables &t = m_window->m_pCompileThrd->tables;
    // The count is cut to the number of blocks the table is made for, so that the loop cannot read
    // past the lengths.
    const quint32 blocks = qMin<quint32>(t.m_nMessageItemCount, CurveMessageFiles::kMessageItems);
    // Each length has 16 bits but the sum needs more: two blocks of 40000 bytes make 80000, beyond
    // what a quint16 holds.
    quint32 total = 0;
    // The lengths start after the first two bytes of the head, two bytes each in little-endian
    // order: block 0 is read at offset 2, block 3 at offset 8.
    for (quint32 k = 0; k < blocks; ++k)
        total += qFromLittleEndian<quint16>(t.m_simMessageHead.data() + 2 + 2 * k);
    return total;
}

// Registers a block of the given size and returns its index, or -1 if there is no compile thread
// or the length could not be stored. With two blocks counted, the new one gets index 2 and the
// count becomes 3.
int MainWindowBinding::appendMessageBlock(quint16 size)
{
    if (!m_window->m_pCompileThrd)
        return -1;
    CompileTables &t = m_window->m_pCompileThrd->tables;
    const int index = int(t.m_nMessageItemCount);
    // The length is stored before the count goes up. A refused block therefore leaves the count as
    // it was, and messageBlockBytes does not add a length that was never written.
    if (!CurveMessageFiles::storeMessageLength(t.m_simMessageHead.data(), index, size))
        return -1;
    ++t.m_nMessageItemCount;
    return index;
}

int MainWindowBinding::panelUsbKind() const
{
    // The catalogue's entry of the project's model: a project made new has no other.
    const SysParameter *sys = m_window->m_pSysParameter;
    // The test for the name gives an unknown model a definite 0. Without it, value would build a
    // default entry, and the result would hang on that entry's own default.
    if (!sys || !m_window->m_modelParamMap.contains(sys->model.modelName))
        return 0;
    // value looks up without inserting, so a question about a model never adds an entry to the
    // catalogue, as the [] operator on a changeable map would.
    return m_window->m_modelParamMap.value(sys->model.modelName).USB;
}

int MainWindowBinding::streamVersion() const
{
    return m_window->m_nFileVersion;
}

int MainWindowBinding::openedFileVersion() const
{
    return m_window->m_nOpenedFileVersion;
}

QWidget *MainWindowBinding::mainWidget()
{
    return m_window;
}

void MainWindowBinding::OnSetZoomEnlarge()
{
    m_window->OnSetZoomEnlarge();
}

void MainWindowBinding::OnSetZoomSmall()
{
    m_window->OnSetZoomSmall();
}

void MainWindowBinding::SlotItemDBClick(QGraphicsItem *item)
{
    m_window->SlotItemDBClick(item);
}

bool MainWindowBinding::isGeometryEditFocused() const
{
    return m_window->isGeometryEditFocused();
}

// Fills a fresh struct at each call. A caller that keeps it holds the fields as they were at that
// moment, so it should be asked for again if the window can have replaced them.
MainWindowServices::StatusFields MainWindowBinding::statusFields()
{
    StatusFields f;
    f.itemName = m_window->item_name_label;
    f.left = m_window->x_field;
    f.top = m_window->y_field;
    f.width = m_window->width_field;
    f.height = m_window->height_field;
    f.itemCount = m_window->itemCountField;
    f.stateCombo = m_window->m_stateCombo;
    return f;
}

namespace {

// A picture part shown at the rectangle: moved to its top-left corner, its unscaled source
// stretched to its size.
void fitPicture(QPixmapItem *picture, const QRectF &rect)
{
    picture->applyRect(rect);
    picture->scalePixmap(rect);
}

} // namespace

// Fits the bitmaps inside a switch or a GIF item to the item's present size. Null, items that are
// not groups and groups of other kinds are left as they are.
void MainWindowBinding::fitItemPictures(QGraphicsItem *item)
{
    if (!item)
        return;
    // Taken in scene coordinates from the whole item, and used for the position of the picture as
    // well as for its size.
    const QRectF rect = item->sceneBoundingRect();
    // The type number is compared first, which spares other items the dynamic cast; the cast then
    // confirms that the object really is a group.
    QItemGroup *group = item->type() == ItemGroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
    if (!group)
        return;
    switch (group->getItemKind()) {
    case KIND_SWITCH: {
        auto *button = dynamic_cast<SwitchItem *>(group);
        if (!button)
            return;
        // The state is an index into the item's pictures. It can lie outside them, for example
        // state 1 with a single picture, so the range is tested before at() is called, which does
        // not allow a wrong index.
        const int state = button->getCurState();
        // A vector picture scales with the item by itself; only a bitmap needs refitting.
        if (state < 0 || state >= button->m_pictures.size() || button->m_pictures.at(state).nPicType == 1)
            return;
        // There may be no picture item, or one of another class. The type test is what makes the
        // static cast below valid.
        QGraphicsItem *picture = button->getPicItem();
        if (picture && picture->type() == PixmapItemType)
            fitPicture(static_cast<QPixmapItem *>(picture), rect);
        return;
    }
    case KIND_GIF:
        // All direct children of the bitmap type get the same rectangle, so they stay in line with
        // each other whichever of them is showing. Children of children are not visited.
        for (QGraphicsItem *child : group->childItems())
            if (child->type() == PixmapItemType)
                fitPicture(static_cast<QPixmapItem *>(child), rect);
        return;
    default:
        return;
    }
}

void MainWindowBinding::setMultiCopyEnabled(bool enabled)
{
    // Switching off takes effect in every case, while switching on is held back for an action the
    // window reports as waiting. A caller can thus pass true without knowing about that state.
    m_window->ui->action_copym->setEnabled(enabled && !m_window->isWaitingAction(m_window->ui->action_copym));
}

void MainWindowBinding::showStatusMessage(const QString &text)
{
    // No time is given, so the text stays until another message replaces it or it is cleared.
    m_window->ui->statusBar->showMessage(text);
}

ProjectInfo *MainWindowBinding::projectInfo()
{
    return m_window->m_pNewProjectInfo;
}

QVector<MacroVar> *MainWindowBinding::globalMacroVars()
{
    return &m_window->m_globalMacroVars;
}

TvnDrawScene *MainWindowBinding::currentDrawScene()
{
    return m_window->currentDrawScene();
}

TvnDrawScene *MainWindowBinding::logoScene()
{
    return m_window->startScene;
}

bool MainWindowBinding::hasStartPicture() const
{
    return m_window->hasStartPicture();
}

// This getter and the setter below share the window's m_bLanguageComboLive; there is no second
// flag to keep in step with it.
bool MainWindowBinding::languagesChanged() const
{
    return m_window->m_bLanguageComboLive;
}

void MainWindowBinding::setLanguagesChanged(bool changed)
{
    m_window->m_bLanguageComboLive = changed;
}

ModelParam MainWindowBinding::getModelInfo(const QString &name)
{
    return m_window->getModelInfo(name);
}

// The same map that panelUsbKind searches. It is handed out for reading, and later changes by the
// window show through the pointer.
const QMap<QString, ModelParam> *MainWindowBinding::modelCatalogue() const
{
    return &m_window->m_modelParamMap;
}

const QVector<SerialMakerEntry> *MainWindowBinding::serialDrivers() const
{
    return &m_window->m_serialDriverCatalog;
}

const QMap<QString, QString> *MainWindowBinding::serialMakerLabels() const
{
    return &m_window->m_serialMakerLabels;
}

void MainWindowBinding::MessageOut(QString text, MSG_TYPE type)
{
    m_window->MessageOut(text, type);
}

int MainWindowBinding::runDialog(QDialog *dialog)
{
    return m_window->runDialog(dialog);
}

void MainWindowBinding::loadHelp(int topic)
{
    m_window->loadHelp(topic);
}

bool MainWindowBinding::writeMacroFromDialog(QWidget *dialog, const QString &title)
{
    return m_window->writeMacroFromDialog(dialog, title);
}

// The chosen library and page are kept in the window, so they outlast the caller that set them.
int MainWindowBinding::shapeLibrary() const
{
    return m_window->m_nShapeLibrary;
}

void MainWindowBinding::setShapeLibrary(int library)
{
    m_window->m_nShapeLibrary = library;
}

int MainWindowBinding::shapePage() const
{
    return m_window->m_nShapePage;
}

void MainWindowBinding::setShapePage(int page)
{
    m_window->m_nShapePage = page;
}

void MainWindowBinding::setAddrKind(int kind)
{
    m_window->m_nAddrKind = kind;
}

PlcAddr MainWindowBinding::getDefaultAddr(bool bit)
{
    return m_window->getDefaultAddr(bit);
}

QString MainWindowBinding::getDefaultAddrText(int kind)
{
    return m_window->getDefaultAddrText(kind);
}

// The window's project find clears this list at its start and fills it again for find type 0
// alone. References into it must not be kept across a find.
QVector<AddrUseGroup> *MainWindowBinding::addrUseGroups()
{
    return &m_window->m_addrUseGroups;
}

void MainWindowBinding::collectAddrUses()
{
    m_window->collectAddrUses();
}

void MainWindowBinding::findMacroReferences(QVector<MacroUseRow> &rows)
{
    m_window->findMacroReferences(rows);
}

// Sets the flag that isCompiling reads. While it is true the window's onDrawText returns without
// opening its dialog, so it has to be cleared when a compile ends, a failed one included.
void MainWindowBinding::setCompiling(bool compiling)
{
    m_window->m_bCompiling = compiling;
}

bool MainWindowBinding::needsCompile() const
{
    return m_window->m_bNeedCompile;
}

void MainWindowBinding::setNeedsCompile(bool needs)
{
    m_window->m_bNeedCompile = needs;
}

// Null if the window has no compile thread object; the other methods here that reach through it
// test for that first.
CompileThrd *MainWindowBinding::compileThread()
{
    return m_window->m_pCompileThrd;
}

bool MainWindowBinding::stopCompile(int timeoutMs)
{
    return m_window->stopCompile(timeoutMs);
}

// Returned by value: a later setLoadArchive does not change the bytes a caller already holds.
QByteArray MainWindowBinding::loadArchive() const
{
    return m_window->load_archive;
}

// Can be null, and a combo box with nothing chosen has index -1. The window's project find guards
// against both and falls back to language 0.
QComboBox *MainWindowBinding::languageSelector()
{
    return m_window->m_pLanguageCombo;
}

QComboBox *MainWindowBinding::screenSelector()
{
    return m_window->screenCombo;
}

QTabWidget *MainWindowBinding::screenTabs()
{
    return m_window->m_screenTabs;
}

QLineEdit *MainWindowBinding::resolutionField()
{
    return m_window->m_pResolutionEdit;
}

QString MainWindowBinding::lastPicturePath() const
{
    return m_window->m_strLastPicPath;
}

void MainWindowBinding::setLastPicturePath(const QString &path)
{
    m_window->m_strLastPicPath = path;
}

QString MainWindowBinding::picturePath() const
{
    return m_window->m_sPicturePath;
}

void MainWindowBinding::setPicturePath(const QString &path)
{
    m_window->m_sPicturePath = path;
}

// The folder is stored in m_sHomePath. It is independent of the two picture paths above: setting
// one of the three leaves the others alone.
QString MainWindowBinding::pictureLibraryDir() const
{
    return m_window->m_sHomePath;
}

void MainWindowBinding::setPictureLibraryDir(const QString &path)
{
    m_window->m_sHomePath = path;
}

QString MainWindowBinding::lastFileDir() const
{
    return m_window->m_sDialogDir;
}

void MainWindowBinding::setLastFileDir(const QString &path)
{
    m_window->m_sDialogDir = path;
}

QString MainWindowBinding::upgradePath() const
{
    return m_window->m_sUpgradePath;
}

void MainWindowBinding::setUpgradePath(const QString &path)
{
    m_window->m_sUpgradePath = path;
}

// SceneListHost (editor/screens).
void MainWindowBinding::newScreenScene()
{
    m_window->newScreenScene();
}

void MainWindowBinding::newWindowScene(int width, int height)
{
    m_window->newWindowScene(width, height);
}

void MainWindowBinding::addSceneEntry(int index)
{
    m_window->addSceneEntry(index);
}

void MainWindowBinding::relabelCurrentEntry()
{
    m_window->relabelCurrentEntry();
}

void MainWindowBinding::showCurrentSceneTitle()
{
    m_window->showCurrentSceneTitle();
}

void MainWindowBinding::saveTreeState()
{
    m_window->saveTreeState();
}

void MainWindowBinding::copyCurrentScene(int kind, const QString &name)
{
    m_window->copyCurrentScene(kind, name);
}

QString MainWindowBinding::copyScreenName() const
{
    return m_window->copyScreenName();
}

QString MainWindowBinding::copyWindowName() const
{
    return m_window->copyWindowName();
}

bool MainWindowBinding::checkSceneNameExists(const QString &name)
{
    return m_window->checkSceneNameExists(name);
}

bool MainWindowBinding::confirmSceneDelete(const QString &question, const QString &yes)
{
    return m_window->confirmSceneDelete(question, yes);
}

void MainWindowBinding::removePendingScene()
{
    m_window->removePendingScene();
}

QTreeWidgetItem *MainWindowBinding::sysParamEntry() const
{
    return m_window->tree_sys_param;
}

// The const covers the binding's own members, not the window behind the pointer, so a const method
// here can still lead to a change in the window.
void MainWindowBinding::greyLinksWithoutPort() const
{
    m_window->greyLinksWithoutPort();
}

QTreeWidgetItem *MainWindowBinding::clockEntry() const
{
    return m_window->tree_clock;
}

QTreeWidgetItem *MainWindowBinding::languagesEntry() const
{
    return m_window->tree_languages;
}

QTreeWidgetItem *MainWindowBinding::hmiStatusEntry() const
{
    return m_window->tree_hmi_status;
}

QTreeWidgetItem *MainWindowBinding::plcControlEntry() const
{
    return m_window->tree_plc_control;
}

QTreeWidgetItem *MainWindowBinding::bitAlarmsEntry() const
{
    return m_window->tree_bit_alarms;
}

QTreeWidgetItem *MainWindowBinding::condAlarmsEntry() const
{
    return m_window->tree_cond_alarms;
}

QTreeWidgetItem *MainWindowBinding::globalMacroEntry()
{
    return m_window->tree_global_macro;
}

QTreeWidgetItem *MainWindowBinding::initMacroEntry()
{
    return m_window->tree_init_macro;
}

void MainWindowBinding::on_action_GlobalMacro_triggered()
{
    m_window->on_action_GlobalMacro_triggered();
}

void MainWindowBinding::on_action_InitMacro_triggered()
{
    m_window->on_action_InitMacro_triggered();
}

TemplatePictures *MainWindowBinding::templatePictures()
{
    return &m_window->template_pictures;
}

PictureCopies *MainWindowBinding::pictureCopies()
{
    return &m_window->picture_copies;
}

// Sets m_bRenderVectorPictures and packs nothing itself; packProject is a separate call that takes
// just the output path.
void MainWindowBinding::setPackingForCompile(bool packing)
{
    m_window->m_bRenderVectorPictures = packing;
}

bool MainWindowBinding::packProject(const QString &outPath)
{
    return m_window->packProject(outPath);
}

void MainWindowBinding::showSceneAt(int index)
{
    m_window->makeSceneCurrent(index);
}

QAction *MainWindowBinding::undoAction()
{
    return m_window->m_undoAction;
}

QAction *MainWindowBinding::redoAction()
{
    return m_window->m_redoAction;
}

void MainWindowBinding::showCompiledSizes()
{
    m_window->showCompiledSizes();
}

// Hands out a copy, so a caller can go through it while the window's map changes, but does not see
// those changes.
QMap<QString, QString> MainWindowBinding::copyCompileMap() const
{
    return m_window->copyCompileMap;
}

int MainWindowBinding::downloadFont() const
{
    return m_window->download_font;
}

void MainWindowBinding::setLoadArchive(const QByteArray &archive)
{
    m_window->load_archive = archive;
}

// DownloadHost (editor/link); what a download reads of the project is gathered in
// mainwindow_download.cpp.
int MainWindowBinding::clearHisAlarm() const
{
    return m_window->m_nClearHisAlarm;
}

// The four download settings are plain numbers, stored as given with no check of their range.
void MainWindowBinding::setClearHisAlarm(int clear)
{
    m_window->m_nClearHisAlarm = clear;
}

int MainWindowBinding::clearHisData() const
{
    return m_window->m_nClearHisData;
}

void MainWindowBinding::setClearHisData(int clear)
{
    m_window->m_nClearHisData = clear;
}

int MainWindowBinding::clearRecipe() const
{
    return m_window->m_nClearRecipe;
}

void MainWindowBinding::setClearRecipe(int clear)
{
    m_window->m_nClearRecipe = clear;
}

int MainWindowBinding::downloadWord() const
{
    return m_window->m_nDownLoadWord;
}

void MainWindowBinding::setDownloadWord(int download)
{
    m_window->m_nDownLoadWord = download;
}

QString MainWindowBinding::compileWorkDir() const
{
    // Empty without a compile thread. A caller should test for that before adding a file name, or
    // the path would not lie in the work folder.
    return m_window->m_pCompileThrd ? m_window->m_pCompileThrd->workDir : QString();
}

void MainWindowBinding::compileSystemData()
{
    // Both the thread object and its systemData must exist. If one is missing nothing happens, and
    // the caller gets no sign of it.
    if (m_window->m_pCompileThrd && m_window->m_pCompileThrd->systemData)
        m_window->m_pCompileThrd->systemData->compileSystemData();
}

// --- editor/items/functions

QGraphicsItem *MainWindowBinding::findTemplateItem(const QString &reference)
{
    return m_window->findTemplateItem(reference);
}

// editor/tools; setPackingForCompile and packProject above serve ProjectPacking too.
QString MainWindowBinding::readPackedProject(const QString &packedPath, const QString &xdhPath)
{
    return m_window->readPackedProject(packedPath, xdhPath);
}

// Belongs to the binding and not to the window. Each call returns the same object, so the side
// that reports progress and the side that shows it meet there, and it lives as long as the
// binding.
PackingProgress *MainWindowBinding::packingProgress()
{
    return &m_packingProgress;
}

SimulatorDlg *MainWindowBinding::simulatorDlg() const
{
    return m_window->m_pSimulatorDlg;
}

// Replaces the pointer without deleting the dialog held before; passing null makes the window
// forget it.
void MainWindowBinding::setSimulatorDlg(SimulatorDlg *dialog)
{
    m_window->m_pSimulatorDlg = dialog;
}

// This and the three setters below each write one flag and leave the rest alone:
// setProjectOpen(true), for instance, does not clear m_bNoProject. A caller that changes the
// project's state has to set all the flags concerned.
void MainWindowBinding::setProjectOpen(bool open)
{
    m_window->m_bProjectOpen = open;
}

void MainWindowBinding::setSaved(bool saved)
{
    m_window->m_bSaved = saved;
}

void MainWindowBinding::setNoProject(bool none)
{
    m_window->m_bNoProject = none;
}

// The flag behind this is m_bPreviewReady, so whatever reads that member in the window follows
// this call.
void MainWindowBinding::setProjectLoaded(bool loaded)
{
    m_window->m_bPreviewReady = loaded;
}

void MainWindowBinding::arrangeMenus()
{
    m_window->arrangeMenus();
}

QAction *MainWindowBinding::formAction(const char *name)
{
    // Searches all the window's descendants by object name and gives null when no action has that
    // name. The name must match exactly, so renaming an action in the form breaks the callers
    // without a compile error.
    return m_window->findChild<QAction *>(QLatin1String(name));
}

void MainWindowBinding::setSceneTreeEntry(int index, QTreeWidgetItem *entry)
{
    m_window->setSceneTreeEntry(index, entry);
}

void MainWindowBinding::newLogoScene()
{
    m_window->newLogoScene();
}

QTreeWidgetItem *MainWindowBinding::logoTreeItem()
{
    return m_window->startScreenEntry;
}

// Changes just the remembered pointer; adding the entry to the tree or taking it off is a separate
// step.
void MainWindowBinding::setLogoTreeItem(QTreeWidgetItem *entry)
{
    m_window->startScreenEntry = entry;
}

QTreeWidgetItem *MainWindowBinding::startScreenBranch()
{
    return m_window->startScreenBranch;
}

QDockWidget *MainWindowBinding::outputDock()
{
    return m_window->m_pOutputDock;
}

QDockWidget *MainWindowBinding::toolboxDock()
{
    return m_window->toolboxDock;
}

// Runs the path through projectPathText first, whereas setMainWindowTitle shows its text as given.
void MainWindowBinding::setProjectWindowTitle(const QString &path)
{
    m_window->setWindowTitle(projectPathText(path));
}
