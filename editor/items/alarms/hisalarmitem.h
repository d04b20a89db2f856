#ifndef HISALARMITEM_H
#define HISALARMITEM_H

#include "alarmtableitem.h"

// The history alarm display (kind 20): the table in which the panel lists its alarm history.
// Its text table has the clear-date and clear-time titles as well; it stores no group list
// and no language fields.
class HisAlarmItem : public AlarmTableItem
{
public:
    HisAlarmItem();

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString getItemName() override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    int gridTextLayout() const override;

protected:
    QVector<TitleRow> titleRows() const override;
    int languageOffset() const override { return -1; }
    int boundaryOffset() const override { return 248; }
};

#endif
