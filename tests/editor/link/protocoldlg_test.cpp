// The device protocol dialog driven as a user would, in both interface languages, over small
// catalogues written here and over the catalogue the build ships.
#include "linkdialogtest.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "protocoldlg.h"
#include "serialdrivercatalog.h"
#include "sysparameter.h"
#include "ui_protocoldlg.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

SerialDriverInfo driver(const QString &name, int station, int timeout, int length, int retry, int interval,
                        int cycle, int portType = 1)
{
    SerialDriverInfo d;
    d.DriverName = name + QStringLiteral(" driver");
    d.DriverFile = name;
    d.ALL_ADDR_REG = {QStringLiteral("D"), QStringLiteral("M")};
    d.DefaultStation = station;
    d.DefaultTimeout = timeout;
    d.DefaultMaxRwLen = length;
    d.DefaultRetryTimes = retry;
    d.DefaultIntervalTime = interval;
    d.DefaultCollectRate = cycle;
    d.Baud = 19200;
    d.Parity = 2;
    d.DataBits = 7;
    d.StopBits = 1;
    d.WorkMode = 1;
    d.LinkKind = portType;
    return d;
}

// Makers in the order a catalogue lists them; "NOTABLE" has no display text.
QVector<SerialMakerEntry> smallCatalogue()
{
    return {
        {QStringLiteral("DELTA"), {driver(QStringLiteral("Delta_DVP"), 1, 500, 32, 2, 5, 10)}},
        {QStringLiteral("MITSUBISHI"),
         {driver(QStringLiteral("Pellinore"), 0, 800, 64, 1, 0, 20),
          driver(QStringLiteral("Quillon"), 300, 20, 300, 3, 7, 0)}},
        {QStringLiteral("NOTABLE"), {driver(QStringLiteral("Plain"), 2, 100, 16, 0, 0, 5)}},
        {QStringLiteral("PANASONIC"),
         {driver(QStringLiteral("Fp_A"), 1, 1000, 24, 2, 0, 5), driver(QStringLiteral("Fp_B"), 2, 900, 30, 1, 0, 5)}},
        {QStringLiteral("SORVIK"),
         {driver(QStringLiteral("Sorvik_XD"), 1, 1000, 32, 2, 10, 5),
          driver(QStringLiteral("Sorvik_XCM"), 1, 1000, 40, 2, 10, 5)}},
        {QStringLiteral("ETH"), {driver(QStringLiteral("Eth_Only"), 1, 100, 16, 0, 0, 5, 2)}},
    };
}

class ProtocolDlgTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        window->m_serialDriverCatalog = smallCatalogue();
    }

    // A stored device of COM1 with its own numbers.
    ProtocolInfo stored(const QString &name, const QString &maker, const QString &protocol, int station) const
    {
        ProtocolInfo p;
        p.deviceName = name;
        p.manufacturer = maker;
        p.protocol = protocol;
        p.commSetting1 = station;
        p.commSetting2 = 1500;
        p.commSetting3 = 12;
        p.commSetting4 = 4;
        p.commSetting5 = 25;
        p.commSetting6 = 33;
        p.devicePort = 8000;
        return p;
    }

    void accept(ProtocolDlg &dialog) { QTest::mouseClick(dialog.ui->btn_accept, Qt::LeftButton); }

};

