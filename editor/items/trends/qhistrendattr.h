#ifndef QHISTRENDATTR_H
#define QHISTRENDATTR_H

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "chartxypara.h"
#include "hischannelpara.h"
#include "qvisableitem.h"

class DataLogGroup;

// The history trend display: up to eight curves of the channels one data-log group of the
// project logs, drawn by the panel over a time axis. In the editor it is the chart figure of
// named parts ("mBackRect", "mBGRect", the scales, the "HTxt<n>" time texts and one
// "PenLine<n>" pen line per curve); the panel gets the figure without its pen lines and time
// texts and draws the logged curves into the plot area of the record itself.
class QHistrendAttr : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    // The record holds this many channel entries, and the channel page offers no more curves.
    static constexpr int kMaxCurves = 8;
    static constexpr int kChannelsAt = 220;
    static constexpr int kChannelEntrySize = 28;
    // The project version from which the stream holds the current channel.
    static constexpr int kCurrentChannelAfter = 108;

    explicit QHistrendAttr(QGraphicsItem *parent = nullptr);
    ~QHistrendAttr() override;

    int getItemKind() override;
    // A copy with min(curve count, channel records) curves; null when the item has no parts.
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    // Writes min(curve count, channel records, 8) as the curve count and that many records,
    // so the stream always reads back.
    void save(QDataStream &stream) override;
    // A curve count outside 0..8 is damage (the records follow it): the stream is failed and
    // the item keeps what it had.
    void load(QDataStream &stream) override;
    // State 0 hides the pen lines and time texts, any other state shows them.
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The curves that save, copies and the record carry.
    int usableCurves() const;
    // The whole record and the item's entry of the curve table, with the data sources looked up
    // in `group` (null when the project has no data-log group). False, with the reasons in
    // *errors, when an address cannot be compiled or a curve's source names no channel of it.
    bool buildRecord(QByteArray &record, QByteArray &curveEntry, const ItemCompileContext &context,
                     const DataLogGroup *group, int sceneIndex, int itemIndex, QStringList *errors);
    // The project's first data-log group, whose channels the curves show; null without one.
    static const DataLogGroup *projectDataLog();
    // The place of `source` among the group's channel names, -1 when it names none.
    static int sourceIndex(const DataLogGroup *group, const QString &source);
    QString compileName();

    QColor m_backColor = QColor(240, 240, 240);
    QColor m_bgColor = QColor(192, 192, 192);
    QString m_sDataLogger = QLatin1String("");
    int m_nCurveNum = 1;
    int m_nCurrentChannel = 1;
    QVector<HisChannelPara> m_channels;
    ChartXYPara m_chartXY;
    QVector<AddrUse> m_addrUse;
};

#endif
