#ifndef DISGROUPCOMMAND_H
#define DISGROUPCOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QItemGroup;
class TvnDrawScene;

// Dissolves the one selected composite tagged 199 into its parts, each put on top in child
// order. Undo rebuilds it at its old z value; it learns the parts at its first redo.
class disgroupCommand : public QUndoCommand
{
public:
    explicit disgroupCommand(TvnDrawScene *scene);
    ~disgroupCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> m_items;
    QList<QGraphicsItem *> m_children;
    TvnDrawScene *m_scene;
    QItemGroup *m_group;
    double m_groupZValue;

private:
    bool m_dissolved = false;
};

#endif
