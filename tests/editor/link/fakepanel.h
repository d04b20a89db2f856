// A panel of our own on the far side of the USB link: it answers the handshake with a model
// code, the version check with a protocol version and every other block with an
// acknowledgement, and records every block and every piece of data it is sent. Installed in
// place of the library of one UsbKind.
#ifndef FAKEPANEL_H
#define FAKEPANEL_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <functional>

#include "panelprotocol.h"
#include "usblink.h"

class FakePanel
{
public:
    explicit FakePanel(int kind) : m_kind(kind)
    {
        s_panel = this;
        setUsbLibrary(kind, &kLibrary);
    }
    ~FakePanel()
    {
        setUsbLibrary(m_kind, nullptr);
        s_panel = nullptr;
    }

    // What the panel answers.
    int modelCode = 7;
    quint32 version = PanelProtocol::kVersion;
    char ackByte = 'O';
    // Replies handed out by the next reads, in order, before any other answer.
    QVector<QByteArray> replies;
    // The firmware's answer to the version query (empty: no answer).
    QByteArray versionText;
    // Connect calls that fail before one succeeds (-1: never).
    int connectFailures = 0;
    // The write with this index (0 = first) reports this result instead of 1.
    int failWriteIndex = -1;
    int failWriteResult = 0;
    // The acknowledgement read after the block with this code is refused.
    int refuseAckAfterCode = -1;
    // After the block with this code the panel answers nothing (the read times out).
    int silentAfterCode = -1;
    // Called after every write (a test's stop request, for instance).
    std::function<void(int index)> afterWrite;

    bool connected = false;
    int connects = 0;
    int disconnects = 0;
    int acksRead = 0;
    QVector<QByteArray> writes;

    static bool isBlock(const QByteArray &w)
    {
        return w.size() == PanelProtocol::kBlockSize
            && std::memcmp(w.constData(), PanelProtocol::kCommandText, PanelProtocol::kCommandTextLength) == 0;
    }
    // One line per write: "0B 00 01 ..." (code and the parameter bytes up to the last one
    // set) for a block, "data <length> <byte sum>" for data.
    QStringList transcript() const { return transcriptOf(writes); }
    static QStringList transcriptOf(const QVector<QByteArray> &writes)
    {
        QStringList lines;
        for (const QByteArray &w : writes) {
            if (isBlock(w)) {
                int last = 17;
                for (int i = 18; i < w.size(); ++i)
                    if (w.at(i) != 0)
                        last = i;
                QString line;
                for (int i = 17; i <= last; ++i)
                    line += QString::asprintf(i == 17 ? "%02X" : " %02X", quint8(w.at(i)));
                lines << line;
            } else {
                lines << QStringLiteral("data %1 %2")
                             .arg(w.size())
                             .arg(byteSum(int(w.size()), reinterpret_cast<const unsigned char *>(w.constData())));
            }
        }
        return lines;
    }
    QVector<QByteArray> blocksWithCode(quint8 code) const
    {
        QVector<QByteArray> found;
        for (const QByteArray &w : writes)
            if (isBlock(w) && quint8(w.at(17)) == code)
                found << w;
        return found;
    }
    // The data written right after the first block with this code.
    QByteArray dataAfter(quint8 code) const { return dataAfterIn(writes, code); }
    static QByteArray dataAfterIn(const QVector<QByteArray> &writes, quint8 code)
    {
        for (int i = 0; i + 1 < writes.size(); ++i)
            if (isBlock(writes.at(i)) && quint8(writes.at(i).at(17)) == code && !isBlock(writes.at(i + 1)))
                return writes.at(i + 1);
        return {};
    }

private:
    static void init() {}
    static void connect()
    {
        FakePanel *p = s_panel;
        ++p->connects;
        if (p->connectFailures < 0 || p->connects <= p->connectFailures)
            return;
        p->connected = true;
    }
    static int isconnected() { return s_panel->connected ? 1 : 0; }
    static void disconnect()
    {
        ++s_panel->disconnects;
        s_panel->connected = false;
    }
    static int readRaw(char *buf, int len)
    {
        FakePanel *p = s_panel;
        if (!p->connected)
            return -1;
        const quint8 code = p->m_lastCode;
        if (code == p->silentAfterCode)
            return -2;
        if (!p->replies.isEmpty()) {
            const QByteArray r = p->replies.takeFirst();
            std::memset(buf, 0, size_t(len));
            const int n = std::min(len, int(r.size()));
            std::memcpy(buf, r.constData(), size_t(n));
            return n;
        }
        if (code == PanelCmd::HandshakeCMD) {
            std::memset(buf, 0, size_t(len));
            buf[0] = char(qint8(p->modelCode));
            return len;
        }
        if (code == PanelCmd::GetVersionCMD) {
            // A firmware without the version query does not answer it.
            std::memset(buf, 0, size_t(len));
            const int n = std::min(len, int(p->versionText.size()));
            std::memcpy(buf, p->versionText.constData(), size_t(n));
            return n;
        }
        if (code == PanelCmd::CheckVersionCMD) {
            std::memset(buf, 0, size_t(len));
            for (int i = 0; i < 4 && i < len; ++i)
                buf[i] = char(p->version >> (8 * (3 - i)));
            return len;
        }
        ++p->acksRead;
        std::memset(buf, 0, size_t(len));
        buf[0] = code == p->refuseAckAfterCode ? 'o' : p->ackByte;
        return len < 4 ? len : 4;
    }
    static int writeRaw(char *buf, int len)
    {
        FakePanel *p = s_panel;
        if (!p->connected)
            return -1;
        const int index = int(p->writes.size());
        p->writes << QByteArray(buf, len);
        if (isBlock(p->writes.last()))
            p->m_lastCode = quint8(buf[17]);
        if (p->afterWrite)
            p->afterWrite(index);
        return index == p->failWriteIndex ? p->failWriteResult : 1;
    }
    static void clear_outbuffer() {}

    inline static FakePanel *s_panel = nullptr;
    inline static const UsbLibrary kLibrary = {init, connect, isconnected, disconnect, readRaw, writeRaw,
                                               clear_outbuffer};
    int m_kind;
    quint8 m_lastCode = 0;
};

#endif // FAKEPANEL_H
