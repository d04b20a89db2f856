// The data group display: copies, address list and the preview curves the editor shows.
#include "itemkindregistry.h"
#include "qtrenddatagroupattr.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "qfoldlineitem.h"

namespace {

// Matches the names addPreviewCurves gives, in upper or lower case and with at least one digit:
// PenLine0 and penline12 match, PenLine and PenLine1a do not. The expression is built once, on the
// first call.
const QRegularExpression &penLineName()
{
    static const QRegularExpression re(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &yTextName()
{
    static const QRegularExpression re(QStringLiteral("^YMainText([0-9]*[0-9][0-9]*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A child without a name yields an empty string, which neither pattern matches, so unnamed parts
// are left alone.
bool named(const QGraphicsItem *child, const QRegularExpression &re)
{
    return re.match(child->data(ItemNameKey).toString()).hasMatch();
}

} // namespace

QTrendDataGroupAttr::QTrendDataGroupAttr(QGraphicsItem *parent) : QVisableItem(parent)
{
    // The trigger gets false and the two others true, the same split as the kinds 0 and 1 in
    // addrList.
    m_TriggerAddr.setDefault(false);
    m_ReadAddr.setDefault(true);
    m_SampleAddr.setDefault(true);
}

QTrendDataGroupAttr::~QTrendDataGroupAttr() = default;

int QTrendDataGroupAttr::getItemKind()
{
    return KIND_DATA_GROUP;
}

QString QTrendDataGroupAttr::getItemName()
{
    return pickText("数据群组", "Data Group");
}

// Falls back to the kind's name, so that a message about an unnamed item still says what it is
// about.
QString QTrendDataGroupAttr::compileName()
{
    const QString name = data(ItemNameKey).toString();
    return name.isEmpty() ? getItemName() : name;
}

// Gives null when no child could be copied, so callers must check the result. Settings are copied
// one by one: a new member has to be added here or copies fall back to its default. m_addrUse is
// left out because its entries point at this item's own addresses.
QGraphicsItem *QTrendDataGroupAttr::Clone()
{
    auto *copy = new QTrendDataGroupAttr();
    cloneChildrenInto(copy);
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->m_bLeftToRight = m_bLeftToRight;
    copy->m_nSampleMode = m_nSampleMode;
    copy->m_nDataType = m_nDataType;
    copy->m_TriggerAddr = m_TriggerAddr;
    copy->m_ReadAddr = m_ReadAddr;
    copy->m_SampleAddr = m_SampleAddr;
    copy->m_nSampleCount = m_nSampleCount;
    copy->m_bDrawPoint = m_bDrawPoint;
    copy->m_nChannelCount = m_nChannelCount;
    copy->m_bDrawLine = m_bDrawLine;
    copy->m_BackColor = m_BackColor;
    copy->m_FrameColor = m_FrameColor;
    copy->m_BottomColor = m_BottomColor;
    copy->m_vecChannels = m_vecChannels;
    copy->m_chartXY = m_chartXY;
    copy->m_itemId = m_itemId;
    return copy;
}

QVector<AddrUse> QTrendDataGroupAttr::addrList()
{
    // The list is rebuilt on each call, the base class's entries first. The entries hold pointers
    // to members, so they are valid only while this item lives.
    m_addrUse = QVisableItem::addrList();
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english, quint8 kind) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = kind;
        m_addrUse.append(use);
    };
    add(&m_TriggerAddr, "触发地址", "trigger addr", 0);
    add(&m_ReadAddr, "读取地址", "Read addr", 1);
    add(&m_SampleAddr, "采样地址", "Sample addr", 1);
    m_addrRefs = m_addrUse;
    return m_addrUse;
}

// --- Preview curves --------------------------------------------------------------------------

void QTrendDataGroupAttr::showYTexts(bool visible)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (named(child, yTextName()))
            child->setVisible(visible);
}

// The curves leave the group and the scene and are freed: nothing else holds them.
void QTrendDataGroupAttr::removePreviewCurves()
{
    // childItems returns its list by value, so taking children out does not disturb the loop.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (!named(child, penLineName()))
            continue;
        // Leaving the group does not take the curve out of the scene. removeItem does, and passes
        // ownership back to the caller, hence the delete.
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
}

void QTrendDataGroupAttr::addPreviewCurves()
{
    // The plot area uses the same fractions as buildRecord. For a 400 by 200 item at 0,0 with 5
    // major divisions, left is 60, top 16 and step 62, so a curve ends at x 370. Fewer than 4
    // divisions still give 4 segments.
    const QRectF r = sceneBoundingRect();
    const int segments = m_chartXY.nMajorX < 4 ? 4 : m_chartXY.nMajorX;
    const double step = 0.775 * r.width() / segments;
    const int left = int(r.x() + 0.15 * r.width() + 0.5);
    const int top = int(r.y() + 0.08 * r.height() + 0.5);
    const int startRange = int(0.76 * r.height());
    const int pointRange = int(r.height());
    // An item too low for a curve gets none rather than a remainder by zero.
    if (startRange <= 0 || pointRange <= 0)
        return;
    // The seed changes once a second, so sets drawn within the same second have the same shape.
    std::srand(unsigned(std::time(nullptr)));
    for (int i = 0; i < m_vecChannels.size(); ++i) {
        QPainterPath path;
        path.moveTo(left, top + std::rand() % startRange);
        for (int j = 1; j <= segments; ++j)
            path.lineTo(left + step * j, top + 0.76 * (std::rand() % pointRange));
        // The path is in scene coordinates and the curve has no parent yet; addToGroup keeps its
        // place in the scene when it takes the curve over.
        auto *curve = new QFoldLineItem(path, nullptr);
        curve->setLineType(m_vecChannels.at(i).nLineStyle);
        curve->setLineColor(m_vecChannels.at(i).color);
        // The name must keep matching penLineName, or removePreviewCurves would not find the
        // curve.
        curve->setName(QStringLiteral("PenLine%1").arg(i));
        curve->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(curve);
    }
}

void QTrendDataGroupAttr::changePicture(int state, int)
{
    // The Y texts are touched only when nLimitSource is 1; with another source they stay as they
    // are in both states.
    if (state == 0) {
        if (m_chartXY.nLimitSource == 1)
            showYTexts(false);
        removePreviewCurves();
        return;
    }
    if (m_chartXY.nLimitSource == 1)
        showYTexts(true);
    // Curves of an earlier call stay: the compile's state 0 before each picture takes them all.
    addPreviewCurves();
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QTrendDataGroupAttr> kQTrendDataGroupAttrKind({KIND_DATA_GROUP});
} // namespace
