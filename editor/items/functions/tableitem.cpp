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
    if (stream.status() != QDataStream::Ok)
        return;
    // Read into locals: a stream cut short leaves the fields as they were.
    qint16 hNumber = 0, vNumber = 0, lineType = 0, transparent = 0;
    bool border = false, hLine = false, vLine = false, constH = false, constV = false;
    QColor back, borderColor, line;
    PlcAddr hAddr, vAddr;
    stream >> hNumber >> vNumber >> border >> hLine >> vLine >> back >> borderColor >> line >> lineType
        >> transparent >> constH >> hAddr >> constV >> vAddr;
    if (stream.status() != QDataStream::Ok)
        return;
    m_nHNumber = hNumber;
    m_nVNumber = vNumber;
    m_bBorder = border;
    m_bHLine = hLine;
    m_bVLine = vLine;
    m_BackColor = back;
    m_BorderColor = borderColor;
    m_LineColor = line;
    m_nLineType = lineType;
    m_nTransparent = transparent;
    m_bConstH = constH;
    m_ConstHAddr = hAddr;
    m_bConstV = constV;
    m_ConstVAddr = vAddr;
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
