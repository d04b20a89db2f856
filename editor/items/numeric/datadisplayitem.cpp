// The numeric, ASCII and date/time display item: its records, its look for the compile-time
// renderer, and the lists it gives the rest of the editor (addresses, fonts, macro status).
#include "datadisplayitem.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>
#include <QRegularExpression>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemmodifier.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "packedpictures.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

namespace {

using ItemChildren::asText;
using ItemChildren::detach;

// The alpha of the text child follows the record only in projects that store it.
bool projectHasAlpha()
{
    // Without the services there is no version to ask, and the alpha counts as stored. A project
    // of version 111 gives false.
    return !g_mainServices || g_mainServices->streamVersion() >= 112;
}

} // namespace

DataDisplayItem::DataDisplayItem()
{
    m_numeric.sGain = QStringLiteral("1");
    m_numeric.sOffset = QStringLiteral("0");
    m_numeric.nTransparency = 255;
}

DataDisplayItem::~DataDisplayItem() = default;

int DataDisplayItem::getItemKind()
{
    // A display type that is neither numeric nor ASCII is treated as date/time, here and in the
    // accessors for transparency, back colour and picture path.
    switch (nDisplayType) {
    case Numeric: return KIND_NUMERIC;
    case Ascii: return KIND_ASCII;
    default: return KIND_DATETIME;
    }
}

// Turns a stored font index into pixels. The lists differ: index 3 is 40 in the large list and 48
// in the small one. An index outside its list gives 16, so index 7 is 192 in the large list but 16
// in the small one, which ends at 6.
int DataDisplayItem::pixelSize(int index, bool smallList)
{
    static const int large[] = {16, 24, 32, 40, 48, 64, 96, 192};
    static const int small[] = {12, 16, 24, 48, 64, 96, 192};
    if (smallList)
        return index >= 0 && index < int(std::size(small)) ? small[index] : 16;
    return index >= 0 && index < int(std::size(large)) ? large[index] : 16;
}

// Because this picks the list for pixelSize, a change of display type or of nGB2312 can change the
// size without a change of the stored index: index 0 goes from 16 to 12.
bool DataDisplayItem::usesSmallFonts() const
{
    return (nDisplayType == Ascii && m_ascii.nGB2312 == 1) || nDisplayType == DateTime;
}

// The item holds three records side by side, and nDisplayType names the one in use. This method
// and the next two read from that one.
int DataDisplayItem::currentTransparency() const
{
    switch (nDisplayType) {
    case Numeric: return m_numeric.nTransparency;
    case Ascii: return m_ascii.nTransparency;
    default: return m_dateTime.nTransparency;
    }
}

QString DataDisplayItem::currentBackColor() const
{
    switch (nDisplayType) {
    case Numeric: return m_numeric.sValueBackColor;
    case Ascii: return m_ascii.sBackColor;
    default: return m_dateTime.sBackColor;
    }
}

// Returns a reference into the record, not a copy: it must not outlive the item, and it shows a
// new path as soon as the record is replaced.
const QString &DataDisplayItem::currentPicPath() const
{
    switch (nDisplayType) {
    case Numeric: return m_numeric.sPicPath;
    case Ascii: return m_ascii.sPicPath;
    default: return m_dateTime.sPicPath;
    }
}

// The record brings the display type with it, so setting it also makes it the one in use. The
// other two records stay as they were. Nothing is redrawn here; changeItem does that.
void DataDisplayItem::setNumericPara(const ValueDisplayPara &para)
{
    m_numeric = para;
    nDisplayType = para.nDisplayType;
}

void DataDisplayItem::setAsciiPara(const AsciiDisplayPara &para)
{
    m_ascii = para;
    nDisplayType = para.nDisplayType;
}

void DataDisplayItem::setDateTimePara(const DateTimeDisplayPara &para)
{
    m_dateTime = para;
    nDisplayType = para.nDisplayType;
}

// --- Copy ------------------------------------------------------------------------------------

