/*
 * Draws a clone of the item in a temporary scene, saves the picture as a PNG under a name made
 * from time and file count, and turns that name into the panel's path.
 */
#include "exportitempicture.h"

#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "qitemgroup.h"

QString exportItemPicture(QItemGroup *item)
{
    QString result;
    if (!item)
        return result;
    QGraphicsScene scene;
    QGraphicsItem *copy = item->Clone();
    if (!copy)
        return result;
    // The scene takes ownership of the copy and deletes it on return.
    scene.addItem(copy);
    const QRectF r = copy->sceneBoundingRect();

    // The size is cut to whole pixels; below 1 the pixmap is null, the save fails and the result
    // stays empty.
    QPixmap pixmap(int(r.width()), int(r.height()));
    pixmap.fill(QColor(0, 0, 0, 0));
    {
        // The inner block ends the painter before the pixmap is converted.
        QPainter painter(&pixmap);
        // The source is one unit larger each way, so lines on the right and bottom edges are
        // included.
        scene.render(&painter, QRectF(0, 0, r.width(), r.height()),
                     QRectF(r.x(), r.y(), r.width() + 1, r.height() + 1), Qt::IgnoreAspectRatio);
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss"));
    const QImage image = pixmap.toImage();

    QDir folder(QStringLiteral("resource"));
    if (!folder.exists())
        QDir().mkpath(QStringLiteral("resource"));
    const QStringList filters = {QStringLiteral("*.JPEG"), QStringLiteral("*.gif"), QStringLiteral("*.png"),
                                 QStringLiteral("*.bmp"), QStringLiteral("*.jpg")};
    // The count tells apart exports made within the same second, such as _3 and then _4.
    const int n = QDir(QStringLiteral("resource")).entryList(filters).size();

    QString path = QStringLiteral("resource/") + stamp + QStringLiteral("_") + QString::number(n)
                   + QStringLiteral(".png");
    if (image.save(path, "PNG")) {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        result = QStringLiteral("/data/data/com.android.Tessmarhmi/pictures/") + path.section(QLatin1Char('/'), -1);
    }
    return result;
}
