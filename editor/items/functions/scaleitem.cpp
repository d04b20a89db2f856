// The scale item: its settings record, its stream and its copy.
#include "itemkindregistry.h"
#include "scaleitem.h"

#include <QDataStream>

#include "functionsitemcopy.h"
#include "language.h"

CalibrationItem::CalibrationItem(QGraphicsItem *parent) : QVisableItem(parent)
{
}

CalibrationItem::~CalibrationItem() = default;

int CalibrationItem::getItemKind()
{
    return KIND_SCALE;
}

QString CalibrationItem::getItemName()
{
    return pickText("刻度", "Scale");
}

void CalibrationItem::setScaleInfo(const ScaleInfo &info)
{
    m_info = info;
}

// The panel gets the scale through the screen's background picture.
void CalibrationItem::compile(int, int *, int)
{
}

// The stream order is not the order of the record's fields.
void CalibrationItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    const ScaleInfo &i = m_info;
    stream << i.bShowText << i.sTextDirection << i.nReservedA << i.nDirection << i.nReservedE << i.nReservedD
           << i.nPointNum << i.sLineColor << i.nMainScale << i.sMax << i.sMin << i.nSubScale << i.nTextDirection
           << i.nReservedB << i.nReservedC << i.sTextColor << i.nFontSize << i.sFontSize;
}

void CalibrationItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    ScaleInfo &i = m_info;
    stream >> i.bShowText >> i.sTextDirection >> i.nReservedA >> i.nDirection >> i.nReservedE >> i.nReservedD
        >> i.nPointNum >> i.sLineColor >> i.nMainScale >> i.sMax >> i.sMin >> i.nSubScale >> i.nTextDirection
        >> i.nReservedB >> i.nReservedC >> i.sTextColor >> i.nFontSize >> i.sFontSize;
}

QGraphicsItem *CalibrationItem::Clone()
{
    auto *copy = new CalibrationItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_info = m_info;
    copy->setSecurity(m_security);
    return copy;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<CalibrationItem> kCalibrationItemKind({KIND_SCALE});
} // namespace
