// The switch item: its operations and monitor, its look per state and language, and the lists
// it gives the rest of the editor (addresses, fonts, texts, macro status).
#include "itemkindregistry.h"
#include "switchitem.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "packedpictures.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "switchpictures.h"
#include "sysparameter.h"

namespace {

using ItemChildren::coverSize;
using ItemChildren::asText;
using ItemChildren::detach;

// The name data that the picture child of a switch carries.
constexpr int kPictureChildName = 1000;

// Without services or project parameters the project counts as having one language, so getLanTexts
// still returns the first text of each state.
int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

} // namespace

SwitchItem::SwitchItem()
{
    initSwitchPictures();
    // Two states until a monitor says otherwise; the multi-state operation has its own count,
    // three at the start.
    m_monitor.nStateCount = 2;
    m_multiStateOperation.nStateCount = 3;
}

SwitchItem::~SwitchItem() = default;

int SwitchItem::getItemKind()
{
    return KIND_SWITCH;
}

// The number of states that the look functions accept. A multi-state switch with 5 states gives 5
// even if its monitor record says 2; the other kinds go by the monitor.
int SwitchItem::stateCount() const
{
    return m_nSwitchType == MultiStateSwitch ? m_multiStateOperation.nStateCount : m_monitor.nStateCount;
}

// --- Setters ---------------------------------------------------------------------------------

void SwitchItem::setBitOperation(const BitOperation &op)
{
    // Like the setters below, this changes the kind together with the data. The operations of the
    // other kinds keep their last values and are ignored while the kind does not match.
    m_nSwitchType = BitSwitch;
    m_bitOperation = op;
}

void SwitchItem::setWordOperation(const WordOperation &op)
{
    m_nSwitchType = WordSwitch;
    m_wordOperation = op;
}

void SwitchItem::setScreenOperation(const ScreenOperation &op)
{
    m_nSwitchType = ScreenSwitch;
    m_screenOperation = op;
}

void SwitchItem::setFunctionOperation(const FunctionOperation &op)
{
    m_nSwitchType = FunctionSwitch;
    m_functionOperation = op;
}

void SwitchItem::setIndicator()
{
    // An indicator has no operation record; its address is the one in m_monitor.
    m_nSwitchType = IndicatorLamp;
}

void SwitchItem::setMultiStateOperation(const MStateBtnPara &op)
{
    m_nSwitchType = MultiStateSwitch;
    m_multiStateOperation = op;
    // The monitor's count is set to match, for code such as setLanText that reads it directly. A
    // later setMonitor replaces it, so a caller setting both has to pass the same count again.
    m_monitor.nStateCount = op.nStateCount;
}

// Takes over just the operation that belongs to type; the other arguments are ignored and those
// members stay as they were.
void SwitchItem::setOperation(int type, const BitOperation &bit, const WordOperation &word,
                              const ScreenOperation &screen, const FunctionOperation &function,
                              const MStateBtnPara &multi)
{
    // Stored first, so a kind without a setter below, such as the indicator, is kept too.
    m_nSwitchType = type;
    switch (type) {
    case BitSwitch: setBitOperation(bit); break;
    case WordSwitch: setWordOperation(word); break;
    case ScreenSwitch: setScreenOperation(screen); break;
    case FunctionSwitch: setFunctionOperation(function); break;
    case MultiStateSwitch: setMultiStateOperation(multi); break;
    default: break;
    }
}

void SwitchItem::setMonitor(const MonitorSetting &monitor)
{
    m_monitor = monitor;
}

// The text table is indexed by state, then language; the picture table by state. No sizes are
// checked here, so the functions that read the tables check their indexes.
void SwitchItem::setExterior(bool b3D, const SwitchTextTable &texts, const SwitchPictureTable &pictures)
{
    m_b3D = b3D;
    m_text = texts;
    m_pictures = pictures;
}

// Lengthens the text rows of the first states to languageCount with default entries. A row of 1
// becomes 3 when 3 languages are asked for; a longer row is not cut, and no state rows are added.
void SwitchItem::fitLanguages(int states, int languageCount)
{
    for (int s = 0; s < states && s < m_text.size(); ++s) {
        QVector<SwitchStateText> &entries = m_text[s];
        while (entries.size() < languageCount)
            entries.append(SwitchStateText());
    }
}

