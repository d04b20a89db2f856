#ifndef ZVALUEDOWNCHANGECOMMAND_H
#define ZVALUEDOWNCHANGECOMMAND_H

#include <QMap>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Moves the one selected item one place down, past the item just below it, renumbering the top items n .. 1; undo
// restores the z values recorded when the command was made. Without exactly one selected item
// both only mark the project modified.
class zValueDownChangeCommand : public QUndoCommand
{
public:
    explicit zValueDownChangeCommand(TvnDrawScene *scene);
    ~zValueDownChangeCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QMap<QGraphicsItem *, double> m_oldZValues;
};

#endif
