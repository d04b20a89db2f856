// A main window holding a project for the address tests: a working folder with the shipped
// serial driver catalogue and one authored driver that no driver of ours speaks, links whose
// devices carry the catalogue's register lists as an opened project has them, and a panel
// model with an address limit.
#ifndef ADDRESSPROJECT_H
#define ADDRESSPROJECT_H

#include "../../support/programfolder.h"
#include "language.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "serialdrivercatalog.h"
#include "sysparameter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in test messages as text, not as arrays of code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace addressproject {

inline const char kModel[] = "EK070A";

// A catalogue driver for a maker we have no driver for: bit I in octal, word VW in decimal,
// word HX in hexadecimal.
inline const char kSiemensDriver[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<CFG>
  <PLC name="Siemens_S7_200">
    <DriverName>Siemens_S7_200</DriverName>
    <BIT_ADDR_REG>I</BIT_ADDR_REG>
    <WORT_ADDR_REG>VW,HX</WORT_ADDR_REG>
    <ALL_ADDR_REG>I,VW,HX</ALL_ADDR_REG>
    <ALL_ADDR_RADIX>8,10,16</ALL_ADDR_RADIX>
    <ADDR_RANGE>0-177,0-2047,0-FFF</ADDR_RANGE>
  </PLC>
</CFG>
)";

class AddressProject
{
public:
    // english: the interface language, with the English translation set installed.
    explicit AddressProject(bool english)
    {
        EXPECT_TRUE(m_dir.isValid());
        copyFolderTree(QStringLiteral(TVN_BIN_DIR "/Link"), m_dir.filePath(QStringLiteral("Link")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("Link/serial/SIEMENS")));
        QFile siemens(m_dir.filePath(QStringLiteral("Link/serial/SIEMENS/Siemens_S7_200.ini")));
        EXPECT_TRUE(siemens.open(QIODevice::WriteOnly));
        siemens.write(kSiemensDriver);
        siemens.close();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());

        g_bEnglish = english ? 1 : 0;
        if (english) {
            EXPECT_TRUE(m_translator.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&m_translator);
        }
        window = std::make_unique<MainWindow>();
        window->m_pSysParameter = new SysParameter;
        window->m_pProjectSysData = new ProjectSysData;
        window->m_pSysParameter->model.modelName = QLatin1String(kModel);
        setAddrRange(65535);
        m_catalog = loadSerialDriverCatalog();
    }
    ~AddressProject()
    {
        window.reset();
        QCoreApplication::removeTranslator(&m_translator);
        g_bEnglish = 0;
        QDir::setCurrent(m_previous);
    }

    void setAddrRange(qint32 range)
    {
        ModelParam param;
        param.addrRange = range;
        window->m_modelParamMap.insert(QLatin1String(kModel), param);
    }

    // A device with the register lists of its catalogue driver, as opening a project gives it.
    ProtocolInfo device(const QString &name, const QString &maker, const QString &protocol, qint32 station) const
    {
        ProtocolInfo p;
        p.deviceName = name;
        p.manufacturer = maker;
        p.protocol = protocol;
        p.commSetting1 = station;
        for (const SerialMakerEntry &entry : m_catalog) {
            if (entry.Maker != maker)
                continue;
            for (const SerialDriverInfo &driver : entry.Drivers) {
                if (driver.DriverFile == protocol)
                    MainWindow::copyCatalogDriverFields(p, driver);
            }
        }
        EXPECT_FALSE(p.registerLists[0].isEmpty()) << protocol.toStdString();
        return p;
    }

    // COM1: PLC1 (FX3U programming port), SIE (catalogue only). COM2: PLC2 and a second PLC1,
    // both Modbus (Tessmar map). Then a Modbus slave link, a link without a device and a link
    // without a name, which the address entry leaves out, and NET with PLC3 (FX computer link),
    // the sixth link but the third one listed.
    void useStandardLinks()
    {
        LinkInfo com1(0, QStringLiteral("COM1"));
        com1.protocols = {device(QStringLiteral("PLC1"), QStringLiteral("MITSUBISHI"), QStringLiteral("Quillon"), 3),
                          device(QStringLiteral("SIE"), QStringLiteral("SIEMENS"), QStringLiteral("Siemens_S7_200"), 2)};
        LinkInfo com2(1, QStringLiteral("COM2"));
        com2.protocols = {device(QStringLiteral("PLC2"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 7),
                          device(QStringLiteral("PLC1"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 9)};
        LinkInfo slave(2, QStringLiteral("SLAVE"));
        ProtocolInfo slaveDevice;
        slaveDevice.deviceName = QStringLiteral("PANEL");
        slaveDevice.protocol = QStringLiteral("Modbus_RTU_Slaver");
        slave.protocols = {slaveDevice};
        LinkInfo empty(3, QStringLiteral("EMPTY"));
        LinkInfo unnamed(3, QString());
        unnamed.protocols = {device(QStringLiteral("PLCX"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1)};
        LinkInfo net(3, QStringLiteral("NET"));
        net.protocols = {device(QStringLiteral("PLC3"), QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 4)};
        window->m_pSysParameter->links = {com1, com2, slave, empty, unnamed, net};
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QTranslator m_translator;
    QVector<SerialMakerEntry> m_catalog;
};

// A test in both interface languages (parameter 0 Chinese, 1 English) over the project above
// with its standard links.
class AddressProjectTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        project = std::make_unique<AddressProject>(english());
        project->useStandardLinks();
        window = project->window.get();
    }
    void TearDown() override { project.reset(); }

    bool english() const { return GetParam() != 0; }
    QString text(const char *chinese, const char *englishText) const
    {
        return QString::fromUtf8(english() ? englishText : chinese);
    }

    std::unique_ptr<AddressProject> project;
    MainWindow *window = nullptr;
};

} // namespace addressproject

#endif
