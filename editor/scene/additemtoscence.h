#ifndef ADDITEMTOSCENCE_H
#define ADDITEMTOSCENCE_H

#include <QUndoCommand>

class QGraphicsItem;
class EditedScene;

// The undo step of one new item that a drawing tool or a placement put on a scene. Pushed after
// the item is on the scene with ignoreRedo set, so the push's redo only marks the project
// changed; undo takes the item out (keeping it), every later redo puts it back on top. An
// item still out when the command is destroyed is freed with it.
class addItemToScence : public QUndoCommand
{
public:
    addItemToScence(EditedScene *scene, QGraphicsItem *item, bool ignoreRedo);
    ~addItemToScence() override;

    void undo() override;
    void redo() override;

    EditedScene *m_scene;
    QGraphicsItem *m_item;
    bool m_ignoreRedo;

private:
    bool m_itemOut = false; // taken out by undo: the command alone holds it
};

// Puts the handle items of an item back into the scene after the item itself was put back;
// handles keep their own z. Drawn types only (the Basic twins too); nothing for other items.
void addHandlesToScene(EditedScene *scene, QGraphicsItem *item);

#endif