INSTANTIATE_TEST_SUITE_P(Languages, ProtocolDlgTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(ProtocolDlgTest, ANewProtocolOpensWithTheQuillonDefaultsBoundedByTheBoxes)
{
    ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
    EXPECT_EQ(dialog.windowTitle(), english() ? QStringLiteral("Bus") : QStringLiteral("协议"));
    EXPECT_EQ(dialog.ui->combo_manu->currentText(), QStringLiteral("MITSUBISHI(三菱)"));
    EXPECT_EQ(dialog.ui->combo_protocol->currentText(), QStringLiteral("Quillon"));
    // Station 300, time-out 20, length 300 and cycle 0 show as the nearest ends of the ranges.
    EXPECT_EQ(dialog.ui->spin_stationIndex->value(), 255);
    EXPECT_EQ(dialog.ui->spin_time->value(), 50);
    EXPECT_EQ(dialog.ui->spin_length->value(), 256);
    EXPECT_EQ(dialog.ui->spin_retry->value(), 3);
    EXPECT_EQ(dialog.ui->spin_interval->value(), 7);
    EXPECT_EQ(dialog.ui->spin_cycleTime->value(), 1);
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Quillon"));
    EXPECT_TRUE(dialog.ui->combo_manu->isEnabled());
    EXPECT_TRUE(dialog.ui->combo_protocol->isEnabled());
    EXPECT_TRUE(dialog.ui->spin_cycleTime->isHidden());
    EXPECT_TRUE(dialog.ui->label_12->isHidden());
    EXPECT_TRUE(dialog.ui->label_13->isHidden());
    EXPECT_EQ(dialog.size(), QSize(426, 476));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Serial makers only, in catalogue order, one without a display text as an empty entry.
    QStringList makers;
    for (int i = 0; i < dialog.ui->combo_manu->count(); ++i)
        makers << dialog.ui->combo_manu->itemText(i);
    EXPECT_EQ(makers, (QStringList{QStringLiteral("DELTA(台达)"), QStringLiteral("MITSUBISHI(三菱)"), QString(),
                                   QStringLiteral("PANASONIC(松下)"), QStringLiteral("SORVIK(索维)")}));
}

TEST_P(ProtocolDlgTest, AFurtherDeviceShowsItsStoredValuesWithMakerAndProtocolFixed)
{
    struct Case { int index; bool enabled; };
    for (const Case &c : {Case{1, false}, Case{0, true}}) {
        ProtocolInfo p = stored(QStringLiteral("Press"), QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 300);
        p.commSetting2 = 20;
        ProtocolDlg dialog(p, c.index, 1, window.get());
        EXPECT_EQ(dialog.ui->combo_manu->currentText(), QStringLiteral("MITSUBISHI(三菱)"));
        EXPECT_EQ(dialog.ui->combo_protocol->currentText(), QStringLiteral("Pellinore"));
        EXPECT_EQ(dialog.ui->combo_manu->isEnabled(), c.enabled);
        EXPECT_EQ(dialog.ui->combo_protocol->isEnabled(), c.enabled);
        EXPECT_EQ(dialog.ui->spin_stationIndex->value(), 255);
        EXPECT_EQ(dialog.ui->spin_time->value(), 50);
        EXPECT_EQ(dialog.ui->spin_length->value(), 12);
        EXPECT_EQ(dialog.ui->spin_retry->value(), 4);
        EXPECT_EQ(dialog.ui->spin_interval->value(), 25);
        EXPECT_EQ(dialog.ui->spin_cycleTime->value(), 33);
        EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Press"));
    }
}

TEST_P(ProtocolDlgTest, AProtocolTheMakerNoLongerOffersLeavesItsFirstButKeepsTheStoredNumbers)
{
    ProtocolDlg dialog(stored(QStringLiteral("Old"), QStringLiteral("DELTA"), QStringLiteral("Gone"), 9), 0, 1,
                       window.get());
    EXPECT_EQ(dialog.ui->combo_manu->currentText(), QStringLiteral("DELTA(台达)"));
    EXPECT_EQ(dialog.ui->combo_protocol->currentText(), QStringLiteral("Delta_DVP"));
    EXPECT_EQ(dialog.ui->spin_stationIndex->value(), 9);
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Old"));
}

TEST_P(ProtocolDlgTest, OtherLinkKindsListNoSerialMaker)
{
    window->m_serialDriverCatalog.removeLast(); // the serial catalogue holds serial drivers only
    for (int portType : {2, 3, 0}) {
        ProtocolDlg dialog(ProtocolInfo(), -1, portType, window.get());
        EXPECT_EQ(dialog.ui->combo_manu->count(), 0) << portType;
        EXPECT_EQ(dialog.ui->combo_protocol->count(), 0) << portType;
        EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty()) << portType;
        EXPECT_TRUE(dialog.ui->edit_name->text().isEmpty()) << portType;
    }
}

