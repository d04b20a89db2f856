#include "modelcatalog.h"
#include "qnewprojectwizard.h"
#include "sysparameter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a test inside a folder of its own, which the catalogue reads as the program folder.
class CatalogueFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    void write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

QByteArray catalogue(const char *root, const QByteArray &models)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + ">\n" + models + "</" + root + ">\n";
}

QByteArray descModel(const char *name, const char *inch = "7")
{
    return QByteArray("<Model name=\"") + name + "\"><Inch>" + inch + "</Inch><Pixels>800*480</Pixels></Model>\n";
}

} // namespace

TEST_F(CatalogueFolder, DescriptionElementsReadAsTheirKindAndOddElementsLeaveDefaults)
{
    write(QStringLiteral("EAmodel.dat"), catalogue("EKModel",
        "<Model name=\"A\">"
        "  <Inch>4.3</Inch><Inch>7</Inch>"                     // the later value stands
        "  <Pixels></Pixels><Memory><!-- none --></Memory>"     // no text: defaults stay
        "  <Colors>65536</Colors><Flash>128M</Flash>"
        "  <COM1>TRUE</COM1><COM2>True</COM2><COM3>1</COM3>"    // capitals read, 1 does not
        "  <CAN1>yes</CAN1><CAN2> true</CAN2><USB>tRuE</USB>"
        "  <Group><Voltage>DC24V</Voltage></Group>"             // nested deeper: still read
        "  <Device>12</Device><ethernet>true</ethernet>"        // other record, other case
        "</Model>"
        "<Model><Inch>3.5</Inch></Model>"                       // no name: stored under ""
        "<Model><Inch>5</Inch></Model>"                         // second unnamed: ignored
        "<Model name=\"A\"><Inch>10</Inch></Model>"));           // duplicate: ignored
    ModelCatalog catalog;
    ASSERT_TRUE(catalog.loadModelDescFile());
    ASSERT_EQ(catalog.descMap().keys(), (QStringList{QString(), QStringLiteral("A")}));

    const ModelDesc a = catalog.descMap().value(QStringLiteral("A"));
    EXPECT_EQ(a.Inch, 7.0);
    EXPECT_TRUE(a.Pixels.isEmpty());
    EXPECT_TRUE(a.Memory.isEmpty());
    EXPECT_EQ(a.Colors, 65536);
    EXPECT_EQ(a.Flash, QStringLiteral("128M"));
    EXPECT_EQ(a.Voltage, QStringLiteral("DC24V"));
    EXPECT_TRUE(a.COM1);
    EXPECT_TRUE(a.COM2);
    EXPECT_FALSE(a.COM3);
    EXPECT_FALSE(a.CAN1);
    EXPECT_FALSE(a.CAN2);
    EXPECT_TRUE(a.USB);
    EXPECT_FALSE(a.Ethernet);
    EXPECT_EQ(catalog.descMap().value(QString()).Inch, 3.5);

    // A name the map lacks gives the default description.
    const ModelDesc missing = catalog.descMap().value(QStringLiteral("B"));
    EXPECT_EQ(missing.Inch, 0.0);
    EXPECT_TRUE(missing.Pixels.isEmpty());
    EXPECT_FALSE(missing.COM1);
}

