// Movement tracks as the tests build them: the dialog's record for a new track and a track
// with its default look.
#ifndef TRACKFIXTURE_H
#define TRACKFIXTURE_H

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>

#include "compiledrecord.h"
#include "itemreread.h"
#include "itemkind.h"
#include "movetrackitem.h"
#include "switchfake.h"

inline MoveTrackPara newTrackPara()
{
    MoveTrackPara p;
    p.nMoveDistance = 100;
    p.nDirection = 3;
    p.nRangeType = 0;
    p.sWriteAddr = QStringLiteral("LW0");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 0);
    p.sMinValue = QStringLiteral("0");
    p.sMaxValue = QStringLiteral("100");
    p.picture.nPicType = 1;
    p.picture.sPicPath = QString::fromLatin1(moveTrackItem::kGrayPicture);
    return p;
}

inline moveTrackItem *makeTrack(const MoveTrackPara &p)
{
    auto *item = new moveTrackItem;
    item->initDefaultLook();
    item->setTrackPara(p);
    return item;
}

// Compiles the item as item 1 of its screen into the fake's record file, emptied first; an
// empty record when nothing was written.
template <typename Item>
Record compiledRecord(Item *item, SwitchFake &fake)
{
    QFile::remove(fake.recordPath);
    fake.ok = true;
    item->compile(0, nullptr, 1);
    QFile file(fake.recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return Record{};
    Record r{file.readAll()};
    EXPECT_EQ(r.b.size(), Item::kRecordSize);
    return r;
}

#endif
