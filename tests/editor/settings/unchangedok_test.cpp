// An unchanged OK changes no setting: the project's settings read from stored bytes (the fuzz
// corpora's defaults and populated settings, and settings holding values the dialogs' lists
// lack), each settings dialog opened and confirmed without a touch, and the settings written
// again are the same bytes.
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

    // Every settings dialog opened on the window's settings and confirmed untouched: each one
    // leaves the same bytes.
    void expectEveryDialogKeepsTheBytes()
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
        // The language dialog fills its preset names into a record it never filled and sets the
        // count in use on its first OK; a word address stored with the text "LW0" and a bit's
        // kind byte (the settings' defaults) gets its word kind on the first OK, since it would
        // compile as a bit. From then on their OK keeps the bytes like the others'.
        const struct {
            const char *name;
            bool fillsOnFirstUse;
            std::function<void()> open;
        } entries[] = {
            {"system", false, [&] { window->treeItemLDclick(window->tree_sys_param, 0); }},
            {"panel status", false, [&] { window->treeItemLDclick(window->tree_hmi_status, 0); }},
            {"PLC control", false, [&] { window->treeItemLDclick(window->tree_plc_control, 0); }},
            {"clock", false, [&] { window->treeItemLDclick(window->tree_clock, 0); }},
            {"file protection", false, [&] { window->treeItemLDclick(window->tree_file_protect, 0); }},
            {"languages", true, [&] { window->treeItemLDclick(window->tree_languages, 0); }},
            {"bit alarms", false, [&] { window->treeItemLDclick(window->tree_bit_alarms, 0); }},
            {"condition alarms", true, [&] { window->treeItemLDclick(window->tree_cond_alarms, 0); }},
            {"data log", true, [&] {
                 for (int i = 0; i < window->m_pProjectSysData->dataLogs.size(); ++i)
                     window->handleOpenHisdatalog(i);
             }},
            {"data transfer", false, [&] {
                 for (DataTransProperty &entry : window->m_pProjectSysData->dataTrans) {
                     DataTransPropertyDialog dialog(window.get(), &entry);
                     opened << QStringLiteral("DataTransPropertyDialog");
                     pressOk(&dialog);
                 }
             }},
        };
        for (const auto &entry : entries) {
            SCOPED_TRACE(entry.name);
            if (entry.fillsOnFirstUse)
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
TEST_F(UnchangedSettingsOk, TheSeedSettingsOkdUnchangedInEveryDialogStayTheSameBytes)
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
        expectEveryDialogKeepsTheBytes();
    }
}

// Stored values the dialogs' lists, button groups and spin boxes lack: a clock transfer's data
// type, length, trigger type and intervals, a data transfer's trigger type and interval, a data
// log's trigger edge, sample type, interval, trigger time and full notice, a channel's data and
// display types, digits and decimals, and the alarms' scan times.
TEST_F(UnchangedSettingsOk, StoredValuesTheListsLackAreKeptByAnUnchangedOk)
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
    expectEveryDialogKeepsTheBytes();
    EXPECT_EQ(window->m_pProjectSysData->clock.write.nDataType, 9);
    const DataLogGroup log = window->m_pProjectSysData->dataLogs.value(0);
    EXPECT_EQ(log.TriggerModel, 5);
    EXPECT_EQ(log.nSampleType, 7);
    EXPECT_EQ(window->m_pProjectSysData->clock.write.nTriggerType, 5);
    EXPECT_EQ(window->m_pProjectSysData->dataTrans.value(0).nTriggerType, 6);
    EXPECT_EQ(log.channels.value(0).nDataType, 12);
    EXPECT_EQ(log.channels.value(0).nDataShowType, 9);
    EXPECT_EQ(window->m_pProjectSysData->clock.read.nDataLen, 8);
    EXPECT_EQ(window->m_pProjectSysData->clock.write.nTimeInterval, 300);
    EXPECT_EQ(window->m_pProjectSysData->dataTrans.value(0).nTimeInterval, 70000);
    EXPECT_EQ(log.nTimeInterval, 5000);
    EXPECT_EQ(log.channels.value(0).nDataLen, 12);
    EXPECT_EQ(window->m_pProjectSysData->bitAlarm.nScanTime, 5000);
}
