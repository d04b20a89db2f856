#ifndef MOVESCOMMAND_H
#define MOVESCOMMAND_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// One or more items were moved. Built after the move: each item's present position is its new
// one. Two moves in a row stay two undo steps although the command reports an id.
class MovesCommand : public QUndoCommand
{
public:
    MovesCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items, const QList<QPointF> &oldPositions,
                 QUndoCommand *parent = nullptr);
    ~MovesCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;

    QList<QGraphicsItem *> m_items;
    QList<QPointF> m_oldPositions;
    QList<QPointF> m_newPositions;
    TvnDrawScene *m_scene;
};

#endif
