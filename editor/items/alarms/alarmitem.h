#ifndef ALARMITEM_H
#define ALARMITEM_H

#include "alarmtableitem.h"

// The alarm display (kind 18): the table in which the panel lists the active alarms.
class AlarmItem : public AlarmTableItem
{
public:
    AlarmItem();

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    // The settings after the permission record; the shown language and the language count
    // from version 112 on. Titles stored before that are given one entry per project language.
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString getItemName() override;
    int gridTextLayout() const override;

protected:
    QVector<TitleRow> titleRows() const override;
    int languageOffset() const override { return 248; }
    int boundaryOffset() const override { return 252; }
};

#endif
