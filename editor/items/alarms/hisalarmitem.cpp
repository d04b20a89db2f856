#include "hisalarmitem.h"

#include <QDataStream>

#include "itemkindregistry.h"
#include "language.h"

HisAlarmItem::HisAlarmItem() = default;

int HisAlarmItem::getItemKind()
{
    return KIND_HIS_ALARM;
}

QGraphicsItem *HisAlarmItem::Clone()
{
    auto *copy = new HisAlarmItem();
    if (!copyInto(copy)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

QString HisAlarmItem::getItemName()
{
    return pickText("历史报警显示器", "History alarm display");
}

QList<PlcAddr> HisAlarmItem::getAddrs()
{
    return QList<PlcAddr>();
}

void HisAlarmItem::setAddrs(const QList<PlcAddr> &)
{
}

int HisAlarmItem::gridTextLayout() const
{
    // With the table's flag set the scene lays the texts out as for a leading column of row
    // texts; otherwise the first-row texts follow the dragged line.
    return m_attr.spareFlag ? GridTextsLeadingColumn : GridTextsPlain;
}

QVector<AlarmTableItem::TitleRow> HisAlarmItem::titleRows() const
{
    return {{"时间:", "Time:", &AlarmTitleEntry::timeTitle},
            {"日期:", "Date:", &AlarmTitleEntry::dateTitle},
            {"清除日期:", "Delete date:", &AlarmTitleEntry::clearDateTitle},
            {"清除时间:", "Delete time", &AlarmTitleEntry::clearTimeTitle},
            {"消息:", "Message:", &AlarmTitleEntry::messageTitle}};
}

// The stored form ends after the title text colour: no groups, no language fields.
void HisAlarmItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    writeAlarmTableFields(stream, m_attr);
}

void HisAlarmItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    readAlarmTableFields(stream, m_attr);
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<HisAlarmItem> kHisAlarmItemKind({KIND_HIS_ALARM});
} // namespace
