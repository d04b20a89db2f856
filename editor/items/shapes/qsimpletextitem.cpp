#include "qsimpletextitem.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTextOption>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemstreamio.h"

QSimpleTextItem::QSimpleTextItem(const QRectF &rect, const QString &text) : m_rect(rect), m_text(text)
{
    initDefaults();
}

QSimpleTextItem::QSimpleTextItem(const QString &text) : m_rect(0, 0, 100, 100), m_text(text)
{
    initDefaults();
}

QSimpleTextItem::QSimpleTextItem() : m_rect(0, 0, 100, 100), m_text(QStringLiteral("Text"))
{
    initDefaults();
}

void QSimpleTextItem::initDefaults()
{
    m_textColor = QColor(0, 0, 0);
    m_backColor = QColor(255, 0, 0);
    m_frontColor = QColor(0, 0, 255);
    m_frameColor = QColor(Qt::blue);
    m_alignCode = 5;
    m_drawAlign = Qt::AlignCenter;
    m_pattern = 0;
    m_showFrame = true;
    m_lineInterval = 0;
    setAlignment(5);
    setPattern(0);
    m_font = QFont();
    m_font.setFamily(QObject::tr("宋体"));
    m_font.setPixelSize(16);
    m_font.setWeight(QFont::Normal);
    m_font.setStyle(QFont::StyleNormal);
    m_font.setUnderline(false);
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    m_fitSize = false;
}

void QSimpleTextItem::compile(int, int *, int)
{
    // A text shape reaches the panel as pixels of its screen's or item's picture.
}

void QSimpleTextItem::setText(const QString &text)
{
    m_text = text;
    refresh();
}

namespace {

// The largest text the font size fields offer. A stored font beyond it is drawn at it: drawn
// as stored, a size of tens of thousands of pixels makes the glyph cache ask for gigabytes.
constexpr int kMaxFontPixels = 256;

void holdFontSize(QFont &font)
{
    if (font.pixelSize() > kMaxFontPixels)
        font.setPixelSize(kMaxFontPixels);
    else if (font.pixelSize() <= 0 && font.pointSizeF() > kMaxFontPixels)
        font.setPointSizeF(kMaxFontPixels);
}

} // namespace

void QSimpleTextItem::setFontSize(int pixelSize)
{
    // Items set their texts' sizes from their own stored records as well as from the dialogs.
    m_font.setPixelSize(qMin(pixelSize, kMaxFontPixels));
    refresh();
}

void QSimpleTextItem::setFontFamily(const QString &family)
{
    m_font.setFamily(family);
    refresh();
}

void QSimpleTextItem::setFontBold(bool bold)
{
    m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    refresh();
}

void QSimpleTextItem::setFontItalic(bool italic)
{
    m_font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    refresh();
}

void QSimpleTextItem::setUnderline(bool underline)
{
    m_font.setUnderline(underline);
    refresh();
}

void QSimpleTextItem::setWordInterval(int spacing)
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    refresh();
}

void QSimpleTextItem::setFontColor(const QColor &c)
{
    m_textColor = c;
    refresh();
}

void QSimpleTextItem::setLineInterval(int interval)
{
    m_lineInterval = interval;
    refresh();
}

void QSimpleTextItem::setAlignment(TextAlignCode code)
{
    m_alignCode = code;
    static const int flags[9] = {
        Qt::AlignLeft | Qt::AlignTop,        Qt::AlignHCenter | Qt::AlignTop,    Qt::AlignRight | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignBottom,     Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom};
    if (code >= 1 && code <= 9)
        m_drawAlign = flags[code - 1];
    refresh();
}

void QSimpleTextItem::setGroupAlignment(int code)
{
    m_alignCode = code;
    // Right alignment carries the horizontal centre flag as well (0x86), as items always had.
    switch (code) {
    case 4: m_drawAlign = 0x81; break;
    case 5: m_drawAlign = 0x84; break;
    case 6: m_drawAlign = 0x86; break;
    default: break;
    }
    refresh();
}

