// An unchanged OK stores what the dialog shows, and so a second one changes no byte: the
// project's settings read from stored bytes (the fuzz corpora's defaults and populated
// settings, and settings holding values the dialogs' widgets lack), each settings dialog
// opened and confirmed twice without a touch, and the settings written after the second are
// the bytes of the first.
#include "settingsfixture.h"

#include "../../fuzz/seedsystem.h"
#include "../../support/itemdialogok.h"
#include "datatranspropertydialog.h"
#include "projectversion.h"
#include "tvndatastream.h"
#include "../../support/bytedifference.h"

namespace {

QByteArray settingsBytes(const SysParameter &sys, const ProjectSysData &data)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << sys;
    saveSystemData(out, &data);
    return bytes;
}

class UnchangedSettingsOk : public SettingsFixture
{
protected:
    // The window's settings replaced by what the project reader makes of their stored bytes.
    void readIntoWindow(const SysParameter &sys, const ProjectSysData &data)
    {
        const QByteArray bytes = settingsBytes(sys, data);
        SysParameter readSys;
        ProjectSysData readData;
        TvnDataStream in(bytes);
        ASSERT_TRUE(readSysParameter(in, readSys, PROJECT_FILE_VERSION));
        ASSERT_TRUE(loadSystemData(in, &readData, PROJECT_FILE_VERSION));
        *window->m_pSysParameter = readSys;
        *window->m_pProjectSysData = readData;
    }

    QByteArray now() const { return settingsBytes(*window->m_pSysParameter, *window->m_pProjectSysData); }

    // Every settings dialog opened on the window's settings and confirmed untouched, twice:
    // the second OK leaves the bytes of the first.
    void expectASecondOkKeepsTheBytes()
    {
        QStringList boxes;
        QStringList opened;
        window->dialog_runner = [&](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->text();
                return int(QMessageBox::Ok);
            }
            opened << QString::fromLatin1(dialog->metaObject()->className());
            return pressOk(dialog);
        };
        // A message box a dialog runs by itself is answered too, and noted.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(20);
        // The first OK stores what the dialog shows: a value its widgets lack as they show it,
        // the language dialog's preset names in a record it never filled, a word address
        // stored with the text "LW0" and a bit's kind byte (the settings' defaults) with its
        // word kind, since it would compile as a bit.
        const struct {
            const char *name;
            std::function<void()> open;
        } entries[] = {
            {"system", [&] { window->treeItemLDclick(window->tree_sys_param, 0); }},
            {"panel status", [&] { window->treeItemLDclick(window->tree_hmi_status, 0); }},
            {"PLC control", [&] { window->treeItemLDclick(window->tree_plc_control, 0); }},
            {"clock", [&] { window->treeItemLDclick(window->tree_clock, 0); }},
            {"file protection", [&] { window->treeItemLDclick(window->tree_file_protect, 0); }},
            {"languages", [&] { window->treeItemLDclick(window->tree_languages, 0); }},
            {"bit alarms", [&] { window->treeItemLDclick(window->tree_bit_alarms, 0); }},
            {"condition alarms", [&] { window->treeItemLDclick(window->tree_cond_alarms, 0); }},
            {"data log", [&] {
                 for (int i = 0; i < window->m_pProjectSysData->dataLogs.size(); ++i)
                     window->handleOpenHisdatalog(i);
             }},
            {"data transfer", [&] {
                 for (DataTransProperty &entry : window->m_pProjectSysData->dataTrans) {
                     DataTransPropertyDialog dialog(window.get(), &entry);
                     opened << QStringLiteral("DataTransPropertyDialog");
                     pressOk(&dialog);
                 }
             }},
        };
        for (const auto &entry : entries) {
            SCOPED_TRACE(entry.name);
            entry.open();
            const QByteArray before = now();
            boxes.clear();
            opened.clear();
            entry.open();
            // A project without data logs or transfers has no dialog of theirs to open.
            const bool none = (QLatin1String(entry.name) == QLatin1String("data log") && window->m_pProjectSysData->dataLogs.isEmpty())
                || (QLatin1String(entry.name) == QLatin1String("data transfer") && window->m_pProjectSysData->dataTrans.isEmpty());
            EXPECT_TRUE(none || !opened.isEmpty()) << "no dialog opened";
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
            const QByteArray after = now();
            EXPECT_TRUE(after == before) << firstDifference(before, after);
        }
    }
};

} // namespace

