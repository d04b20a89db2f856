// The switch's form in the project stream. Fields added over the years are written and read
// only above the project version that brought them; a reader leaves missing ones at their
// defaults.
#include "switchitem.h"

#include <QDir>
#include <QGraphicsSvgItem>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>

#include "itemchildren.h"
#include "mainwindowservices.h"
#include "picturelookup.h"
#include "streamlists.h"
#include "sysparameter.h"

namespace {

// Both save and load take their version tests from here, so the two agree on which fields are
// present as long as the version is the same. Without services the current project version
// applies.
int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

int languageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

} // namespace

// The order and width of the fields are the format: load must read them in exactly this sequence.
// The casts to qint32 fix the stored width at 4 bytes, whatever type the member has.
void SwitchItem::save(QDataStream &stream)
{
    const int version = streamVersion();
    QVisableItem::save(stream);
    stream << qint32(m_nSwitchType);
    // The type goes first because it tells the reader which block follows. Only the operation of
    // the current type is stored, so settings kept for another type do not survive saving and
    // loading. A lamp has no block.
    switch (m_nSwitchType) {
    case BitSwitch: {
        const BitOperation &b = m_bitOperation;
        stream << b.address << qint32(b.nOperateType) << b.bOption1 << b.bOption2 << qint32(b.nOption);
        break;
    }
    case WordSwitch: {
        const WordOperation &w = m_wordOperation;
        stream << w.address << qint32(w.nDataType) << qint32(w.nOperateType) << w.dConstant << w.bOption << w.dMax
               << w.dMin << w.bSecondAddress;
        // The second address is present only when its flag is set; load makes the same test on the
        // flag it has just read.
        if (w.bSecondAddress)
            stream << w.secondAddress;
        if (version > 100)
            stream << qint32(w.nTotalDigits) << qint32(w.nDecimals);
        break;
    }
    case ScreenSwitch: {
        const ScreenOperation &s = m_screenOperation;
        stream << qint32(s.nScreenIndex) << s.sScreenName << qint32(s.nOperType) << s.bLoginIfLevelLow
               << qint32(s.nOption);
        if (version > 106)
            stream << s.bChangeLevel << qint32(s.nNewLevel);
        break;
    }
    case FunctionSwitch: {
        FunctionOperation &f = m_functionOperation;
        // A language the project no longer has is reset in the item itself, not just in the
        // stream. With 3 languages the valid parameters are 0 to 2, and 3 becomes 0.
        if (f.nFunction == FunctionOperation::kLanguageSwitch && f.nParam >= languageCount())
            f.nParam = 0;
        stream << qint32(f.nFunction) << qint32(f.nParam) << f.sText << f.bOption1 << f.bOption2;
        break;
    }
    case MultiStateSwitch: {
        const MStateBtnPara &m = m_multiStateOperation;
        stream << qint32(m.nOperation) << m.bWriteAsMonitor << m.monitorAddr << m.writeAddr << qint32(m.nDataType)
               << qint32(m.nStateCount);
        // Exactly nStateCount values are written so that they match the count before them. With a
        // count of 4 and two stored values, two zeros follow; values beyond the count are dropped.
        for (int i = 0; i < m.nStateCount; ++i)
            stream << (i < m.stateValues.size() ? m.stateValues.at(i) : 0.0);
        break;
    }
    default: break;
    }
    stream << m_bSpare << m_bUseMacro << m_sMacroName << m_sMacroFunc << m_bUseMacro2 << m_sMacroName2;

    const MonitorSetting &mo = m_monitor;
    // The custom values carry their own count, which is independent of nStateCount, and nOption
    // comes after them.
    stream << mo.address << mo.bBitOfWord << qint32(mo.nBitIndex) << mo.bFollowOperation << qint32(mo.nStateCount)
           << qint32(mo.nDataType) << qint32(mo.nKind) << qint32(mo.customValues.size());
    for (double v : mo.customValues)
        stream << v;
    stream << qint32(mo.nOption);
    stream << qint32(m_nCurState) << qint32(m_nSpare);

    stream << qint32(m_text.size());
    // Each state stores its own number of texts, so states may differ in how many languages they
    // hold.
    for (const QVector<SwitchStateText> &state : std::as_const(m_text)) {
        stream << qint32(state.size());
        for (const SwitchStateText &t : state)
            stream << t.textColor << t.sFont << qint32(t.nStyle) << qint32(t.nFontSize) << t.sText;
    }
    stream << qint32(m_pictures.size());
    // The flicker flag takes 4 bytes here, unlike the bools elsewhere, and load reads it at that
    // width.
    for (const SwitchStatePicture &p : std::as_const(m_pictures))
        stream << qint32(p.nPicType) << p.sPath << qint32(p.bFlicker) << qint32(p.nAlpha) << p.backColor;

    // The tests are nested as the fields were added: version 103 has the 3D flag, 112 also the
    // languages, 113 also the cloud flag. A new field belongs at the end, behind a test for a
    // higher version.
    if (version > 102) {
        stream << m_b3D;
        if (version > 111) {
            stream << qint32(m_nCurLanguage) << qint32(m_nLanguageCount);
            if (version > 112)
                stream << m_bCloudUpload;
        }
    }
}

