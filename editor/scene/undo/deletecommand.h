#ifndef DELETECOMMAND_H
#define DELETECOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Deletes the selected items of a scene. Building the command takes them out at once; its
// first redo drops their project-tree entries. Undo brings them back at their own z values
// with their tree entries under their own scene. Items still deleted when the command is
// destroyed are freed with it.
class DeleteCommand : public QUndoCommand
{
public:
    explicit DeleteCommand(TvnDrawScene *scene, QUndoCommand *parent = nullptr);
    ~DeleteCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> m_items;
    TvnDrawScene *m_scene;

private:
    bool m_itemsOut = false;
};

#endif
