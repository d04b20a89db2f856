// The message display's compiled record and its block of "compile/Message.dat": the text and
// text colour of every state in every project language, as the panel reads them.
#include "msgdisplayitem.h"

#include <QtEndian>

#include <cstring>

#include "compilefilenames.h"
#include "curveitemrecord.h"
#include "gb2312codec.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "sysparameter.h"

namespace {

// What the panel reads of the message index: the sizes of its first 200 blocks, and the index
// with all blocks within 126,976 bytes. A block's size is kept in 16 bits.
constexpr int kPanelBlocks = 200;
constexpr quint32 kPanelMessageBytes = 126976;
constexpr quint32 kIndexHeadBytes = 512;
constexpr int kMaxBlockBytes = 65535;

int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

template <typename T>
void put(QByteArray &b, int at, T v)
{
    qToLittleEndian(v, b.data() + at);
}

// A coordinate as the record keeps it: rounded, its low 16 bits.
quint32 coordinate(qreal v)
{
    return quint32(qint64(v + 0.5)) & 0xFFFF;
}

QRectF textRect(QGraphicsItem *item)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String("mText"))
            return c->sceneBoundingRect();
    return QRectF();
}

} // namespace

quint32 QMessageShowAttr::packColor(const QColor &c)
{
    if (!c.isValid())
        return 0;
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

QByteArray QMessageShowAttr::panelText(const QString &text)
{
    return Gb2312Codec::fromUnicodeBounded(text, kEntryText - 1);
}

int QMessageShowAttr::compiledStateCount() const
{
    // The panel finds an entry by the record's state count, so the count and the block must
    // agree even when a damaged file gave more or fewer state records than its count.
    return qMax(0, qMin<int>(m_nStateCount, int(m_states.size())));
}

int QMessageShowAttr::buildBlock(uchar *out, int languages) const
{
    const int states = compiledStateCount();
    int at = 0;
    for (int j = 0; j < languages; ++j) {
        for (int i = 0; i < states; ++i) {
            uchar *entry = out + at;
            std::memset(entry, 0, kEntrySize);
            const QVector<MessageText> &texts = m_states.at(i).texts;
            if (j < texts.size()) {
                qToLittleEndian<quint32>(packColor(texts.at(j).fontColor), entry);
                const QByteArray bytes = panelText(texts.at(j).sText);
                std::memcpy(entry + 4, bytes.constData(), size_t(bytes.size()));
            }
            at += kEntrySize;
        }
    }
    return at;
}

bool QMessageShowAttr::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                                   int blockIndex, bool longLayout, QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    head.bytes[0] = quint8(KIND_MESSAGE);
    record = QByteArray(kRecordSize, '\0');
    std::memcpy(record.data(), head.bytes.data(), ControlParaHead::kSize);
    record[160] = char(m_b32Bit ? 1 : 0);
    record[161] = char(quint8(blockIndex));
    put<quint16>(record, 162, quint16(compiledStateCount()));
    put<quint16>(record, 164, quint16(m_nMoveMode));
    put<quint16>(record, 166, quint16(m_nMoveSpeed));
    const QRectF r = textRect(this);
    put<quint32>(record, 176, coordinate(r.x()));
    put<quint32>(record, 180, coordinate(r.y()));
    put<quint32>(record, 184, coordinate(r.width()));
    put<quint32>(record, 188, coordinate(r.height()));
    m_monitorAddr.nLength = m_b32Bit ? 2 : 1;
    if (!compileAddressSlot(context, m_monitorAddr, reinterpret_cast<quint8 *>(record.data()) + 192, errors))
        ok = false;
    const QVector<MessageText> first = m_states.isEmpty() ? QVector<MessageText>() : m_states.first().texts;
    const int fontSlots = longLayout ? qMin<int>(kFontSlots, int(first.size())) : qMin<int>(1, int(first.size()));
    for (int j = 0; j < fontSlots; ++j)
        put<quint32>(record, 228 + 4 * j, quint32(qint32(first.at(j).nFontSize)));
    return ok;
}

void QMessageShowAttr::compile(int, int *, int itemIndex)
{
    MainWindowServices *mw = g_mainServices;
    if (!mw)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        const QString name = CurveItems::nameForMessages(this, getItemName());
        auto refuse = [&](const QString &why) {
            if (errors)
                errors->append(why);
            return false;
        };
        const int states = compiledStateCount();
        const int firstTexts = m_states.isEmpty() ? 0 : int(m_states.first().texts.size());
        const int languages = qMax(0, qMin(projectLanguageCount(), firstTexts));
        const qint64 bytes = qint64(states) * languages * kEntrySize;
        // The index keeps a block's size in 16 bits and the panel reads only so many blocks and
        // bytes: what does not fit cannot be shown, so it is refused instead of wrapped.
        if (bytes > kMaxBlockBytes)
            return refuse(pickText(QStringLiteral("消息显示器 %1 的消息共 %2 字节，超过 %3 字节。"),
                                   QStringLiteral("Message display %1 has %2 bytes of messages, more than %3."))
                              .arg(name)
                              .arg(bytes)
                              .arg(kMaxBlockBytes));
        const int index = mw->messageBlockCount();
        if (index >= kPanelBlocks)
            return refuse(pickText(QStringLiteral("消息显示器 %1 是工程的第 %2 个消息显示器，下位最多支持 %3 个。"),
                                   QStringLiteral("Message display %1 is message display number %2 of the project; "
                                                  "the panel supports at most %3."))
                              .arg(name)
                              .arg(index + 1)
                              .arg(kPanelBlocks));
        if (kIndexHeadBytes + mw->messageBlockBytes() + quint64(bytes) > kPanelMessageBytes)
            return refuse(pickText(QStringLiteral("消息显示器 %1：工程的消息超过下位的 %2 字节。"),
                                   QStringLiteral("Message display %1: the project's messages exceed the panel's %2 "
                                                  "bytes."))
                              .arg(name)
                              .arg(kPanelMessageBytes));
        uchar *buffer = mw->messageBuffer();
        if (!buffer)
            return refuse(pickText(QStringLiteral("消息显示器 %1：没有消息缓冲区。"),
                                   QStringLiteral("Message display %1: no message buffer."))
                              .arg(name));
        const int written = buildBlock(buffer, languages);
        if (!buildRecord(record, context, itemIndex, index, mw->panelUsbKind() == 2, errors))
            return false;
        if (!mw->writeBufToFile(buffer, written, QString::fromLatin1(CompileFileNames::MESSAGE_FILE), false))
            return refuse(CompileFileNames::cannotWriteCompiledText(QString::fromLatin1(CompileFileNames::MESSAGE_FILE)));
        if (mw->appendMessageBlock(quint16(written)) < 0)
            return refuse(pickText(QStringLiteral("消息显示器 %1：消息索引已满。"),
                                   QStringLiteral("Message display %1: the message index is full."))
                              .arg(name));
        return true;
    });
}
