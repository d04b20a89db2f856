// The multi-function button: its copy, its look per state and language, and the lists it
// gives the rest of the editor (addresses, fonts, texts, macro status).
#include "itemkindregistry.h"
#include "mfbtnitem.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "packedpictures.h"
#include "qsimpletextitem.h"
#include "switchpictures.h"

namespace {

using ItemChildren::asText;

// The name data that the picture child carries.
constexpr int kPictureChildName = 1000;

} // namespace

// The constructor adds no children. They come from createDefaultParts() or from cloning, and the
// picture and text pointers are looked up later where they are still null.
MfBtnItem::MfBtnItem()
{
    initSwitchPictures();
}

MfBtnItem::~MfBtnItem() = default;

int MfBtnItem::getItemKind()
{
    return KIND_MULTI_BUTTON;
}

QString MfBtnItem::getItemName()
{
    return pickText("多功能按钮", "MultiFunction Button");
}

// Clone() decides by this number whether the language fields are copied. Without the main services
// there is no stream to ask, and the editor's own file version counts.
int MfBtnItem::projectVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

void MfBtnItem::setMonitor(const MonitorPara &monitor)
{
    m_monitor = monitor;
}

// --- Copy ------------------------------------------------------------------------------------

QGraphicsItem *MfBtnItem::Clone()
{
    // The children go first, because the part pointers set below are looked up among them. The
    // caller owns the copy.
    auto *copy = new MfBtnItem();
    cloneChildrenInto(copy);
    // A button without children has nothing to show, so no copy is made; callers have to handle
    // null.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setSecurity(m_security);
    copy->m_b3D = m_b3D;
    copy->m_bUseMacro = m_bUseMacro;
    copy->m_sMacroName = m_sMacroName;
    copy->m_sMacroFunc = m_sMacroFunc;
    copy->m_operations = m_operations;
    copy->m_text = m_text;
    copy->m_pics = m_pics;
    copy->m_nAttr = m_nAttr;
    copy->m_nStatus = m_nStatus;
    // The pointers are found again in the copy. Copying their values would leave the copy pointing
    // at this button's children, which it does not own.
    copy->m_pictureItem = copy->getPicItem();
    copy->m_textItem = copy->getTextItem();
    // The back part is taken to be the first child, so the order of the children has to survive
    // any change to how they are added.
    copy->m_backItem = copy->childItems().isEmpty() ? nullptr : copy->childItems().first();
    copy->setMonitor(m_monitor);
    copy->m_itemId = m_itemId;
    // The language fields came with project version 112; a copy made while an older project
    // is read keeps the defaults that its reader leaves.
    if (projectVersion() > 111) {
        copy->m_nCurLan = m_nCurLan;
        copy->m_nLanNum = m_nLanNum;
    }
    return copy;
}

// --- Look ------------------------------------------------------------------------------------

void MfBtnItem::createDefaultParts()
{
    // For a new button only, since a clone already gets its parts with its children.
    const ItemChildren::DefaultParts parts =
        ItemChildren::addDefaultParts(this, QString::fromLatin1(kDefaultPicture), kPictureChildName);
    m_backItem = parts.back;
    m_pictureItem = parts.picture;
    m_textItem = parts.text;
}

QGraphicsItem *MfBtnItem::setPicture(const QString &path, int kind, int alpha, const QColor &color)
{
    // Both parts may still be unknown on a button whose pointers were not set yet, and the
    // replacement below is given both.
    if (!m_textItem)
        m_textItem = getTextItem();
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    // A picture file that is gone shows the built-in picture; the record keeps naming the file,
    // so that the button shows it again once it is back.
    const ItemChildren::PictureLook look{QString::fromLatin1(kDefaultPicture), kPictureChildName, 0, true};
    return ItemChildren::replacePicture(this, m_pictureItem, m_textItem, path, kind, alpha, color, look);
}

bool MfBtnItem::styleFor(int language, bool withText)
{
    QSimpleTextItem *text = asText(m_textItem);
    // The language is checked against the row of the current state, as the rows may differ in
    // length. When the state or the language has no record, the text child stays as it is and the
    // result is false.
    if (!text || language < 0 || m_nStatus < 0 || m_nStatus >= m_text.size()
        || language >= m_text.at(m_nStatus).size())
        return false;
    ItemChildren::showTextRecord(text, m_text.at(m_nStatus).at(language), withText);
    return true;
}

void MfBtnItem::applyTextStyle(int language)
{
    styleFor(language, false);
}

// Shows the text of the current state, m_nStatus, in the given language. m_nCurLan is left alone,
// so this changes the display and not the stored choice.
void MfBtnItem::changeLanguage(int language)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    styleFor(language, true);
}

void MfBtnItem::changePicture(int state, int language)
{
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    if (!m_textItem)
        m_textItem = getTextItem();
    // The state needs both a picture and a text record for this language. If either is absent
    // nothing changes, not even m_nStatus.
    if (!m_pictureItem || state < 0 || language < 0 || state >= m_pics.size() || state >= m_text.size()
        || language >= m_text.at(state).size())
        return;
    // Has to be set before applyTextStyle(), which picks the text record by m_nStatus.
    m_nStatus = state;
    const StatePictureRecord picture = m_pics.at(state);
    setPicture(picture.picturePath, picture.pictureKind, picture.transparency, picture.backColor);
    applyTextStyle(language);
}