QGraphicsItem *DataDisplayItem::Clone()
{
    auto *copy = new DataDisplayItem();
    cloneChildrenInto(copy);
    // A copy without children has nothing to show, so it is deleted and the caller has to expect
    // null.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->m_text = m_text;
    copy->m_numeric = m_numeric;
    copy->m_ascii = m_ascii;
    copy->m_dateTime = m_dateTime;
    copy->nDisplayType = nDisplayType;
    copy->nPicType = nPicType;
    // The text child is looked up among the copy's own children. Taking over the pointer would tie
    // the copy to a child of the original.
    copy->m_textItem = copy->getTextItem();
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toString());
    // This search compares child names with the item's tag, so the tag has to be copied before it.
    copy->m_pictureItem = copy->findPictureChild();
    copy->setSecurity(m_security);
    copy->m_itemId = m_itemId;
    // A shape's copy stands on the scene rectangle its original covers, at position 0; the
    // text child gets back its own rectangle and position, which the display's record holds,
    // so that a copy (the dialog's, then the one put in the item's place) saves what was read.
    QSimpleTextItem *from = textChild();
    QSimpleTextItem *to = copy->textChild();
    // The correction is plain addition, which is right only when the original is merely shifted in
    // the scene and the copied text has no transform. With rotation or scaling the copy keeps the
    // geometry it was given.
    if (from && to && to->transform().isIdentity() && from->sceneTransform().type() <= QTransform::TxTranslate) {
        const QRectF was = to->boundingRect();
        const QRectF own = from->boundingRect();
        if (was.size() == own.size()) {
            to->setRect(own);
            // The position takes up what the rectangle loses, so the text does not move. A copy
            // with its rectangle at (30, 40) and position (0, 0), whose original has its rectangle
            // at (0, 0), ends with that rectangle and position (30, 40).
            to->setPos(to->pos() + was.topLeft() - own.topLeft());
        }
    }
    return copy;
}

// --- Text child ------------------------------------------------------------------------------

QSimpleTextItem *DataDisplayItem::textChild()
{
    // The text child is looked up on first use and then remembered. The result can be null, which
    // is why callers test it.
    if (!m_textItem)
        m_textItem = getTextItem();
    return asText(m_textItem);
}

void DataDisplayItem::setText(const QString &text)
{
    // Called for its side effect: m_textItem is filled in before the base class method runs. The
    // two setters below do the same.
    textChild();
    QItemGroup::setText(text);
}

void DataDisplayItem::setFontSize(int pixelSize)
{
    textChild();
    QItemGroup::setFontSize(pixelSize);
}

void DataDisplayItem::setAlignment(int code)
{
    textChild();
    QItemGroup::setAlignment(code);
}

int DataDisplayItem::getTextAlignment()
{
    QSimpleTextItem *t = textChild();
    // Without a text child the getters answer with 0 or an empty string, and the setters that work
    // on the child do nothing.
    return t ? t->getAlignment() : 0;
}

QString DataDisplayItem::getText()
{
    QSimpleTextItem *t = textChild();
    return t ? t->getText() : QString();
}

int DataDisplayItem::getTextPattern()
{
    QSimpleTextItem *t = textChild();
    return t ? t->getPattern() : 0;
}

void DataDisplayItem::setTextAlpha(int alpha)
{
    if (QSimpleTextItem *t = textChild()) {
        t->setAlpha(alpha);
        t->setPattern(t->getPattern());
    }
}

void DataDisplayItem::setTextPattern(int pattern)
{
    if (QSimpleTextItem *t = textChild())
        t->setPattern(pattern);
}

void DataDisplayItem::setTextFontColor(const QColor &color)
{
    if (QSimpleTextItem *t = textChild())
        t->setFontColor(color);
}

void DataDisplayItem::setTextBackColor(const QColor &color)
{
    if (QSimpleTextItem *t = textChild())
        t->setBackColor(color);
}

QGraphicsItem *DataDisplayItem::findFrameRect()
{
    const QList<QGraphicsItem *> children = childItems();
    // The name is compared exactly as spelled here, and the first match wins.
    for (QGraphicsItem *child : children)
        if (child->data(ItemNameKey).toString() == QLatin1String("mFramRect"))
            return child;
    return nullptr;
}

