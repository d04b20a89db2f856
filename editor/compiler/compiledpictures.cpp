/*
 * Works out which rectangle of a scene an item's picture covers, and draws part of a scene into an
 * image of a given size.
 */
#include "compiledpictures.h"

#include <QGraphicsScene>
#include <QPainter>

#include "chartitem.h"
#include "itemkind.h"
#include "qitemgroup.h"

namespace CompiledPictures {

int itemMargin(int kind)
{
    switch (kind) {
    case KIND_ALARM:
    case KIND_HIS_ALARM:
    case KIND_HIS_DATA:
        return 2;
    default:
        return 0;
    }
}

QRect pictureRect(const QRectF &bounds, int margin)
{
    QRectF r = bounds;
    // The margin is all or nothing: with margin 2, a 100 by 50 item at (10, 10) becomes 104 by 54
    // at (8, 8), while one at (1, 10) keeps its bounds.
    if (margin > 0 && r.x() - margin >= 0 && r.y() - margin >= 0)
        r.adjust(-margin, -margin, margin, margin);
    const auto round16 = [](qreal v) { return int(quint16(qint64(v + 0.5))); };
    return QRect(round16(r.x()), round16(r.y()), round16(r.width()), round16(r.height()));
}

QRect itemPictureRect(QItemGroup *item, bool margin)
{
    if (!item)
        return QRect();
    int m = margin ? itemMargin(item->getItemKind()) : 0;
    // A ring's line reaches past its rectangle by its width: the chart's head takes the same margin.
    if (auto *chart = dynamic_cast<ChartItem *>(item); margin && chart)
        m = chart->ringMargin();
    return pictureRect(item->sceneBoundingRect(), m);
}

QImage renderScene(QGraphicsScene *scene, const QRectF &source, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels; the fill keeps whatever the scene does not paint
    // transparent, and gives a blank picture for a null scene.
    image.fill(Qt::transparent);
    if (scene) {
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, size.width(), size.height()), source, Qt::IgnoreAspectRatio);
    }
    return image;
}

} // namespace CompiledPictures
