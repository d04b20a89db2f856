#ifndef MULTICOPYCOMMAND_H
#define MULTICOPYCOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// The multiple-copy dialog put a grid of copies on a scene before the push: the first redo
// only marks the project modified; undo takes the copies out, a later redo puts them back on
// top and in the project tree, unselected. Copies out when the command is destroyed are freed.
class multiCopyCommand : public QUndoCommand
{
public:
    multiCopyCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items, bool ignoreRedo);
    ~multiCopyCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QList<QGraphicsItem *> m_items;
    bool m_ignoreRedo;

private:
    bool m_itemsOut = false;
};

#endif
