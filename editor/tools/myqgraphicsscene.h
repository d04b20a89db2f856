#ifndef MYQGRAPHICSSCENE_H
#define MYQGRAPHICSSCENE_H

#include <QGraphicsScene>

// The page of the picture library: a scene that reports a double click only when it lands on
// its current picture, so a double click on the page's background picks nothing. No picture of
// the page ever receives a double click itself.
class myQGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit myQGraphicsScene(QObject *parent = nullptr);
    ~myQGraphicsScene() override;

    // The page's current picture, kept by the library dialog; not owned.
    QGraphicsItem *m_curItem = nullptr;

signals:
    void doubleclick();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif
