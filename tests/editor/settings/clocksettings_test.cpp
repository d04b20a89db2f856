// The clock dialog opened from the project tree: the addresses it checks before OK writes, and
// the record OK writes.
#include "settingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using ClockSettings = SettingsFixture;

// One row of the table below: the state of the record, the single edit that gets a bad address,
// and the outcome. Spoiling one edit per row lets the prefix of the message tell which address was
// checked.
struct Check
{
    const char *what;
    // write and read become the tick flags of the two groups. The trigger flags become a trigger
    // type of 1 or 0, independent of the ticks, which is how a row gets a trigger chosen inside an
    // unticked group.
    bool write, writeTrigger, read, readTrigger;
    const char *badEdit; // the edit given an invalid address
    const char *prefix;  // the refusing message's start, "" when OK passes
};

// An address counts as in use for two separate reasons: a group's own address when the group is
// ticked, a trigger address when its trigger type is chosen, ticked group or not. The last two
// rows put the bad text where neither reason holds and expect OK to pass.
TEST_F(ClockSettings, OkChecksTheAddressesInUseOnly)
{
    const Check cases[] = {
        {"write group ticked", true, false, false, false, "sWriteAddr", "写入地址："},
        {"write trigger chosen in an unticked group", false, true, false, false, "sWriteTriggerAddr", "写入触发地址："},
        {"read group ticked", false, false, true, false, "sReadAddr", "读取地址："},
        {"read trigger chosen in an unticked group", false, false, false, true, "sReadTriggerAddr", "读取触发地址："},
        {"write address unused", false, false, false, false, "sWriteAddr", ""},
        {"read trigger unused", false, true, false, false, "sReadTriggerAddr", ""},
    };
    for (const Check &c : cases) {
        SCOPED_TRACE(c.what);
        openWindow(0);
        // The reference points into the project of the window just opened, so it has to be taken
        // anew after each openWindow.
        ClockSetting &clock = window->m_pProjectSysData->clock;
        clock.bWriteToPLC = c.write;
        clock.bReadFromPLC = c.read;
        clock.write.nTriggerType = c.writeTrigger ? 1 : 0;
        clock.read.nTriggerType = c.readTrigger ? 1 : 0;
        // A copy, because the dialog writes through the record that clock refers to.
        const ClockSetting before = clock;
        // -1 is neither QDialog::Rejected (0) nor QDialog::Accepted (1), so a dialog that never
        // ran fails both branches.
        int result = -1;
        const QStringList boxes = answerBoxes([&] {
            result = openEntry(window->tree_clock, [&](QDialog *d) {
                child<QLineEdit>(d, c.badEdit)->setText(QStringLiteral("QQ12"));
            });
        });
        // An empty prefix points straight at its terminating zero, so this is false for the rows
        // where OK must pass.
        if (*c.prefix) {
            EXPECT_EQ(result, QDialog::Rejected);
            // ASSERT rather than EXPECT: the next line indexes boxes[0].
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8(c.prefix))) << boxes[0].toStdString();
            EXPECT_TRUE(clock == before);
        } else {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_TRUE(boxes.isEmpty());
            // Text typed into an unchecked edit is not taken.
            EXPECT_TRUE(clock == before);
        }
    }
}

TEST_F(ClockSettings, OkWritesAllFifteenFields)
{
    ClockSetting &clock = window->m_pProjectSysData->clock;
    // Both groups on, as a file may hold them: the read group is the one left enabled.
    clock.bWriteToPLC = true;
    clock.bReadFromPLC = true;
    // Both start at the opposite of what is expected below, so a lambda that is not run cannot
    // pass by accident.
    bool writeEnabled = true, readEnabled = false;
    openEntry(window->tree_clock, [&](QDialog *d) {
        writeEnabled = child<QGroupBox>(d, "bWriteToPLC")->isEnabled();
        readEnabled = child<QGroupBox>(d, "bReadFromPLC")->isEnabled();
        child<QCheckBox>(d, "bDownloadToHMI")->setChecked(true);
        child<QRadioButton>(d, "bWriteByAddrTrigger")->setChecked(true);
        child<QRadioButton>(d, "bReadByAddrTrigger")->setChecked(true);
        // 30 and 200 differ from each other and from the 60 a new project shows, so a swapped or
        // unwritten side is noticed.
        child<QSpinBox>(d, "nWriteTimeInterval")->setValue(30);
        child<QSpinBox>(d, "nReadTimeInterval")->setValue(200);
        // The write group is disabled here, yet setText and setValue from code still work on
        // disabled widgets. OK is expected to store that side as well.
        child<QLineEdit>(d, "sWriteAddr")->setText(QStringLiteral("LW100"));
        child<QLineEdit>(d, "sWriteTriggerAddr")->setText(QStringLiteral("LB5"));
        child<QLineEdit>(d, "sReadAddr")->setText(QStringLiteral("LW200"));
        child<QLineEdit>(d, "sReadTriggerAddr")->setText(QStringLiteral("LB7"));
    });
    EXPECT_FALSE(writeEnabled);
    EXPECT_TRUE(readEnabled);
    EXPECT_TRUE(clock.bDownloadToHMI);
    EXPECT_TRUE(clock.bWriteToPLC);
    EXPECT_TRUE(clock.bReadFromPLC);
    // The members named t are references, so the loop reads the two halves of the record as OK
    // left them.
    const struct { const ClockTransfer &t; int interval; const char *addr; const char *trigger; } sides[] = {
        {clock.write, 30, "LW100", "LB5"},
        {clock.read, 200, "LW200", "LB7"},
    };
    for (const auto &s : sides) {
        EXPECT_EQ(s.t.nDataType, 0);
        EXPECT_EQ(s.t.nDataLen, 0);
        EXPECT_EQ(s.t.nTriggerType, 1);
        EXPECT_EQ(s.t.nTimeInterval, s.interval);
        EXPECT_EQ(s.t.sAddr.sText, QString::fromLatin1(s.addr));
        // mid(2) drops the two-letter register, so for "LW100" the number part must be "100".
        EXPECT_EQ(s.t.sAddr.sNumber, QString::fromLatin1(s.addr).mid(2));
        EXPECT_EQ(s.t.sTriggerAddr.sText, QString::fromLatin1(s.trigger));
    }
}

