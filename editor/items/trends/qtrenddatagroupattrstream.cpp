// The data group's form in the project stream: the base part, then its settings in one fixed
// order with no version field, the channel pens and the axes.
#include "qtrenddatagroupattr.h"

#include <QDataStream>

#include "chartparastream.h"
#include "streamlists.h"

void QTrendDataGroupAttr::save(QDataStream &s)
{
    QVisableItem::save(s);
    s << m_bLeftToRight << qint32(m_nSampleMode) << qint32(m_nChannelCount) << qint32(m_nDataType) << m_TriggerAddr
      << m_ReadAddr << m_SampleAddr << qint32(m_nSampleCount) << m_bDrawPoint << m_bDrawLine << m_BackColor
      << m_FrameColor << m_BottomColor;
    // As many pens as the count says, so the stream always reads back.
    for (int i = 0; i < m_nChannelCount; ++i)
        writeChannelPara(s, i < m_vecChannels.size() ? m_vecChannels.at(i) : ChannelPara());
    writeDataGroupAxes(s, m_chartXY);
}

void QTrendDataGroupAttr::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    bool leftToRight = true, drawPoint = true, drawLine = true;
    qint32 sampleMode = 0, channelCount = 0, dataType = 0, sampleCount = 0;
    PlcAddr trigger, read, sample;
    QColor back, frame, bottom;
    s >> leftToRight >> sampleMode >> channelCount >> dataType >> trigger >> read >> sample >> sampleCount
        >> drawPoint >> drawLine >> back >> frame >> bottom;
    if (s.status() != QDataStream::Ok)
        return;
    // The pens follow the count; a count the remaining bytes cannot hold is damage, not a
    // reason to read on.
    const qint64 left = streamBytesLeft(s);
    if (channelCount < 0 || (left >= 0 && qint64(channelCount) * kChannelParaStoredBytes > left)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<ChannelPara> channels;
    for (qint32 i = 0; i < channelCount && s.status() == QDataStream::Ok; ++i) {
        ChannelPara c;
        readChannelPara(s, c);
        channels.append(c);
    }
    // Fields the stream does not hold (the history trend's time span) stay the item's own.
    ChartXYPara axes = m_chartXY;
    readDataGroupAxes(s, axes);
    if (s.status() != QDataStream::Ok)
        return;
    m_bLeftToRight = leftToRight;
    m_nSampleMode = sampleMode;
    m_nChannelCount = channelCount;
    m_nDataType = dataType;
    m_TriggerAddr = trigger;
    m_ReadAddr = read;
    m_SampleAddr = sample;
    m_nSampleCount = sampleCount;
    m_bDrawPoint = drawPoint;
    m_bDrawLine = drawLine;
    m_BackColor = back;
    m_FrameColor = frame;
    m_BottomColor = bottom;
    m_vecChannels = channels;
    m_chartXY = axes;
}
