#ifndef ALIGNCOMMAND_H
#define ALIGNCOMMAND_H

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class EditedScene;

// Several selected items were given the same width, height or both. Built after the scene
// resized them: their present scene corners and bounding sizes are the new state. The lists
// hold one entry per item, in the order of the items.
class AlignCommand : public QUndoCommand
{
public:
    AlignCommand(EditedScene *scene, const QList<QGraphicsItem *> &items, const QList<QSizeF> &oldSizes,
                 const QList<QPointF> &oldTopLefts);
    ~AlignCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> m_items;
    QList<QPointF> m_oldTopLefts;
    QList<QPointF> m_newTopLefts;
    QList<QSizeF> m_oldSizes;
    QList<QSizeF> m_newSizes;
    EditedScene *m_scene;

private:
    void apply(const QList<QSizeF> &sizes, const QList<QPointF> &topLefts);
};

#endif
