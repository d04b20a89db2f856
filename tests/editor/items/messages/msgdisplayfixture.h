// What the message display tests share: a message display as its dialog builds it, a main
// window stand-in that keeps the compile's message index and files, and the stored form.
#ifndef MSGDISPLAYFIXTURE_H
#define MSGDISPLAYFIXTURE_H

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

#include "itemfigurebuilder.h"
#include "msgdisplayitem.h"
#include "switchfake.h"
#include "tvndatastream.h"

// A message display of `states` states with one record per language; the text of state s in
// language l is "S<s>L<l>".
inline QMessageShowAttr *makeMessage(int states, int languages)
{
    auto *item = new QMessageShowAttr();
    ItemFigureBuilder builder;
    for (QGraphicsItem *part : builder.createFrameTextItems())
        item->addToGroup(part);
    item->m_nStateCount = qint16(states);
    item->m_monitorAddr.setDefault(true);
    for (int s = 0; s < states; ++s) {
        MessageState state = QMessageShowAttr::defaultState();
        for (int l = 0; l < languages; ++l) {
            MessageText t = QMessageShowAttr::defaultText(s);
            t.sText = QStringLiteral("S%1L%2").arg(s).arg(l);
            state.texts.append(t);
        }
        item->m_states.append(state);
    }
    return item;
}

inline QByteArray storedForm(QItemGroup &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

inline std::unique_ptr<QMessageShowAttr> loadedFrom(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    auto item = std::make_unique<QMessageShowAttr>();
    TvnDataStream in(bytes);
    item->load(in);
    if (status)
        *status = in.status();
    return item;
}

// The compile as a message display sees it: the message buffer, the index of block sizes, the
// panel's UsbKind, and the record and message files (real files).
class MessageFake : public SwitchFake
{
public:
    unsigned char *messageBuffer() override { return buffer.data(); }
    int messageBlockCount() const override { return int(sizes.size()); }
    quint32 messageBlockBytes() const override
    {
        quint32 total = 0;
        for (quint16 s : sizes)
            total += s;
        return total;
    }
    int appendMessageBlock(quint16 size) override
    {
        sizes.append(size);
        return int(sizes.size()) - 1;
    }
    int panelUsbKind() const override { return usbKind; }
    bool writeBufToFile(const void *data, int length, const QString &path, bool truncate) override
    {
        QFile file(path.endsWith(QLatin1String("Message.dat")) ? messagePath : recordPath);
        if (!file.open(truncate ? QIODevice::WriteOnly : QIODevice::Append))
            return false;
        return file.write(static_cast<const char *>(data), length) == length;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<unsigned char> buffer = std::vector<unsigned char>(kMessageBufferBytes, 0xCD);
    QVector<quint16> sizes;
    int usbKind = 0;
    QString messagePath;
};

#endif
