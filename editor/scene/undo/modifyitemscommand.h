#ifndef MODIFYITEMSCOMMAND_H
#define MODIFYITEMSCOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Several items exchanged for new ones in one step (a dialog that edits many items at once):
// item i of the new list takes the place of item i of the old list. Pairs beyond the shorter
// list are ignored. The items that are out are freed with the command.
class ModifyItemsCommand : public QUndoCommand
{
public:
    ModifyItemsCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &oldItems,
                       const QList<QGraphicsItem *> &newItems, QUndoCommand *parent = nullptr);
    ~ModifyItemsCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QList<QGraphicsItem *> m_oldItems;
    QList<QGraphicsItem *> m_newItems;

private:
    void exchange(const QList<QGraphicsItem *> &out, const QList<QGraphicsItem *> &in);
    bool m_newIn = false;
};

#endif
