// The message display: how it shows a state in a language, its fitting to the project's
// languages, its copy and the lists it lends to the rest of the editor.
#include "itemkindregistry.h"
#include "msgdisplayitem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

#include "editorpanes.h"
#include "functionsitemcopy.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindowservices.h"

namespace {

// Data of this version and older shows the background in the state's own look.
constexpr int kStateLookVersion = 110;

// Without main window services the version falls back to PROJECT_FILE_VERSION, so the version
// tests in this file have a number to compare in either case.
int dataVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// Child properties take a colour as decimal red, green and blue joined by plus signs: QColor(224,
// 224, 224) gives "224+224+224". Alpha is dropped, and an invalid colour, such as a
// default-constructed QColor, gives black.
QString colourText(const QColor &c)
{
    if (!c.isValid())
        return QStringLiteral("0+0+0");
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The look a state takes when its language records are refitted.
void resetStateLook(MessageState &s)
{
    s.frameColor = QColor(224, 224, 224);
    s.foreColor = QColor(255, 255, 255);
    s.bkColor = QColor(255, 255, 255);
    s.nStyle = 1;
}

// A record in the look of `style` for state `state`, the state's number as its text.
MessageText recordLike(const MessageText &style, int state)
{
    // Font, size, colours and pattern come along with the copy; only the number and the text are
    // replaced. For state 3 the result has nState 3 and the text "3".
    MessageText r = style;
    r.nState = qint16(state);
    r.sText = QString::number(state);
    return r;
}

} // namespace

// All ten fields count. A field added to MessageText has to be added here too, or records that
// differ in it alone compare equal.
bool MessageText::operator==(const MessageText &o) const
{
    return nState == o.nState && sText == o.sText && sFont == o.sFont && nFontIndex == o.nFontIndex
           && nFontSize == o.nFontSize && fontColor == o.fontColor && frameColor == o.frameColor
           && foreColor == o.foreColor && bkColor == o.bkColor && nStyle == o.nStyle;
}

// spareTexts counts as well, although it is not stored: two states that would be saved alike can
// still compare unequal.
bool MessageState::operator==(const MessageState &o) const
{
    return frameColor == o.frameColor && foreColor == o.foreColor && bkColor == o.bkColor && nStyle == o.nStyle
           && nExtra == o.nExtra && texts == o.texts && spareTexts == o.spareTexts;
}

QMessageShowAttr::QMessageShowAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QMessageShowAttr::~QMessageShowAttr() = default;

int QMessageShowAttr::getItemKind()
{
    return KIND_MESSAGE;
}

QString QMessageShowAttr::getItemName()
{
    return pickText(QCoreApplication::translate("QMessageShowAttr", "消息显示器"),
                    QCoreApplication::translate("QMessageShowAttr", "Message display"));
}

QStringList QMessageShowAttr::getStateNames()
{
    QStringList names;
    const QString state = QCoreApplication::translate("QMessageShowAttr", "状态");
    // The names follow m_nStateCount, not the number of state records, so a name can exist for a
    // state that changeItem turns down.
    for (int i = 0; i < m_nStateCount; ++i)
        names << state + QString::number(i);
    return names;
}

int QMessageShowAttr::getCurState()
{
    return m_nCurState;
}

int QMessageShowAttr::getCurLanguage()
{
    return m_nCurLan;
}

QList<PlcAddr> QMessageShowAttr::getAddrs()
{
    return {m_monitorAddr};
}

void QMessageShowAttr::setAddrs(const QList<PlcAddr> &addrs)
{
    // Only the first address is taken, the counterpart of the one-entry list from getAddrs. An
    // empty list leaves the monitor address as it was.
    if (!addrs.isEmpty())
        m_monitorAddr = addrs.first();
}

// --- Showing a state ---------------------------------------------------------------------------

void QMessageShowAttr::applyRecordTo(QGraphicsItem *group, const MessageText &r, bool withText)
{
    // The children are reached by name through the group, so this works on any item whose parts
    // are called mText, mBackRect and mFramRect.
    ItemModifier m(group);
    m.setChildProperty(QStringLiteral("mText.Text"), withText ? r.sText : QString());
    m.setChildProperty(QStringLiteral("mText.Font"), r.sFont);
    m.setChildProperty(QStringLiteral("mText.FontSize"), int(r.nFontSize));
    m.setChildProperty(QStringLiteral("mText.FontColor"), colourText(r.fontColor));
    m.setChildProperty(QStringLiteral("mBackRect.Pattern"), r.nStyle);
    // The frame is filled solid unless the background is empty.
    m.setChildProperty(QStringLiteral("mFramRect.Pattern"), r.nStyle == 0 ? 0 : 1);
    // The frame has a single colour, while the background takes two: FrontColor from foreColor and
    // BackColor from bkColor.
    m.setChildProperty(QStringLiteral("mFramRect.BackColor"), colourText(r.frameColor));
    m.setChildProperty(QStringLiteral("mBackRect.FrontColor"), colourText(r.foreColor));
    m.setChildProperty(QStringLiteral("mBackRect.BackColor"), colourText(r.bkColor));
}

void QMessageShowAttr::applyRecord(const MessageText &r, bool withText)
{
    applyRecordTo(this, r, withText);
    update();
}

namespace {

// Old data shows the background in the state's own look and keeps the text part's font.
void applyStateLook(QGraphicsItem *group, const MessageState &s, const MessageText &r, bool withText)
{
    // Text, size and font colour still come from the language record; the pattern and the other
    // three colours come from the state.
    ItemModifier m(group);
    m.setChildProperty(QStringLiteral("mText.Text"), withText ? r.sText : QString());
    m.setChildProperty(QStringLiteral("mText.FontSize"), int(r.nFontSize));
    m.setChildProperty(QStringLiteral("mText.FontColor"), colourText(r.fontColor));
    m.setChildProperty(QStringLiteral("mBackRect.Pattern"), s.nStyle);
    // The frame's pattern is written only for an empty background; with any other style the frame
    // keeps the pattern it has.
    if (s.nStyle == 0)
        m.setChildProperty(QStringLiteral("mFramRect.Pattern"), 0);
    m.setChildProperty(QStringLiteral("mFramRect.BackColor"), colourText(s.frameColor));
    m.setChildProperty(QStringLiteral("mBackRect.FrontColor"), colourText(s.foreColor));
    m.setChildProperty(QStringLiteral("mBackRect.BackColor"), colourText(s.bkColor));
}

} // namespace

void QMessageShowAttr::changeItem(int state, int language)
{
    // The language is stored before any check, so it is remembered even when the state is refused
    // or has no record in it.
    m_nCurLan = qint16(language);
    // The count and the record list are separate members and can differ, so a state has to lie
    // inside both.
    if (state < 0 || state >= m_nStateCount || state >= m_states.size())
        return;
    // From here the state counts as current, even if the language test below returns before
    // anything is drawn.
    m_nCurState = state;
    const MessageState &s = m_states.at(state);
    if (language < 0 || language >= s.texts.size())
        return;
    // Version 110 draws from the state's own look, version 111 already from the language record,
    // which convertOldTexts fills for data that had none.
    if (dataVersion() <= kStateLookVersion)
        applyStateLook(this, s, s.texts.at(language), true);
    else
        applyRecord(s.texts.at(language), true);
    update();
}

void QMessageShowAttr::changePicture(int state, int language)
{
    // This redraws the look with an empty text and leaves m_nCurState and m_nCurLan as they are,
    // unlike changeItem.
    if (state < 0 || state >= m_nStateCount)
        return;
    if (m_nCurState < 0 || m_nCurState >= m_states.size())
        return;
    const MessageState &s = m_states.at(m_nCurState);
    if (language < 0 || language >= s.texts.size())
        return;
    if (dataVersion() <= kStateLookVersion)
        applyStateLook(this, s, s.texts.at(language), false);
    else
        applyRecord(s.texts.at(language), false);
    update();
}

void QMessageShowAttr::changeLanguage(int language)
{
    const bool old = dataVersion() <= kStateLookVersion;
    // A current state outside the count or the records goes back to state 0, which exists once the
    // empty list is ruled out below.
    if (m_nCurState < 0 || m_nCurState >= m_nStateCount || m_nCurState >= m_states.size())
        m_nCurState = 0;
    if (m_states.isEmpty())
        return;
    const MessageState &s = m_states.at(m_nCurState);
    if (old) {
        // In this old data the first record stands for all languages, so the argument is not used
        // and m_nCurLan stays unchanged.
        if (!s.texts.isEmpty())
            applyStateLook(this, s, s.texts.first(), true);
        update();
        return;
    }
    // An item not yet fitted to the project's languages (the main window offers more than
    // it has records for) keeps its language until it is.
    QComboBox *selector = g_editorPanes ? g_editorPanes->languageSelector() : nullptr;
    // Without a selector the number offered is 0, and the test below cannot hold the change back.
    const int offered = selector ? selector->count() : 0;
    // With three languages offered and one record in the state, a switch from language 0 to 1
    // stops here. Asking for the current language again still goes through and redraws it.
    if (language != m_nCurLan && offered > s.texts.size())
        return;
    if (language < 0 || language >= s.texts.size())
        return;
    // The language is stored only after the range check, so here it has a record in the current
    // state.
    m_nCurLan = qint16(language);
    applyRecord(s.texts.at(language), true);
}

// --- Languages ---------------------------------------------------------------------------------

MessageState QMessageShowAttr::defaultState()
{
    // The state comes without any text records; the caller appends one for each language, or has
    // fitStates do it.
    MessageState s;
    resetStateLook(s);
    return s;
}

MessageText QMessageShowAttr::defaultText(int state)
{
    MessageText r;
    r.nState = qint16(state);
    r.sText = QString::number(state);
    r.sFont = QCoreApplication::translate("QMessageShowAttr", "宋体");
    r.nFontIndex = 0;
    r.nFontSize = 16;
    r.fontColor = QColor(0, 0, 0);
    // These three colours and the style equal those in resetStateLook, so a new state and its
    // records start out looking the same.
    r.frameColor = QColor(224, 224, 224);
    r.foreColor = QColor(255, 255, 255);
    r.bkColor = QColor(255, 255, 255);
    r.nStyle = 1;
    return r;
}

void QMessageShowAttr::fitStates(QVector<MessageState> &states, int languageCount)
{
    // A count of 0 is let through and empties the record lists of all states; only a negative
    // count is refused.
    if (languageCount < 0 || states.isEmpty())
        return;
    // The style is held as a copy, because the loop resizes the very list it comes from and a
    // reference into it could be left dangling.
    const MessageText style = states.first().texts.isEmpty() ? defaultText(0) : states.first().texts.first();
    // Every state is fitted: the compile reads record j of each of them.
    for (int i = 0; i < states.size(); ++i) {
        MessageState &s = states[i];
        const int n = s.texts.size();
        if (n > languageCount) {
            // The cut is made at the end, so the remaining records keep their language positions,
            // and the state's own look is not touched.
            s.texts.resize(languageCount);
        } else if (n < languageCount) {
            // Only a state that lacks records has its own look reset; the records it already has
            // stay as they are. With one record and three languages, state 2 keeps its first and
            // gains two with the text "2".
            resetStateLook(s);
            while (s.texts.size() < languageCount)
                s.texts.append(recordLike(style, i));
        }
    }
}

void QMessageShowAttr::fitLanguages(int, int languageCount)
{
    // The records are fitted first, then the current language is pulled back into range: language
    // 3 in a project cut to two languages becomes 1. With a count of 0 the current language is
    // left alone.
    fitStates(m_states, languageCount);
    if (languageCount > 0 && m_nCurLan >= languageCount)
        m_nCurLan = qint16(languageCount - 1);
}

void QMessageShowAttr::setLanguageCount(int count)
{
    // The first argument is ignored by fitLanguages, so its value has no effect.
    fitLanguages(1, count);
}

void QMessageShowAttr::setLanText(int language, int state, const QString &text)
{
    // The range of languages is taken from state 0, as in getLanTexts, so the pairs listed there
    // are the ones accepted here.
    if (m_states.isEmpty() || language < 0 || language >= m_states.first().texts.size())
        return;
    if (state < 0 || state >= m_nStateCount || state >= m_states.size())
        return;
    // A state with fewer records than state 0 is skipped rather than extended. Only the stored
    // text changes; nothing is redrawn here.
    if (language < m_states.at(state).texts.size())
        m_states[state].texts[language].sText = text;
}

// --- Lists -------------------------------------------------------------------------------------

ItemTextRecord QMessageShowAttr::getLanTexts()
{
    // The table is built anew on each call, so rows from an earlier call do not pile up.
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    const int languages = m_states.isEmpty() ? 0 : int(m_states.first().texts.size());
    const int states = qMin<int>(m_nStateCount, int(m_states.size()));
    const QString label = QCoreApplication::translate("QMessageShowAttr", "状态:");
    // Rows run language by language. With two languages and three states there are six, and row 4
    // is language 1, state 1.
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < states; ++s) {
            const QVector<MessageText> &texts = m_states.at(s).texts;
            m_textTable.languages.append(l);
            m_textTable.states.append(s);
            m_textTable.stateLabels.append(label + QString::number(s));
            // A missing record gives an empty text instead of no row, which keeps the four lists
            // equally long and their indexes matched.
            m_textTable.texts.append(l < texts.size() ? texts.at(l).sText : QString());
        }
    }
    return m_textTable;
}

