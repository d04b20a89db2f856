#ifndef SIZECOMMAND_H
#define SIZECOMMAND_H

#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// One item was resized. Built after the resize: the item's present bounding size and scene
// top-left corner are its new state.
class SizeCommand : public QUndoCommand
{
public:
    SizeCommand(TvnDrawScene *scene, QGraphicsItem *item, const QSizeF &oldSize, const QPointF &oldTopLeft);
    ~SizeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *m_item;
    QSizeF m_oldSize;
    QSizeF m_newSize;
    QPointF m_oldTopLeft;
    QPointF m_newTopLeft;
    TvnDrawScene *m_scene;

private:
    void apply(const QSizeF &size, const QPointF &topLeft);
};

#endif
