#ifndef MODIFYITEMCOMMAND_H
#define MODIFYITEMCOMMAND_H

#include <QString>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// A property dialog produced a new item for an existing one: redo puts the new item in the
// old one's place, undo brings the old one back. Exactly one of the two is in the scene after
// each run; the one that is out is freed with the command.
class ModifyItemCommand : public QUndoCommand
{
public:
    // Keeps the three pointers only when all are non-null; the text and the parent are not
    // used (the command has neither).
    ModifyItemCommand(QGraphicsItem *oldItem, QGraphicsItem *newItem, TvnDrawScene *scene,
                      const QString &text = QString(), QUndoCommand *parent = nullptr);
    ~ModifyItemCommand() override;

    void undo() override;
    void redo() override;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_oldItem;
    QGraphicsItem *m_newItem;

private:
    void exchange(QGraphicsItem *out, QGraphicsItem *in);
    bool m_newIn = false; // after a redo
};

#endif
