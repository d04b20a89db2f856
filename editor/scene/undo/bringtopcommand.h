#ifndef BRINGTOPCOMMAND_H
#define BRINGTOPCOMMAND_H

#include <QMap>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Moves the one selected item to the top of the scene's stack, renumbering the top items n .. 1; undo
// restores the z values recorded when the command was made. Without exactly one selected item
// both only mark the project modified.
class bringtopCommand : public QUndoCommand
{
public:
    explicit bringtopCommand(TvnDrawScene *scene);
    ~bringtopCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QMap<QGraphicsItem *, double> m_oldZValues;
};

#endif
