#ifndef PASTECOMMAND_H
#define PASTECOMMAND_H

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class TvnDrawScene;

// Items read from the clipboard were placed on a scene before the push: the first redo only
// marks the project modified; undo takes them out, a later redo puts them back on top.
// Items out when the command is destroyed are freed with it.
class pasteCommand : public QUndoCommand
{
public:
    pasteCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items, bool ignoreRedo);
    ~pasteCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> m_items;
    TvnDrawScene *m_scene;
    bool m_ignoreRedo;

private:
    bool m_itemsOut = false;
};

#endif
