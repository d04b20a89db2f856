#ifndef ITEMNAVIGATION_H
#define ITEMNAVIGATION_H

#include <QVector>

class QGraphicsItem;
class TvnDrawScene;

// The project's scene list as the listings read it: every screen, window and keyboard in
// project order; empty without a main window.
const QVector<TvnDrawScene *> &listedScenes();

// Takes the main window to the item of a list row: the item's scene becomes the current one
// and is shown with its screen tab, and the item alone is selected (made selectable and
// movable first when asked). Nothing happens for a scene index outside the scene list or an
// item its scene no longer holds, which is compared by address and never read. Returns the
// scene shown, null when nothing happened.
TvnDrawScene *showListedItem(int sceneIndex, QGraphicsItem *item, bool makeMovable);

#endif
