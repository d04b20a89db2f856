// The device protocol dialog driven as a user would, in both interface languages, over small
// catalogues written here and over the catalogue the build ships.
#include "compilefixture.h"
#include "dialoghost.h"
#include "linkcatalogue.h"
#include "linkdialogtest.h"
#include "languageswitcher.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "mytreewidget.h"
#include "newplcctrl.h"
#include "protocoldlg.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "serialdrivercatalog.h"
#include "sysparameter.h"
#include "ui_newplcctrl.h"
#include "ui_protocoldlg.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include "../../support/programfolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds one catalogue driver. The name becomes DriverFile, which the dialog lists and stores as
// the protocol, while DriverName gets " driver" added so that a test can tell which of the two
// reached a field. The line settings are the same for each driver; portType is the link kind it
// belongs to, 1 being serial.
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
    // Positions matter here: a test takes Pellinore as the first driver of entry 1, and another
    // removes ETH as the last entry. Quillon's station, time-out, length and cycle lie outside the
    // ranges of the dialog's boxes on purpose, so that the bounding can be seen.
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

// Runs the dialog against a main window whose catalogue is replaced by the small one above. The
// dialogs are mostly built directly and clicked without being shown; what they decided is read
// from result() and m_protocolInfo.
class ProtocolDlgTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        // The base class's set-up comes first, because the catalogue is put into its window.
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
        // The settings after the station are time-out, length, retries, interval and cycle. None
        // of these five equals a default in the small catalogue, so a box that shows 1500 or 12
        // got it from the record and not from the driver.
        p.commSetting2 = 1500;
        p.commSetting3 = 12;
        p.commSetting4 = 4;
        p.commSetting5 = 25;
        p.commSetting6 = 33;
        p.devicePort = 8000;
        return p;
    }

    // The click is sent straight to the button, so the dialog need not be visible. Whether it was
    // accepted or refused is then in result().
    void accept(ProtocolDlg &dialog) { QTest::mouseClick(dialog.ui->btn_accept, Qt::LeftButton); }

};