// Searches in three steps: the named frame, then the first child that is not a text and bears the
// item's tag as its name, then whatever getPicItem finds. setPicture names its children by the
// tag, which is what lets the second step find them again.
QGraphicsItem *DataDisplayItem::findPictureChild()
{
    if (QGraphicsItem *frame = findFrameRect())
        return frame;
    const QString tag = data(ItemTagKey).toString();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (!asText(child) && child->data(ItemNameKey).toString() == tag)
            return child;
    // A vector picture is loaded afresh by a copy, without its name.
    return getPicItem();
}

void DataDisplayItem::setKeyboardName(const QString &, int)
{
}

void DataDisplayItem::clearKeyboard()
{
}

QString DataDisplayItem::getKeyboardName()
{
    return QString();
}

// --- Picture ---------------------------------------------------------------------------------

QGraphicsItem *DataDisplayItem::setPicture(const QString &path, int kind, int value, const QColor &color)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    // The text supplies the area when there is no picture yet, and the new picture is stacked
    // against it, so without a text nothing can be placed.
    if (!m_textItem)
        return nullptr;
    const QString tag = data(ItemTagKey).toString();
    // A display read back or copied finds the picture it holds, which the new one replaces:
    // a second picture beside it would be stored with the item on every redraw.
    if (!m_pictureItem)
        m_pictureItem = findPictureChild();
    if (!m_pictureItem) {
        // Lends the text's geometry only; it never joins the group.
        auto *plain = new QRectItem(m_textItem->sceneBoundingRect(), nullptr);
        plain->setData(ItemNameKey, tag);
        m_pictureItem = plain;
    }
    // The new picture takes over this area whatever its own size is.
    const QRectF old = m_pictureItem->sceneBoundingRect();
    QGraphicsItem *made = nullptr;
    if (kind == 1) {
        auto *svg = new QGraphicsSvgItem(path);
        setPicPath(path);
        const QRectF own = svg->sceneBoundingRect();
        // A 200 x 200 drawing put in an area of 100 x 50 gets the factors 0.5 and 0.25. If either
        // has no extent the scale is left out, which avoids a division by zero.
        if (own.width() > 0 && own.height() > 0 && old.width() > 0 && old.height() > 0)
            svg->setTransform(QTransform::fromScale(old.width() / own.width(), old.height() / own.height()));
        svg->setPos(old.topLeft());
        made = svg;
    } else if (kind == 0 || kind == 2) {
        auto *item = new QPixmapItem(QPixmap(path), QSize(int(old.width()), int(old.height())));
        item->setPos(old.topLeft());
        made = item;
    } else if (kind == 3) {
        // Only this kind writes itself to nPicType, which refreshPicture passes in again on the
        // next redraw. The vector and raster kinds leave that field as it is.
        nPicType = 3;
        auto *plain = new QRectItem(old, nullptr);
        plain->setBackColor(color);
        plain->setAlpha(value);
        made = plain;
    } else {
        // Leaves before the swap, so a picture already in the group stays there.
        return nullptr;
    }
    made->setData(ItemNameKey, tag);
    made->setFlag(QGraphicsItem::ItemIsMovable, true);
    made->setFlag(QGraphicsItem::ItemIsSelectable, false);

    QGraphicsItem *oldPicture = m_pictureItem;
    // Has to be asked before detach, which can end the very relation tested here. The old picture
    // is deleted if it was a child of this item or is in no scene; the plain rectangle made above
    // for its geometry is in no scene and goes this way too.
    const bool owned = oldPicture->group() == this || oldPicture->parentItem() == this;
    detach(oldPicture);
    if (owned || !oldPicture->scene())
        delete oldPicture;
    // The text stays where it is, the new picture goes right behind it.
    addToGroup(made);
    // stackBefore works between siblings, so the picture must have joined the group first.
    made->stackBefore(m_textItem);
    m_pictureItem = made;
    return made;
}

// Rebuilds the picture from the record in use. Transparency and colour matter only for kind 3. The
// former picture child is deleted on the way, so a pointer to it must not be kept across this
// call.
void DataDisplayItem::refreshPicture()
{
    setPicture(currentPicPath(), nPicType, currentTransparency(), ItemModifier::stringToColor(currentBackColor()));
}

// --- Render states ---------------------------------------------------------------------------

