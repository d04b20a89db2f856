// The history data display's compiled record: the table items' head, the data area below the
// title row, the shown columns and the column boundaries as fractions of the width.
#include "hisdataitem.h"

#include <QtEndian>

#include <algorithm>

#include "alarmtableitem.h"

bool QHistoryDataShowAttr::compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                                       QStringList *errors)
{
    return buildHead(head, context, itemIndex, errors, QVisableItem::HeadGrownBy2);
}

bool QHistoryDataShowAttr::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                                       QStringList *errors)
{
    ControlParaHead head;
    if (!compileHead(head, context, itemIndex, errors))
        return false;
    record = QByteArray(kRecordSize, '\0');
    auto *b = reinterpret_cast<uchar *>(record.data());
    std::copy(head.bytes.begin(), head.bytes.end(), b);

    quint32 left = 0;
    quint32 width = 0;
    AlarmTableItem::putDataArea(b, sceneBoundingRect(), m_rowCount, &left, &width);
    b[176] = m_showTime ? 1 : 0;
    b[177] = m_showDate ? 1 : 0;
    // Bytes 178 and 179 stay 0: the panel then writes the samples in its 16-pixel font.
    qToLittleEndian<qint16>(m_rowCount, b + 180);
    const int shown = int(std::count(m_columnShown.begin(), m_columnShown.end(), true));
    qToLittleEndian<qint16>(qint16(int(m_showTime) + int(m_showDate) + shown), b + 182);
    qToLittleEndian<quint32>(AlarmTableItem::packedColor(m_dataTextColor), b + 184);
    for (int i = 0; i < m_columnShown.size() && i < kMaxRecordedColumns; ++i)
        b[192 + i] = m_columnShown.at(i) ? 1 : 0;
    const QVector<double> lines = AlarmTableItem::columnLineXs(this);
    for (int i = 0; i < lines.size() && i < kMaxRecordedColumns && width > 0; ++i)
        qToLittleEndian<double>((lines.at(i) - double(left)) / double(width), b + 224 + 8 * i);
    return true;
}

void QHistoryDataShowAttr::compile(int, int *, int itemIndex)
{
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
