#ifndef TABLEITEM_H
#define TABLEITEM_H

#include <QColor>

#include "plcaddr.h"
#include "qvisableitem.h"

// A ruled grid on a screen (item kind 36): the rectangle "mRect" and the grid line children
// "HLine<i>" and "VLine<i>" that its dialog lays out. It has no record of its own: the panel
// gets it painted into the screen's background. The two count addresses are only kept for the
// dialog; they are not among the item's addresses.
class QTableItem : public QVisableItem
{
public:
    explicit QTableItem(QGraphicsItem *parent = nullptr);
    ~QTableItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString getItemName() override;

    // The fourteen table fields of `other`, the children and the permissions left alone.
    void copyFieldsFrom(const QTableItem &other);

    qint16 m_nHNumber = 0;
    qint16 m_nVNumber = 0;
    bool m_bBorder = false;
    bool m_bHLine = false;
    bool m_bVLine = false;
    QColor m_BackColor;
    QColor m_BorderColor;
    QColor m_LineColor;
    qint16 m_nLineType = 0;
    qint16 m_nTransparent = 0;
    bool m_bConstH = false;
    PlcAddr m_ConstHAddr;
    bool m_bConstV = false;
    PlcAddr m_ConstVAddr;
};

#endif
