#ifndef TVNDRAWLOCKRECT_H
#define TVNDRAWLOCKRECT_H

#include <QGraphicsPixmapItem>

#include "itemtypeid.h"

class TvnDrawItemBase;

// The lock picture beside a locked item. The item owns it, but the scene deletes every item it
// holds when it goes, in no fixed order; so the mark tells its owner when it is destroyed first,
// and the owner never deletes a mark that is already gone.
class TvnDrawLockRect : public QGraphicsPixmapItem
{
public:
    TvnDrawLockRect(const QPointF &pos, const QString &fileName, QGraphicsItem *parent);
    ~TvnDrawLockRect() override;
    int type() const override { return LockRectType; }

    static const char *const c_lockPicture; // ":/btn/images/lock.png"

private:
    friend class TvnDrawItemBase;
    TvnDrawItemBase *m_owner = nullptr;
};

#endif