void QSimpleTextItem::setShowFrame(bool show)
{
    m_showFrame = show;
    refresh();
}

void QSimpleTextItem::setFrameColor(const QColor &c)
{
    m_frameColor = c;
    refresh();
}

void QSimpleTextItem::setBackColor(const QColor &c)
{
    m_backColor = c;
    setPattern(m_pattern);
}

void QSimpleTextItem::setFrontColor(const QColor &c)
{
    m_frontColor = c;
    setPattern(m_pattern);
}

void QSimpleTextItem::setAlpha(int alpha)
{
    m_backColor.setAlpha(alpha);
    m_frontColor.setAlpha(alpha);
    setPattern(m_pattern);
}

void QSimpleTextItem::setPattern(int pattern)
{
    m_pattern = pattern;
    // Patterns 0..13 fill as the rectangle does; no part of the editor gives a text more.
    m_fill = FillPattern::brush(pattern, m_rect, m_backColor, m_frontColor, m_fill,
                                FillPattern::RectOutOfRange);
    refresh();
}

void QSimpleTextItem::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    setPattern(m_pattern);
}

void QSimpleTextItem::setWidth(int width)
{
    QRectF r = m_rect;
    r.setWidth(width);
    setRect(r);
}

void QSimpleTextItem::setHeight(int height)
{
    QRectF r = m_rect;
    r.setHeight(height);
    setRect(r);
}

void QSimpleTextItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

void QSimpleTextItem::setAuxInt(int value)
{
    setData(ItemAuxIntKey, value);
}

void QSimpleTextItem::setIdList(const QStringList &ids)
{
    setData(ItemIdListKey, ids);
}

QString QSimpleTextItem::getName() const
{
    return data(ItemNameKey).toString();
}

int QSimpleTextItem::getAuxInt() const
{
    return data(ItemAuxIntKey).toInt();
}

QStringList QSimpleTextItem::getIdList() const
{
    return data(ItemIdListKey).toStringList();
}

bool QSimpleTextItem::isFigureLabel(const QString &name)
{
    // The axis and scale labels of the chart, meter and scale figures, by the part names the
    // figure builders give them and the figures' own code finds them by.
    static const QRegularExpression label(
        QStringLiteral("^(HTxt|VTxt|XMainText|YMainText|Date|MeterTxt|Txt)[0-9]+$"));
    return label.match(name).hasMatch();
}

void QSimpleTextItem::drawWhole(QPainter *painter, const QString &shown) const
{
    const QSizeF natural = QFontMetricsF(m_font).size(0, shown);
    const double k = natural.width() > 0 && natural.height() > 0
                         ? qMin(1.0, qMin(m_rect.width() / natural.width(), m_rect.height() / natural.height()))
                         : 1.0;
    if (!(k > 0) || k >= 1.0) {
        painter->drawText(m_rect, m_drawAlign, shown);
        return;
    }
    // Scaled about the box's centre, the box grows by as much as the text shrinks: the text
    // keeps its alignment in it and comes out whole.
    painter->save();
    painter->translate(m_rect.center());
    painter->scale(k, k);
    const QSizeF box = m_rect.size() / k;
    painter->drawText(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box), m_drawAlign, shown);
    painter->restore();
}

void QSimpleTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    QString shown = m_text;
    if (m_lineInterval >= 1)
        shown.replace(QLatin1Char('\n'), QString(qsizetype(m_lineInterval) + 1, QLatin1Char('\n')));

    painter->setBrush(m_fill);
    if (m_showFrame)
        painter->setPen(QPen(QBrush(m_frameColor), 0, Qt::SolidLine));
    else
        painter->setPen(Qt::NoPen);
    painter->drawRect(m_rect);

    painter->setFont(m_font);
    painter->setPen(m_textColor);
    if (m_fitSize) {
        const QSize natural = QFontMetrics(m_font).size(Qt::TextDontClip, shown);
        // A text without extent draws nothing; the fill and frame above stay.
        if (natural.width() > 0 && natural.height() > 0) {
            painter->save();
            painter->translate(m_rect.topLeft());
            painter->scale(m_rect.width() / natural.width(), m_rect.height() / natural.height());
            painter->drawText(QRectF(0, 0, m_rect.width(), m_rect.height()), shown, QTextOption());
            painter->restore();
        }
    } else if (isFigureLabel(getName())) {
        drawWhole(painter, shown);
    } else {
        painter->drawText(m_rect, m_drawAlign, shown);
    }
    if (option && (option->state & QStyle::State_Selected))
        drawHandles(this, painter, option);
}