// Each TEST_P below runs twice, with 0 for Chinese and 1 for English; english() tells the test
// which texts to expect.
INSTANTIATE_TEST_SUITE_P(Languages, ProtocolDlgTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(ProtocolDlgTest, ANewProtocolOpensWithTheQuillonDefaultsBoundedByTheBoxes)
{
    // Index -1 asks for a new device, and the 1 after it is the serial link kind. The choice does
    // not fall on the first entry: DELTA leads the catalogue, yet MITSUBISHI with its second
    // driver is selected.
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
    // isHidden() is asked and not isVisible(), since in a dialog that was never shown no child is
    // visible and the check would prove nothing. The cycle box still holds a value although the
    // user does not see it.
    EXPECT_TRUE(dialog.ui->spin_cycleTime->isHidden());
    EXPECT_TRUE(dialog.ui->label_12->isHidden());
    EXPECT_TRUE(dialog.ui->label_13->isHidden());
    EXPECT_EQ(dialog.size(), QSize(426, 476));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Serial makers only, in catalogue order, one without a display text as an empty entry.
    QStringList makers;
    // ETH has to be missing from this list: its one driver has link kind 2, while the dialog was
    // opened for kind 1.
    for (int i = 0; i < dialog.ui->combo_manu->count(); ++i)
        makers << dialog.ui->combo_manu->itemText(i);
    EXPECT_EQ(makers, (QStringList{QStringLiteral("DELTA(台达)"), QStringLiteral("MITSUBISHI(三菱)"), QString(),
                                   QStringLiteral("PANASONIC(松下)"), QStringLiteral("SORVIK(索维)")}));
}

TEST_P(ProtocolDlgTest, AFurtherDeviceShowsItsStoredValuesWithMakerAndProtocolFixed)
{
    struct Case { int index; bool enabled; };
    // The first device of a link, index 0, may change maker and protocol; one at index 1 may not.
    for (const Case &c : {Case{1, false}, Case{0, true}}) {
        ProtocolInfo p = stored(QStringLiteral("Press"), QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 300);
        // With station 300 above this makes two stored values that the boxes cannot hold. They
        // show as 255 and 50, while the other four are in range and appear exactly as stored.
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
    // Station 9 comes from the record. Had falling back to Delta_DVP loaded that driver's
    // defaults, the box would show 1, and the name would have become the protocol's.
    EXPECT_EQ(dialog.ui->spin_stationIndex->value(), 9);
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Old"));
}

TEST_P(ProtocolDlgTest, OtherLinkKindsListNoSerialMaker)
{
    window->m_serialDriverCatalog.removeLast(); // the serial catalogue holds serial drivers only
    // With ETH gone there are only drivers of kind 1 left, so none of these kinds finds a maker.
    // The name and the note must then stay empty, as there is no protocol to take them from.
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
    // Opens on Quillon, for which there is no note, so the first checks below see the empty state.
    ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
    QComboBox *makers = dialog.ui->combo_manu;
    QComboBox *protocols = dialog.ui->combo_protocol;
    // Read anew at each call, because the dialog changes the label's palette as the note comes and
    // goes.
    const auto background = [&] { return dialog.ui->label_Prompt->palette().color(QPalette::Window); };
    // The note shows whole in its place on the shown dialog, in either language.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Compares the room the text needs with the room the label has. A wrapping label is asked for
    // its height at its present width, a label of one line for its size hint; the last check keeps
    // its right edge inside the parent.
    const auto shownWhole = [&] {
        const QLabel *note = dialog.ui->label_Prompt;
        const QSize need = note->wordWrap() ? QSize(note->width(), note->heightForWidth(note->width())) : note->sizeHint();
        EXPECT_LE(need.width(), note->width()) << note->text().toStdString();
        EXPECT_LE(need.height(), note->height()) << note->text().toStdString();
        EXPECT_LE(note->x() + note->width(), note->parentWidget()->width());
    };
    EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty());
    EXPECT_EQ(background(), QColor(240, 240, 240));

    // Changing the maker picks that maker's first protocol and renames the new device after it.
    // Sorvik_XD has no note, so the maker alone is not what brings one up here.
    makers->setCurrentIndex(makers->findText(QStringLiteral("SORVIK(索维)")));
    EXPECT_EQ(protocols->currentText(), QStringLiteral("Sorvik_XD"));
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Sorvik_XD"));
    EXPECT_TRUE(dialog.ui->label_Prompt->text().isEmpty());
    // Sorvik_XCM is a noted protocol, and the note starts with the protocol's name. For PANASONIC
    // below it starts with the maker's text.
    protocols->setCurrentIndex(1);
    EXPECT_EQ(dialog.ui->label_Prompt->text(), title + QStringLiteral("Sorvik_XCM") + message);
    shownWhole();
    EXPECT_EQ(background(), QColor(85, 255, 255));
    EXPECT_TRUE(dialog.ui->label_Prompt->autoFillBackground());
    // The box takes the driver's own default length; the note is a text beside it and does not
    // alter the number.
    EXPECT_EQ(dialog.ui->spin_length->value(), 40);

    // A noted maker shows the note on the maker change; another of its protocols empties it.
    makers->setCurrentIndex(makers->findText(QStringLiteral("PANASONIC(松下)")));
    EXPECT_EQ(dialog.ui->label_Prompt->text(), title + QStringLiteral("PANASONIC(松下)") + message);
    shownWhole();
    // Fp_B brings its own default of 30 and its own name along, while the note and its colour go.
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
    // The dialog opened with the stored 9, 1500, 12, 4, 25 and 33. The click replaces all six with
    // Delta_DVP's defaults but must not touch the name, which the user may have chosen.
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
    // The added entry differs from Delta_DVP in case only. It counts as a protocol without a
    // driver, which shows that the driver is looked up with case respected.
    dialog.ui->combo_protocol->setCurrentIndex(1);
    // Set after the selection, so that nothing but the button could change it. A lookup that
    // ignored case would bring back 500 here.
    dialog.ui->spin_time->setValue(777);
    QTest::mouseClick(dialog.ui->btn_default, Qt::LeftButton);
    EXPECT_EQ(dialog.ui->spin_time->value(), 777);
}

TEST_P(ProtocolDlgTest, OkOnAStoredDeviceChangesNothing)
{
    // The two makers cover a device without a length note and one with it, Sorvik_XCM.
    for (const QString &maker : {QStringLiteral("MITSUBISHI"), QStringLiteral("SORVIK")}) {
        ProtocolInfo p = stored(QStringLiteral("Dev"), maker,
                                maker == QStringLiteral("SORVIK") ? QStringLiteral("Sorvik_XCM")
                                                                  : QStringLiteral("Pellinore"), 5);
        // OK writes the driver's catalogue fields into the device. The record is given the same
        // fields beforehand, since otherwise the comparison below would differ by them although
        // the user changed nothing.
        for (const SerialMakerEntry &entry : std::as_const(window->m_serialDriverCatalog)) {
            for (const SerialDriverInfo &d : entry.Drivers) {
                if (entry.Maker == maker && d.DriverFile == p.protocol)
                    copyDriverInfo(p, d);
            }
        }
        // The device also stands in the project at the index being edited, so the checks on taken
        // names and stations meet the device itself and have to let it pass.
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
    // The text is joined with + and not filled in through arg(), so a name such as Dev%1 stays
    // whole in the expected message.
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
    // An empty warning means that the case is accepted. Index -1 means a device added after COM1's
    // two.
    struct Case { int index; QString name; int station; QString warning; };
    // The names are looked for on both links: Other is refused on COM1 although it belongs to
    // COM2. The name is tested as typed, without trimming, and the message repeats the user's
    // spelling: plc1 collides with PLC1 but is reported as plc1. Where the name is free the
    // station decides: New with station 3 at index 2 runs into PLC2.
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
        // A new device is opened with index 2, the place behind PLC1 and PLC2, so neither of them
        // counts as the record being edited.
        ProtocolDlg dialog(p, c.index == -1 ? 2 : c.index, 1, window.get());
        // Kept to show that a refusal writes nothing: name and station are tested before any field
        // reaches the record.
        const ProtocolInfo before = dialog.m_protocolInfo;
        dialog.ui->edit_name->setText(c.name);
        dialog.ui->spin_stationIndex->setValue(c.station);
        // A refused dialog is clicked a second time without a change. It must give the same single
        // warning again and keep the typed name, so the first refusal may leave no trace. An
        // accepted dialog is finished after one click and leaves the loop.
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

// The device dialog tests the name and the station only: every frame interval its box takes is
// stored as typed, with no warning. An interval the panel cannot keep is the compile's to report.
TEST_P(ProtocolDlgTest, EveryFrameIntervalTheBoxTakesIsStoredAsTyped)
{
    // 0 and 30000 are the two ends of the box's range, so the smallest and largest values that can
    // be typed are among those tried.
    for (const int ms : {0, 100, 510, 511, 30000}) {
        SCOPED_TRACE(ms);
        ProtocolDlg dialog(stored(QStringLiteral("Dev"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5), 0, 1,
                           window.get());
        dialog.ui->spin_interval->setValue(ms);
        // A box quietly bounds what it is given. If its range shrank, the test stops here and does
        // not go on to compare a value that was never typed.
        ASSERT_EQ(dialog.ui->spin_interval->value(), ms);
        warnings.clear();
        accept(dialog);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.m_protocolInfo.commSetting5, ms);
    }
}

TEST_P(ProtocolDlgTest, AMakerIsStoredByItsFolderNameWhateverTextItShows)
{
    // A label line that does not start with the folder name would be cut to nothing useful.
    window->m_serialMakerLabels.insert(QStringLiteral("MITSUBISHI"), QStringLiteral("三菱电机(MITSUBISHI)"));
    // The changed label is used by the Chinese interface only; the English one still shows its own
    // text for the maker. In both the record must get the folder name, so the maker cannot be
    // worked out by cutting the shown text.
    ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
    EXPECT_EQ(dialog.ui->combo_manu->currentText(),
              english() ? QStringLiteral("MITSUBISHI(三菱)") : QStringLiteral("三菱电机(MITSUBISHI)"));
    EXPECT_EQ(dialog.ui->combo_protocol->currentText(), QStringLiteral("Quillon"));
    accept(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_protocolInfo.manufacturer, QStringLiteral("MITSUBISHI"));
    EXPECT_EQ(dialog.m_protocolInfo.protocol, QStringLiteral("Quillon"));
    // The driver's own name and its line settings come from the catalogue entry, here those that
    // driver() gave to Quillon. The port, address and LW0 below are what a new device starts with.
    EXPECT_EQ(dialog.m_protocolInfo.text1, QStringLiteral("Quillon driver"));
    EXPECT_EQ(dialog.m_protocolInfo.driverBaud, 19200);
    EXPECT_EQ(dialog.m_protocolInfo.devicePort, 8000);
    EXPECT_EQ(dialog.m_protocolInfo.deviceIp, QStringLiteral("192.168.1.100"));
    EXPECT_EQ(dialog.m_protocolInfo.addressText, QStringLiteral("LW0"));

    // A maker without a display text shows as an empty entry and is stored by its folder name,
    // with the driver it lists.
    ProtocolDlg plain(ProtocolInfo(), -1, 1, window.get());
    // An empty string finds the one entry without text, which is NOTABLE. Its driver list and
    // stored name must still work although the shown text says nothing about the maker.
    plain.ui->combo_manu->setCurrentIndex(plain.ui->combo_manu->findText(QString()));
    ASSERT_EQ(plain.ui->combo_protocol->currentText(), QStringLiteral("Plain"));
    accept(plain);
    ASSERT_EQ(plain.result(), QDialog::Accepted);
    EXPECT_EQ(plain.m_protocolInfo.manufacturer, QStringLiteral("NOTABLE"));
    EXPECT_EQ(plain.m_protocolInfo.text1, QStringLiteral("Plain driver"));
}

TEST_P(ProtocolDlgTest, CancelAndEscapeLeaveTheRecordUnaccepted)
{
    const ProtocolInfo p = stored(QStringLiteral("Dev"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5);
    for (int way = 0; way < 2; ++way) {
        ProtocolDlg dialog(p, 0, 1, window.get());
        dialog.show();
        // A name that differs from the record, so that an edit reaching m_protocolInfo without OK
        // would make the comparison below fail.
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
    // The catalogue and the labels are loaded with the program's folder as the current one. The
    // test's own folder is put back directly afterwards, so nothing later works in the shipped
    // files.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(TVN_BIN_DIR)));
    window->m_serialDriverCatalog = loadSerialDriverCatalog();
    window->m_serialMakerLabels = loadSerialMakerLabels();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    // An empty catalogue would let the loops below pass without testing a single driver.
    ASSERT_FALSE(window->m_serialDriverCatalog.isEmpty());
    for (const SerialMakerEntry &entry : std::as_const(window->m_serialDriverCatalog)) {
        for (int i = 0; i < entry.Drivers.size(); ++i) {
            const std::string what = (entry.Maker + QLatin1Char('/') + entry.Drivers[i].DriverFile).toStdString();
            // COM1 is emptied each round, or the device stored in the round before could refuse
            // this one for its name or station.
            window->m_pSysParameter->links[0].protocols.clear();
            ProtocolDlg fresh(ProtocolInfo(), -1, 1, window.get());
            // The maker has to be chosen before the protocol, as changing it fills the protocol
            // list anew. GetRealStr turns the folder name into the text shown in the list, and the
            // exact match keeps entries apart that differ only in case.
            fresh.ui->combo_manu->setCurrentIndex(fresh.ui->combo_manu->findText(
                fresh.GetRealStr(entry.Maker), Qt::MatchExactly | Qt::MatchCaseSensitive));
            fresh.ui->combo_protocol->setCurrentIndex(fresh.ui->combo_protocol->findText(
                entry.Drivers[i].DriverFile, Qt::MatchExactly | Qt::MatchCaseSensitive));
            accept(fresh);
            ASSERT_EQ(fresh.result(), QDialog::Accepted) << what;
            const ProtocolInfo p = fresh.m_protocolInfo;
            EXPECT_EQ(p.manufacturer, entry.Maker) << what;
            // Stored at index 0 and opened with index 0, so the second dialog edits this very
            // device and does not find its own name taken.
            window->m_pSysParameter->links[0].protocols = {p};
            ProtocolDlg again(p, 0, 1, window.get());
            accept(again);
            ASSERT_EQ(again.result(), QDialog::Accepted) << what;
            // Equality covers the whole record: a shipped default that lies outside a box's range
            // must already be settled by the first OK, so that the second one has nothing left to
            // change.
            EXPECT_TRUE(again.m_protocolInfo == p) << what;
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('|')).toStdString();
}

// Each refusal is one warning box over the dialog, titled "Pelrin HMI" in both languages, with
// one button in the accept role reading "确定" or "OK".
TEST_P(ProtocolDlgTest, EveryRefusalIsOneWarningBoxWithOneOkButton)
{
    window->m_pSysParameter->links[0].protocols = {
        stored(QStringLiteral("PLC1"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 1)};
    QStringList seen;
    // Called in place of showing a dialog. Each message box is written down as one line of title,
    // buttons with their roles, icon number and whether the device dialog is its parent, and is
    // then answered as if OK had been pressed. A second box would add a second line, which the
    // comparison with a single expected line catches.
    window->dialog_runner = [&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        QStringList buttons;
        for (QAbstractButton *b : box->buttons())
            buttons << b->text() + QLatin1Char('/') + QString::number(int(box->buttonRole(b)));
        seen << box->windowTitle() + QLatin1Char('|') + buttons.join(QLatin1Char(',')) + QLatin1Char('|')
                    + QString::number(int(box->icon())) + QLatin1Char('|')
                    + (box->parentWidget() && box->parentWidget()->inherits("ProtocolDlg") ? "dialog" : "other");
        return int(QDialog::Accepted);
    };
    // In English this ends in "|OK/0|2|dialog": 0 is Qt's accept role and 2 its warning icon.
    const QString expected = QStringLiteral("Pelrin HMI|") + (english() ? QStringLiteral("OK") : QStringLiteral("确定"))
                             + QLatin1Char('/') + QString::number(int(QMessageBox::AcceptRole)) + QLatin1Char('|')
                             + QString::number(int(QMessageBox::Warning)) + QStringLiteral("|dialog");
    struct Case { QString name; int station; };
    // One case for each reason to refuse: a taken name, a free name on a taken station, and an
    // empty name.
    for (const Case &c : {Case{QStringLiteral("PLC1"), 9}, Case{QStringLiteral("New"), 1}, Case{QString(), 9}}) {
        SCOPED_TRACE(c.name.toStdString());
        ProtocolDlg dialog(ProtocolInfo(), -1, 1, window.get());
        dialog.ui->edit_name->setText(c.name);
        dialog.ui->spin_stationIndex->setValue(c.station);
        // Emptied so that the list holds the boxes of this one click.
        seen.clear();
        accept(dialog);
        EXPECT_EQ(seen, QStringList{expected});
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

// The help button reaches its slot by name from the form and asks for topic 300, whatever the
// dialog shows; the dialog stays open.
TEST_P(ProtocolDlgTest, HelpOpensTopic300)
{
    // Collects the topics asked for while it lives, so it is created once outside the loop and
    // gathers one entry from each of the three dialogs.
    HelpRecorder recorder;
    for (int index : {-1, 0, 1}) {
        ProtocolDlg dialog(stored(QStringLiteral("Dev"), QStringLiteral("DELTA"), QStringLiteral("Delta_DVP"), 5), index,
                           1, window.get());
        dialog.show();
        QTest::mouseClick(dialog.ui->btn_help, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(recorder.topics, (QList<int>{300, 300, 300}));
}

// The form as its table gives it, in both languages: where each widget stands and in what, its
// limits and starting values, and its texts.
TEST_P(ProtocolDlgTest, TheFormBuildsEachWidgetWhereAndAsItsTableSays)
{
    // The language has to be in force before setupUi, which is where the form takes its texts.
    if (english())
        LanguageSwitcher().applyEnglish();
    else
        LanguageSwitcher().applyChinese();
    // A plain dialog carries the form, so that what is checked is the form alone. The title
    // therefore is the form's own and not the one that ProtocolDlg sets when it opens.
    QDialog dialog;
    Ui_ProtocolDlg form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ProtocolDlg"));
    EXPECT_EQ(dialog.size(), QSize(426, 476));
    EXPECT_EQ(dialog.windowTitle(), english() ? QStringLiteral("Protocol") : QStringLiteral("Dialog"));
    // The geometry is relative to the named parent. A row with null texts is a widget whose text
    // is not compared.
    struct Row { const char *name; const char *parent; QRect geometry; const char *chinese; const char *english; };
    const Row rows[] = {
        {"combo_manu", "ProtocolDlg", {140, 10, 191, 30}, nullptr, nullptr},
        {"label_manu", "ProtocolDlg", {20, 10, 91, 30}, "制造商：", "Manufacturers:"},
        {"combo_protocol", "ProtocolDlg", {140, 50, 191, 30}, nullptr, nullptr},
        {"label_protocol", "ProtocolDlg", {20, 50, 91, 30}, "系列：", "Series:"},
        {"groupBox", "ProtocolDlg", {10, 130, 401, 291}, "通讯设置", "Communication Settings"},
        {"label_3", "groupBox", {10, 24, 91, 30}, "站号：", "Station Number:"},
        {"spin_stationIndex", "groupBox", {130, 20, 191, 30}, nullptr, nullptr},
        {"label_4", "groupBox", {10, 60, 91, 30}, "超时时间：", "Timeout:"},
        {"spin_time", "groupBox", {130, 60, 191, 30}, nullptr, nullptr},
        {"label_8", "groupBox", {325, 60, 61, 30}, "毫秒", "Msec"},
        {"label_5", "groupBox", {10, 100, 120, 30}, "最大读写长度：", "Max RW Length:"},
        {"spin_length", "groupBox", {130, 100, 191, 30}, nullptr, nullptr},
        {"label_10", "groupBox", {325, 100, 50, 30}, "字节", "Byte"},
        {"label_6", "groupBox", {10, 140, 91, 30}, "重试次数：", "Retry:"},
        {"spin_retry", "groupBox", {130, 140, 191, 30}, nullptr, nullptr},
        {"label_7", "groupBox", {10, 180, 100, 30}, "帧间隔时间：", "Frame Interval:"},
        {"spin_interval", "groupBox", {130, 180, 191, 30}, nullptr, nullptr},
        {"label_9", "groupBox", {325, 180, 51, 30}, "毫秒", "Msec"},
        {"label_11", "groupBox", {325, 140, 51, 30}, "次", "Count"},
        {"spin_cycleTime", "groupBox", {130, 220, 191, 30}, nullptr, nullptr},
        {"label_12", "groupBox", {10, 220, 115, 30}, "最小通信周期：", "MinCycle:"},
        {"label_13", "groupBox", {325, 220, 51, 30}, "毫秒", "Msec"},
        {"label_Prompt", "groupBox", {10, 260, 361, 30}, "TextLabel", "TextLabel"},
        {"label_manu_2", "ProtocolDlg", {20, 90, 91, 30}, "名称：", "Name:"},
        {"edit_name", "ProtocolDlg", {140, 90, 191, 30}, nullptr, nullptr},
        {"layoutWidget", "ProtocolDlg", {10, 430, 418, 38}, nullptr, nullptr},
    };
    QStringList order;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto *w = dialog.findChild<QWidget *>(QLatin1String(row.name));
        // Stops at a missing widget, since the lines below use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(w->geometry(), row.geometry);
        if (row.chinese) {
            const QString text = QString::fromUtf8(english() ? row.english : row.chinese);
            // A group box keeps its text as a title; the other rows with a text are labels.
            if (auto *box = qobject_cast<QGroupBox *>(w)) {
                EXPECT_EQ(box->title(), text);
                EXPECT_TRUE(box->isFlat());
            } else {
                EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), text);
            }
        }
    }
    // Limits and starting values, top to bottom.
    struct Spin { QSpinBox *box; int minimum; int maximum; int value; };
    // These ranges explain the bounded values in the tests above: station 300 becomes 255,
    // time-out 20 becomes 50, length 300 becomes 256 and cycle 0 becomes 1. Each box starts at its
    // minimum, except the cycle box with 99.
    for (const Spin &spin : {Spin{form.spin_stationIndex, 0, 255, 0}, Spin{form.spin_time, 50, 300000, 50},
                             Spin{form.spin_length, 1, 256, 1}, Spin{form.spin_retry, 0, 10, 0},
                             Spin{form.spin_interval, 0, 30000, 0}, Spin{form.spin_cycleTime, 1, 60000, 99}}) {
        SCOPED_TRACE(spin.box->objectName().toStdString());
        EXPECT_EQ(spin.box->minimum(), spin.minimum);
        EXPECT_EQ(spin.box->maximum(), spin.maximum);
        EXPECT_EQ(spin.box->value(), spin.value);
        EXPECT_TRUE(spin.box->prefix().isEmpty() && spin.box->suffix().isEmpty());
    }
    EXPECT_EQ(form.combo_manu->count(), 0);
    EXPECT_EQ(form.combo_protocol->count(), 0);
    EXPECT_EQ(form.edit_name->maxLength(), 99);
    // The field is filled to its limit of 99 characters, and one more key must then be dropped
    // without pushing another character out.
    form.edit_name->setText(QString(99, QLatin1Char('n')));
    QTest::keyClick(form.edit_name, Qt::Key_X);
    EXPECT_EQ(form.edit_name->text(), QString(99, QLatin1Char('n')));

    // The button row: Restore Defaults, a fixed gap of 10, Cancel, OK, Help.
    EXPECT_EQ(form.horizontalLayout->spacing(), 9);
    EXPECT_EQ(form.horizontalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    ASSERT_EQ(form.horizontalLayout->count(), 5);
    EXPECT_EQ(form.horizontalLayout->itemAt(1)->spacerItem()->sizeHint(), QSize(10, 20));
    struct Button { int at; QPushButton *button; int width; const char *chinese; const char *english; };
    // The restore button has room for its English caption, wider than the others' 80.
    for (const Button &b : {Button{0, form.btn_default, 120, "恢复默认值", "Restore Defaults"},
                            Button{2, form.btn_cancel, 80, "取消", "Cancel"}, Button{3, form.btn_accept, 80, "确定", "Ok"},
                            Button{4, form.btn_help, 80, "帮助", "Help"}}) {
        SCOPED_TRACE(b.chinese);
        // The place in the layout is compared too, because the order of the buttons is part of the
        // form; place 1 is the gap.
        EXPECT_EQ(form.horizontalLayout->itemAt(b.at)->widget(), b.button);
        // Only the width is limited; QWIDGETSIZE_MAX is Qt's value for no limit, here on the
        // height.
        EXPECT_EQ(b.button->maximumSize(), QSize(b.width, QWIDGETSIZE_MAX));
        EXPECT_EQ(b.button->text(), QString::fromUtf8(english() ? b.english : b.chinese));
        // OK is the default button: Return in a field accepts what was typed.
        EXPECT_EQ(b.button->isDefault(), b.button == form.btn_accept);
    }

    // A dialog that carries a name keeps it.
    QDialog named;
    // setupUi names a dialog only when it has no name yet, so a name given before it must survive.
    named.setObjectName(QStringLiteral("Mine"));
    Ui_ProtocolDlg().setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Mine"));
    // The language belongs to the whole application, so it is set back for the tests that follow.
    LanguageSwitcher().applyChinese();
}

// The device's driver record as OK leaves it: the whole catalogue entry of the chosen protocol,
// its file name and six defaults among it, also when a stored device moves to another protocol.
TEST_P(ProtocolDlgTest, OkGivesTheDeviceTheWholeDriverRecordOfItsProtocol)
{
    // The defaults are in the order station, time-out, length, retries, interval and cycle, the
    // same as value1 to value6.
    struct Case { int index; const char *maker; const char *protocol; int defaults[6]; };
    const Case cases[] = {
        {-1, "DELTA(台达)", "Delta_DVP", {1, 500, 32, 2, 5, 10}},
        {0, "MITSUBISHI(三菱)", "Quillon", {300, 20, 300, 3, 7, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.protocol);
        ProtocolInfo p = stored(QStringLiteral("Dev"), QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 5);
        // Entry 1, driver 0 is Pellinore, so the device starts with a complete record of a
        // protocol that both cases then leave.
        MainWindow::copyCatalogDriverFields(p, window->m_serialDriverCatalog[1].Drivers[0]);
        p.text2 = QStringLiteral("Pellinore");
        // 77 is not a default of any driver in the small catalogue. A value that OK failed to
        // replace would stand out in the comparison.
        p.value1 = p.value2 = p.value3 = p.value4 = p.value5 = p.value6 = 77;
        window->m_pSysParameter->links[0].protocols = {p};
        ProtocolDlg dialog(p, c.index, 1, window.get());
        dialog.ui->combo_manu->setCurrentIndex(dialog.ui->combo_manu->findText(QString::fromUtf8(c.maker)));
        dialog.ui->combo_protocol->setCurrentIndex(dialog.ui->combo_protocol->findText(QLatin1String(c.protocol)));
        // In the first case the dialog adds a device while Dev is already on the link, so it needs
        // a name that is free.
        dialog.ui->edit_name->setText(QStringLiteral("Other"));
        accept(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const ProtocolInfo &q = dialog.m_protocolInfo;
        EXPECT_EQ(q.protocol, QLatin1String(c.protocol));
        EXPECT_EQ(q.text1, QLatin1String(c.protocol) + QStringLiteral(" driver"));
        EXPECT_EQ(q.text2, QLatin1String(c.protocol));
        // The driver record keeps the catalogue's raw numbers. For Quillon these are 300, 20, 300,
        // 3, 7 and 0, although the boxes show 255, 50, 256, 3, 7 and 1.
        EXPECT_EQ((std::vector<int>{q.value1, q.value2, q.value3, q.value4, q.value5, q.value6}),
                  std::vector<int>(std::begin(c.defaults), std::end(c.defaults)));
    }
}

// A project made by the New command, saved and opened again: the device the user adds to its
// empty link and its first device moved to another protocol keep in the file the driver record
// of their own protocol, as the first device of a new project does.
class DeviceOfANewProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The program's data is copied to a temporary folder that becomes the current one, and the
        // settings are sent there too. All this comes before the main window is made, so that from
        // its start it works on the copy and not on the build's files or the user's settings.
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir.path());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window goes while its folder is still the current one. The folder itself is removed
        // later with the fixture, after the test has stepped out of it.
        window.reset();
        QDir::setCurrent(previous);
    }

    // A project made by the New command, its wizard's pages passed with their proposals.
    void newProject(const QString &name)
    {
        // createprodlg does not return until the wizard is closed, so the clicks are queued
        // beforehand and run inside the wizard's event loop. Capturing by reference is fine
        // because name is alive until that call ends. If no wizard is found nothing is clicked,
        // and the tests notice it by their check for an open project.
        QTimer::singleShot(0, [&] {
            auto *wizard = window->findChild<qNewProDlgEx *>();
            if (!wizard)
                return;
            QTest::keyClicks(wizard->m_pProjectPage->ui->newprojectwizard_name, name);
            // Two clicks on Next pass the first two pages, and Done accepts the last one.
            QTest::mouseClick(wizard->form->pushButton_Next, Qt::LeftButton);
            QTest::mouseClick(wizard->form->pushButton_Next, Qt::LeftButton);
            QTest::mouseClick(wizard->form->pushButton_Done, Qt::LeftButton);
        });
        window->createprodlg();
    }

    // Finds a driver by maker folder and driver file, both compared with case. The result points
    // into the window's catalogue, so it is good only as long as that list is not changed; null
    // means that there is no such driver.
    const SerialDriverInfo *catalogued(const QString &maker, const QString &protocol) const
    {
        for (const SerialMakerEntry &entry : window->m_serialDriverCatalog) {
            for (const SerialDriverInfo &d : entry.Drivers) {
                if (entry.Maker == maker && d.DriverFile == protocol)
                    return &d;
            }
        }
        return nullptr;
    }

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<MainWindow> window;
};

TEST_F(DeviceOfANewProject, KeepsTheDriverRecordOfItsOwnProtocolInTheFile)
{
    newProject(QStringLiteral("Line1"));
    ASSERT_FALSE(window->m_bNoProject);
    // The test needs what the wizard leaves behind: one device on the first link and none on the
    // second.
    ASSERT_GE(window->m_pSysParameter->links.size(), 2);
    ASSERT_EQ(window->m_pSysParameter->links[0].protocols.size(), 1);
    ASSERT_TRUE(window->m_pSysParameter->links[1].protocols.isEmpty());
    // A copy, because the device in the project is changed further down.
    const ProtocolInfo first = window->m_pSysParameter->links[0].protocols[0];
    ASSERT_NE(catalogued(first.manufacturer, first.protocol), nullptr);

    QStringList boxes;
    std::function<void(ProtocolDlg &)> play;
    // Answers the dialogs that the window opens. A message box is noted and rejected; the device
    // dialog is filled in by play, accepted through its own button and its real result returned,
    // so a refusal by the dialog would not pass as a success. Whatever else comes up is rejected.
    window->dialog_runner = [&](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->text();
            return int(QDialog::Rejected);
        }
        auto *d = qobject_cast<ProtocolDlg *>(dialog);
        if (!d || !play)
            return int(QDialog::Rejected);
        play(*d);
        QTest::mouseClick(d->ui->btn_accept, Qt::LeftButton);
        return d->result();
    };
    // Maker first, since choosing it refills the protocol list that is searched next.
    const auto choose = [](ProtocolDlg &d, const QString &maker, const QString &protocol) {
        d.ui->combo_manu->setCurrentIndex(d.ui->combo_manu->findText(d.GetRealStr(maker)));
        d.ui->combo_protocol->setCurrentIndex(d.ui->combo_protocol->findText(protocol));
    };
    // A device on COM2, which has none.
    play = [&](ProtocolDlg &d) { choose(d, QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM")); };
    // addProtocol takes no argument; the current item of the tree says which link the device goes
    // to, here the second.
    window->m_projectTree->setCurrentItem(window->link_tree_items.at(1));
    window->addProtocol();
    // COM1's first device moved to another maker and protocol.
    const QString otherMaker = QStringLiteral("MITSUBISHI");
    // The wizard may already have given the device Pellinore. Another protocol is taken then, so
    // that the move is a real change in either case.
    const QString other = first.protocol == QLatin1String("Pellinore") ? QStringLiteral("Rastrel") : QStringLiteral("Pellinore");
    ASSERT_NE(catalogued(otherMaker, other), nullptr);
    play = [&](ProtocolDlg &d) { choose(d, otherMaker, other); };
    // The first child of the link's item is its first device, the one that openCurProtocol opens.
    window->m_projectTree->setCurrentItem(window->link_tree_items.at(0)->child(0));
    window->openCurProtocol();
    // A box here would mean a refused or questioned change, and the checks on the file would then
    // fail for a reason that is hard to see.
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(window->createsavedlg());
    const QString file = QDir::currentPath() + QStringLiteral("/Project/Line1.xdh");
    ASSERT_TRUE(QFile::exists(file));
    // From here on the records come from the file, so a field that was right in memory but not
    // saved is found out.
    window->createopenprodlg(file);
    ASSERT_FALSE(window->m_bNoProject);
    struct Expect { int link; QString maker; QString protocol; };
    for (const Expect &e : {Expect{0, otherMaker, other}, Expect{1, QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM")}}) {
        SCOPED_TRACE(e.protocol.toStdString());
        ASSERT_EQ(window->m_pSysParameter->links[e.link].protocols.size(), 1);
        const ProtocolInfo &p = window->m_pSysParameter->links[e.link].protocols[0];
        // The expected values come from the catalogue the window has loaded and not from numbers
        // written here, so the test goes on working when a shipped driver's defaults change.
        const SerialDriverInfo *d = catalogued(e.maker, e.protocol);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(p.protocol, e.protocol);
        EXPECT_EQ(p.text2, d->DriverFile);
        EXPECT_EQ((std::vector<int>{p.value1, p.value2, p.value3, p.value4, p.value5, p.value6}),
                  (std::vector<int>{d->DefaultStation, d->DefaultTimeout, d->DefaultMaxRwLen, d->DefaultRetryTimes,
                                    d->DefaultIntervalTime, d->DefaultCollectRate}));
    }
}

} // namespace

// The connection and device dialogs on the New command's project and on that project saved and
// opened again: an untouched OK changes neither the record nor the compiled link block; one
// changed field in each reaches the record and the link block, and shows when the dialog opens
// again.
TEST_F(DeviceOfANewProject, UntouchedAndChangedOkReachTheRecordAndTheCompiledLinkAlike)
{
    newProject(QStringLiteral("Line2"));
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_EQ(window->m_pSysParameter->links[0].protocols.size(), 1);

    QStringList boxes;
    // Takes the common base class, because one function serves both the connection and the device
    // dialog.
    std::function<void(QDialog &)> play;
    // The field texts of the dialog opened last, taken before play changes anything. They show
    // what the record looked like to the user on opening.
    QStringList shown;
    window->dialog_runner = [&](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->text();
            return int(QDialog::Rejected);
        }
        if (auto *d = qobject_cast<ProtocolDlg *>(dialog)) {
            // Place 3 is the station, which is read back by that number below. For the connection
            // dialog further down the baud rate is at place 2.
            shown = {d->ui->combo_manu->currentText(), d->ui->combo_protocol->currentText(), d->ui->edit_name->text(),
                     d->ui->spin_stationIndex->text(), d->ui->spin_time->text(), d->ui->spin_length->text(),
                     d->ui->spin_retry->text(), d->ui->spin_interval->text()};
            if (play)
                play(*d);
            QTest::mouseClick(d->ui->btn_accept, Qt::LeftButton);
            return d->result();
        }
        if (auto *d = qobject_cast<NewPLCCtrl *>(dialog)) {
            shown = {d->ui->edit_name->text(), d->ui->combo_serialport->currentText(), d->ui->combo_baudrate->currentText(),
                     d->ui->combo_checkType->currentText(), d->ui->combo_databits->currentText(),
                     d->ui->stopbits->currentText(), d->ui->combo_rsmode->currentText()};
            if (play)
                play(*d);
            QTest::mouseClick(d->ui->pushButton_sure, Qt::LeftButton);
            return d->result();
        }
        return int(QDialog::Rejected);
    };
    // The first link's block of the compiled system parameters.
    const auto linkBlock = [&] {
        // The compile asks for a saved project.
        EXPECT_TRUE(window->createsavedlg());
        // The output of an earlier compile is removed, so the success line looked for below can
        // only come from this one.
        window->m_outputTable->setRowCount(0);
        EXPECT_TRUE(window->StartCompileThread());
        EXPECT_TRUE(waitForWindowCompile(*window));
        const QStringList lines = windowOutputLines(*window);
        EXPECT_TRUE(lines.contains(pickText("编译成功...", "Compile Success..."))) << lines.join(QLatin1Char('|')).toStdString();
        QFile file(QDir::currentPath() + QStringLiteral("/compile/SysPara.dat"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The link's block is the 20 bytes from offset 2124. mid() gives fewer bytes when the file
        // is too short, which the size check on the first block catches.
        return file.readAll().mid(2124, 20);
    };
    // Opens the connection dialog and then the device dialog. Both write to shown through the
    // runner, so it is copied out after each before the next one overwrites it.
    const auto openBoth = [&](QStringList *linkShown, QStringList *deviceShown) {
        window->openLink(QStringLiteral("COM1"));
        *linkShown = shown;
        window->openProtocol(QStringLiteral("COM1"), window->m_pSysParameter->links[0].protocols[0].deviceName);
        *deviceShown = shown;
    };

    // The first pass works on the project as the New command made it, changes it, saves it and
    // opens it again. The second pass then repeats only the untouched OK on the reopened project
    // and leaves at the break.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "new");
        const QByteArray before = linkBlock();
        ASSERT_EQ(before.size(), 20);
        // A copy of the whole link with its devices, to compare with the record after both dialogs
        // were accepted.
        const LinkInfo link = window->m_pSysParameter->links[0];
        QStringList linkShown, deviceShown;
        // Without a play function the runner presses OK on the dialogs as they opened.
        play = nullptr;
        openBoth(&linkShown, &deviceShown);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(window->m_pSysParameter->links[0] == link);
        EXPECT_EQ(linkBlock(), before);
        if (reopened)
            break;

        // One field in each: the baud rate of the connection, the station of the device.
        const int station = link.protocols[0].commSetting1 + 7;
        // Called for both dialogs in turn; the cast that succeeds decides which field is set.
        play = [&](QDialog &d) {
            if (auto *c = qobject_cast<NewPLCCtrl *>(&d))
                c->ui->combo_baudrate->setCurrentIndex(c->ui->combo_baudrate->findText(QStringLiteral("19200")));
            if (auto *p = qobject_cast<ProtocolDlg *>(&d))
                p->ui->spin_stationIndex->setValue(station);
        };
        openBoth(&linkShown, &deviceShown);
        // Taken away so that the later openBoth only reads the fields and does not set them again.
        play = nullptr;
        EXPECT_EQ(window->m_pSysParameter->links[0].baudRate, 19200);
        EXPECT_EQ(window->m_pSysParameter->links[0].protocols[0].commSetting1, station);
        const QByteArray changed = linkBlock();
        EXPECT_EQ(int(quint8(changed.at(1))), 4); // 19200 is the fifth rate
        // The station has one byte in the block and is read as unsigned, so a value above 127
        // would not turn negative.
        EXPECT_EQ(int(quint8(changed.at(6))), station);
        // The block from before with just bytes 1 and 6 replaced must equal the new one. This
        // proves that the two edits did not disturb any of the other 18 bytes.
        QByteArray expected = before;
        expected[1] = changed.at(1);
        expected[6] = changed.at(6);
        EXPECT_EQ(changed, expected);
        // The runner notes the fields on opening, so these are the values as each dialog loads
        // them back from the record.
        openBoth(&linkShown, &deviceShown);
        EXPECT_EQ(linkShown.value(2), QStringLiteral("19200"));
        EXPECT_EQ(deviceShown.value(3), QString::number(station));

        ASSERT_TRUE(window->createsavedlg());
        const QString file = QDir::currentPath() + QStringLiteral("/Project/Line2.xdh");
        ASSERT_TRUE(QFile::exists(file));
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject);
        // The project read from the file must compile to the same block as the one in memory did,
        // so both changes were saved and loaded whole.
        EXPECT_EQ(linkBlock(), changed);
    }
}