// --- Copy ------------------------------------------------------------------------------------

QGraphicsItem *SwitchItem::Clone()
{
    auto *copy = new SwitchItem();
    // The group's copy of the children, moved over into the switch.
    if (QGraphicsItem *parts = QItemGroup::Clone()) {
        // The qualified call above runs the base class's version, which makes a plain group, hence
        // the static cast.
        auto *group = static_cast<QItemGroup *>(parts);
        copy->setPicPath(group->getPicPath());
        // childItems returns a list of its own, so moving children out of the group does not
        // disturb the loop.
        const QList<QGraphicsItem *> children = group->childItems();
        for (QGraphicsItem *child : children) {
            group->removeFromGroup(child);
            copy->addToGroup(child);
        }
        // The group has to be empty by now: deleting it with children inside would delete them as
        // well.
        delete group;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setOperation(m_nSwitchType, m_bitOperation, m_wordOperation, m_screenOperation, m_functionOperation,
                       m_multiStateOperation);
    copy->setMonitor(m_monitor);
    copy->setExterior(m_b3D, m_text, m_pictures);
    copy->setSecurity(m_security);
    copy->m_bUseMacro = m_bUseMacro;
    copy->m_bSpare = m_bSpare;
    copy->m_sMacroName = m_sMacroName;
    copy->m_sMacroFunc = m_sMacroFunc;
    copy->m_bUseMacro2 = m_bUseMacro2;
    copy->m_sMacroName2 = m_sMacroName2;
    // The cached pointers must point to the copy's own children, so they are looked up after the
    // move and not copied from this switch.
    copy->m_pictureItem = copy->getPicItem();
    copy->m_textItem = copy->getTextItem();
    copy->m_nCurState = m_nCurState;
    copy->m_itemId = m_itemId;
    // Copied whatever the version of the open project: a copy is the same switch, and the
    // dialog's result is a copy.
    copy->m_nCurLanguage = m_nCurLanguage;
    copy->m_nLanguageCount = m_nLanguageCount;
    copy->m_bCloudUpload = m_bCloudUpload;
    return copy;
}

// --- Look ------------------------------------------------------------------------------------

void SwitchItem::initDefault()
{
    auto *back = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    back->setBackColor(QColor(192, 192, 192));
    back->setLineType(0);
    back->setAlpha(0);

    auto *picture = new QGraphicsSvgItem(QString::fromLatin1(kOffPicture));
    coverSize(picture, 100, 100);
    picture->setData(ItemNameKey, kPictureChildName);
    setPicPath(QString::fromLatin1(kOffPicture));

    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), QStringLiteral("OFF"));
    text->setShowFrame(false);

    // The order of adding is the order of painting: background first, then the picture, then the
    // text on top.
    addToGroup(back);
    addToGroup(picture);
    addToGroup(text);
    m_backItem = back;
    m_pictureItem = picture;
    m_textItem = text;
}

QGraphicsItem *SwitchItem::setPicture(const QString &path, int kind, int value, const QColor &color)
{
    return setStatePicture(path, kind, value, color);
}

