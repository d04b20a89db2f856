// A small compile folder on disk, the inputs of a download that sends it, and a run of the
// USB download thread against the fake panel that records what it got.
#ifndef DOWNLOADFIXTURE_H
#define DOWNLOADFIXTURE_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "downloadtrd.h"
#include "fakepanel.h"
#include "linkinfo.h"

struct DownloadRun {
    QStringList texts;
    QVector<int> progress;
    int upgradeAsked = 0;
    QVector<int> mismatchCodes;
    int refreshed = 0;
    bool finished() const { return texts.contains(QStringLiteral("Download Finished")); }
};

class DownloadFixture
{
public:
    // Every compiled file holds bytes of value 1, so a data line's byte sum is its length.
    struct File {
        const char *name;
        int length;
    };

    explicit DownloadFixture(int kind) : panel(kind)
    {
        model.Device = 7;
        model.USB = kind;
        model.controlParaFileSize = model.UploadSize = model.macrofileSize = 1 << 20;
        model.screenFileSize = model.controlFileSize = 1 << 22;
        model.Pagecolect = model.Pagenocolect = 1 << 20;
        model.maxScreen = 10;
        model.TransBuf = 4;
        model.HzFile = QStringLiteral("HZ.bin");
        model.drivePath = QStringLiteral("Driver/");
        model.com1Suffix = QStringLiteral("_COM1.bin");
        model.com2Suffix = QStringLiteral("_COM2.bin");
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        QDir(dir.path()).mkpath(QStringLiteral("Firmware"));
        QDir(dir.path()).mkpath(QStringLiteral("Driver/MAKER"));
        const File files[] = {
            {"compile/SysPara.dat", 10},  {"compile/ControlPara.dat", 20}, {"compile/SheetPara.dat", 5},
            {"compile/MarcoVar.dat", 3},  {"compile/MarcoRun.dat", 4},     {"compile/AlarmPara.dat", 6},
            {"compile/AlarmMuti.dat", 7}, {"compile/SimMessage.dat", 8},   {"compile/Collect.dat", 9},
            {"compile/Recipe.dat", 11},   {"compile/AddrPara.dat", 12},    {"compile/PicLenPara.dat", 13},
            {"compile/Curve.dat", 14},    {"compile/upLoad.tvr", 15},      {"compile/LogoPixel.dat", 16},
            {"compile/ControlPixel0.dat", 17}, {"compile/ControlPixel1.dat", 18},
            {"compile/ControlPixel.dat", 19},  {"Driver/MAKER/Drv_COM1.bin", 21}, {"Firmware/HZ.bin", 10},
        };
        for (const File &f : files)
            write(f.name, f.length);
        // Two screens of 4 x 2 pixels: 16 raw bytes each; 30 compressed bytes for the other kinds.
        write("compile/SheetPixel.dat", kind == 0 ? 32 : 30);
    }

    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QString::fromLatin1(name); }

    // Two links with the names the project gives its first two, set to the other port each:
    // a Tessmar device on COM2 and a Sorvik device on COM1, in list order or the other way
    // round. Every driver file of both makers lies in the driver folder, each of its own
    // length and byte, so a file sent to the wrong port shows.
    static QVector<LinkInfo> crossedLinks(bool sorvikFirst)
    {
        auto linkOf = [](const char *name, int port, const char *maker, const char *driver, int baud) {
            LinkInfo link(0, QString::fromLatin1(name));
            link.portIndex = port;
            link.baudRate = baud;
            ProtocolInfo device;
            device.manufacturer = QString::fromLatin1(maker);
            device.text1 = QString::fromLatin1(driver);
            link.protocols = {device};
            return link;
        };
        const LinkInfo tessmar = linkOf("COM1", 1, "Tessmar", "Tessmar", 19200);
        LinkInfo sorvik = linkOf("COM2", 0, "SORVIK", "Sorvik", 38400);
        sorvik.parityIndex = 1;
        return sorvikFirst ? QVector<LinkInfo>{sorvik, tessmar} : QVector<LinkInfo>{tessmar, sorvik};
    }
    struct DriverFile {
        const char *name;
        int length;
        char value;
    };
    static constexpr DriverFile kCrossedDrivers[] = {
        {"Driver/Tessmar/Tessmar_COM1.bin", 31, 'a'},
        {"Driver/Tessmar/Tessmar_COM2.bin", 32, 'T'},
        {"Driver/SORVIK/Sorvik_COM1.bin", 33, 'S'},
        {"Driver/SORVIK/Sorvik_COM2.bin", 34, 'b'},
    };
    void writeCrossedDrivers()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Driver/Tessmar"));
        QDir(dir.path()).mkpath(QStringLiteral("Driver/SORVIK"));
        for (const DriverFile &d : kCrossedDrivers)
            write(d.name, d.length, d.value);
    }
    static void takeCrossedLinks(DownloadInputs &in, bool sorvikFirst)
    {
        takeProjectLinks(in, crossedLinks(sorvikFirst));
        in.knownMakers = {QStringLiteral("Tessmar"), QStringLiteral("SORVIK")};
        in.knownDrivers = {QStringLiteral("Tessmar"), QStringLiteral("Sorvik")};
    }
    void write(const char *name, int length, char value = 1)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QByteArray(length, value));
    }

    DownloadInputs inputs() const
    {
        DownloadInputs in;
        in.modelName = QStringLiteral("TestPanel");
        in.model = model;
        in.scenes = {{QStringLiteral("Main"), QStringLiteral("0"), 4, 2}, {QStringLiteral("Next"), QStringLiteral("1"), 4, 2}};
        in.startScreen = true;
        in.startPicture = QStringLiteral("Extern/logo.png");
        in.portDrivers = {{QStringLiteral("MAKER"), QStringLiteral("Drv")}};
        in.knownMakers = {QStringLiteral("MAKER")};
        in.knownDrivers = {QStringLiteral("Drv")};
        in.clockToPanel = false;
        return in;
    }

    // Runs one download to its end on its own thread; the signals are recorded as they come.
    DownloadRun run(const std::function<void(DownloadInputs &)> &adjust = {})
    {
        DownloadRun r;
        DownloadInputs in = inputs();
        if (adjust)
            adjust(in);
        in.refreshSystemParameters = [&r] { ++r.refreshed; };
        thread = std::make_unique<downloadTrd>();
        thread->setWorkDir(dir.path());
        thread->setConnectPassDelayMs(1);
        thread->setInputSource([in] { return in; });
        QObject::connect(thread.get(), &downloadTrd::information, [&r](const QString &t) { r.texts << t; });
        QObject::connect(thread.get(), &downloadTrd::signalProgress, [&r](int v) { r.progress << v; });
        QObject::connect(thread.get(), &downloadTrd::openUpgrade, [&r] { ++r.upgradeAsked; });
        QObject::connect(thread.get(), &downloadTrd::downloadErrInfo,
                         [&r](const QString &, int code) { r.mismatchCodes << code; });
        thread->start();
        thread->wait();
        return r;
    }

    QTemporaryDir dir;
    ModelParam model;
    FakePanel panel;
    std::unique_ptr<downloadTrd> thread;
};

#endif // DOWNLOADFIXTURE_H
