#ifndef GROUPCOMMAND_H
#define GROUPCOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QItemGroup;
class TvnDrawScene;

// Puts the selected items into one new composite, tagged 199 (its parts keep their own
// project-tree entries). Undo dissolves it; the next redo fills the same composite again.
class groupCommand : public QUndoCommand
{
public:
    explicit groupCommand(TvnDrawScene *scene);
    ~groupCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> m_items;
    QItemGroup *m_group;
    TvnDrawScene *m_scene;

private:
    // Out of the scene (never grouped, or dissolved by undo) the composite is empty and the
    // command's own; grouped, it is the scene's, or that of a later command that took it out.
    bool m_groupOut = true;
};

#endif