// Replaces the picture child and returns the new one: type 1 loads a vector picture, 0 and 2 a
// pixmap, any other value a plain rectangle in the background colour. Without a text child it
// changes nothing and returns null, because the new picture is stacked relative to the text.
QGraphicsItem *SwitchItem::setStatePicture(const QString &path, int type, int transparency, const QColor &background)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    if (!m_textItem)
        return nullptr;
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    if (!m_pictureItem) {
        // A switch without a picture gets a plain one of the text's size, so the code below has a
        // rectangle to measure and an item to replace.
        auto *plain = new QRectItem(m_textItem->sceneBoundingRect(), nullptr);
        plain->setData(ItemNameKey, kPictureChildName);
        addToGroup(plain);
        m_pictureItem = plain;
    }
    // Both rectangles are measured before a child is exchanged, since that can change the group's
    // bounds.
    const QRectF old = m_pictureItem->sceneBoundingRect();
    const QRectF own = sceneBoundingRect();

    QGraphicsItem *made = nullptr;
    // Makes a vector picture of the given size at the old picture's corner, marks it as the
    // picture child and records its path as the switch's picture path.
    auto vector = [&](const QString &svgPath, qreal w, qreal h) {
        auto *svg = new QGraphicsSvgItem(svgPath);
        coverSize(svg, w, h);
        svg->setPos(old.topLeft());
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        svg->setFlag(QGraphicsItem::ItemIsSelectable, false);
        svg->setData(ItemNameKey, kPictureChildName);
        setPicPath(svgPath);
        return svg;
    };
    if (type == 1) {
        made = vector(path, own.width(), own.height());
    } else if (type == 0 || type == 2) {
        QPixmap pixmap(path);
        if (!pixmap.isNull()) {
            auto *item = new QPixmapItem(pixmap, QSize(qRound(own.width()), qRound(own.height())));
            item->setPos(old.topLeft());
            made = item;
        } else {
            // A pixmap that cannot be loaded is replaced by the built-in "on" picture at the old
            // picture's size. The record of the current state is rewritten to match, so the next
            // draw of that state takes the vector branch directly.
            made = vector(QString::fromLatin1(kOnPicture), old.width(), old.height());
            if (m_nCurState >= 0 && m_nCurState < m_pictures.size()) {
                m_pictures[m_nCurState].nPicType = 1;
                m_pictures[m_nCurState].sPath = QString::fromLatin1(kOnPicture);
            }
        }
    } else {
        auto *plain = new QRectItem(own, nullptr);
        QColor fill = background;
        plain->setBackColor(fill);
        plain->setAlpha(transparency);
        if (transparency == 0) {
            plain->setPattern(0);
            plain->setLineType(0);
        } else {
            plain->setLineType(1);
        }
        plain->setData(ItemNameKey, kPictureChildName);
        plain->setFlag(QGraphicsItem::ItemIsSelectable, false);
        made = plain;
    }

    // Taken out of the group before it is deleted, so the group no longer holds it.
    QGraphicsItem *oldPicture = m_pictureItem;
    detach(oldPicture);
    delete oldPicture;
    // The text stays where it is and the new picture goes right behind it: taking the text
    // out of the group and back would move it to the scene's origin.
    addToGroup(made);
    // stackBefore works between siblings, so the new picture has to be in the group already.
    made->stackBefore(m_textItem);
    // Up to here the cached pointer still holds the deleted picture's address, so nothing above
    // may use it after the delete.
    m_pictureItem = made;
    return made;
}

// Applies an entry's font and colour to the text child, and its text if withText is set; otherwise
// the text is blanked. Style bits: 1 is bold, 2 italic, 8 underlined, so 9 gives bold and
// underlined.
void SwitchItem::styleText(const SwitchStateText &entry, bool withText)
{
    QSimpleTextItem *text = asText(m_textItem);
    if (!text)
        return;
    text->setText(withText ? entry.sText : QString());
    text->setFontColor(entry.textColor);
    text->setFontSize(entry.nFontSize);
    text->setFontFamily(entry.sFont);
    text->setFontBold(entry.nStyle & 1);
    text->setUnderline(entry.nStyle & 8);
    text->setFontItalic(entry.nStyle & 2);
}

// Shows the picture of a state and formats the text child for it, but leaves the text empty;
// changeLanguage fills it in.
void SwitchItem::changePicture(int state, int language)
{
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    // The state has to exist in the state count, the picture table and the text table, and the
    // language in that state's row. Otherwise the look and the current state stay as they were.
    if (state >= getStateNames().size() || !m_pictureItem || language < 0 || state < 0 || state >= m_pictures.size()
        || state >= m_text.size() || language >= m_text.at(state).size())
        return;
    // Set before the picture is made, because setStatePicture corrects the record at m_nCurState
    // when a pixmap fails to load.
    m_nCurState = state;
    // A copy, since setStatePicture may write to this very entry of m_pictures.
    const SwitchStatePicture picture = m_pictures.at(state);
    setStatePicture(picture.sPath, picture.nPicType, picture.nAlpha, picture.backColor);
    if (m_nCurState < 0 || m_nCurState >= stateCount() || m_nCurState >= m_text.size()
        || language >= m_text.at(m_nCurState).size())
        return;
    styleText(m_text.at(m_nCurState).at(language), false);
}

