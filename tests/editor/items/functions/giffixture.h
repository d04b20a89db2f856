// What the GIF display and table tests share: a main window on a panel model with a GIF frame
// limit, GIF files written into a temporary folder, and a GIF display built as its dialog
// builds one.
#ifndef GIFFIXTURE_H
#define GIFFIXTURE_H

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include <memory>

#include "../../../support/gif89awriter.h"
#include "gifdisplayitem.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "sysparameter.h"

inline std::unique_ptr<MainWindow> gifWindow(int gifFrames)
{
    auto window = std::make_unique<MainWindow>();
    ModelParam model;
    model.addrRange = 9999;
    model.gifFrames = gifFrames;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

struct GifFiles {
    QTemporaryDir dir;
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Gif89a::write(path, bytes)) << path.toStdString();
        return path;
    }
    QString gif(const QString &name, int frames, int w = 16, int h = 12)
    {
        return write(name, Gif89a::make(w, h, frames));
    }
};

// The GIF display a dialog makes: the frame rectangle, then the first frame at 100 × 100.
inline QStaticPictureItem *makeGifItem(const QString &path)
{
    auto *item = new QStaticPictureItem();
    auto *rect = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    rect->setLineType(0);
    item->addToGroup(rect);
    item->addToGroup(new QPixmapItem(QPixmap(path), QSize(100, 100)));
    item->m_sGifPath = path;
    const QPixmap first(path);
    item->m_nGifWidth = qint16(first.width());
    item->m_nGifHeight = qint16(first.height());
    return item;
}

inline QList<QPixmapItem *> pictureParts(QGraphicsItem *item)
{
    QList<QPixmapItem *> parts;
    for (QGraphicsItem *c : item->childItems())
        if (c->type() == PixmapItemType)
            parts << static_cast<QPixmapItem *>(c);
    return parts;
}

// The colour the item's picture part shows in its middle.
inline QColor shownColour(QGraphicsItem *item)
{
    const QList<QPixmapItem *> parts = pictureParts(item);
    if (parts.isEmpty())
        return QColor();
    const QImage image = parts.first()->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The frame whose colour a picture shows, -1 for none of the first `frames`.
inline int frameOfColour(const QColor &c, int frames)
{
    for (int k = 0; k < frames; ++k)
        if (Gif89a::frameColor(k).rgb() == c.rgb())
            return k;
    return -1;
}

#endif
