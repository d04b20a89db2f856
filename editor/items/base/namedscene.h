#ifndef NAMEDSCENE_H
#define NAMEDSCENE_H

#include <QGraphicsScene>
#include <QString>

// The scene an item stands in, as far as the item itself needs to know it: its name, under
// which the item reports where it stands. The editor's drawing surface is one; items never need
// more of it, so they see this and not the surface.
class NamedScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    QString m_sName;
};

#endif
