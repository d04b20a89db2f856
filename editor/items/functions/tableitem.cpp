// The table item: its stream and its copy.
#include "itemkindregistry.h"
#include "tableitem.h"

#include <QDataStream>

#include "functionsitemcopy.h"
#include "itemkind.h"
#include "language.h"

QTableItem::QTableItem(QGraphicsItem *parent) : QVisableItem(parent)
{
}

QTableItem::~QTableItem() = default;

int QTableItem::getItemKind()
{
    return KIND_TABLE;
}

QString QTableItem::getItemName()
{
    return pickText("表格", "Table");
}

// The panel gets the table through the screen's background picture.
void QTableItem::compile(int, int *, int)
{
}

void QTableItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_nHNumber << m_nVNumber << m_bBorder << m_bHLine << m_bVLine << m_BackColor << m_BorderColor
           << m_LineColor << m_nLineType << m_nTransparent << m_bConstH << m_ConstHAddr << m_bConstV
           << m_ConstVAddr;
}

void QTableItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    // A damaged record shows in the stream's status; the readers of screens, groups and the
    // clipboard drop the item then.
    stream >> m_nHNumber >> m_nVNumber >> m_bBorder >> m_bHLine >> m_bVLine >> m_BackColor >> m_BorderColor
        >> m_LineColor >> m_nLineType >> m_nTransparent >> m_bConstH >> m_ConstHAddr >> m_bConstV >> m_ConstVAddr;
}

void QTableItem::copyFieldsFrom(const QTableItem &other)
{
    m_nHNumber = other.m_nHNumber;
    m_nVNumber = other.m_nVNumber;
    m_bBorder = other.m_bBorder;
    m_bHLine = other.m_bHLine;
    m_bVLine = other.m_bVLine;
    m_BackColor = other.m_BackColor;
    m_BorderColor = other.m_BorderColor;
    m_LineColor = other.m_LineColor;
    m_nLineType = other.m_nLineType;
    m_nTransparent = other.m_nTransparent;
    m_bConstH = other.m_bConstH;
    m_ConstHAddr = other.m_ConstHAddr;
    m_bConstV = other.m_bConstV;
    m_ConstVAddr = other.m_ConstVAddr;
}

QGraphicsItem *QTableItem::Clone()
{
    auto *copy = new QTableItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->copyFieldsFrom(*this);
    return copy;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QTableItem> kQTableItemKind({KIND_TABLE});
} // namespace
