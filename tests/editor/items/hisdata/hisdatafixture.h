// What the history data display tests share: a project window with a data-log group made in
// code, the display as its dialog builds it, its stored form and named parts.
#ifndef HISDATAFIXTURE_H
#define HISDATAFIXTURE_H

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>
#include <memory>

#include "functions/functionsfixture.h"
#include "hisdataitem.h"
#include "itemdatakey.h"
#include "projectsysdata.h"
#include "qhisrecorddisplaydatadlg.h"
#include "qhisrecorddisplaygendlg.h"
#include "qhistorydatashow.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"
#include "ui_qhisrecorddisplaydatadlg.h"
#include "ui_qhisrecorddisplaygendlg.h"

// The first data-log group of the project: one channel per name, the sample as long.
inline DataLogGroup &addDataLog(MainWindow &window, const QStringList &channels)
{
    DataLogGroup group;
    group.sHisdatalogName = QStringLiteral("LOG");
    group.nSampleLen = int(channels.size());
    for (const QString &name : channels) {
        HisdatalogData c;
        c.sAddrName = name;
        group.channels << c;
    }
    window.m_pProjectSysData->dataLogs.append(group);
    return window.m_pProjectSysData->dataLogs.last();
}

inline QStringList channelNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("CH%1").arg(i);
    return names;
}

// A project of `languages` languages with a data-log group of `channels` channels.
inline std::unique_ptr<MainWindow> hisDataWindow(int languages = 1, int channels = 3)
{
    auto window = projectWindow(languages);
    addDataLog(*window, channelNames(channels));
    return window;
}

// The display the dialog builds on `edited` (null: a new one) after `setup` has set its pages;
// the caller owns it.
inline QHistoryDataShowAttr *builtDisplay(QGraphicsItem *edited = nullptr,
                                          const std::function<void(QHistoryDataShow &)> &setup = {})
{
    QHistoryDataShow dialog(edited);
    if (setup)
        setup(dialog);
    dialog.on_accept_clicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QHistoryDataShowAttr *made = dialog.m_pItem;
    dialog.m_pItem = nullptr;
    return made;
}

// Shows or hides the data column on the column page as a click on its box does.
inline void showColumn(QHistoryDataShow &dialog, int row, bool shown)
{
    QTableWidget *table = dialog.m_pDataPage->ui->HisDataTable;
    table->item(row, 1)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    dialog.m_pDataPage->on_HisDataTable_cellClicked(row, 1);
}

inline QByteArray storedForm(QItemGroup &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

inline QGraphicsItem *namedPart(QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == name)
            return c;
    return nullptr;
}

inline QStringList partNames(QGraphicsItem *item)
{
    QStringList names;
    for (QGraphicsItem *c : item->childItems())
        names << c->data(ItemNameKey).toString();
    return names;
}

// A text's or rectangle's own rectangle; (-1, -1, -1, -1) for a missing part.
inline QRectF partRect(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *c = namedPart(item, name);
    if (!c)
        return QRectF(-1, -1, -1, -1);
    if (c->type() == SimpleTextItemType)
        return c->boundingRect();
    if (c->type() == RectItemType)
        return static_cast<QRectItem *>(c)->rect();
    return c->boundingRect();
}

// The middle of a grid line: its x for a vertical one, its y for a horizontal one.
inline QPointF lineMiddle(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *c = namedPart(item, name);
    return c ? c->mapToParent(c->boundingRect().center()) : QPointF(-1, -1);
}

#endif