void MfBtnItem::changeItem(int state, int language)
{
    // The picture goes first because it moves m_nStatus, by which changeLanguage() picks the text.
    // If the state is refused, the text of the old state is shown in the new language.
    changePicture(state, language);
    changeLanguage(language);
}

void MfBtnItem::fitLanguages(int stateCount, int languageCount)
{
    // Rows only grow: with a language count of 3, a state with one entry gets two blank ones in
    // black at size 16, while a state with four keeps them all. States that have no row yet are
    // not created.
    for (int s = 0; s < stateCount && s < m_text.size(); ++s) {
        QVector<StateTextRecord> &entries = m_text[s];
        while (entries.size() < languageCount) {
            StateTextRecord blank;
            blank.fontFamily.clear();
            blank.text.clear();
            blank.fontSize = 16;
            blank.textColor = QColor(0, 0, 0, 255);
            blank.style = 0;
            entries.append(blank);
        }
    }
}

void MfBtnItem::setLanguageCount(int)
{
}

int MfBtnItem::getCurState()
{
    // Without a monitor type the button reports state 0, whatever state is being shown.
    return m_monitor.nMonitorType != 0 ? m_nStatus : 0;
}

int MfBtnItem::getCurLanguage()
{
    return m_nCurLan;
}

// --- Texts -----------------------------------------------------------------------------------

QStringList MfBtnItem::getStateNames()
{
    QStringList names;
    // The state and row labels have no English text of their own: the translation catalogue
    // decides.
    const QString label = QCoreApplication::translate("MfBtnItem", "状态");
    // The count comes from the monitor and not from the text table; a count of 2 gives the label
    // followed by 0 and by 1.
    for (int i = 0; i < m_monitor.nStatusCount; ++i)
        names << label + QString::number(i);
    return names;
}

ItemTextRecord MfBtnItem::getLanTexts()
{
    // The table is built from scratch on each call. Its four lists run in parallel, so entry i of
    // each belongs to the same text, and the order is language by language: two languages and two
    // states give (0,0), (0,1), (1,0), (1,1) as language and state.
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    if (m_text.isEmpty())
        return m_textTable;
    const QString label = QCoreApplication::translate("MfBtnItem", "状态:");
    // The first state sets the number of languages. A state with fewer entries is skipped where it
    // has none, and extra entries of later states are not listed.
    const int languages = int(m_text.first().size());
    for (int l = 0; l < languages; ++l)
        for (int s = 0; s < m_text.size(); ++s) {
            if (l >= m_text.at(s).size())
                continue;
            m_textTable.languages.append(l);
            m_textTable.states.append(s);
            m_textTable.stateLabels.append(label + QString::number(s));
            m_textTable.texts.append(m_text.at(s).at(l).text);
        }
    return m_textTable;
}

void MfBtnItem::setLanText(int language, int state, const QString &text)
{
    // Every text the table lists can be edited: a button has no monitor of its own, so its
    // states are those of its text table.
    if (m_text.isEmpty() || language < 0 || language >= m_text.first().size() || state < 0
        || state >= m_text.size() || language >= m_text.at(state).size())
        return;
    // The table is indexed by state first, the reverse of the parameter order. A pair outside it
    // was dropped above without any report.
    m_text[state][language].text = text;
}

QStringList MfBtnItem::getFontNames()
{
    QStringList names;
    // Fonts of empty texts are left out, as nothing is drawn with them. Names may repeat: two
    // texts in one font give it twice.
    for (const QVector<StateTextRecord> &state : std::as_const(m_text))
        for (const StateTextRecord &entry : state)
            if (!entry.fontFamily.isEmpty() && !entry.text.isEmpty())
                names << entry.fontFamily;
    return names;
}

// --- Lists -----------------------------------------------------------------------------------

QList<PlcAddr> MfBtnItem::getAddrs()
{
    return operationAddrs(m_operations);
}

void MfBtnItem::setAddrs(const QList<PlcAddr> &addrs)
{
    setOperationAddrs(m_operations, addrs);
}

QStringList MfBtnItem::getScreenRefs()
{
    return operationScreenNames(m_operations);
}

void MfBtnItem::setScreenRefs(const QStringList &names)
{
    setOperationScreenNames(m_operations, names);
}

QVector<AddrUse> MfBtnItem::addrList()
{
    // The class name is needed here: an unqualified call would run this method again without end.
    const QVector<AddrUse> security = QVisableItem::addrList();
    const OperationAddrLabels labels{pickText("多功能按钮--位开关", "Multi-button--bit switch"),
                                     pickText("多功能按钮--字开关", "Multi-button--word switch"),
                                     pickText("多功能按钮--权限地址", "Multi-button--Permission Addr")};
    m_addrUses = operationAddrUses(m_operations, security, labels);
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

int MfBtnItem::checkMacro(QString &macroName)
{
    // The name is handed out even when the macro is switched off; the result of the check takes
    // the switch into account separately.
    macroName = m_sMacroName;
    return checkMacroReference(m_bUseMacro, m_sMacroName);
}

QVector<PackedPicture> MfBtnItem::packedPictures()
{
    // The size is the one in scene coordinates, so any scaling of the button is included.
    return PackedPictures::ofStates(m_pics, &StatePictureRecord::picturePath, &StatePictureRecord::pictureKind, sceneBoundingRect().size());
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<MfBtnItem> kMfBtnItemKind({KIND_MULTI_BUTTON});
} // namespace