// State 0 is the plain look, 1 above the high limit, 2 below the low limit; the render pass
// draws the backgrounds without text, the panel draws the value over them.
void DataDisplayItem::changePicture(int state, int)
{
    // The text is saved only on the first call of a render pass. styleTexts empties the text
    // children, so saving again for the next state would replace the real text with an empty one.
    // changeItem clears the flag once the text is back.
    if (!m_bTextSaved) {
        m_text = getText();
        m_bTextSaved = true;
    }
    styleTexts(state, false);
}

void DataDisplayItem::styleTexts(int state, bool restore)
{
    const int size = pixelSize(nDisplayType == Numeric ? m_numeric.nFontSizeIndex
                               : nDisplayType == Ascii ? m_ascii.nFontSizeIndex
                                                        : m_dateTime.nFontSizeIndex,
                               usesSmallFonts());
    const int alpha = currentTransparency();
    const bool withAlpha = projectHasAlpha();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        QSimpleTextItem *t = asText(child);
        if (!t)
            continue;
        if (restore || state == 0) {
            // With a picture set, state 0 leaves the text's background, alpha and size alone,
            // since the picture is the background. A restore sets them in any case.
            if (currentPicPath().isEmpty() || restore) {
                t->setBackColor(ItemModifier::stringToColor(currentBackColor()));
                if (withAlpha)
                    t->setAlpha(alpha);
                t->setFontSize(size);
            }
        } else {
            // The limit colours come from the numeric record whatever the display type is; states
            // other than 0 and 1 take the low colour.
            t->setBackColor(ItemModifier::stringToColor(state == 1 ? m_numeric.sHighColor : m_numeric.sLowColor));
            if (withAlpha)
                t->setAlpha(state == 1 ? alpha : m_numeric.nTransparency);
            t->setFontSize(size);
            // Raises the text with its limit colour above children with a lower Z value. The
            // restore below puts it back to 1.
            t->setZValue(3);
        }
        // A restore gives each text child the same saved text. If nothing was saved, the texts
        // stay as they are.
        if (restore) {
            if (m_bTextSaved)
                t->setText(m_text);
            t->setZValue(1);
        } else {
            t->setText(QString());
        }
    }
}

void DataDisplayItem::changeItem(int state, int language)
{
    // The order matters: changePicture saves the text and empties the children, refreshPicture
    // swaps the picture, and styleTexts puts the text back, for which the saved flag must still be
    // set. For the three display types the item therefore ends in its plain look, whatever state
    // is passed.
    changePicture(state, language);
    if (nDisplayType < Numeric || nDisplayType > DateTime)
        return;
    refreshPicture();
    styleTexts(0, true);
    m_bTextSaved = false;
}

int DataDisplayItem::getCurState()
{
    return 1;
}

// --- Lists -----------------------------------------------------------------------------------

QList<PlcAddr> DataDisplayItem::getAddrs()
{
    // Only the monitor address is offered for replacement, and setAddrs takes it back in the same
    // place. Input and limit addresses are not part of this exchange, and a date/time display has
    // none to give.
    switch (nDisplayType) {
    case Numeric: return {m_numeric.monitorAddr};
    case Ascii: return {m_ascii.monitorAddr};
    default: return {};
    }
}

void DataDisplayItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (addrs.isEmpty() || (nDisplayType != Numeric && nDisplayType != Ascii))
        return;
    const PlcAddr &addr = addrs.first();
    const bool showAddr = nDisplayType == Numeric ? m_numeric.bShowMonitorAddr : m_ascii.bShowMonitorAddr;
    if (nDisplayType == Numeric) {
        m_numeric.monitorAddr = addr;
        m_numeric.sMonitorAddr = addr.sText;
    } else {
        m_ascii.monitorAddr = addr;
        m_ascii.sMonitorAddr = addr.sText;
    }
    if (showAddr) {
        static const QRegularExpression lastLine(QStringLiteral("[^\\n]+$"));
        // Only the last line holds the address. With register LW and number 20, a text of "Temp",
        // line break, "LW10" keeps its first line and ends in "LW20". A text of one line is
        // replaced as a whole, and an empty one has no match and stays empty.
        m_text.replace(lastLine, addr.sRegister + addr.sNumber);
        setText(m_text);
    }
}

