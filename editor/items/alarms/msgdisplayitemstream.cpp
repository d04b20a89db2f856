// The message display's form in the project stream. Every file carries the older block (one
// text per state); data of version 112 and later carries the per-language block after it.
#include "msgdisplayitem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "itemstreamio.h"
#include "mainwindowservices.h"
#include "streamlists.h"
#include "sysparameter.h"

namespace {

// The fewest bytes each entry of the two blocks takes (a colour takes 11, a text at least 4),
// so that a damaged count never sizes a list.
constexpr int kOldStateBytes = 4 + 3 * 11 + 4;
// Number 2, text 4, size 2 and colour 11 make 19 bytes.
constexpr int kOldTextBytes = 2 + 4 + 2 + 11;
// To the 19 bytes come the font name with 4, three colours with 33, the style and the font index
// with 4 each: 64 in all. A field added to the new record changes this sum.
constexpr int kNewTextBytes = kOldTextBytes + 4 + 3 * 11 + 4 + 4;

// Both save and load choose the layout by this number, so it has to be set to the file's version
// before either runs.
int dataVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    // Without project parameters one language is assumed. convertOldTexts also raises a smaller
    // count to 1, so each state keeps a record.
    return sys ? sys->model.languageCount : 1;
}

void writeOldState(QDataStream &out, const MessageState &s)
{
    // The order has to match readState field by field. The older block leaves out nExtra and each
    // record's own font and look.
    out << qint32(s.texts.size()) << s.frameColor << s.foreColor << s.bkColor << s.nStyle;
    for (const MessageText &t : s.texts)
        out << t.nState << t.sText << t.nFontSize << t.fontColor;
}

void writeNewState(QDataStream &out, const MessageState &s)
{
    // The first five fields repeat the older block's order, which lets readState read both kinds
    // and branch only for the additions.
    out << qint32(s.texts.size()) << s.frameColor << s.foreColor << s.bkColor << s.nStyle << s.nExtra;
    for (const MessageText &t : s.texts)
        out << t.nState << t.sText << t.nFontSize << t.fontColor << t.sFont << t.bkColor << t.foreColor
            << t.frameColor << t.nStyle << t.nFontIndex;
}

// One state of either block; false once the stream failed or holds a count no item can have.
bool readState(QDataStream &in, MessageState &s, bool newer)
{
    qint32 texts = 0;
    if (!readEntryCount(in, texts, newer ? kNewTextBytes : kOldTextBytes))
        return false;
    in >> s.frameColor >> s.foreColor >> s.bkColor >> s.nStyle;
    if (newer)
        in >> s.nExtra;
    // The loop ends at the first failed read, so a truncated stream does not run through the rest
    // of the count.
    for (qint32 i = 0; i < texts && in.status() == QDataStream::Ok; ++i) {
        MessageText t;
        in >> t.nState >> t.sText >> t.nFontSize >> t.fontColor;
        if (newer)
            in >> t.sFont >> t.bkColor >> t.foreColor >> t.frameColor >> t.nStyle >> t.nFontIndex;
        // A record cut short is not appended; the list holds only records that were read whole.
        if (in.status() == QDataStream::Ok)
            s.texts.append(t);
    }
    return in.status() == QDataStream::Ok;
}

bool readStates(QDataStream &in, QVector<MessageState> &states, qint32 count, bool newer)
{
    // The list is emptied first, so reading the per-language block replaces the states of the
    // older block instead of adding to them.
    states.clear();
    for (qint32 i = 0; i < count; ++i) {
        MessageState s;
        if (!readState(in, s, newer))
            return false;
        states.append(s);
    }
    return true;
}

} // namespace

void QMessageShowAttr::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    // The number of state records is written besides m_nStateCount, because the two can differ and
    // load needs the real number to step through the blocks.
    stream << qint32(m_nCurState) << m_sExtra << m_b32Bit << m_monitorAddr << m_nStateCount << m_nMoveMode
           << m_nMoveSpeed << qint32(m_states.size());
    for (const MessageState &s : std::as_const(m_states))
        writeOldState(stream, s);
    if (dataVersion() > kPerLanguageVersion) {
        // The current language sits between the two blocks, and the second block has no count of
        // its own: it holds as many states as the first.
        stream << m_nCurLan;
        for (const MessageState &s : std::as_const(m_states))
            writeNewState(stream, s);
    }
}

void QMessageShowAttr::load(QDataStream &stream)
{
    // The flag is cleared before the first early return, so a failed load cannot leave a
    // conversion pending from an earlier one.
    m_bReadOldBlock = false;
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    qint32 curState = 0;
    qint32 count = 0;
    stream >> curState >> m_sExtra >> m_b32Bit >> m_monitorAddr >> m_nStateCount >> m_nMoveMode >> m_nMoveSpeed;
    if (stream.status() != QDataStream::Ok)
        return;
    m_nCurState = curState;
    // No message display has more states than the page offers.
    if (!readEntryCount(stream, count, kOldStateBytes))
        return;
    // 128 states are accepted; 129 mark the stream as damaged, so that whoever reads on sees the
    // failure in its status.
    if (count > kMaxStates) {
        ItemStreamIO::markDamaged(stream);
        return;
    }
    // The older block is read in newer data too, as the stream has to be moved past it to reach
    // the language block.
    if (!readStates(stream, m_states, count, false))
        return;
    if (dataVersion() > kPerLanguageVersion) {
        stream >> m_nCurLan;
        if (!readStates(stream, m_states, count, true))
            return;
    } else {
        m_bReadOldBlock = true;
    }
    // For newer data the flag is still false and this call does nothing.
    convertOldTexts();
}

void QMessageShowAttr::convertOldTexts()
{
    if (!m_bReadOldBlock)
        return;
    m_bReadOldBlock = false;
    const QString songTi = QCoreApplication::translate("QMessageShowAttr", "宋体");
    const int languages = qMax(1, projectLanguageCount());
    QVector<MessageState> converted;
    // States beyond m_nStateCount are dropped: a count of 2 with five states read leaves two.
    for (int i = 0; i < m_nStateCount && i < m_states.size(); ++i) {
        const MessageState &old = m_states.at(i);
        MessageState s;
        s.frameColor = old.frameColor;
        s.foreColor = old.foreColor;
        s.bkColor = old.bkColor;
        s.nStyle = old.nStyle;
        s.nExtra = 0;
        // Only the first text of a state is used. A state without one gets an empty text, number 0
        // and an invalid font colour, which is drawn as black.
        const MessageText first = old.texts.isEmpty() ? MessageText() : old.texts.first();
        for (int l = 0; l < languages; ++l) {
            MessageText t;
            t.nState = first.nState;
            t.sText = first.sText;
            t.fontColor = first.fontColor;
            // Number, text and font colour come from the old record, while the font and its size
            // of 16 are the same for all converted records.
            t.sFont = songTi;
            t.nFontIndex = 0;
            t.nFontSize = 16;
            // The look moves from the state into each language record, so drawing by record shows
            // what drawing by state did.
            t.frameColor = old.frameColor;
            t.foreColor = old.foreColor;
            t.bkColor = old.bkColor;
            t.nStyle = old.nStyle;
            s.texts.append(t);
        }
        converted.append(s);
    }
    m_states = converted;
}
