#ifndef ROTARYITEM_H
#define ROTARYITEM_H

#include <QString>
#include <QVector>

#include "plcaddr.h"
#include "qvisableitem.h"

// The rotary button's property record. Apart from the write address and its text no part of
// the editor reads these fields: they are stored, read back and copied unchanged, so they are
// named by their place in the record.
struct RollKeyPara {
    qint32 nValue1 = 0;
    qint32 nValue2 = 0;
    qint32 nValue3 = 0;
    qint32 nValue4 = 0;
    qint32 nValue5 = 0;
    QString sText6;
    QString sText7;
    qint32 nValue8 = 0;
    qint16 nShort9 = 0;
    QString sText10;
    bool bFlag11 = false;
    bool bFlag12 = false;
    bool bFlag13 = false;
    QString sText14;
    qint16 nShort15 = 0;
    qint16 nShort16 = 0;
    qint16 nShort17 = 0;
    QString sText18;
    QString sText19;
    qint16 nShort20 = 0;
    qint16 nShort21 = 0;
    qint16 nShort22 = 0;
    QString sWriteAddrText; // text of writeAddr
    bool bFlag24 = false;
    QString sText25;
    QString sText26;
    PlcAddr writeAddr;
    PlcAddr addr28;
    PlcAddr addr29;

    bool operator==(const RollKeyPara &other) const;
    bool operator!=(const RollKeyPara &other) const { return !(*this == other); }
};

// The rotary button (item kind 44): only carried. Its look is its stored child parts; it
// compiles to nothing, and of its addresses only the write address is listed and shifted by
// multiple copy.
class rollGraphicItem : public QVisableItem
{
public:
    rollGraphicItem();
    ~rollGraphicItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    RollKeyPara m_para;
    QVector<AddrUse> m_addrUses;
};

#endif