TEST_P(ProtocolDlgTest, TheLengthNoteFollowsMakerAndProtocol)
{
    const QString title = english() ? QStringLiteral("Prompt: ") : QStringLiteral("温馨提示：");
    const QString message = english() ? QStringLiteral("The maximum read write length cannot exceed 24")
                                      : QStringLiteral("最大读写长度不能超过24");
    ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
    QComboBox *makers = dialog.ui->combo_manu;
    QComboBox *protocols = dialog.ui->combo_protocol;
    const auto background = [&] { return dialog.ui->label_Prompt->palette().color(QPalette::Window); };
    // The note shows whole in its place on the shown dialog, in either language.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto shownWhole = [&] {
        const QLabel *note = dialog.ui->label_Prompt;
        const QSize need = note->wordWrap() ? QSize(note->width(), note->heightForWidth(note->width())) : note->sizeHint();
        EXPECT_LE(need.width(), note->width()) << note->text().toStdString();
        EXPECT_LE(need.height(), note->height()) << note->text().toStdString();
        EXPECT_LE(note->x() + note->width(), note->parentWidget()->width());
    };
    EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty());
    EXPECT_EQ(background(), QColor(240, 240, 240));

    makers->setCurrentIndex(makers->findText(QStringLiteral("SORVIK(索维)")));
    EXPECT_EQ(protocols->currentText(), QStringLiteral("Sorvik_XD"));
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Sorvik_XD"));
    EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty());
    protocols->setCurrentIndex(1);
    EXPECT_EQ(dialog.ui->label_Prompt->text(), title + QStringLiteral("Sorvik_XCM") + message);
    shownWhole();
    EXPECT_EQ(background(), QColor(85, 255, 255));
    EXPECT_TRUE(dialog.ui->label_Prompt->autoFillBackground());
    EXPECT_EQ(dialog.ui->spin_length->value(), 40);

    // A noted maker shows the note on the maker change; another of its protocols empties it.
    makers->setCurrentIndex(makers->findText(QStringLiteral("PANASONIC(松下)")));
    EXPECT_EQ(dialog.ui->label_Prompt->text(), title + QStringLiteral("PANASONIC(松下)") + message);
    shownWhole();
    protocols->setCurrentIndex(1);
    EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty());
    EXPECT_EQ(background(), QColor(240, 240, 240));
    EXPECT_EQ(dialog.ui->spin_length->value(), 30);
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Fp_B"));
}

