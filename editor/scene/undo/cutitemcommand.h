#ifndef CUTITEMCOMMAND_H
#define CUTITEMCOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class EditedScene;

// The scene's cut took the selected items out (and onto the clipboard): undo puts them back
// at the z values they had, redo takes them out again. Items out when the command is
// destroyed are freed with it.
class cutItemCommand : public QUndoCommand
{
public:
    cutItemCommand(EditedScene *scene, const QList<QGraphicsItem *> &items, bool itemsOut);
    ~cutItemCommand() override;

    void undo() override;
    void redo() override;

    EditedScene *m_scene;
    QList<QGraphicsItem *> m_items;
    bool m_itemsOut;
};

#endif
