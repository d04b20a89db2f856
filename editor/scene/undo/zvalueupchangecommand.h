#ifndef ZVALUEUPCHANGECOMMAND_H
#define ZVALUEUPCHANGECOMMAND_H

#include <QMap>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Moves the one selected item one place up, past the item just above it, renumbering the top items n .. 1; undo
// restores the z values recorded when the command was made. Without exactly one selected item
// both only mark the project modified.
class zValueUpChangeCommand : public QUndoCommand
{
public:
    explicit zValueUpChangeCommand(TvnDrawScene *scene);
    ~zValueUpChangeCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QMap<QGraphicsItem *, double> m_oldZValues;
};

#endif