// The fuzz corpora's two settings, the defaults and one with a record in every table.
TEST_F(UnchangedSettingsOk, TheSeedSettingsOkdTwiceUnchangedInEveryDialogStayTheBytesOfTheFirstOk)
{
    for (bool populated : {false, true}) {
        SCOPED_TRACE(populated ? "populated" : "defaults");
        openWindow(0);
        SysParameter sys = *window->m_pSysParameter;
        ProjectSysData data = *window->m_pProjectSysData;
        if (populated) {
            populate(sys);
            populate(data);
        }
        readIntoWindow(sys, data);
        expectASecondOkKeepsTheBytes();
    }
}

// Stored values the dialogs' lists, button groups and spin boxes lack: a clock transfer's data
// type, length, trigger type and intervals, a data transfer's trigger type and interval, a data
// log's trigger edge, sample type, interval, trigger time and full notice, and the alarms' scan
// times. The widgets show no choice (-1) or the nearest bound of their range, and an untouched
// OK stores that. A data log's channels are shown only on its channel page, which the untouched
// OK never opens: they stay as stored.
TEST_F(UnchangedSettingsOk, StoredValuesTheWidgetsLackAreStoredAsShownByAnUnchangedOk)
{
    SysParameter sys = *window->m_pSysParameter;
    ProjectSysData data = *window->m_pProjectSysData;
    populate(sys);
    populate(data);
    data.clock.write.nDataType = 9;
    data.clock.write.nDataLen = 9;
    data.clock.read.nDataType = 7;
    data.clock.read.nDataLen = 8;
    data.clock.write.nTriggerType = 5;
    data.clock.write.nTimeInterval = 300;
    data.clock.read.nTimeInterval = 0;
    for (DataTransProperty &entry : data.dataTrans) {
        entry.nTriggerType = 6;
        entry.nTimeInterval = 70000;
    }
    for (DataLogGroup &log : data.dataLogs) {
        log.TriggerModel = 5;
        log.nSampleType = 7;
        log.nTimeInterval = 5000;
        log.nTriggerTime = 300;
        log.nFullNoticPercent = 150;
        for (HisdatalogData &channel : log.channels) {
            channel.nDataType = 12;
            channel.nDataShowType = 9;
            channel.nDataLen = 12;
            channel.nDataPointLen = 11;
        }
    }
    data.bitAlarm.nScanTime = 5000;
    data.condAlarm.nScanTime = 0;
    readIntoWindow(sys, data);
    ASSERT_FALSE(window->m_pProjectSysData->dataTrans.isEmpty());
    ASSERT_FALSE(window->m_pProjectSysData->dataLogs.isEmpty());
    expectASecondOkKeepsTheBytes();
    const ProjectSysData &now = *window->m_pProjectSysData;
    EXPECT_EQ(now.clock.write.nDataType, -1);
    EXPECT_EQ(now.clock.write.nDataLen, -1);
    EXPECT_EQ(now.clock.read.nDataType, -1);
    EXPECT_EQ(now.clock.read.nDataLen, -1);
    EXPECT_EQ(now.clock.write.nTriggerType, -1);
    EXPECT_EQ(now.clock.write.nTimeInterval, 255);
    EXPECT_EQ(now.clock.read.nTimeInterval, 1);
    EXPECT_EQ(now.dataTrans.value(0).nTriggerType, -1);
    EXPECT_EQ(now.dataTrans.value(0).nTimeInterval, 60);
    const DataLogGroup log = now.dataLogs.value(0);
    EXPECT_EQ(log.TriggerModel, -1);
    EXPECT_EQ(log.nSampleType, -1);
    EXPECT_EQ(log.nTimeInterval, 3600);
    EXPECT_EQ(log.nTriggerTime, 255);
    EXPECT_EQ(log.nFullNoticPercent, 100);
    EXPECT_EQ(log.channels.value(0).nDataType, 12);
    EXPECT_EQ(log.channels.value(0).nDataShowType, 9);
    EXPECT_EQ(log.channels.value(0).nDataLen, 12);
    EXPECT_EQ(now.bitAlarm.nScanTime, 3600);
    EXPECT_EQ(now.condAlarm.nScanTime, 1);
}
