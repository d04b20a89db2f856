#include "connecttrd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A panel on a loopback address: on each accepted connection it runs greet with the new socket,
// and it keeps every byte the editor sends it.
struct FakePanel {
    std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>();
    std::function<void(QTcpSocket *)> greet;
    int connections = 0;
    QByteArray received;

    FakePanel()
    {
        QObject::connect(server.get(), &QTcpServer::newConnection, server.get(), [this] {
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { received += socket->readAll(); });
                if (greet)
                    greet(socket);
            }
        });
    }
    bool listen(const char *address, quint16 port)
    {
        return server->listen(QHostAddress(QString::fromLatin1(address)), port);
    }
};

// Puts the panels on the given loopback addresses, all on one port: the one the system gives
// the first, which the others then take on their own addresses. A port some other program
// holds on one of those addresses is given up for the next one the system gives.
quint16 listenOnOnePort(std::vector<FakePanel> &panels, const std::vector<const char *> &addresses)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (FakePanel &panel : panels)
            panel.server->close();
        if (!panels[0].listen(addresses[0], 0))
            return 0;
        const quint16 port = panels[0].server->serverPort();
        bool all = true;
        for (size_t i = 1; i < panels.size() && all; ++i)
            all = panels[i].listen(addresses[i], port);
        if (all)
            return port;
    }
    return 0;
}

using Report = std::pair<QString, QString>;

void spin(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(ConnectTrdTest, OnlyThreeDottedNumbersMakeANetwork)
{
    const std::pair<const char *, const char *> cases[] = {
        {"10.1.2.3", "10.1.2."},  {"10.1.2.", "10.1.2."},   {"127.0.0.3", "127.0.0."},
        {"10.1.2", ""},           {"1.2.3.4.5", ""},        {"panel.local", ""},
        {"10.1.300.4", ""},       {"10.a.2.3", ""},         {"10..2.3", ""},
        {"", ""},                 {"0010.1.2.3", ""},       {"+1.2.3.4", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConnectTrd::networkPrefix(QString::fromLatin1(c.first)), QString::fromLatin1(c.second)) << c.first;
}

// Every host of 127.0.0.0/24 is probed on the panels' port, here one the system gave the test
// on four loopback addresses.
class ConnectTrdScan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panels.resize(4);
        panels[0].greet = [](QTcpSocket *s) { s->write("ABC"); };
        // A reply in two parts: the second is sent once the first has been reported, so that
        // the two never arrive as one however late the scan's thread reads.
        panels[1].greet = [this](QTcpSocket *s) {
            s->write(QString::fromUtf8("面板").toUtf8());
            s->flush();
            secondPartTo = s;
        };
        // panels[2] accepts and says nothing.
        panels[3].greet = [](QTcpSocket *s) { s->write(QByteArray(10000, 'z')); };
        const quint16 port = listenOnOnePort(panels, {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"});
        ASSERT_NE(port, 0) << "no port free on all four loopback addresses";
        thread.setPort(port);
        QObject::connect(&thread, &ConnectTrd::ConnectTo, &context,
                         [this](const QString &address, const QString &text) {
                             reports.push_back({address, text});
                             if (address == QLatin1String("127.0.0.2") && secondPartTo) {
                                 secondPartTo->write("XY");
                                 secondPartTo = nullptr;
                             }
                         });
    }
    void TearDown() override
    {
        thread.quit();
        thread.wait();
    }

    QString textFrom(const char *address) const
    {
        QString text;
        for (const Report &r : reports) {
            if (r.first == QLatin1String(address))
                text += r.second;
        }
        return text;
    }
    int reportsFrom(const char *address) const
    {
        int n = 0;
        for (const Report &r : reports)
            n += r.first == QLatin1String(address);
        return n;
    }
    bool allHeard() const
    {
        return textFrom("127.0.0.1") == QLatin1String("ABC") && textFrom("127.0.0.2").endsWith(QLatin1String("XY"))
               && textFrom("127.0.0.4").size() == 10000 && panels[2].connections == 1;
    }

    std::vector<FakePanel> panels;
    ConnectTrd thread;
    QObject context;
    std::vector<Report> reports;
    QPointer<QTcpSocket> secondPartTo;
};

TEST_F(ConnectTrdScan, PanelsThatSpeakAreReportedEachArrivalAlone)
{
    thread.setIp(QStringLiteral("127.0.0.3"));
    thread.start();
    spin([this] { return allHeard(); }, 10000);
    spin([] { return false; }, 300); // time for anything that should not come
    ASSERT_TRUE(allHeard());
    EXPECT_EQ(reportsFrom("127.0.0.1"), 1);
    EXPECT_EQ(reportsFrom("127.0.0.2"), 2) << "a reply in two parts gives two reports";
    EXPECT_EQ(textFrom("127.0.0.2"), QString::fromUtf8("面板XY"));
    EXPECT_EQ(reportsFrom("127.0.0.3"), 0) << "a silent panel is not reported";
    for (const Report &r : reports) {
        if (r.first == QLatin1String("127.0.0.4")) {
            EXPECT_LE(r.second.size(), ConnectTrd::kReadLimit);
        }
    }
    EXPECT_GE(reportsFrom("127.0.0.4"), 3);
    int others = 0;
    for (const Report &r : reports)
        others += !r.first.startsWith(QLatin1String("127.0.0.")) || r.first.section(QLatin1Char('.'), 3).toInt() > 4;
    EXPECT_EQ(others, 0) << "hosts that refuse give nothing";
    for (const FakePanel &panel : panels)
        EXPECT_TRUE(panel.received.isEmpty()) << "the editor sends nothing";
}

TEST_F(ConnectTrdScan, AScanAfterAStopConnectsAgain)
{
    thread.setIp(QStringLiteral("127.0.0."));
    thread.start();
    spin([this] { return allHeard(); }, 10000);
    ASSERT_TRUE(allHeard());
    thread.quit();
    ASSERT_TRUE(thread.wait(5000));
    reports.clear();
    thread.start();
    spin([this] { return textFrom("127.0.0.1") == QLatin1String("ABC"); }, 10000);
    EXPECT_EQ(textFrom("127.0.0.1"), QStringLiteral("ABC"));
    EXPECT_EQ(panels[0].connections, 2);
}

// A base that is no address probes no host, and the thread runs on until it is stopped.
TEST_F(ConnectTrdScan, ABaseThatIsNoAddressScansNothingAndRunsUntilStopped)
{
    for (const char *base : {"localhost", ""}) {
        SCOPED_TRACE(base);
        thread.setIp(QLatin1String(base));
        thread.start();
        spin([] { return false; }, 300);
        EXPECT_TRUE(thread.isRunning());
        thread.quit();
        EXPECT_TRUE(thread.wait(5000));
    }
    EXPECT_TRUE(reports.empty());
    for (const FakePanel &panel : panels)
        EXPECT_EQ(panel.connections, 0);
}

} // namespace
