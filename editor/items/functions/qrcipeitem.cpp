/*
 * Carries a recipe selector's settings between the stream and its copies without interpreting
 * them. Save and load each run the base item's part first and then the same eleven values in the
 * same order, so a value added to one must be added to the other and to Clone. Macro checks and
 * font listing read straight from those members. A registration at the end ties the class to its
 * stored kind.
 */
#include "qrcipeitem.h"

#include <QDataStream>

#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "language.h"
#include "mfbtnoperation.h"

QRcipeItem::QRcipeItem() = default;

int QRcipeItem::getItemKind()
{
    return KIND_RECIPE_SELECT;
}

QString QRcipeItem::getItemName()
{
    return pickText("配方选择器", "Formula finder");
}

// Gives null when no child part was cloned, because the parts are the item's whole look; callers
// must be ready for that.
QGraphicsItem *QRcipeItem::Clone()
{
    auto *copy = new QRcipeItem();
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    // The tag is copied only if there is one: toInt on a missing value gives 0, and the copy would
    // then hold a tag its source lacks.
    if (data(ItemTagKey).isValid())
        copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->setSecurity(m_security);
    copy->m_nValueA = m_nValueA;
    copy->m_nValueB = m_nValueB;
    copy->m_sFontName = m_sFontName;
    copy->m_nValueC = m_nValueC;
    copy->m_colorA = m_colorA;
    copy->m_colorB = m_colorB;
    copy->m_nValueD = m_nValueD;
    copy->m_bUseMacro = m_bUseMacro;
    copy->m_sMacroName = m_sMacroName;
    copy->m_sTextA = m_sTextA;
    copy->m_nValueE = m_nValueE;
    copy->m_itemId = m_itemId;
    return copy;
}

void QRcipeItem::compile(int, int *, int)
{
}

void QRcipeItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_nValueA << m_nValueB << m_sFontName << m_nValueC << m_colorA << m_colorB << m_nValueD << m_bUseMacro
           << m_sMacroName << m_sTextA << m_nValueE;
}

void QRcipeItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    stream >> m_nValueA >> m_nValueB >> m_sFontName >> m_nValueC >> m_colorA >> m_colorB >> m_nValueD >> m_bUseMacro
        >> m_sMacroName >> m_sTextA >> m_nValueE;
}

int QRcipeItem::checkMacro(QString &macroName)
{
    macroName = m_sMacroName;
    return checkMacroReference(m_bUseMacro, m_sMacroName);
}

QStringList QRcipeItem::getFontNames()
{
    return {m_sFontName};
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QRcipeItem> kQRcipeItemKind({KIND_RECIPE_SELECT});
} // namespace
