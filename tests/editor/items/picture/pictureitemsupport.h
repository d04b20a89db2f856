// Picture files, vector pictures and picture displays for the picture display tests.
#ifndef PICTUREITEMSUPPORT_H
#define PICTUREITEMSUPPORT_H

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "imageitem.h"
#include "qpixmapitem.h"
#include "itemreread.h"

// A real PNG file of one colour.
inline QString writePng(const QString &dir, const QString &name, const QColor &color, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = QDir(dir).filePath(name);
    image.save(path, "PNG");
    return path;
}

// A real vector picture with the library's extension.
inline QString writeVector(const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                   "<rect width='20' height='10' fill='#00ff00'/></svg>");
    return path;
}

inline StatePicture fileState(const QString &path, qint16 value, int source = 0)
{
    StatePicture p;
    p.sPath = path;
    p.sName = ImageItem::fileNameOf(path);
    p.nSource = source;
    p.nValue = value;
    return p;
}

// A display with a picture child of the first state's file at the given rectangle.
inline ImageItem *makeImage(const QVector<StatePicture> &states, const QRectF &rect = QRectF(0, 0, 100, 86))
{
    auto *item = new ImageItem;
    item->m_states = states;
    QPixmap picture(states.isEmpty() ? QString() : states.first().sPath);
    auto *child = new QPixmapItem(picture, rect.size().toSize());
    child->setPos(rect.topLeft());
    item->addToGroup(child);
    return item;
}

#endif
