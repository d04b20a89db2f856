#ifndef MYGRAPHICSVIEW_H
#define MYGRAPHICSVIEW_H

#include <QGraphicsView>

// The view of a screen's scene. Tab belongs to the scene (it steps through the items), so the
// view never lets it move the keyboard focus away. A Shift press on an empty place keeps the
// selection that the select tool leaves there.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;
    ~myGraphicsView() override;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

#endif
