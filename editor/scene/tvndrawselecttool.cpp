#include "tvndrawselecttool.h"

void TvnDrawSelectTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}