TEST_P(ProtocolDlgTest, RestoreDefaultsReturnsTheSixNumbersAndKeepsTheName)
{
    ProtocolDlg dialog(stored(QStringLiteral("Mine"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 9), 0, 1,
                       window.get());
    QTest::mouseClick(dialog.ui->btn_default, Qt::LeftButton);
    EXPECT_EQ(dialog.ui->spin_stationIndex->value(), 1);
    EXPECT_EQ(dialog.ui->spin_time->value(), 500);
    EXPECT_EQ(dialog.ui->spin_length->value(), 32);
    EXPECT_EQ(dialog.ui->spin_retry->value(), 2);
    EXPECT_EQ(dialog.ui->spin_interval->value(), 5);
    EXPECT_EQ(dialog.ui->spin_cycleTime->value(), 10);
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Mine"));

    // A protocol without a catalogue driver has no defaults to restore.
    dialog.ui->combo_protocol->addItem(QStringLiteral("delta_dvp"));
    dialog.ui->combo_protocol->setCurrentIndex(1);
    dialog.ui->spin_time->setValue(777);
    QTest::mouseClick(dialog.ui->btn_default, Qt::LeftButton);
    EXPECT_EQ(dialog.ui->spin_time->value(), 777);
}

TEST_P(ProtocolDlgTest, OkOnAStoredDeviceChangesNothing)
{
    for (const QString &maker : {QStringLiteral("MITSUBISHI"), QStringLiteral("SORVIK")}) {
        ProtocolInfo p = stored(QStringLiteral("Dev"), maker,
                                maker == QStringLiteral("SORVIK") ? QStringLiteral("Sorvik_XCM")
                                                                  : QStringLiteral("Pellinore"), 5);
        for (const SerialMakerEntry &entry : std::as_const(window->m_serialDriverCatalog)) {
            for (const SerialDriverInfo &d : entry.Drivers) {
                if (entry.Maker == maker && d.DriverFile == p.protocol)
                    MainWindow::copyCatalogDriverFields(p, d);
            }
        }
        window->m_pSysParameter->links[0].protocols = {p};
        ProtocolDlg dialog(p, 0, 1, window.get());
        accept(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << maker.toStdString();
        EXPECT_TRUE(dialog.m_protocolInfo == p) << maker.toStdString();
        EXPECT_TRUE(warnings.isEmpty());
    }
}

TEST_P(ProtocolDlgTest, AcceptanceRefusesTakenNamesAndStationsAndAnEmptyName)
{
    // COM1: PLC1 station 1, PLC2 station 3; COM2: Other station 7 at index 0 and Dev%1 station 5,
    // same port. A name is shown as typed, whatever it holds.
    window->m_pSysParameter->links[0].protocols = {
        stored(QStringLiteral("PLC1"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 1),
        stored(QStringLiteral("PLC2"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 3)};
    window->m_pSysParameter->links[1].protocols = {
        stored(QStringLiteral("Other"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 7),
        stored(QStringLiteral("Dev%1"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5)};
    const auto nameTaken = [&](const QString &n) {
        return english() ? QStringLiteral("Protocol name \"") + n + QStringLiteral("\" already exists")
                         : QStringLiteral("设备名称 \"") + n + QStringLiteral("\" 已存在");
    };
    const auto stationTaken = [&](const QString &n, int s) {
        return english() ? QStringLiteral("Protocol name \"") + n + QStringLiteral("\" already exists station number ") +
                               QString::number(s)
                         : QStringLiteral("设备名称 \"") + n + QStringLiteral("\" 已存在站号 ") + QString::number(s);
    };
    const QString empty = english() ? QStringLiteral("Protocol name cannot be empty") : QStringLiteral("设备名称不能为空");
    struct Case { int index; QString name; int station; QString warning; };
    const Case cases[] = {
        {1, QStringLiteral("PLC2"), 3, QString()},               // the record itself
        {1, QStringLiteral(" PLC2 "), 3, QString()},             // blanks make another name
        {-1, QStringLiteral("PLC1"), 9, nameTaken(QStringLiteral("PLC1"))},
        {-1, QStringLiteral("plc1"), 9, nameTaken(QStringLiteral("plc1"))}, // the device is found ignoring case
        {1, QStringLiteral("Other"), 9, nameTaken(QStringLiteral("Other"))},
        {2, QStringLiteral("New"), 3, stationTaken(QStringLiteral("PLC2"), 3)},
        {1, QStringLiteral("New"), 7, stationTaken(QStringLiteral("Other"), 7)}, // across links on one port
        {0, QStringLiteral("New"), 7, QString()},               // the other link's device at the edit index
        {0, QStringLiteral("New"), 5, stationTaken(QStringLiteral("Dev%1"), 5)},
        {-1, QStringLiteral("Dev%1"), 9, nameTaken(QStringLiteral("Dev%1"))},
        {1, QString(), 9, empty},
    };
    for (const Case &c : cases) {
        ProtocolInfo p = stored(QStringLiteral("PLC2"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 3);
        ProtocolDlg dialog(p, c.index == -1 ? 2 : c.index, 1, window.get());
        const ProtocolInfo before = dialog.m_protocolInfo;
        dialog.ui->edit_name->setText(c.name);
        dialog.ui->spin_stationIndex->setValue(c.station);
        for (int attempt = 0; attempt < 2; ++attempt) {
            warnings.clear();
            accept(dialog);
            const std::string what = c.name.toStdString() + " @" + std::to_string(c.index);
            if (c.warning.isEmpty()) {
                EXPECT_TRUE(warnings.isEmpty()) << what << " " << warnings.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << what;
                EXPECT_EQ(dialog.m_protocolInfo.deviceName, c.name) << what;
                EXPECT_EQ(dialog.m_protocolInfo.commSetting1, c.station) << what;
                break;
            }
            EXPECT_EQ(warnings, QStringList{c.warning}) << what;
            EXPECT_NE(dialog.result(), QDialog::Accepted) << what;
            EXPECT_TRUE(dialog.m_protocolInfo == before) << what;
            EXPECT_EQ(dialog.ui->edit_name->text(), c.name) << what;
        }
    }
}

// The panel waits the frame interval in 2 ms ticks counted in a byte: an interval it cannot keep
// is refused with the range, and the stored device stays as it was.
TEST_P(ProtocolDlgTest, AFrameIntervalThePanelCannotKeepIsRefusedWithTheRange)
{
    const QString range = english() ? QStringLiteral("The frame interval must be between 0 and 510 ms")
                                    : QStringLiteral("帧间隔时间必须在0到510毫秒之间");
    struct Case { int ms; bool taken; };
    for (const Case c : {Case{0, true}, Case{100, true}, Case{510, true}, Case{511, false}, Case{30000, false}}) {
        SCOPED_TRACE(c.ms);
        ProtocolDlg dialog(stored(QStringLiteral("Dev"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5), 0, 1,
                           window.get());
        const ProtocolInfo before = dialog.m_protocolInfo;
        dialog.ui->spin_interval->setValue(c.ms);
        ASSERT_EQ(dialog.ui->spin_interval->value(), c.ms);
        warnings.clear();
        accept(dialog);
        if (c.taken) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.m_protocolInfo.commSetting5, c.ms);
        } else {
            EXPECT_EQ(warnings, QStringList{range});
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(dialog.m_protocolInfo == before);
        }
    }
}

TEST_P(ProtocolDlgTest, ALabelledMakerIsStoredByItsFolderName)
{
    // A label line that does not start with the folder name would be cut to nothing useful.
    window->m_serialMakerLabels.insert(QStringLiteral("MITSUBISHI"), QStringLiteral("三菱电机(MITSUBISHI)"));
    ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
    EXPECT_EQ(dialog.ui->combo_manu->currentText(),
              english() ? QStringLiteral("MITSUBISHI(三菱)") : QStringLiteral("三菱电机(MITSUBISHI)"));
    EXPECT_EQ(dialog.ui->combo_protocol->currentText(), QStringLiteral("Quillon"));
    accept(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_protocolInfo.manufacturer, QStringLiteral("MITSUBISHI"));
    EXPECT_EQ(dialog.m_protocolInfo.protocol, QStringLiteral("Quillon"));
    EXPECT_EQ(dialog.m_protocolInfo.text1, QStringLiteral("Quillon driver"));
    EXPECT_EQ(dialog.m_protocolInfo.driverBaud, 19200);
    EXPECT_EQ(dialog.m_protocolInfo.devicePort, 8000);
    EXPECT_EQ(dialog.m_protocolInfo.deviceIp, QStringLiteral("192.168.1.100"));
    EXPECT_EQ(dialog.m_protocolInfo.addressText, QStringLiteral("LW0"));
}

TEST_P(ProtocolDlgTest, CancelAndEscapeLeaveTheRecordUnaccepted)
{
    const ProtocolInfo p = stored(QStringLiteral("Dev"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5);
    for (int way = 0; way < 2; ++way) {
        ProtocolDlg dialog(p, 0, 1, window.get());
        dialog.show();
        dialog.ui->edit_name->setText(QStringLiteral("Changed"));
        if (way == 0)
            QTest::mouseClick(dialog.ui->btn_cancel, Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.m_protocolInfo == p);
    }
}

// Every driver of the shipped catalogue, stored as the dialog stores a new device and opened
// again: OK gives the same record in both languages, with the shipped maker labels.
TEST_P(ProtocolDlgTest, EveryShippedDriverSurvivesOpenAndOk)
{
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(TVN_BIN_DIR)));
    window->m_serialDriverCatalog = loadSerialDriverCatalog();
    window->m_serialMakerLabels = loadSerialMakerLabels();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    ASSERT_FALSE(window->m_serialDriverCatalog.isEmpty());
    for (const SerialMakerEntry &entry : std::as_const(window->m_serialDriverCatalog)) {
        for (int i = 0; i < entry.Drivers.size(); ++i) {
            const std::string what = (entry.Maker + QLatin1Char('/') + entry.Drivers[i].DriverFile).toStdString();
            window->m_pSysParameter->links[0].protocols.clear();
            ProtocolDlg fresh(ProtocolInfo(), -1, 1, window.get());
            fresh.ui->combo_manu->setCurrentIndex(fresh.ui->combo_manu->findText(
                fresh.GetRealStr(entry.Maker), Qt::MatchExactly | Qt::MatchCaseSensitive));
            fresh.ui->combo_protocol->setCurrentIndex(fresh.ui->combo_protocol->findText(
                entry.Drivers[i].DriverFile, Qt::MatchExactly | Qt::MatchCaseSensitive));
            accept(fresh);
            ASSERT_EQ(fresh.result(), QDialog::Accepted) << what;
            const ProtocolInfo p = fresh.m_protocolInfo;
            EXPECT_EQ(p.manufacturer, entry.Maker) << what;
            window->m_pSysParameter->links[0].protocols = {p};
            ProtocolDlg again(p, 0, 1, window.get());
            accept(again);
            ASSERT_EQ(again.result(), QDialog::Accepted) << what;
            EXPECT_TRUE(again.m_protocolInfo == p) << what;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('|')).toStdString();
}

} // namespace
