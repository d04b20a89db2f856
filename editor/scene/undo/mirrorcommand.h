#ifndef MIRRORCOMMAND_H
#define MIRRORCOMMAND_H

#include <QUndoCommand>

class QGraphicsItem;
class EditedScene;

// A drawn line, polyline, free line, curve line or polygon was flipped left to right
// (direction 1) or top to bottom (direction 2) within its bounding rectangle. The flip is its
// own inverse: undo flips again, a later redo once more. The command keeps the item that was
// mirrored (the one selected item when it is made), so a changed selection cannot redirect
// it. The push's redo only marks the project modified, since the scene flipped the item first.
class mirrorCommand : public QUndoCommand
{
public:
    mirrorCommand(EditedScene *scene, int direction, bool ignoreRedo);
    ~mirrorCommand() override;

    void undo() override;
    void redo() override;

    // Flips one item; false (and nothing changed) for a type that is not flipped or a line
    // with an end mark.
    static bool flipItem(QGraphicsItem *item, int direction);
    // The scene's mirror: flips the selected item when exactly one is selected.
    static bool flipSelected(EditedScene *scene, int direction);

    EditedScene *m_scene;
    int m_direction;
    bool m_ignoreRedo;
    QGraphicsItem *m_item;
};

#endif