QVector<AddrUse> QMessageShowAttr::addrList()
{
    m_addrUses.clear();
    AddrUse monitor;
    // The entry points at the item's own member, so it must not be used after the item is gone.
    monitor.addr = &m_monitorAddr;
    monitor.text = pickText(QCoreApplication::translate("QMessageShowAttr", "消息显示器--监视地址"),
                                   QCoreApplication::translate("QMessageShowAttr", "Msg-display--monitor addr"));
    monitor.kind = 1;
    m_addrUses.append(monitor);
    const QString limits = pickText(QCoreApplication::translate("QMessageShowAttr", "消息显示器--权限地址"),
                                    QCoreApplication::translate("QMessageShowAttr", "Msg display--limits addr"));
    // Each entry is a copy, so the base class's list keeps its own texts while all entries here
    // get the limits label.
    for (AddrUse use : QVisableItem::addrList()) {
        use.text = limits;
        m_addrUses.append(use);
    }
    return m_addrUses;
}

// --- Copy --------------------------------------------------------------------------------------

QGraphicsItem *QMessageShowAttr::Clone()
{
    // The caller owns the returned item. If the shared parts cannot be copied, the half-made copy
    // is deleted and null is returned, so callers have to test for it.
    auto *copy = new QMessageShowAttr();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->m_nCurState = m_nCurState;
    copy->m_sExtra = m_sExtra;
    copy->m_b32Bit = m_b32Bit;
    copy->m_monitorAddr = m_monitorAddr;
    copy->m_nStateCount = m_nStateCount;
    copy->m_nMoveMode = m_nMoveMode;
    copy->m_nMoveSpeed = m_nMoveSpeed;
    // The text table and the address uses are not copied: both are rebuilt on request, and the
    // address uses hold pointers into this item.
    copy->m_states = m_states;
    // Up to version 111 the copy stays at language 0, its initial value, since that data has no
    // current language of its own.
    if (dataVersion() > kPerLanguageVersion)
        copy->m_nCurLan = m_nCurLan;
    return copy;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QMessageShowAttr> kQMessageShowAttrKind({KIND_MESSAGE});
} // namespace
