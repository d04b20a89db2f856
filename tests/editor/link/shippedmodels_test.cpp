// Every panel model of the catalogue the suite ships: a project compiled by the real editor
// for that model goes to a panel of that model over USB and over a serial port, and a panel of
// another model of the catalogue is refused with the mismatch texts. The panels of the tests
// answer the handshake with the code the catalogue gives their model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "../../support/programfolder.h"
#include "compilefixture.h"
#include "downloaddlg.h"
#include "downloadlog.h"
#include "downloadtrd.h"
#include "fakepanel.h"
#include "fakeserialpanel.h"
#include "modelcatalog.h"
#include "qnewprojectwizard.h"
#include "serialdownloadtrd.h"
#include "upgradedlg.h"

namespace {

const QString kMismatch =
    QStringLiteral("The upper and lower models are inconsistent. Please confirm the models and download again");

struct ShippedModel {
    QString name;
    ModelParam param;
    ModelDesc desc;
};

// The catalogue as the editor reads it from its program folder.
QVector<ShippedModel> shippedModels()
{
    const QString previous = QDir::currentPath();
    QVector<ShippedModel> models;
    if (!QDir::setCurrent(QStringLiteral(TVN_BIN_DIR)))
        return models;
    ModelCatalog catalog;
    catalog.loadModelDescFile();
    const QMap<QString, ModelParam> params = catalog.paramMap();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        models.append({it.key(), it.value(), catalog.descMap().value(it.key())});
    QDir::setCurrent(previous);
    return models;
}

class ShippedModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
        models = shippedModels();
        ASSERT_FALSE(models.isEmpty());
    }
    void TearDown() override
    {
        dialog.reset();
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
        ::unsetenv("TOLVANE_COM1");
    }

    // The fixture project made for the model (its screens at the model's resolution) in a
    // folder that holds the program's data and the panel font, compiled and opened in the
    // download dialog.
    void compileFor(const ShippedModel &m)
    {
        dialog.reset();
        fixture.reset();
        dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir->isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir->path());
        QDir(dir->path()).mkpath(QStringLiteral("Firmware"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TVN_BIN_DIR "/Firmware/") + m.param.HzFile,
                                dir->path() + QStringLiteral("/Firmware/") + m.param.HzFile));
        fixture = std::make_unique<CompileFixture>(m.param.USB, dir->path());
        MainWindow &w = *fixture->window;
        for (const ShippedModel &each : std::as_const(models))
            w.m_modelParamMap.insert(each.name, each.param);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(QNewProjectWizard::splitPixels(m.desc.pixels(), width, height)) << m.desc.pixels().toStdString();
        w.m_pSysParameter->model.modelName = m.name;
        w.m_pSysParameter->model.pixelText = m.desc.pixels();
        w.m_pSysParameter->options.screenWidth = width;
        w.m_pSysParameter->options.screenHeight = height;
        for (TvnDrawScene *screen : {fixture->screenA, fixture->screenB}) {
            screen->m_pageRect = QRectF(0, 0, width, height);
            screen->setPageRect(0, 0, width, height);
        }
        ASSERT_TRUE(w.StartCompileThread());
        ASSERT_TRUE(fixture->waitForCompile());
        ASSERT_TRUE(fixture->outputLines().contains(QStringLiteral("Compile Success...")))
            << fixture->outputLines().join(QLatin1Char('\n')).toStdString();

        dialog = std::make_unique<DownLoadDlg>(fixture->window.get());
        dialog->usbThread()->setConnectPassDelayMs(1);
        dialog->serialThread()->setReadAttemptMs(5);
        dialog->serialThread()->setBlockPauseMs(1);
        boxes.clear();
        dialog->runBox = [this](QWidget *box) {
            if (auto *b = qobject_cast<QMessageBox *>(box))
                boxes << b->text();
            return int(QMessageBox::Ok);
        };
    }
    template <class T> T *child(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    QStringList log() { return downloadLog(dialog.get()); }
    // Every line of the log shows whole: none is wider than its column.
    void expectLogFits()
    {
        auto *table = child<QTableWidget>("m_table");
        for (const QString &row : log())
            EXPECT_LE(table->fontMetrics().horizontalAdvance(row), table->columnWidth(0)) << row.toStdString();
    }
    void download(bool serial)
    {
        if (serial) {
            child<QRadioButton>("radioPort")->click();
            child<QComboBox>("Port_Com")->setCurrentIndex(0);
        } else {
            child<QRadioButton>("radioUSB")->click();
        }
        child<QPushButton>("m_downloadbtn")->click();
        QElapsedTimer clock;
        clock.start();
        while ((dialog->usbThread()->isRunning() || dialog->serialThread()->isRunning()) && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        expectLogFits();
    }
    // A model of the catalogue that reports another code than m.
    const ShippedModel *another(const ShippedModel &m) const
    {
        for (const ShippedModel &other : models)
            if (other.param.Device != m.param.Device)
                return &other;
        return nullptr;
    }

    QString oldDir;
    QVector<ShippedModel> models;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<DownLoadDlg> dialog;
    QStringList boxes;
};

} // namespace

