#ifndef BRINGBOTTOMCOMMAND_H
#define BRINGBOTTOMCOMMAND_H

#include <QMap>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Moves the one selected item to the bottom of the scene's stack, renumbering the top items n .. 1; undo
// restores the z values recorded when the command was made. Without exactly one selected item
// both only mark the project modified.
class bringBottomCommand : public QUndoCommand
{
public:
    explicit bringBottomCommand(TvnDrawScene *scene);
    ~bringBottomCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QMap<QGraphicsItem *, double> m_oldZValues;
};

#endif