TEST_F(CatalogueFolder, ParameterNumbersReadInTheirBaseAndFailedConversionsGiveZero)
{
    write(QStringLiteral("EAmodelInfo.dat"), catalogue("Anything",  // a root of another name is read too
        "<Model name=\"P\">"
        "  <Device>1A</Device><USB>2</USB><TransBuf>1A</TransBuf>"
        "  <UploadSize>80000000</UploadSize>"                   // too large for a signed field
        "  <maxScreen>200</maxScreen><addrRange>x9</addrRange>"
        "  <macroEntry>80000000</macroEntry><macroRWEntry>3008000G</macroRWEntry>"
        "  <bgb2312>TRUE</bgb2312><buseSPI>false</buseSPI><bDataHL>1</bDataHL>"
        "  <HzFile>HZ.bin</HzFile><startScreen/><Pixels>1*1</Pixels>"
        "</Model>"));
    ModelCatalog catalog;
    const ModelParam p = catalog.paramMap().value(QStringLiteral("P"));
    EXPECT_EQ(p.Device, 0);
    EXPECT_EQ(p.USB, 2);
    EXPECT_EQ(p.TransBuf, 26);
    EXPECT_EQ(p.UploadSize, 0);
    EXPECT_EQ(p.maxScreen, 200);
    EXPECT_EQ(p.addrRange, 0);
    EXPECT_EQ(p.macroEntry, 0x80000000u);
    EXPECT_EQ(p.macroRWEntry, 0u);
    EXPECT_TRUE(p.bgb2312);
    EXPECT_FALSE(p.buseSPI);
    EXPECT_FALSE(p.bDataHL);
    EXPECT_EQ(p.HzFile, QStringLiteral("HZ.bin"));
    EXPECT_TRUE(p.startScreen.isEmpty());

    // Reading the file again replaces nothing: the first record read keeps the name.
    write(QStringLiteral("EAmodelInfo.dat"), catalogue("EKModel", "<Model name=\"P\"><USB>7</USB></Model>"));
    EXPECT_EQ(catalog.paramMap().size(), 1);
    EXPECT_EQ(catalog.paramMap().value(QStringLiteral("P")).USB, 2);
}

TEST_F(CatalogueFolder, MissingAndBrokenFilesKeepWhatWasReadBefore)
{
    ModelCatalog catalog;
    EXPECT_FALSE(catalog.loadModelDescFile());
    EXPECT_FALSE(catalog.loadModelParamFile());
    EXPECT_TRUE(catalog.descMap().isEmpty());

    // Broken inside the second model, and a file cut off inside a model.
    write(QStringLiteral("EAmodel.dat"),
          "<EKModel>" + descModel("One") + "<Model name=\"Two\"><Inch>4</Inch><Pixels>1*2</Flash></Model>"
          + descModel("Three") + "</EKModel>");
    write(QStringLiteral("EBmodel.dat"), "<EBModel>" + descModel("Four") + "<Model name=\"Five\"><Inch>4</Inch>");
    EXPECT_FALSE(catalog.loadModelDescFile());
    EXPECT_FALSE(catalog.loadModelCatalogue(QStringLiteral("EBmodel.dat")));
    EXPECT_EQ(catalog.descMap().keys(), (QStringList{QStringLiteral("Four"), QStringLiteral("One")}));
}

