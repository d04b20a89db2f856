// The multi-function button's form in the project stream. Fields added over the years are
// written and read only above the project version that brought them; a reader leaves missing
// ones at their defaults.
#include "mfbtnitem.h"

#include <QDataStream>
#include <QIODevice>

#include "itemchildren.h"
#include "statetablestream.h"
#include "streamlists.h"

namespace {

void writeOperation(QDataStream &out, const MfBtnOperation &op)
{
    out << qint16(op.nType) << op.bitAddr << qint16(op.nBitOper) << op.wordAddr << qint16(op.nWordOper)
        << qint16(op.nDataType) << op.dValue << qint16(op.nScreenOper) << op.sSceneName << op.bCheckBox
        << op.bConst;
    if (op.bConst)
        out << op.constAddr;
    out << op.bExecuteType;
}

MfBtnOperation readOperation(QDataStream &in)
{
    MfBtnOperation op;
    op.nType = qint16(readValue<qint16>(in));
    in >> op.bitAddr;
    op.nBitOper = readValue<qint16>(in);
    in >> op.wordAddr;
    op.nWordOper = readValue<qint16>(in);
    op.nDataType = readValue<qint16>(in);
    in >> op.dValue;
    op.nScreenOper = readValue<qint16>(in);
    in >> op.sSceneName;
    op.bCheckBox = readValue<bool>(in);
    op.bConst = readValue<bool>(in);
    if (op.bConst)
        in >> op.constAddr;
    op.bExecuteType = readValue<bool>(in);
    return op;
}

} // namespace

void MfBtnItem::save(QDataStream &stream)
{
    const int version = projectVersion();
    QVisableItem::save(stream);
    stream << m_bUseMacro << m_sMacroName << m_sMacroFunc << qint32(m_nAttr);

    writeStateTexts(stream, m_text);
    writeStatePictures(stream, m_pics);

    stream << qint32(m_operations.size());
    for (const MfBtnOperation &op : std::as_const(m_operations))
        writeOperation(stream, op);

    const MonitorPara &mo = m_monitor;
    stream << mo.monitorAddr << mo.bBitOption << qint32(mo.nBitValue) << mo.bUseOperAddr << qint32(mo.nStatusCount)
           << qint32(mo.nDataType) << qint32(mo.nMonitorType) << qint32(mo.customValues.size());
    for (double v : mo.customValues)
        stream << v;
    stream << qint32(mo.nReserved);
    stream << qint32(m_nStatus);

    if (version > 102) {
        stream << m_b3D;
        if (version > 111)
            stream << qint32(m_nCurLan) << qint32(m_nLanNum);
    }
}

void MfBtnItem::load(QDataStream &stream)
{
    const int version = projectVersion();
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    m_bUseMacro = readValue<bool>(stream);
    stream >> m_sMacroName >> m_sMacroFunc;
    m_nAttr = readValue<qint32>(stream);

    if (!readStateTexts(stream, m_text) || !readStatePictures(stream, m_pics, true))
        return;

    qint32 count = 0;
    // Every stored operation is read, however many the stream holds, so that the fields
    // behind them are read in step; the button keeps the first 16 (the editor writes at most
    // 8, and the compile refuses a button the record cannot hold).
    if (!readEntryCount(stream, count, 40))
        return;
    m_operations.clear();
    for (qint32 i = 0; i < count; ++i) {
        const MfBtnOperation op = readOperation(stream);
        if (stream.status() != QDataStream::Ok)
            return;
        if (m_operations.size() < kMaxStoredOperations)
            m_operations.append(op);
    }

    MonitorPara &mo = m_monitor;
    stream >> mo.monitorAddr;
    mo.bBitOption = readValue<bool>(stream);
    mo.nBitValue = readValue<qint32>(stream);
    mo.bUseOperAddr = readValue<bool>(stream);
    mo.nStatusCount = readValue<qint32>(stream);
    mo.nDataType = readValue<qint32>(stream);
    mo.nMonitorType = readValue<qint32>(stream);
    if (!readEntryCount(stream, count, 8))
        return;
    mo.customValues.clear();
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        double v = 0;
        stream >> v;
        mo.customValues.append(v);
    }
    mo.nReserved = readValue<qint32>(stream);
    m_nStatus = readValue<qint32>(stream);
    m_pictureItem = getPicItem();
    m_textItem = getTextItem();

    if (version > 102) {
        m_b3D = readValue<bool>(stream);
        if (version > 111) {
            m_nCurLan = readValue<qint32>(stream);
            m_nLanNum = readValue<qint32>(stream);
        }
    }
    // The state shown is drawn from its own picture when the child shows another file.
    if (m_nStatus >= 0 && m_nStatus < m_pics.size()) {
        const StatePictureRecord shown = m_pics.at(m_nStatus);
        if (ItemChildren::showsAnotherFile(this, m_pictureItem, shown.picturePath, shown.pictureKind))
            setPicture(shown.picturePath, shown.pictureKind, shown.transparency, shown.backColor);
    }
}
