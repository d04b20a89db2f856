// An item's stream form as the project reader takes it: the kind number first, then the item.
#ifndef ITEMREREAD_H
#define ITEMREREAD_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "sceneitemrecords.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

template <typename Item>
QByteArray savedItem(Item &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

// The item the project reader makes of the bytes, read to their end; null when it makes none
// or another class.
template <typename Item>
std::unique_ptr<Item> rereadItem(int kind, const QByteArray &itemBytes)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(kind);
        out.writeRawData(itemBytes.constData(), int(itemBytes.size()));
    }
    TvnDataStream in(bytes);
    QGraphicsItem *made = nullptr;
    qint32 code = 0;
    in >> code;
    if (SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made) != SceneItemRecords::Created)
        return nullptr;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    return std::unique_ptr<Item>(dynamic_cast<Item *>(made));
}

// A screen's stored run as the project writer saves it.
inline QByteArray savedScene(TvnDrawScene &scene)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    TvnDrawScene::saveScene(out, &scene);
    return bytes;
}

#endif
