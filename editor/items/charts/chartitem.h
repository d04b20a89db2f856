#ifndef CHARTITEM_H
#define CHARTITEM_H

#include <QByteArray>

#include "chartrecords.h"
#include "qvisableitem.h"

// A screen item that shows a PLC word as a bar graph, a meter with a pointer and scales, or a
// ring. Its look is its named child parts, built by the chart pages' previews: "mFramRect" and
// "mShowRect" for a bar graph, the dial "mMeterCircle" and a group with the hub, "Pointer" and
// the ticks for a meter, "mDonut" for a ring. It keeps a record per chart type; only the record
// of its chart type is saved, compiled and listed.
class ChartItem : public QVisableItem
{
public:
    enum ChartType { BarGraph = 0, Meter = 2, Ring = 3 };
    static constexpr int kRecordSize = 640;

    ChartItem();
    ~ChartItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    // The compiler's picture states: state 0 and 1 of changePicture give the empty and the
    // full bar, the dial without and with its pointer, an arc hidden and shown; changeItem
    // brings back the bar at half height and a meter's pointer.
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;
    // A meter, a ring and a bar graph drawn as a circle (shape kinds 1 and 2) are round: a
    // handle drag keeps their proportions.
    bool keepsRatioOnResize() const override;

    void setCommonPara(const ChartCommonPara &para) { m_commonPara = para; }
    void setMeterPara(const ChartMeterPara &para) { m_meterPara = para; }
    void setDonutPara(const ChartDonutPara &para) { m_donutPara = para; }

    void showMeterPointers(int state, int language);
    void resetBarShowRect(int state, int language);
    void setBarPicture(int state, int language);
    void setRingPicture(int state, int language);

    // The compile's steps: the saved fields taken from the child parts, the record head and
    // the chart body (bytes 160 to 303). False, with the reasons in *errors, when an address
    // cannot be compiled.
    void updateFromChildParts();
    bool fillRecordHead(QByteArray &head, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    bool fillChartBody(QByteArray &record, const ItemCompileContext &context, QStringList *errors);
    // The whole 640-byte record.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // The margin a ring's picture and head take around the item: its line width index plus 1.
    int ringMargin() const { return m_nChartType == Ring ? m_donutPara.nLineWidth + 1 : 0; }

    // Red in the low byte, then green and blue, as the panel takes colours.
    static quint32 packColor(const QColor &color);
    // The monitor word's length in words by data type: two for the 32-bit types.
    static int wordLength(int dataType);

    bool m_bJustLoaded = false;
    int m_nChartType = BarGraph;
    ChartCommonPara m_commonPara;
    ChartMeterPara m_meterPara;
    ChartDonutPara m_donutPara;
    QVector<AddrUse> m_addrUses;

    // The project version the main window holds: that of the file while one is read, the
    // current one otherwise. A ring's record and its monitor word came with version 112; a
    // ring's body is compiled above version 110.
    static int projectVersion();
    static constexpr int kRingVersion = 112;
    static constexpr int kRingBodyAbove = 110;

private:
    void takeOutShowRect();
    void addShowRect(const QRectF &sceneRect);
    PlcAddr *activeMonitor();
};

#endif
