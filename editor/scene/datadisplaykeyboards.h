#ifndef DATADISPLAYKEYBOARDS_H
#define DATADISPLAYKEYBOARDS_H

#include <QList>
#include <QVector>

class EditedScene;
class QGraphicsItem;

// Numeric entries may name a custom keyboard of the project. When a keyboard leaves the project
// or comes back, every numeric entry that names one is given the keyboard's place again (or
// none); a pasted entry names no keyboard. A numeric entry of this editor always uses the
// panel's own keyboard, so these passes find nothing to change; they keep the commands whole.
namespace DataDisplayKeyboards {

void followKeyboards(const QVector<EditedScene *> &scenes);
// The project's scene list as it is kept (null for none).
template <typename Scene>
void followKeyboards(const QVector<Scene *> *scenes)
{
    if (scenes)
        followKeyboards(QVector<EditedScene *>(scenes->cbegin(), scenes->cend()));
}
void clearPasted(const QList<QGraphicsItem *> &items);

} // namespace DataDisplayKeyboards

#endif
