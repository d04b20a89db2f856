#ifndef MAINWINDOWSERVICES_H
#define MAINWINDOWSERVICES_H

#include <QList>
#include <QString>

#include "msgtype.h"

class QGraphicsItem;
class QGraphicsView;
class QUndoStack;
class TvnDrawScene;

// The narrow set of main-window services that the scene, the drawing tools and the undo
// commands call. The main window implements it and sets g_mainServices to itself when it is
// built; tests put a fake in its place. The names are those of the main window's own members.
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    // Item ids: the largest id in use among the drawn items of every scene, plus 1 (0 when there
    // is none); reserveItemId registers an id, rebuilding the list first unless keepList, and
    // answers whether it was free.
    virtual int newItemId() = 0;
    virtual bool reserveItemId(int id, bool keepList) = 0;

    // The one undo stack of the project (m_undoStack).
    virtual QUndoStack *undoStack() = 0;
    // The graphics view that shows the current scene (m_view); may be null.
    virtual QGraphicsView *mainView() = 0;
    // m_bCompiling: while set, the scene leaves the status fields alone.
    virtual bool isCompiling() const = 0;
    // m_pendingItem: the prepared item that the placement mode drops at the next click.
    virtual QGraphicsItem *pendingItem() const = 0;

    // Marks the project changed.
    virtual void setModified() = 0;
    // Makes the scene the current one and selects its project-tree entry; nothing for null.
    virtual void selectScene(TvnDrawScene *scene) = 0;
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
    // A line of the output pane.
    virtual void emitInformation(QString text, MSG_TYPE type) = 0;
};

// The main window's services, or null while there is no main window (the scene and the tools
// then create nothing that needs one).
extern MainWindowServices *g_mainServices;

#endif