TEST_F(ShippedModels, EachModelsProjectGoesToAPanelOfThatModelOverUsbAndSerial)
{
    for (const ShippedModel &m : std::as_const(models)) {
        SCOPED_TRACE(m.name.toStdString());
        compileFor(m);
        {
            FakePanel panel(m.param.USB);
            panel.modelCode = m.param.Device;
            download(false);
            const QStringList rows = log();
            EXPECT_TRUE(rows.contains(QStringLiteral("Control terminal model is correct")));
            EXPECT_TRUE(rows.contains(QStringLiteral("Download Finished"))) << rows.join('\n').toStdString();
            EXPECT_EQ(child<QProgressBar>("m_progress")->value(), 100);
            EXPECT_EQ(panel.dataAfter(PanelCmd::SheetParaCMD), readAll(dir->path() + "/compile/SheetPara.dat"));
            EXPECT_FALSE(panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        }
        {
            FakeSerialPanel panel(m.param.USB);
            panel.modelCode = m.param.Device;
            ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
            download(true);
            const QStringList rows = log();
            EXPECT_EQ(rows.count(QStringLiteral("Is checking the model matching")), 1);
            EXPECT_TRUE(rows.contains(QStringLiteral("Control terminal model is correct")));
            EXPECT_EQ(rows.last(), QStringLiteral("Reboot system")) << rows.join('\n').toStdString();
            EXPECT_EQ(child<QProgressBar>("m_progress")->value(), 100);
            EXPECT_EQ(panel.dataAfter(PanelCmd::AddrParaCMD), readAll(dir->path() + "/compile/AddrPara.dat"));
            EXPECT_FALSE(dialog->serialThread()->isPortOpen());
        }
    }
}

TEST_F(ShippedModels, APanelOfAnotherModelIsRefusedWithTheMismatchTexts)
{
    for (const ShippedModel &m : std::as_const(models)) {
        SCOPED_TRACE(m.name.toStdString());
        const ShippedModel *other = another(m);
        ASSERT_NE(other, nullptr);
        compileFor(m);
        {
            FakeSerialPanel panel(m.param.USB);
            panel.modelCode = other->param.Device;
            ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
            download(true);
            const QStringList rows = log();
            // Each attempt tells the mismatch, and the last of these texts ends the run.
            const QString mismatch = QStringLiteral("Control terminal model is wrong") + QChar(uchar(other->param.Device));
            EXPECT_EQ(rows.count(mismatch), SerialDownLoadTrd::kModelAttempts);
            EXPECT_EQ(rows.last(), mismatch);
            EXPECT_FALSE(rows.contains(QStringLiteral("Control terminal model is correct")));
            panel.settle();
            EXPECT_FALSE(panel.transcript().contains(QStringLiteral("34")));
        }
        {
            FakePanel panel(m.param.USB);
            panel.modelCode = other->param.Device;
            // The second handshake waits until the report of the first has been answered, as
            // a real panel's slower reconnect does.
            QSemaphore answered;
            panel.afterWrite = [&](int index) {
                if (index == 1)
                    answered.acquire();
            };
            dialog->runBox = [&](QWidget *w) {
                if (auto *b = qobject_cast<QMessageBox *>(w))
                    boxes << b->text();
                QTimer::singleShot(0, [&answered] { answered.release(); });
                return int(QMessageBox::Ok);
            };
            dialog->show();
            download(false);
            ASSERT_FALSE(boxes.isEmpty());
            EXPECT_EQ(boxes.first(),
                      QStringLiteral("Current configuration model:%1 ,HMI model:%2. \nConfiguration model and touch "
                                     "screen model are inconsistent, please confirm the model and download again!")
                          .arg(m.name, modelNameOfCode(fixture->window->m_modelParamMap, other->param.Device)));
            EXPECT_TRUE(log().contains(kMismatch));
            EXPECT_FALSE(log().contains(QStringLiteral("Download Finished")));
            EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
            EXPECT_TRUE(panel.blocksWithCode(PanelCmd::InitControlCMD).isEmpty());
        }
    }
}

// A station that answers with a code no model of the catalogue has: the log ends with the
// mismatch text and its code's character.
TEST_F(ShippedModels, AStationOfNoModelEndsWithTheMismatchText)
{
    const ShippedModel &m = models.last();
    compileFor(m);
    FakeSerialPanel station(m.param.USB);
    station.modelCode = 'A';
    ::setenv("TOLVANE_COM1", station.path().c_str(), 1);
    download(true);
    EXPECT_EQ(log().last(), QStringLiteral("Control terminal model is wrongA"));
}

// Every shipped model can be upgraded over the serial port with the firmware file the catalogue
// names for it, and with no other model's firmware of another family.
TEST_F(ShippedModels, EachModelTakesItsOwnFirmwareInTheSerialUpgrade)
{
    for (const ShippedModel &m : std::as_const(models)) {
        SCOPED_TRACE(m.name.toStdString());
        ASSERT_FALSE(m.param.fbottomFile.isEmpty());
        const QString own = QStringLiteral(TVN_BIN_DIR "/Firmware/") + m.param.fbottomFile;
        EXPECT_TRUE(UpGradeDlg::firmwareFitsFamily(m.name, m.param.fbottomFile, own));
        for (const ShippedModel &other : std::as_const(models)) {
            if (other.param.fbottomFile == m.param.fbottomFile)
                continue;
            EXPECT_FALSE(UpGradeDlg::firmwareFitsFamily(m.name, m.param.fbottomFile,
                                                        QStringLiteral(TVN_BIN_DIR "/Firmware/") + other.param.fbottomFile))
                << other.param.fbottomFile.toStdString();
        }
    }
}