QVector<AddrUse> DataDisplayItem::addrList()
{
    // Starts from the uses the base class reports and appends those of the record in use. The
    // entries point into the item's own records, so they are valid only while the item lives, and
    // a change made through them changes the record.
    m_addrList = QVisableItem::addrList();
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english, bool written = false) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = 1;
        use.written = written;
        m_addrList.append(use);
    };
    if (nDisplayType == Numeric) {
        ValueDisplayPara &n = m_numeric;
        // The monitor word counts as written only when input is allowed and goes to that same
        // word. With an input address of its own it is only read, and the input address gets an
        // entry marked as written.
        add(&n.monitorAddr, "数值显示器监控字地址", "Display date monitoring word addr", n.bAllowInput && n.bInputIsMonitor);
        if (n.bAllowInput && !n.bInputIsMonitor)
            add(&n.inputAddr, "数值显示器输入地址", "Date display input addr", true);
        // The limits are checked against input, so their addresses count only when input is
        // allowed. A numeric display with its own input address and limits from addresses adds
        // four entries.
        if (n.bAllowInput && n.nLimitSource == 1) {
            add(&n.maxLimitAddr, "数值显示器输入范围最大值地址", "Date display input Max addr");
            add(&n.minLimitAddr, "数值显示器输入范围最小值地址", "Date display input min addr");
        }
    } else if (nDisplayType == Ascii) {
        AsciiDisplayPara &a = m_ascii;
        add(&a.monitorAddr, "数值显示器监控字地址", "The numerical display monitor word address",
            a.bAllowInput && a.bInputIsMonitor);
        if (a.bAllowInput && !a.bInputIsMonitor)
            add(&a.inputAddr, "数值显示器输入地址", "Date display input addr", true);
    }
    m_addrRefs = m_addrList;
    return m_addrList;
}

QString DataDisplayItem::getItemName()
{
    return pickText("数值显示器", "Data display");
}

QStringList DataDisplayItem::getFontNames()
{
    switch (nDisplayType) {
    case Numeric: return {m_numeric.sFontName};
    case Ascii: return {m_ascii.sFontName};
    case DateTime: return {m_dateTime.sFontName};
    default: return {};
    }
}

int DataDisplayItem::checkMacro(QString &macroName)
{
    // The result is 1 when no macro is used or the macro is compiled, 0 when it is found but not
    // compiled, and -1 when no library has its name or there is no list. A date/time display
    // leaves macroName untouched; the other two fill it in even when the macro is switched off.
    if (nDisplayType != Numeric && nDisplayType != Ascii)
        return 1;
    const bool use = nDisplayType == Numeric ? m_numeric.bUseMacro : m_ascii.bUseMacro;
    macroName = nDisplayType == Numeric ? m_numeric.sMacroName : m_ascii.sMacroName;
    if (!use)
        return 1;
    // The loop runs to the end, so of several libraries with the same name the last one decides.
    int result = -1;
    if (const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr)
        for (const MacroLib &lib : *libs)
            if (lib.libName == macroName)
                result = lib.isCompiled() ? 1 : 0;
    return result;
}

QVector<PackedPicture> DataDisplayItem::packedPictures()
{
    // Each display type keeps a picture of its own; the one in use is what the panel shows.
    QString *path = nDisplayType == Numeric ? &m_numeric.sPicPath
                  : nDisplayType == Ascii   ? &m_ascii.sPicPath
                                            : &m_dateTime.sPicPath;
    // Picture types other than 0 and 1 report no file, even if a path is still stored from an
    // earlier choice.
    if (path->isEmpty() || (nPicType != 0 && nPicType != 1))
        return {};
    // The entry carries a pointer to the path in the record, not a copy, so it must not be used
    // after the item is gone.
    return {{path, sceneBoundingRect().size(), true}};
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under. 43 is an
// older code of the same display that stored files may still hold; the display's own record
// says which of the three it is.
const CompositeKindRegistration<DataDisplayItem> kDataDisplayItemKind({KIND_NUMERIC, KIND_ASCII, KIND_DATETIME,
                                                                      KIND_DATA_DISPLAY_ALT});
} // namespace