QSimpleTextItem *QSimpleTextItem::Clone()
{
    QSimpleTextItem *copy = new QSimpleTextItem(sceneBoundingRect(), m_text);
    copy->setFontColor(m_textColor);
    copy->setFrameColor(m_frameColor);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setFontSize(getFontSize());
    copy->setFontFamily(getFontFamily());
    copy->setFontBold(isBold());
    copy->setFontItalic(isItalic());
    copy->setUnderline(isUnderline());
    copy->setWordInterval(getWordInterval());
    copy->setShowFrame(m_showFrame);
    copy->setLineInterval(m_lineInterval);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(getName());
    copy->setText(m_text);
    copy->setAlignment(m_alignCode);
    copy->setVisible(isVisible());
    copy->setPattern(m_pattern);
    copy->setFitSize(m_fitSize);
    copy->setZValue(zValue());
    copy->m_itemId = m_itemId;
    return copy;
}

QDataStream &operator<<(QDataStream &out, QSimpleTextItem *item)
{
    out << item->m_rect << item->m_text << item->m_font << item->m_textColor << item->m_backColor
        << item->m_frontColor << qint32(item->m_alignCode) << qint32(item->m_pattern) << item->m_showFrame
        << item->m_frameColor << qint32(item->m_lineInterval);
    const QVariant name = item->data(ItemNameKey);
    out << (name.isValid() ? name.toString() : QString());
    out << qint32(item->getAuxInt()) << ItemStreamIO::scenePosition(item) << item->isVisible();
    ItemStreamIO::writeTagAndIds(out, item);
    out << item->m_fitSize << double(item->zValue());
    return out;
}

namespace {

constexpr qint32 kMaxStoredLineInterval = 65535;

} // namespace

QDataStream &operator>>(QDataStream &in, QSimpleTextItem *item)
{
    qint32 align = 0, pattern = 0, interval = 0, aux = 0;
    QString name;
    QPointF pos;
    bool visible = true;
    double z = 0;
    QRectF rect;
    in >> rect >> item->m_text >> item->m_font >> item->m_textColor >> item->m_backColor >> item->m_frontColor
        >> align >> pattern >> item->m_showFrame >> item->m_frameColor >> interval;
    in >> name >> aux >> pos >> visible;
    const ItemStreamIO::TagAndIds extra = ItemStreamIO::readTagAndIds(in);
    in >> item->m_fitSize >> z;
    // More empty lines after a line break than the highest page has pixels never show; a
    // larger interval is damage, and drawn it would need gigabytes of text.
    if (interval > kMaxStoredLineInterval) {
        ItemStreamIO::markDamaged(in);
        interval = 0;
    }

    holdFontSize(item->m_font);
    item->prepareGeometryChange();
    item->m_rect = rect;
    item->m_alignCode = align;
    item->m_pattern = pattern;
    item->m_lineInterval = interval;
    item->setAlignment(align);
    item->setPattern(pattern);
    item->setName(name);
    item->setAuxInt(aux);
    item->setPos(pos);
    item->setVisible(visible);
    ItemStreamIO::applyTagAndIds(item, extra);
    item->setZValue(z);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QSimpleTextItem> kQSimpleTextItemKind(SimpleTextItemType);
} // namespace

QSimpleTextItem *ItemCloner::clone(QSimpleTextItem *item)
{
    return item->Clone();
}