// Shows the current state's text in the given language. If that state has no such entry, the shown
// text and m_nCurLanguage do not change.
void SwitchItem::changeLanguage(int language)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    if (!m_textItem || language < 0 || m_nCurState < 0 || m_nCurState >= stateCount()
        || m_nCurState >= m_text.size() || language >= m_text.at(m_nCurState).size())
        return;
    m_nCurLanguage = language;
    styleText(m_text.at(m_nCurState).at(language), true);
}

void SwitchItem::changeItem(int state, int language)
{
    // The picture has to come first: it sets the state whose text is then shown, and it blanks the
    // text. With state 5 on a two-state switch the picture is refused, and the language changes
    // for the state already shown.
    changePicture(state, language);
    changeLanguage(language);
}

int SwitchItem::getCurState()
{
    // With monitor kind 0 the answer is state 0 whatever is displayed: m_nCurState 1 still gives
    // 0.
    return m_monitor.nKind != 0 ? m_nCurState : 0;
}

int SwitchItem::getCurLanguage()
{
    return m_nCurLanguage;
}

QString SwitchItem::getItemName()
{
    return pickText("开关", "Switch");
}

QStringList SwitchItem::getStateNames()
{
    QStringList names;
    const QString label = pickText("状态", "State");
    // Two states give "State0" and "State1". changePicture uses the length of this list as a
    // limit.
    for (int i = 0; i < stateCount(); ++i)
        names << label + QString::number(i);
    return names;
}

void SwitchItem::setLanText(int language, int state, const QString &text)
{
    // The arguments come as language, then state, while the table is indexed the other way round.
    // The row of the addressed state is checked as well, since rows can differ in length.
    if (m_text.isEmpty() || language < 0 || language >= m_text.at(0).size() || state < 0
        || state >= m_monitor.nStateCount || state >= m_text.size() || language >= m_text.at(state).size())
        return;
    m_text[state][language].sText = text;
}

// --- Lists -----------------------------------------------------------------------------------

QList<PlcAddr> SwitchItem::getAddrs()
{
    // The order is a contract with setAddrs: for a multi-state switch the monitored address comes
    // first and the written one second. Screen and function switches give an empty list.
    switch (m_nSwitchType) {
    case BitSwitch: return {m_bitOperation.address};
    case WordSwitch: return {m_wordOperation.address};
    case IndicatorLamp: return {m_monitor.address};
    case MultiStateSwitch: return {m_multiStateOperation.monitorAddr, m_multiStateOperation.writeAddr};
    default: return {};
    }
}

// Puts back a list ordered as getAddrs gives it; an empty list changes nothing.
void SwitchItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (addrs.isEmpty())
        return;
    switch (m_nSwitchType) {
    case BitSwitch:
        // A monitor that follows the operation moves along, but only if its kind fits: 1 for a bit
        // switch, 2 for a word switch. Otherwise it keeps its own address.
        m_bitOperation.address = addrs.first();
        if (m_monitor.bFollowOperation && m_monitor.nKind == 1)
            m_monitor.address = addrs.first();
        break;
    case WordSwitch:
        m_wordOperation.address = addrs.first();
        if (m_monitor.bFollowOperation && m_monitor.nKind == 2)
            m_monitor.address = addrs.first();
        break;
    case IndicatorLamp: m_monitor.address = addrs.first(); break;
    case MultiStateSwitch:
        // With fewer than two addresses neither is changed, so the pair is not left half replaced.
        if (addrs.size() < 2)
            return;
        m_multiStateOperation.monitorAddr = addrs.at(0);
        m_multiStateOperation.writeAddr = addrs.at(1);
        break;
    default: break;
    }
}

bool SwitchItem::namesScene() const
{
    // Just operations 0 and 2 of a screen switch refer to a screen by name. Reading and writing
    // the references both ask here, so they agree on when the name counts.
    return m_nSwitchType == ScreenSwitch && (m_screenOperation.nOperType == 0 || m_screenOperation.nOperType == 2);
}

QStringList SwitchItem::getScreenRefs()
{
    return namesScene() ? QStringList{m_screenOperation.sScreenName} : QStringList();
}

void SwitchItem::setScreenRefs(const QStringList &names)
{
    if (namesScene() && !names.isEmpty())
        m_screenOperation.sScreenName = names.first();
}

