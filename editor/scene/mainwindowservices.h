#ifndef MAINWINDOWSERVICES_H
#define MAINWINDOWSERVICES_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include "compilestate.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "outputpane.h"
#include "projectaddresses.h"
#include "projectrecords.h"

class QComboBox;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;
class ProjectSysData;
class SysParameter;
class QUndoStack;
class EditedScene;
class TvnDrawScene;
class MacroLib;
struct ItemCompileContext;

// The main-window services that the scene, the drawing tools and the undo commands call: the
// scene's own (item ids, the project tree's entries, the status fields, the placement of new
// items, the compile's tables) and the editor-wide interfaces it builds on (the project's
// records, the output pane, the dialog host, the project's addresses, the compile's state and
// the window's panes; the main window's context menu is the dialog host's main widget, whose
// form actions and sub-menus the menu finds by their object names). The main window implements
// it and sets g_mainServices to itself when it is built; tests put a fake in its place. The
// names are those of the main window's own members.
class MainWindowServices : public ProjectRecords,
                           public OutputPane,
                           public DialogHost,
                           public ProjectAddresses,
                           public CompileState,
                           public EditorPanes
{
public:
    virtual ~MainWindowServices() = default;

    // Item ids: the largest id in use among the drawn items of every scene, plus 1 (0 when there
    // is none); reserveItemId registers an id, rebuilding the list first unless keepList, and
    // answers whether it was free.
    virtual int newItemId() = 0;
    virtual bool reserveItemId(int id, bool keepList) = 0;

    // m_pendingItem: the prepared item that the placement mode drops at the next click.
    virtual QGraphicsItem *pendingItem() const = 0;

    // Makes the scene the current one and selects its project-tree entry; nothing for null.
    virtual void selectScene(EditedScene *scene) = 0;
    // Repaints the main window.
    virtual void PreviewWindow() = 0;
    // Shows the selection's geometry in the status fields and enables the edit actions.
    virtual void OnSingleClickItem() = 0;
    // Places the pending item into the rectangle of the last press and release.
    virtual void AddItemToScene() = 0;
    // Project-tree entries of items.
    virtual void addItemToTree(QGraphicsItem *item) = 0;
    virtual void upDatetreeScreenItem() = 0;
    virtual void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items) = 0;

    // --- What the item, screen, window and recipe commands change besides the scene. The
    // defaults let a fake that serves only the scene leave them out.
    // "action_split" (ungroup) becomes enabled.
    virtual void enableUngroupAction() {}
    // An item is about to be freed: every pointer the main window keeps into it (output-pane
    // rows) must go.
    virtual void itemDeleted(QGraphicsItem *item) { Q_UNUSED(item); }
    // The tree-entry table: one entry per scene, in the order of the scene list.
    virtual QVector<QTreeWidgetItem *> *sceneTreeEntries() { return nullptr; }
    // The hidden master branch that owns the entries of scene kind 0 (screens), 1 (windows)
    // or 2 (custom keyboards), the visible copy the project tree shows (none for keyboards),
    // and the tree itself.
    virtual QTreeWidgetItem *masterBranch(int kind) { Q_UNUSED(kind); return nullptr; }
    virtual QTreeWidgetItem *visibleBranch(int kind) { Q_UNUSED(kind); return nullptr; }
    virtual QTreeWidget *projectTree() { return nullptr; }
    // Drops slot `index` of the three preview lists where they are longer than that.
    virtual void removePreviewSlot(int index) { Q_UNUSED(index); }
    virtual void fixStartScreenAfterDelete() {}
    virtual void updateScreenSwitchRefs() {}
    virtual void updateScreenTabs() {}
    virtual void buildWindowTitle(QString &title, const QString &name) { title = name; }
    virtual void setMainWindowTitle(const QString &title) { Q_UNUSED(title); }
    // The recipes branch of the project tree: one entry per recipe group.
    virtual QTreeWidgetItem *recipeBranch() { return nullptr; }

    // --- What the clipboard, the screen compile and the keyboard fitting use. The defaults
    // stand for a main window without a project.
    // Replaces m_pendingItem (the caller frees the one it replaces).
    virtual void setPendingItem(QGraphicsItem *item) { Q_UNUSED(item); }
    // Appends to prefix the smallest free four-digit number among the id texts of every
    // scene's items and returns it (newSceneName).
    virtual QString nextItemLabel(QString &prefix) { return prefix; }
    // The compile in progress: the links and used-address map of the compile, and what the
    // picture pass left for the current scene (its compiled-item count and the bytes of its
    // item pictures).
    virtual ItemCompileContext *compileContext() { return nullptr; }
    virtual int compiledItemCount() const { return 0; }
    virtual quint32 itemPictureTotal() const { return 0; }
    // The compile's curve table: appends one curve item's 52-byte entry and answers true, or
    // answers false and leaves the table as it is when it is full (or no compile runs).
    virtual bool appendCurveEntry(const QByteArray &entry) { Q_UNUSED(entry); return false; }
    // The compile's message displays: the buffer one item's block of messages is built in
    // (kMessageBufferBytes, null without a main window), the number of blocks the message index
    // holds and their bytes; appendMessageBlock stores the next block's size and answers its
    // index, or -1 (the index as it was) when it has no slot left or no compile runs.
    static constexpr int kMessageBufferBytes = 819200;
    virtual unsigned char *messageBuffer() { return nullptr; }
    virtual int messageBlockCount() const { return 0; }
    virtual quint32 messageBlockBytes() const { return 0; }
    virtual int appendMessageBlock(quint16 size) { Q_UNUSED(size); return -1; }
    // Writes length bytes to path, emptying the file first when truncate is set and appending
    // otherwise; true only when every byte was written.
    virtual bool writeBufToFile(const void *data, int length, const QString &path, bool truncate)
    {
        Q_UNUSED(data); Q_UNUSED(length); Q_UNUSED(path); Q_UNUSED(truncate);
        return false;
    }

    // --- What the scene's keyboard, status display and context menu reach.
    // One zoom step in or out of the editor's view.
    virtual void OnSetZoomEnlarge() {}
    virtual void OnSetZoomSmall() {}
    // Opens the property dialog of the item.
    virtual void SlotItemDBClick(QGraphicsItem *item) { Q_UNUSED(item); }
    // Property dialogs of the current screen, window and custom keyboard.
    virtual void newscreen_property() {}
    virtual void newswindow_property() {}
    virtual void tree_UserKeyboardproperty() {}
    // True while one of the status bar's geometry fields has the keyboard focus.
    virtual bool isGeometryEditFocused() const { return false; }
    // The status bar's kind label, geometry fields and item count (m_lblItemName, m_editLeft,
    // m_editTop, m_editWidth, m_editHeight, m_editItemCount) and the state box whose
    // currentIndexChanged(int) the main window follows; null entries are left out.
    struct StatusFields {
        QLabel *itemName = nullptr;
        QLineEdit *left = nullptr;
        QLineEdit *top = nullptr;
        QLineEdit *width = nullptr;
        QLineEdit *height = nullptr;
        QLineEdit *itemCount = nullptr;
        QComboBox *stateCombo = nullptr;
    };
    virtual StatusFields statusFields() { return StatusFields(); }

    // --- What the scene's mouse handlers reach.
    // After a resize: fits the bitmap of a switch's state, or the pictures of a GIF display, to
    // the item's scene bounding rectangle.
    virtual void fitItemPictures(QGraphicsItem *item) { Q_UNUSED(item); }
    // "action_copym" (multiple copy) enabled or disabled.
    virtual void setMultiCopyEnabled(bool enabled) { Q_UNUSED(enabled); }
    // A text in the status bar's message area until the next one (the pointer position).
    virtual void showStatusMessage(const QString &text) { Q_UNUSED(text); }

    // --- What the animation tool builds from. The template animation item the main window
    // holds (owned by it), null while there is none; setting it does not free the old one.
    virtual QGraphicsItem *animationTemplate() { return nullptr; }
    virtual void setAnimationTemplate(QGraphicsItem *item) { Q_UNUSED(item); }
};

// The main window's services, or null while there is no main window (the scene and the tools
// then create nothing that needs one).
extern MainWindowServices *g_mainServices;

#endif
