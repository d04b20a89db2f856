// A data-log group and a data transfer made through the editor's dialogs from the project
// tree, compiled by the editor's system-data compile and read by the panel simulator's own
// loaders.
#include "datalogtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cstring>

#include "compiledwriter.h"
#include "datatransdialog.h"
#include "flashblock.h"
#include "projectload.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"
#include "ui_datatransdialog.h"

namespace {

using DataLogToPanel = DataLogTest;

// Finds a child widget by object name and type, since the scripts get only a plain QDialog
// pointer. The callers use the result at once, so name and type must both match a widget of the
// dialog.
template <typename T> T *named(QDialog *d, const char *name)
{
    return d->findChild<T *>(QLatin1String(name));
}

TEST_F(DataLogToPanel, TheSimulatorReadsWhatTheDialogsMade)
{
    // The window runs this script while it handles the create command, so it has to be set before
    // that call.
    script = [](QDialog *d) {
        named<QLineEdit>(d, "sHisdatalogName")->setText(QStringLiteral("oven"));
        named<QSpinBox>(d, "nSampleLen")->setValue(3);
        named<QSpinBox>(d, "nSampleSize")->setValue(400);
        named<QRadioButton>(d, "bTriggerAddr")->setChecked(true);
        named<QLineEdit>(d, "sTriggerAddr")->setText(QStringLiteral("LB5"));
        named<QComboBox>(d, "combox_Trigger")->setCurrentIndex(2);
        named<QLineEdit>(d, "sReadAddr")->setText(QStringLiteral("LW20"));
        // Channel 1 as the user edits it: a name, scaling with a decimal gain and offset.
        named<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
        // The row has to be current before the channel fields are filled, because they edit the
        // picked channel. The texts are typed with keyClicks, which raises textEdited as a user's
        // typing does; setText would not.
        named<QTableWidget>(d, "HisdatalogDataTable")->setCurrentCell(1, 0);
        QTest::keyClicks(named<QLineEdit>(d, "sAddrName"), QStringLiteral("temp"));
        named<QComboBox>(d, "nDataType")->setCurrentIndex(2);
        named<QSpinBox>(d, "nDataPointLen")->setValue(1);
        auto *zoom = named<QCheckBox>(d, "bZoom");
        // The click lands near the left edge, on the check box's indicator. The default position
        // is the widget's centre, which can miss the clickable part when the widget is wider than
        // its label.
        QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(5, zoom->height() / 2));
        auto *gain = named<QLineEdit>(d, "sZoomStr");
        auto *offset = named<QLineEdit>(d, "sOffsetStr");
        QTest::keyClicks(gain, QStringLiteral("0.5"));
        QTest::keyClicks(offset, QStringLiteral("2.5"));
        return pressOk(d);
    };
    window->handleCreateHisdatalog();
    ASSERT_EQ(window->m_pProjectSysData->dataLogs.size(), 1) << messages.join(QLatin1Char('|')).toStdString();

    // One script serves two nested dialogs. Clicking New in the list opens the entry dialog, which
    // enters this script again and takes the lower part; only when that returns does the list get
    // its OK.
    script = [](QDialog *d) {
        if (auto *list = qobject_cast<DataTransDialog *>(d)) {
            list->ui->NewButton->click();
            list->ui->OKButton->click();
            return list->result();
        }
        named<QComboBox>(d, "nDataType")->setCurrentIndex(1);
        named<QSpinBox>(d, "nDataLen")->setValue(8);
        named<QRadioButton>(d, "bAddrTrigger")->setChecked(true);
        named<QLineEdit>(d, "sTriggerAddr")->setText(QStringLiteral("LB3"));
        named<QLineEdit>(d, "sSrcAddr")->setText(QStringLiteral("LW10"));
        named<QLineEdit>(d, "sDestAddr")->setText(QStringLiteral("LW30"));
        return pressOk(d);
    };
    window->treeItemLDclick(window->tree_data_transfer, 0);
    ASSERT_EQ(window->m_pProjectSysData->dataTrans.size(), 1) << messages.join(QLatin1Char('|')).toStdString();

    SimWorkDir simDir; // the compile writes and the simulator reads in its current folder
    SystemCompileFake fake;
    fake.addScene(QStringLiteral("Main"));
    fake.data.sFirstScene = QStringLiteral("Main");
    fake.data.dataLogs = window->m_pProjectSysData->dataLogs;
    fake.data.dataTrans = window->m_pProjectSysData->dataTrans;
    SystemDataCompiler compiler(&fake);
    compiler.compileSystemData();

    Collect_Load();
    EXPECT_EQ(Collect_Settings[2], 3);  // words per sample
    EXPECT_EQ(Collect_Settings[3], 1);  // on the trigger bit
    EXPECT_EQ(Collect_Settings[6], 1);  // in use
    // The sample count is stored low byte first: 400 is 144 in byte 20 and 1 in byte 21, and 144 +
    // 256 gives 400.
    EXPECT_EQ(Collect_Settings[20] | Collect_Settings[21] << 8, 400);
    // Channel records start at byte 140 and are 40 bytes apart, so channel 1 starts at 180.
    const uint8_t *channel = Collect_Settings + 140 + 40;
    EXPECT_EQ(channel[0], 2);
    EXPECT_EQ(channel[2], 1);
    EXPECT_EQ(channel[3], 1);
    double gain = 0, offset = 0;
    // The doubles are copied out, as a byte buffer promises no alignment for them. 0.5 and 2.5 are
    // exact in binary, so they can be compared for equality.
    std::memcpy(&gain, channel + 4, sizeof gain);
    std::memcpy(&offset, channel + 12, sizeof offset);
    EXPECT_EQ(gain, 0.5);
    EXPECT_EQ(offset, 2.5);
    EXPECT_STREQ(reinterpret_cast<const char *>(channel + 20), "temp");
    EXPECT_STREQ(reinterpret_cast<const char *>(Collect_Settings + 140 + 20), "data_0");
    EXPECT_EQ(Collect_Settings[1424], 2); // the trigger edge

    ASSERT_EQ(compiler.dataTransCount(), 1);
    Bytes curve = curveFile(0, 0);
    // The transfer table travels in the curve file: its count goes into byte 500 and its first 120
    // bytes are appended at the end. The file has to be written before Curve_Load reads it.
    curve[500] = compiler.dataTransCount();
    const auto *table = reinterpret_cast<const quint8 *>(compiler.dataTransTable());
    curve.insert(curve.end(), table, table + 120);
    simDir.write("compile/Curve.dat", curve);
    Curve_Load();
    ASSERT_EQ(DataTrans_Count, 1);
    EXPECT_EQ(DataTrans_Records[0][3], 1); // address trigger
    EXPECT_EQ(DataTrans_Records[0][4], 1); // words
    EXPECT_EQ(DataTrans_Records[0][8], 8); // length
}

} // namespace
