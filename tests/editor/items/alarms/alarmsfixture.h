// What the alarm table tests share besides the project window of the item tests: the tables
// as the alarm list dialog builds them, the stored form of an item and named parts.
#ifndef ALARMSFIXTURE_H
#define ALARMSFIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include "alarmitem.h"
#include "alarmlistdlg.h"
#include "functions/functionsfixture.h"
#include "hisalarmitem.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qsimpletextitem.h"
#include "sysparameter.h"
#include "tvndatastream.h"

// The table the dialog builds with its defaults; the caller owns it.
inline AlarmTableItem *builtTable(int kind)
{
    AlarmListDlg dialog(nullptr, kind);
    dialog.accept();
    return static_cast<AlarmTableItem *>(dialog.takeResultItem());
}

inline QByteArray storedForm(QGraphicsItem *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    static_cast<QItemGroup *>(item)->save(out);
    return bytes;
}

template <typename Item>
std::unique_ptr<Item> loadedFrom(const QByteArray &bytes, bool *atEnd = nullptr, bool *ok = nullptr)
{
    auto item = std::make_unique<Item>();
    TvnDataStream in(bytes);
    item->load(in);
    if (atEnd)
        *atEnd = in.atEnd();
    if (ok)
        *ok = in.status() == QDataStream::Ok;
    return item;
}

inline QSimpleTextItem *namedText(QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->type() == SimpleTextItemType && c->data(ItemNameKey).toString() == name)
            return static_cast<QSimpleTextItem *>(c);
    return nullptr;
}

inline QGraphicsItem *namedChild(QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == name)
            return c;
    return nullptr;
}

#endif
