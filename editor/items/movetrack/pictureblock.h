// The picture that the movement track and the QR code items show: the five stored fields and
// the replacement of the item's picture child by the picture they name.
#ifndef PICTUREBLOCK_H
#define PICTUREBLOCK_H

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "plcaddr.h"

class QDataStream;
class QGraphicsItem;
class QItemGroup;
class QVisableItem;
struct ControlParaHead;
struct ItemCompileContext;

struct PictureBlock {
    qint32 nPicType = 0; // 1 vector picture, 0 and 2 raster picture, anything else a plain rectangle
    QString sPicPath;
    qint32 nPicReserved1 = 0;
    qint32 nPicReserved2 = 0;
    QColor picColor;
};

namespace PictureChild {

// The name data that the picture child carries.
constexpr int kName = 1000;

// Gives a new item its invisible 100 x 100 frame and, over it, the vector picture at the path
// scaled to cover it; returns the picture.
QGraphicsItem *buildDefaultLook(QItemGroup *item, const QString &vectorPath);

// Puts a new picture child in the place of `old` (the item's top-left corner when there is
// none) and deletes `old`. A raster picture that does not load shows the vector picture
// `fallback` at the old child's size instead. Returns the new child.
QGraphicsItem *replace(QItemGroup *item, QGraphicsItem *old, const QString &path, int kind, int alpha,
                       const QColor &color, const QString &fallback);

// Copies the children, the permission record and the name of `source` into `copy`; false
// when no child could be copied, and the copy is then to be thrown away.
bool copyInto(QVisableItem &source, QVisableItem &copy);

// The common head of the record; these items have no macro, so its macro bytes are zero.
bool headWithoutMacro(QVisableItem &item, ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                      QStringList *errors);

// The replaceable addresses of these items: the write address alone. An empty list changes
// nothing; of several, the first is taken.
template <typename Para>
QList<PlcAddr> writeAddrs(const Para &para)
{
    return {para.writeAddr};
}
template <typename Para>
void takeWriteAddr(Para &para, const QList<PlcAddr> &addrs)
{
    if (addrs.isEmpty())
        return;
    para.writeAddr = addrs.first();
    para.sWriteAddr = para.writeAddr.sText;
}

// The path after the kind in the stream: a path that no longer resolves on this installation
// becomes the one the picture lookup gives, which may change a vector kind to raster.
void write(QDataStream &stream, const PictureBlock &picture);
void read(QDataStream &stream, PictureBlock &picture);

} // namespace PictureChild

#endif
