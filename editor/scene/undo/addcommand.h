#ifndef ADDCOMMAND_H
#define ADDCOMMAND_H

#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Adds one item that is not on the scene yet: the push's redo puts it on top with its handles
// and tree entry, undo takes it out again. An item still out when the command is destroyed is
// freed with it. (An item already placed is recorded by addItemToScence instead.)
class AddCommand : public QUndoCommand
{
public:
    AddCommand(TvnDrawScene *scene, QGraphicsItem *item, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;

private:
    bool m_itemOut = true; // not on the scene yet, or taken out by undo: the command holds it
};

#endif
