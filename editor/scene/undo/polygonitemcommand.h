#ifndef POLYGONITEMCOMMAND_H
#define POLYGONITEMCOMMAND_H

#include <QPolygonF>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// A corner of a polygon was dragged. The polygons are in the item's own coordinates.
class PolygonItemCommand : public QUndoCommand
{
public:
    PolygonItemCommand(TvnDrawScene *scene, QGraphicsItem *item, const QPolygonF &oldPolygon,
                       const QPolygonF &newPolygon);
    ~PolygonItemCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QPolygonF m_oldPolygon;
    QPolygonF m_newPolygon;

private:
    void apply(const QPolygonF &polygon);
};

#endif
