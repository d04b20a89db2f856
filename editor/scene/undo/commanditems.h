#ifndef COMMANDITEMS_H
#define COMMANDITEMS_H

#include <QList>

class QGraphicsItem;
class EditedScene;

// Steps that several item commands share: putting an item back with its handles and tree
// entries, taking a list of items out, and freeing the items a command alone still holds.
class CommandItems
{
public:
    // Enters an item in the project tree: the parts of a group tagged 199 one by one, any other
    // item itself; each entry is followed by a tree rebuild and a repaint of the main window.
    // The entries go under the command's own scene, which is made current first (the tree
    // files new entries under whatever scene is current).
    static void enterInTree(EditedScene *scene, QGraphicsItem *item);
    // Adds the item at z, puts its handles back, makes it selectable and movable, selects it
    // and enters it in the project tree.
    static void putBack(EditedScene *scene, QGraphicsItem *item, double z);
    // Takes every item out of the scene (handles and lock marks with it), then drops their tree
    // entries and repaints the main window.
    static void takeOut(EditedScene *scene, const QList<QGraphicsItem *> &items);

    // Gives a group new resize handles about its scene bounding rectangle; handles it had from
    // an earlier stay in the scene are freed first.
    static void renewHandles(EditedScene *scene, QGraphicsItem *item);
    // Frees the handle items an item keeps, in a scene or not, and empties its list.
    static void dropHandles(QGraphicsItem *item);

    // Frees an item that only the destroyed command still held: it is out of every scene and
    // no redo can bring it back. The command decides from its own record of what it holds,
    // never from the item: an item it does not hold may be gone already (its scene freed it),
    // so nothing is read from it. The main window first forgets every reference it keeps into
    // the item or its parts (output-pane rows), then the item's handle items and the item go.
    static void dispose(QGraphicsItem *item);
    static void disposeAll(const QList<QGraphicsItem *> &items);
};

#endif
