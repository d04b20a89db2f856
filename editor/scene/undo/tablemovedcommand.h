#ifndef TABLEMOVEDCOMMAND_H
#define TABLEMOVEDCOMMAND_H

#include <QList>
#include <QRectF>
#include <QUndoCommand>

class QGraphicsItem;
class EditedScene;

// The parts of a composite (a table) were moved and resized together. One rectangle per child
// in child order: top-left = the child's position, size = its bounding size. A composite that
// has gained or lost parts since is left alone.
class tableMovedCommand : public QUndoCommand
{
public:
    tableMovedCommand(EditedScene *scene, QGraphicsItem *item, const QList<QRectF> &newRects,
                      const QList<QRectF> &oldRects);
    ~tableMovedCommand() override;

    void undo() override;
    void redo() override;

    EditedScene *m_scene;
    QGraphicsItem *m_item;
    QList<QRectF> m_newRects;
    QList<QRectF> m_oldRects;

private:
    void apply(const QList<QRectF> &rects);
};

#endif
