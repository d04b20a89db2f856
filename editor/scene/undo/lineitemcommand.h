#ifndef LINEITEMCOMMAND_H
#define LINEITEMCOMMAND_H

#include <QPainterPath>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// A point of a straight line, fold line, free line or curve line was dragged.
class LineItemCommand : public QUndoCommand
{
public:
    LineItemCommand(TvnDrawScene *scene, QGraphicsItem *item, const QPainterPath &oldPath,
                    const QPainterPath &newPath);
    ~LineItemCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QPainterPath m_oldPath;
    QPainterPath m_newPath;

private:
    void apply(const QPainterPath &path);
};

#endif
