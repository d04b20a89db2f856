#ifndef DOWNLOADINPUTS_H
#define DOWNLOADINPUTS_H

#include "modelparam.h"
#include "scenelimit.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

// What one USB download reads of the project, the compile and the download options. The
// thread takes it once at the start of every run, on the GUI thread, so that it never reads
// the window's data while the user could change them.
struct DownloadInputs {
    struct Scene {
        QString name;
        QString number;
        int width = 0;
        int height = 0;
    };
    struct Protocol {
        QString maker;
        QString driver;
    };

    QString modelName;
    ModelParam model;
    // The whole model catalogue, to name the model of a panel that reports another code.
    QMap<QString, ModelParam> catalogue;
    QVector<Scene> scenes;
    // Per scene position, from the last compile: compressed background length, compressed
    // item picture bytes and the item picture memory of the scene.
    std::array<quint32, ProjectFile::kMaxScenes> sheetPicLen{};
    std::array<quint32, ProjectFile::kMaxScenes> itemPicLen{};
    std::array<quint32, ProjectFile::kMaxScenes> itemPicMem{};
    bool startScreen = false;
    QString startPicture;
    // The driver of each of the panel's PLC ports: entry 0 for COM1, entry 1 for COM2, from the
    // first device protocol of the link set to the port; a port without a device has an entry
    // with no maker and no driver, or none after the last port that has one.
    QVector<Protocol> portDrivers;
    // The driver names the serial driver catalogue holds; a driver path is built only from a
    // maker and driver that it names.
    QStringList knownMakers;
    QStringList knownDrivers;
    bool hasDataLogs = false;
    bool uploadPassword = false;
    bool highLevelPassword = false;
    bool needUpload = false;
    QString uploadPasswordText;
    int clearHisAlarm = 1;
    int clearHisData = 1;
    int clearRecipe = 1;
    int downloadWord = 1;
    bool clockToPanel = false;
    // The line settings of the link on the panel's COM1, which a serial download uses: the panel
    // is reached with what its first link block holds (these defaults when no link is on COM1).
    int baudRate = 9600;
    int dataBitsIndex = 1;
    int parityIndex = 0;
    int stopBitsIndex = 0;
    // Rewrites "compile/SysPara.dat" with the time of the download.
    std::function<void()> refreshSystemParameters;
};

#endif
