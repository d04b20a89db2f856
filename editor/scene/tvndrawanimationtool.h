#ifndef TVNDRAWANIMATIONTOOL_H
#define TVNDRAWANIMATIONTOOL_H

#include <QList>

#include "tvndrawtool.h"

class AnimationItem;
class EditedScene;

// The tool that builds a new animation item from the main window's template animation item:
// each left click places a point marker of the trajectory, a right click finishes. The item
// gets the template's record, security and state, a main group "mMain" taken from the
// template, the markers with their numbers as children and the points they stand at. Without
// a template the tool refuses the press with a message in the output pane and hands back to
// the select tool; the keyboard (endDrawing) drops the markers placed so far.
class TvnDrawAnimationTool : public TvnDrawTool
{
public:
    TvnDrawAnimationTool() : TvnDrawTool(9) {}
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void endDrawing(QGraphicsScene *scene) override;
    void forgetScene(QGraphicsScene *scene) override;

    // The finishing step: the animation item built from the template and the markers, on the
    // scene with its undo step; null (and nothing changed) without a template or markers.
    AnimationItem *finish(EditedScene *scene);

    QList<QGraphicsItem *> m_markers; // placed markers, on the scene until finish adopts them

private:
    void dropMarkers();
};

#endif
