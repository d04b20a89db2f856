#include "tvndrawlockrect.h"

#include <QPixmap>

#include "tvndrawitembase.h"

const char *const TvnDrawLockRect::c_lockPicture = ":/btn/images/lock.png";

static void initSceneResources()
{
    // The pictures live in the editor's static library, whose resource object is linked in only
    // when something refers to it.
    static const bool done = [] {
        Q_INIT_RESOURCE(scene);
        return true;
    }();
    Q_UNUSED(done);
}

TvnDrawLockRect::TvnDrawLockRect(const QPointF &pos, const QString &fileName, QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
    initSceneResources();
    setPixmap(QPixmap(fileName));
    setPos(pos);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setZValue(10000);
}

TvnDrawLockRect::~TvnDrawLockRect()
{
    if (m_owner && m_owner->m_lockRect == this)
        m_owner->m_lockRect = nullptr;
}