namespace {

// A switch's states are named, drawn and compiled one by one, so a damaged count would have the
// item build that many of each. No state page sets more than the model catalogue's multi-state
// bound (32); anything beyond this ceiling, or below zero, is damage.
constexpr qint32 kMaxStoredStates = 256;

// A refused count also marks the stream as corrupt, so code that checks the status after load
// learns of it. Both 0 and 256 are accepted.
bool plausibleStateCount(QDataStream &stream, qint32 count)
{
    if (count >= 0 && count <= kMaxStoredStates)
        return true;
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

} // namespace

// Fills the item in place and returns at the first damage it detects. Members read by then keep
// their new values and the later ones stay as they were, so the caller has to check the stream's
// status before relying on the item.
void SwitchItem::load(QDataStream &stream)
{
    const int version = streamVersion();
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    m_nSwitchType = readValue<qint32>(stream);
    switch (m_nSwitchType) {
    case BitSwitch: {
        BitOperation &b = m_bitOperation;
        stream >> b.address;
        b.nOperateType = readValue<qint32>(stream);
        b.bOption1 = readValue<bool>(stream);
        b.bOption2 = readValue<bool>(stream);
        b.nOption = readValue<qint32>(stream);
        break;
    }
    case WordSwitch: {
        WordOperation &w = m_wordOperation;
        stream >> w.address;
        w.nDataType = readValue<qint32>(stream);
        w.nOperateType = readValue<qint32>(stream);
        w.dConstant = readValue<double>(stream);
        w.bOption = readValue<bool>(stream);
        w.dMax = readValue<double>(stream);
        w.dMin = readValue<double>(stream);
        w.bSecondAddress = readValue<bool>(stream);
        if (w.bSecondAddress)
            stream >> w.secondAddress;
        // For version 100 or lower nothing is read here and both members keep the values they had;
        // reading anyway would take the bytes of the next fields.
        if (version > 100) {
            w.nTotalDigits = readValue<qint32>(stream);
            w.nDecimals = readValue<qint32>(stream);
        }
        break;
    }
    case ScreenSwitch: {
        ScreenOperation &s = m_screenOperation;
        s.nScreenIndex = readValue<qint32>(stream);
        stream >> s.sScreenName;
        s.nOperType = readValue<qint32>(stream);
        s.bLoginIfLevelLow = readValue<bool>(stream);
        s.nOption = readValue<qint32>(stream);
        if (version > 106) {
            s.bChangeLevel = readValue<bool>(stream);
            s.nNewLevel = readValue<qint32>(stream);
        }
        break;
    }
    case FunctionSwitch: {
        FunctionOperation &f = m_functionOperation;
        f.nFunction = readValue<qint32>(stream);
        f.nParam = readValue<qint32>(stream);
        stream >> f.sText;
        f.bOption1 = readValue<bool>(stream);
        f.bOption2 = readValue<bool>(stream);
        break;
    }
    case MultiStateSwitch: {
        MStateBtnPara &m = m_multiStateOperation;
        m.nOperation = readValue<qint32>(stream);
        m.bWriteAsMonitor = readValue<bool>(stream);
        stream >> m.monitorAddr >> m.writeAddr;
        m.nDataType = readValue<qint32>(stream);
        qint32 count = 0;
        if (!readEntryCount(stream, count, 4))
            return;
        // The count has to pass both tests before it reaches the item, since it controls the loop
        // below and the number of states.
        if (!plausibleStateCount(stream, count))
            return;
        m.nStateCount = count;
        // The item may already hold values, and appending to them would shift each state's value.
        m.stateValues.clear();
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
            m.stateValues.append(readValue<double>(stream));
        break;
    }
    default: break;
    }
    m_bSpare = readValue<bool>(stream);
    m_bUseMacro = readValue<bool>(stream);
    stream >> m_sMacroName >> m_sMacroFunc;
    m_bUseMacro2 = readValue<bool>(stream);
    stream >> m_sMacroName2;

    MonitorSetting &mo = m_monitor;
    stream >> mo.address;
    mo.bBitOfWord = readValue<bool>(stream);
    mo.nBitIndex = readValue<qint32>(stream);
    mo.bFollowOperation = readValue<bool>(stream);
    // A lamp has no operation to follow. The flag is still read first, because skipping it would
    // put the fields behind it out of step.
    if (m_nSwitchType == IndicatorLamp)
        mo.bFollowOperation = false;
    mo.nStateCount = readValue<qint32>(stream);
    if (!plausibleStateCount(stream, mo.nStateCount))
        return;
    mo.nDataType = readValue<qint32>(stream);
    mo.nKind = readValue<qint32>(stream);
    qint32 count = 0;
    if (!readEntryCount(stream, count, 4))
        return;
    mo.customValues.clear();
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        mo.customValues.append(readValue<double>(stream));
    mo.nOption = readValue<qint32>(stream);
    m_nCurState = readValue<qint32>(stream);
    m_nSpare = readValue<qint32>(stream);

    if (!readEntryCount(stream, count, 4))
        return;
    m_text.clear();
    // A state joins m_text only after its last text has been read, so damage in the middle leaves
    // whole states there and not a partial one.
    for (qint32 s = 0; s < count; ++s) {
        qint32 entries = 0;
        if (!readEntryCount(stream, entries, 4))
            return;
        QVector<SwitchStateText> state;
        for (qint32 l = 0; l < entries; ++l) {
            SwitchStateText t;
            stream >> t.textColor >> t.sFont;
            // An empty font name is filled from the first text of the first state. While state 0
            // is being read m_text is still empty, so the second branch looks in the state under
            // construction. If state 0 has the fonts "A" and "", both become "A", and an empty one
            // in state 1 does too. An empty font in the very first text stays empty.
            if (t.sFont.isEmpty() && !m_text.isEmpty() && !m_text.first().isEmpty())
                t.sFont = m_text.first().first().sFont;
            else if (t.sFont.isEmpty() && s == 0 && !state.isEmpty())
                t.sFont = state.first().sFont;
            t.nStyle = readValue<qint32>(stream);
            t.nFontSize = readValue<qint32>(stream);
            stream >> t.sText;
            if (stream.status() != QDataStream::Ok)
                return;
            qDebug() << "------load::SwitchItem::m_text 111---------" << s << l << t.sFont << t.sText;
            state.append(t);
        }
        m_text.append(state);
    }

    if (!readEntryCount(stream, count, 4))
        return;
    m_pictures.clear();
    const QString programDir = QDir::currentPath();
    for (qint32 i = 0; i < count; ++i) {
        SwitchStatePicture p;
        p.nPicType = readValue<qint32>(stream);
        stream >> p.sPath;
        p.bFlicker = readValue<qint32>(stream);
        p.nAlpha = readValue<qint32>(stream);
        stream >> p.backColor;
        if (stream.status() != QDataStream::Ok)
            return;
        // The path found replaces the stored one in the item, so drawing and later saves use it.
        p.sPath = PictureLookup::findPicturePath(p.sPath, p.nPicType, programDir);
        m_pictures.append(p);
    }
    // The children are looked up again once the base part has been loaded; the picture comparison
    // at the end needs the current picture child.
    m_pictureItem = getPicItem();
    m_textItem = getTextItem();

    // These fields lie behind the pictures and are nested by version just as save writes them. An
    // older version leaves the members unchanged.
    if (version > 102) {
        m_b3D = readValue<bool>(stream);
        if (version > 111) {
            m_nCurLanguage = readValue<qint32>(stream);
            m_nLanguageCount = readValue<qint32>(stream);
            if (version > 112)
                m_bCloudUpload = readValue<bool>(stream);
        }
    }
    // A switch from a file before 112 shows its first language only. The version is that of
    // the bytes being read: the clipboard's and the undo records' bytes are of the current
    // form whatever file the project came from, and keep their languages.
    if (version < 112) {
        // Version 111, for example, has no language fields, so values left from earlier use of the
        // item must be reset here. Texts already read for further languages stay in m_text.
        m_nCurLanguage = 0;
        m_nLanguageCount = 1;
    }
    // The current state is drawn from its own picture when the child shows another file; its
    // caption stays as it was read.
    if (m_nCurState >= 0 && m_nCurState < m_pictures.size()) {
        // This is a copy rather than a reference, so it stays valid even if m_pictures changes
        // while the picture is being replaced.
        const SwitchStatePicture shown = m_pictures.at(m_nCurState);
        if (ItemChildren::showsAnotherFile(this, m_pictureItem, shown.sPath, shown.nPicType))
            setStatePicture(shown.sPath, shown.nPicType, shown.nAlpha, shown.backColor);
    }
}
