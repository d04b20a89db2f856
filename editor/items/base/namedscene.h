#ifndef NAMEDSCENE_H
#define NAMEDSCENE_H

#include <QGraphicsScene>
#include <QString>

class QGraphicsItem;

// The scene an item stands in, as far as the item itself needs to know it: its name, under
// which the item reports where it stands, and the way its edit aids are put on it. The
// editor's drawing surface is one; items never need more of it, so they see this and not the
// surface.
class NamedScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    // Adds the item; z -1 puts it on top of the scene's items, any other z is given unchanged.
    virtual void addItemEx(QGraphicsItem *item, double z) = 0;

    QString m_sName;
};

#endif