// 300 lies above the upper bound of its box and 0 below the lower one, so they show as 255 and 1.
// The spin boxes clamp on loading, and OK then takes the clamped value even though nobody touched
// the box.
TEST_F(ClockSettings, StoredIntervalsOutsideTheirBoxesAndAnUnnamedTriggerTypeAreStoredAsShown)
{
    ClockSetting &clock = window->m_pProjectSysData->clock;
    clock.write.nTimeInterval = 300;
    clock.read.nTimeInterval = 0;
    // No radio button stands for 5. The dialog is still expected to enable the trigger address and
    // not the interval, as the two flags below show.
    clock.read.nTriggerType = 5;
    clock.bReadFromPLC = true;
    bool intervalEnabled = true, triggerEnabled = false;
    int writeShown = 0, readShown = 0;
    openEntry(window->tree_clock, [&](QDialog *d) {
        intervalEnabled = child<QSpinBox>(d, "nReadTimeInterval")->isEnabled();
        triggerEnabled = child<QLineEdit>(d, "sReadTriggerAddr")->isEnabled();
        writeShown = child<QSpinBox>(d, "nWriteTimeInterval")->value();
        readShown = child<QSpinBox>(d, "nReadTimeInterval")->value();
    });
    EXPECT_FALSE(intervalEnabled);
    EXPECT_TRUE(triggerEnabled);
    EXPECT_EQ(writeShown, 255);
    EXPECT_EQ(readShown, 1);
    // The untouched boxes store the bound they show.
    EXPECT_EQ(clock.write.nTimeInterval, 255);
    EXPECT_EQ(clock.read.nTimeInterval, 1);
    // A trigger type no button names shows no button and is stored as none.
    EXPECT_EQ(clock.read.nTriggerType, -1);
}

TEST_F(ClockSettings, ANewProjectOpensOnItsDefaultsAndCancelKeepsTheRecord)
{
    // Collects eleven values in the order of the loops: one check box, two groups, two radio
    // buttons, two spin boxes, four edits. A bool goes through QString::number and becomes "0" or
    // "1".
    QStringList shown;
    openEntry(window->tree_clock, [&](QDialog *d) {
        for (const char *box : {"bDownloadToHMI"})
            shown << QString::number(child<QCheckBox>(d, box)->isChecked());
        for (const char *group : {"bWriteToPLC", "bReadFromPLC"})
            shown << QString::number(child<QGroupBox>(d, group)->isChecked());
        for (const char *radio : {"bWriteByTimeInterval", "bReadByTimeInterval"})
            shown << QString::number(child<QRadioButton>(d, radio)->isChecked());
        for (const char *spin : {"nWriteTimeInterval", "nReadTimeInterval"})
            shown << QString::number(child<QSpinBox>(d, spin)->value());
        for (const char *edit : {"sWriteAddr", "sWriteTriggerAddr", "sReadAddr", "sReadTriggerAddr"})
            shown << child<QLineEdit>(d, edit)->text();
        // These edits come after the reading and differ from the defaults, so a cancelled dialog
        // that stored anything would break the comparison with ClockSetting().
        child<QCheckBox>(d, "bDownloadToHMI")->setChecked(true);
        child<QSpinBox>(d, "nWriteTimeInterval")->setValue(9);
    }, false);
    EXPECT_EQ(shown, (QStringList{"0", "0", "0", "1", "1", "60", "60", "LW0", "LB0", "LW0", "LB0"}));
    EXPECT_TRUE(window->m_pProjectSysData->clock == ClockSetting());
    // The project counts as modified after the dialog even though the record is unchanged.
    EXPECT_FALSE(window->m_bSaved);
}

} // namespace