TEST(ModelCatalogue, RootNameComesFromTheFirstCodeInTheFileName)
{
    const struct { const char *file; const char *root; } cases[] = {
        {"HMI_EBmodel.dat", "HMIModel"}, {"EEmodel.dat", "EEModel"}, {"EDmodel.dat", "EDModel"},
        {"EImodel.dat", "EIModel"},      {"EGmodel.dat", "EGModel"}, {"EHmodel.dat", "EHModel"},
        {"ECmodel.dat", "ECModel"},      {"EFmodel.dat", "EFModel"}, {"EJmodel.dat", "EJModel"},
        {"EBmodel.dat", "EBModel"},      {"EKmodel.dat", "EKModel"}, {"EMModel.dat", "TVNModel"},
        {"model.dat", "TVNModel"},       {"ebmodel.dat", "TVNModel"}, {"dir/EDmodel.dat", "EDModel"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ModelCatalog::rootNameFor(QString::fromLatin1(c.file)), QString::fromLatin1(c.root)) << c.file;
}

TEST_F(CatalogueFolder, ProjectModelIsSearchedThroughTheEditionFilesInOrder)
{
    write(QStringLiteral("EAmodel.dat"), catalogue("EKModel", descModel("Shared", "7")));
    write(QStringLiteral("model.dat"), catalogue("TVNModel", descModel("Shared", "3.5") + descModel("Plain")));
    write(QStringLiteral("EHmodel.dat"), catalogue("EHModel", descModel("Eh")));
    write(QStringLiteral("EBmodel.dat"), catalogue("EBModel", descModel("Wanted")));

    ModelCatalog catalog;
    ModelSetup model;
    model.modelName = QStringLiteral("Wanted");
    // Once the default file has been read it is not read again: a model added to it later
    // stays unknown.
    catalog.findProjectModel(ModelSetup());
    write(QStringLiteral("EAmodel.dat"), catalogue("EKModel", descModel("Late")));
    catalog.findProjectModel(model);

    EXPECT_TRUE(catalog.descMap().contains(QStringLiteral("Wanted")));
    EXPECT_TRUE(catalog.descMap().contains(QStringLiteral("Plain")));
    EXPECT_TRUE(catalog.descMap().contains(QStringLiteral("Eh")));
    EXPECT_FALSE(catalog.descMap().contains(QStringLiteral("Late")));
    // The default file wins over the edition files.
    EXPECT_EQ(catalog.descMap().value(QStringLiteral("Shared")).Inch, 7.0);
}

// The program's catalogue lives as long as the program and is read once: its test runs in a
// program of its own, this one started again for that test alone, so that it meets the
// catalogue as a program start does however often and in whatever order the tests here run.
constexpr char kFreshProgram[] = "TVN_CATALOGUE_IN_A_FRESH_PROGRAM";

TEST_F(CatalogueFolder, TheProgramCatalogueRetriesTheDefaultFileUntilItHasBeenRead)
{
    if (!std::getenv(kFreshProgram)) {
        const std::string program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString();
        const std::string filter = std::string("--gtest_filter=")
            + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "."
            + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(setenv(kFreshProgram, "1", 1), 0);
        char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(filter.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
        unsetenv(kFreshProgram);
        ASSERT_EQ(spawned, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test failed in its own program";
        return;
    }
    ModelCatalog &catalog = ModelCatalog::instance();
    EXPECT_TRUE(catalog.descMap().isEmpty());
    write(QStringLiteral("EAmodel.dat"), catalogue("EKModel", descModel("First")));
    EXPECT_EQ(&ModelCatalog::instance(), &catalog);
    EXPECT_TRUE(catalog.descMap().contains(QStringLiteral("First")));
    write(QStringLiteral("EAmodel.dat"), catalogue("EKModel", descModel("Second")));
    EXPECT_FALSE(ModelCatalog::instance().descMap().contains(QStringLiteral("Second")));
}

TEST(ModelDescTexts, TextsAreMadeFromTheFields)
{
    ModelDesc d;
    d.Inch = 7;
    d.Colors = 65536;
    EXPECT_EQ(d.inchText(), QStringLiteral("7.0 inch"));
    EXPECT_EQ(d.lcdText(), QStringLiteral("65536 Colors 7 TFT LCD"));
    d.Inch = 4.3;
    EXPECT_EQ(d.inchText(), QStringLiteral("4.3 inch"));
    EXPECT_EQ(d.lcdText(), QStringLiteral("65536 Colors 4.3 TFT LCD"));
    EXPECT_EQ(d.flashText(), QStringLiteral("(nandFlash)"));
    d.Flash = QStringLiteral("128M");
    EXPECT_EQ(d.flashText(), QStringLiteral("128M(nandFlash)"));

    EXPECT_EQ(d.comText(), QString());
    EXPECT_EQ(d.canText(), QString());
    EXPECT_EQ(d.usbText(), QString());
    EXPECT_EQ(d.ethernetText(), QString());
    d.COM1 = d.COM3 = true;
    d.CAN2 = true;
    d.USB = d.Ethernet = true;
    EXPECT_EQ(d.comText(), QStringLiteral("COM1/COM3"));
    EXPECT_EQ(d.canText(), QStringLiteral("CAN2"));
    EXPECT_EQ(d.usbText(), QStringLiteral("USB device"));
    EXPECT_EQ(d.ethernetText(), QStringLiteral("Ethernet"));
    d.COM2 = d.CAN1 = true;
    EXPECT_EQ(d.comText(), QStringLiteral("COM1/COM2/COM3"));
    EXPECT_EQ(d.canText(), QStringLiteral("CAN1/CAN2"));

    // A new screen takes its size from the text on either side of the "*".
    int width = -1;
    int height = -1;
    QNewProjectWizard::splitPixels(QStringLiteral("800*480"), width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 480);
}

// The catalogue the suite ships, read with the real readers from the program folder.
TEST(ShippedModelCatalogue, CoversTheSimulatorResolutionsAndTheWizardSeries)
{
    const QString bin = QStringLiteral(TVN_BIN_DIR);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(bin));
    ModelCatalog catalog;
    const bool descOk = catalog.loadModelDescFile();
    const QMap<QString, ModelParam> params = catalog.paramMap();
    const bool paramOk = catalog.loadModelParamFile();
    QDir::setCurrent(previous);
    ASSERT_TRUE(descOk);
    ASSERT_TRUE(paramOk);
    const QMap<QString, ModelDesc> &descs = catalog.descMap();
    EXPECT_EQ(descs.keys(), params.keys());

    QSet<QString> resolutions;
    QSet<int> usbKinds;
    QSet<int> devices;
    bool withoutStartPicture = false;
    for (auto it = descs.cbegin(); it != descs.cend(); ++it) {
        const QString &name = it.key();
        const ModelDesc &d = it.value();
        const ModelParam &p = params.value(name);
        SCOPED_TRACE(name.toStdString());
        int width = 0;
        int height = 0;
        QNewProjectWizard::splitPixels(d.Pixels, width, height);
        const QString resolution = QStringLiteral("%1x%2").arg(width).arg(height);
        resolutions.insert(resolution);
        usbKinds.insert(p.USB);
        EXPECT_FALSE(devices.contains(p.Device)) << "model codes are unique";
        devices.insert(p.Device);
        EXPECT_GT(d.Inch, 0.0);
        EXPECT_TRUE(d.COM1);
        // The simulator built for the resolution, raw pictures for the family that has them.
        const QString simulator = QStringLiteral("Simulation_") + resolution + (p.USB == 0 ? "_raw" : "");
        EXPECT_EQ(p.offlineExe, simulator);
        EXPECT_EQ(p.onlineExe, simulator);
        const QString fw = width == 320 ? "Tolvane035.bin" : width == 480 ? "Tolvane043.bin" : "Tolvane070.bin";
        EXPECT_EQ(p.fbottomFile, fw);
        // The compiler copies the font from "Firmware" and the download sends it: it must be the
        // one font file the panel runtime reads, which the build makes.
        EXPECT_EQ(p.HzFile, QStringLiteral("HZ.bin"));
#ifdef TVN_HZ_FONT_FILE
        EXPECT_TRUE(QFileInfo::exists(bin + QStringLiteral("/Firmware/") + p.HzFile));
        EXPECT_EQ(QFileInfo(QStringLiteral(TVN_HZ_FONT_FILE)).fileName(), p.HzFile);
#endif
        EXPECT_GT(p.TransBuf, 0);
        EXPECT_GT(p.maxScreen, 0);
        EXPECT_LE(p.maxScreen, 200);
        EXPECT_GT(p.maxControl, 0);
        EXPECT_GT(p.addrRange, 0);
        EXPECT_GT(p.UploadSize, 0);
        EXPECT_FALSE(p.drivePath.isEmpty());
        EXPECT_FALSE(p.com1Suffix.isEmpty());
        EXPECT_EQ(p.macroEntryStr, QString::number(p.macroEntry, 16).toUpper());
        // A start picture lies in the picture folder, at the panel's size.
        if (p.startScreen.isEmpty()) {
            withoutStartPicture = true;
        } else {
            const QImage picture(bin + QStringLiteral("/Extern/") + p.startScreen);
            ASSERT_FALSE(picture.isNull()) << p.startScreen.toStdString();
            EXPECT_EQ(picture.size(), QSize(width, height));
        }
    }
    EXPECT_EQ(resolutions, (QSet<QString>{"320x240", "480x272", "800x480"}));
    EXPECT_TRUE(usbKinds.contains(0));
    EXPECT_TRUE(usbKinds.contains(1) || usbKinds.contains(2));
    EXPECT_TRUE(withoutStartPicture);

    // Every series of the new-project page has models; its default choice is the fourth
    // from the last of the default series.
    for (const char *series : {"EK", "QRA"})
        EXPECT_FALSE(descs.keys().filter(QLatin1String(series)).isEmpty()) << series;
    EXPECT_GE(descs.keys().filter(QStringLiteral("ULK")).size(), 4);
}
