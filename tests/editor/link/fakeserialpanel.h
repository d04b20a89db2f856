// A panel of our own on the far end of a pseudo-terminal: it reads the editor's bytes as the
// panel does (a command block is 32 bytes opening with the protocol's text; data runs until
// the next block or until the line goes quiet), answers the handshake with a model code and
// every block and every whole-file transfer with an acknowledgement, and records what came.
#ifndef FAKESERIALPANEL_H
#define FAKESERIALPANEL_H

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "fakepanel.h"
#include "panelprotocol.h"
#include "ptypair.h"

class FakeSerialPanel
{
public:
    // kind is the model's USB parameter: it decides which data the panel acknowledges.
    explicit FakeSerialPanel(int kind) : m_kind(kind)
    {
        m_thread = std::thread([this] { loop(); });
    }
    ~FakeSerialPanel()
    {
        m_quit = true;
        m_thread.join();
    }
    const std::string &path() const { return m_pty.slavePath(); }

    // What the panel answers (set before the editor talks to it).
    std::atomic<int> modelCode{7};
    // The acknowledgement of the block with this code carries another byte than 'O'.
    std::atomic<int> refuseBlock{-1};
    // The acknowledgement after the data that follows the block with this code is refused.
    std::atomic<int> refuseDataAfter{-1};
    // From the block with this index (0 = the first) on, the panel answers nothing.
    std::atomic<int> silentFromBlock{-1};
    // Extra bytes after every acknowledgement (the editor keeps only the first four).
    std::atomic<int> ackPadding{0};
    // How long the panel takes before each answer.
    std::atomic<int> answerDelayMs{0};
    // A panel whose firmware answers the header of a firmware image before the image comes.
    std::atomic<bool> acknowledgesUpgradeHeader{false};

    QVector<QByteArray> writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    QStringList transcript() const { return FakePanel::transcriptOf(writes()); }
    QByteArray dataAfter(quint8 code) const { return FakePanel::dataAfterIn(writes(), code); }
    int acksSent() const { return m_acks.load(); }
    // Waits until the line has been quiet for a while (what the editor sent has been read).
    void settle() const { std::this_thread::sleep_for(std::chrono::milliseconds(3 * kQuietMs)); }

private:
    static constexpr int kQuietMs = 80;

    bool acknowledgesData(quint8 code) const
    {
        if (code == PanelCmd::UploadFileCMD)
            return false;
        if (m_kind != 0
            && (code == PanelCmd::ControlParaCMD || code == PanelCmd::ControlPixelCMD || code == PanelCmd::SheetPixelCMD))
            return false;
        return true;
    }
    // The header of a firmware image and the finish command get no answer, nor does the
    // control index block.
    bool blockAnswered(quint8 code) const
    {
        if (code == PanelCmd::UpgradeCMD)
            return acknowledgesUpgradeHeader;
        return code != PanelCmd::PicLenParaCMD && code != PanelCmd::UpgradeEndCMD;
    }
    void send(const QByteArray &bytes)
    {
        if (const int delay = answerDelayMs.load(); delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_pty.masterFd(), bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                return;
            done += n;
        }
    }
    void ack(char first)
    {
        QByteArray a(PanelProtocol::kAckSize + ackPadding, '\0');
        a[0] = first;
        ++m_acks;
        send(a);
    }
    bool silent() const { return silentFromBlock >= 0 && m_blocks > silentFromBlock; }
    void takeBlock()
    {
        const QByteArray block = m_in.left(PanelProtocol::kBlockSize);
        m_in.remove(0, PanelProtocol::kBlockSize);
        const quint8 code = quint8(block.at(17));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writes << block;
        }
        ++m_blocks;
        m_lastCode = code;
        if (silent())
            return;
        if (code == PanelCmd::HandshakeCMD) {
            QByteArray reply(PanelProtocol::kReplySize, '\0');
            reply[0] = char(qint8(modelCode.load()));
            send(reply);
        } else if (blockAnswered(code)) {
            ack(code == refuseBlock ? 'o' : 'O');
        }
    }
    void takeData(qsizetype n, bool quiet)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writes << m_in.left(n);
        }
        m_in.remove(0, n);
        if (quiet && !silent() && acknowledgesData(m_lastCode))
            ack(m_lastCode == refuseDataAfter ? 'o' : 'O');
    }
    static bool opensBlock(const QByteArray &b, qsizetype at)
    {
        return std::memcmp(b.constData() + at, PanelProtocol::kCommandText,
                           size_t(std::min<qsizetype>(PanelProtocol::kCommandTextLength, b.size() - at)))
            == 0;
    }
    void loop()
    {
        char buf[65536];
        while (!m_quit) {
            pollfd p{m_pty.masterFd(), POLLIN, 0};
            const int r = ::poll(&p, 1, kQuietMs);
            if (r > 0 && (p.revents & POLLIN)) {
                const ssize_t n = ::read(m_pty.masterFd(), buf, sizeof buf);
                if (n > 0)
                    m_in.append(buf, qsizetype(n));
                for (;;) {
                    if (m_in.size() >= PanelProtocol::kBlockSize && opensBlock(m_in, 0)) {
                        takeBlock();
                        continue;
                    }
                    const qsizetype next = m_in.indexOf(QByteArray(PanelProtocol::kCommandText), 1);
                    if (next > 0 && !opensBlock(m_in, 0)) {
                        takeData(next, false);
                        continue;
                    }
                    break;
                }
            } else if (r == 0 && !m_in.isEmpty() && !opensBlock(m_in, 0)) {
                takeData(m_in.size(), true);
            }
        }
    }

    int m_kind;
    PtyPair m_pty;
    QByteArray m_in;
    quint8 m_lastCode = 0;
    int m_blocks = 0;
    std::atomic<int> m_acks{0};
    mutable std::mutex m_mutex;
    QVector<QByteArray> m_writes;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

#endif // FAKESERIALPANEL_H
