#ifndef FLOWBLOCKITEM_H
#define FLOWBLOCKITEM_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include "itemsecurity.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// Every setting of a flow block, in field order. The reserved fields are carried unchanged.
struct FlowBlockPara {
    QString sReserved1;
    qint16 nReserved1 = 0;
    qint16 nReserved2 = 0;
    qint16 nReserved3 = 0;
    qint16 nReserved4 = 0;
    QString sFlowFrontColor; // colours as "r+g+b" texts
    QString sFlowBackColor;
    QString sPipeFrontColor;
    QString sPipeBackColor;
    QString sFramColor;
    qint16 nPattern = 0;     // fill pattern of every segment
    QString sTriggerAddr;    // the trigger address as typed
    qint32 nDisplayMode = 0; // 1 horizontal, 2 vertical
    qint32 nDirection = 0;   // 0 left or up, 1 right or down
    QString sDirection;      // the shown text of that direction
    bool bReserved = false;
    QString sReserved2;
    qint16 nCount = 0;       // flow blocks; the pipe has three segments per block
    bool bNoFram = false;    // the segments have no border line
    qint32 nReserved5 = 0;
    qint32 nSpeed = 0;       // 3 low, 4 middle, 5 high
    QString sReserved3;
    qint16 nReserved6 = 0;
    qint16 nReserved7 = 0;
    PlcAddr triggerAddr;     // a bit
};

// The flow block: a straight pipe of equal segments named "Flow0", "Flow1", ... in which two
// of every three segments show the flow-block colours; each of the three phases moves the
// pattern by one segment, and the panel steps through the phases while the trigger bit is on.
class FlowBlockItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;

    FlowBlockItem();
    ~FlowBlockItem() override;

    int getItemKind() override;
    // Null when nothing of the item could be copied.
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    // Rebuilds the segments over the item's present bounds for the phase.
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    void setFlowData(const FlowBlockPara &para);
    // The flow block's own permission record, which nothing saves or compiles; the item's
    // permission record is QVisableItem::setSecurity's.
    void setFlowSecurity(const ItemSecurity &security);

    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    // Whether a child-part name names a segment: "Flow" and digits, in any case.
    static bool isSegmentName(const QString &name);
    // Adds 3 x nCount segments over the area to the group, split along the width (along the
    // height for display mode 2), coloured for the phase.
    static void addSegments(QItemGroup *group, const QRectF &area, const FlowBlockPara &para, int phase);

    FlowBlockPara m_para;
    ItemSecurity m_flowSecurity;
    QVector<AddrUse> m_addrUses;
};

#endif