QVector<AddrUse> SwitchItem::addrList()
{
    // Starts with the base class's addresses and adds the switch's own. The entries hold pointers
    // to this switch's members, so they must not be used after it is gone.
    m_addrUses = QVisableItem::addrList();
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english, quint8 kind, bool written = false) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = kind;
        use.written = written;
        m_addrUses.append(use);
    };
    switch (m_nSwitchType) {
    case BitSwitch: add(&m_bitOperation.address, "开关--位地址", "Switch--Bit addr", 0, true); break;
    case WordSwitch: add(&m_wordOperation.address, "开关--字地址", "Switch--Word addr", 1, true); break;
    case MultiStateSwitch:
        // Listing has side effects for this kind: the monitor is switched off, so the monitor
        // block below adds nothing, and the write address is brought into line if it has to equal
        // the monitored one.
        m_monitor.nKind = 0;
        add(&m_multiStateOperation.monitorAddr, "多态开关--数据监视地址", "MS_SWITCH--Data monitor addr", 1);
        if (m_multiStateOperation.bWriteAsMonitor)
            m_multiStateOperation.writeAddr = m_multiStateOperation.monitorAddr;
        add(&m_multiStateOperation.writeAddr, "多态开关--数据写入地址", "MS_SWITCH--Data write addr", 1, true);
        break;
    default: break;
    }
    if (m_monitor.nKind == 1) {
        // Monitor kind 1 can still be on a word address: address type 0 is listed as a bit,
        // anything else as a word.
        if (m_monitor.address.nAddrType == 0)
            add(&m_monitor.address, "开关--位监视地址", "Switch--Bit monitor address", 0);
        else
            add(&m_monitor.address, "开关--字监视地址", "Switch--Word monitor address", 1);
    } else if (m_monitor.nKind == 2) {
        add(&m_monitor.address, "开关--字监视地址", "Switch--Word monitor address", 1);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

QStringList SwitchItem::getFontNames()
{
    // Collects the fonts of entries that have both a font and a text. A font used twice appears
    // twice.
    QStringList names;
    for (const QVector<SwitchStateText> &state : std::as_const(m_text))
        for (const SwitchStateText &entry : state)
            if (!entry.sFont.isEmpty() && !entry.sText.isEmpty())
                names << entry.sFont;
    return names;
}

ItemTextRecord SwitchItem::getLanTexts()
{
    const int languages = projectLanguageCount();
    // Rows are lengthened first, because the loop below reads entry l of each state without a
    // check.
    fitLanguages(int(m_text.size()), languages);
    m_lanTexts = ItemTextRecord();
    m_lanTexts.name = getItemName();
    const QString label = pickText("状态:", "State:");
    // The lists run in parallel, language by language: two languages and two states give (0,0),
    // (0,1), (1,0), (1,1) as language and state.
    for (int l = 0; l < languages; ++l)
        for (int s = 0; s < m_text.size(); ++s) {
            m_lanTexts.languages.append(l);
            m_lanTexts.states.append(s);
            m_lanTexts.stateLabels.append(label + QString::number(s));
            m_lanTexts.texts.append(m_text.at(s).at(l).sText);
        }
    return m_lanTexts;
}

// Returns 1 if no macro is used or the one found is compiled, 0 if it is found but not compiled,
// and -1 if it is not found or there is no macro list. macroName receives the first macro's name
// in each case.
int SwitchItem::checkMacro(QString &macroName)
{
    macroName = m_sMacroName;
    if (!m_bUseMacro)
        return 1;
    const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
    // The first library matching either of the two macro names decides the result; a later match
    // is not looked at.
    if (libs)
        for (const MacroLib &lib : *libs)
            if (lib.libName == m_sMacroName || lib.libName == m_sMacroName2)
                return lib.isCompiled() ? 1 : 0;
    return -1;
}

QVector<PackedPicture> SwitchItem::packedPictures()
{
    // The member pointers tell the shared helper which fields hold path and kind; the switch's
    // present scene size goes with them.
    return PackedPictures::ofStates(m_pictures, &SwitchStatePicture::sPath, &SwitchStatePicture::nPicType, sceneBoundingRect().size());
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<SwitchItem> kSwitchItemKind({KIND_SWITCH});
} // namespace
