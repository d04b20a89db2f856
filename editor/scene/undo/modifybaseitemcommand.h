#ifndef MODIFYBASEITEMCOMMAND_H
#define MODIFYBASEITEMCOMMAND_H

#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// A shape was edited in its property dialog on a copy: redo puts the copy in the shape's
// place, undo puts the shape back. The one that is out is freed with the command.
class ModifyBaseItemCommand : public QUndoCommand
{
public:
    ModifyBaseItemCommand(TvnDrawScene *scene, QGraphicsItem *oldItem, QGraphicsItem *newItem);
    ~ModifyBaseItemCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_oldItem;
    QGraphicsItem *m_newItem;

private:
    // false when there was nothing to exchange (no scene or a missing item).
    bool exchange(QGraphicsItem *out, QGraphicsItem *in);
    bool m_newIn = false;
};

#endif
