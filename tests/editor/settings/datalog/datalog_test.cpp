// The data-log group dialog on a real main window: the sample memory the panel model holds,
// the channel rows and their editors, the order of the checks on OK and what OK writes, and the
// data-log node's commands from the Add menu, the tree's menu and a double click.
#include "datalogtest.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QUndoStack>
#include <QTreeWidgetItem>
#include <QValidator>

#include "hisdatalogpropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"
#include "ui_mainwindow.h"

namespace {

using DataLogDialog = DataLogTest;

// The expected texts are UTF-8 literals, many of them Chinese, which QLatin1String would turn into
// wrong characters.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A default group with nothing but its name set, so that a test can pass the name check or offer a
// name to collide with.
DataLogGroup namedGroup(const char *name)
{
    DataLogGroup g;
    g.sHisdatalogName = u(name);
    return g;
}

// A row's channel is kept whole as a value in the UserRole data of its first cell. This returns a
// copy. The row must exist and have an item in column 0, because the result of item() is used
// without a check.
HisdatalogData channelIn(QTableWidget *table, int row)
{
    return table->item(row, 0)->data(Qt::UserRole).value<HisdatalogData>();
}

// The memory shown is samples * 2 * (length + 10). For 8192 samples of length 22 that is 8192 * 2
// * 32 = 524288, exactly the limit of the 7-inch model, and one sample more adds 64 bytes and is
// refused. The EK043A rows do the same at 2097152.
TEST_F(DataLogDialog, SampleMemoryLimitFollowsThePanelModel)
{
    struct Case {
        const char *model;
        int sampleLen, sampleSize;
        bool accepted;
    };
    const Case cases[] = {
        {"EK070A", 22, 8192, true},   // exactly 512 KiB
        {"EK070A", 22, 8193, false},
        {"EK043A", 22, 32768, true},  // exactly 2 MiB
        {"EK043A", 22, 32769, false},
        {"EK043A", 32, 65535, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(QLatin1String(c.model)).arg(c.sampleLen).arg(c.sampleSize).toStdString());
        // The model has to be in place before the dialog is made, and reopening for each case
        // keeps one model from affecting the next.
        reopen(0, QLatin1String(c.model));
        DataLogGroup group = namedGroup("log");
        // -1 stands for a group that has no place in the project's list yet.
        HisdatalogPropertyDialog dialog(window.get(), &group, -1);
        // One sample of one word: 1 * 2 * (1 + 10) = 22.
        EXPECT_EQ(dialog.ui->nSampleMemorySize->text(), QStringLiteral("22")) << "defaults: one word, one sample";
        // The note is the form's own, whatever the model.
        EXPECT_TRUE(dialog.ui->label_5->text().endsWith(u("型号为7.0寸的触摸屏：数据采集内存总数不能超过512kbyte")))
            << dialog.ui->label_5->text().toStdString();
        dialog.ui->nSampleLen->setValue(c.sampleLen);
        dialog.ui->nSampleSize->setValue(c.sampleSize);
        EXPECT_EQ(dialog.ui->nSampleMemorySize->text(), QString::number(c.sampleSize * 2 * (c.sampleLen + 10)));
        dialog.show();
        // Drops whatever was collected before OK, so the checks below see the messages of this OK
        // alone.
        messages.clear();
        EXPECT_EQ(pressOk(&dialog), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        if (c.accepted) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(group.nSampleLen, c.sampleLen);
            EXPECT_EQ(group.nSampleSize, c.sampleSize);
            EXPECT_TRUE(group.bUsed);
        } else {
            EXPECT_EQ(messages, QStringList{u("数据长度越界")});
            // A refusal also moves the focus to the field at fault, here the computed size.
            EXPECT_EQ(dialog.focusWidget(), dialog.ui->nSampleMemorySize);
            EXPECT_EQ(group.nSampleSize, 1) << "the group is not written";
        }
    }
}

// The checks run in a fixed order: memory, name, sample address, trigger address, notice address.
// Rows make several fields wrong at once, and the single message expected shows which check came
// first. The trigger and notice addresses are checked just when their option is on.
TEST_F(DataLogDialog, ChecksRunInOrderAndARefusalWritesNothing)
{
    struct Case {
        const char *what;
        // -1 takes a group outside the list, 0 the first of the two groups there. The dialog needs
        // the place to leave the group itself out of the search for equal names.
        int index;             // the edited group's place in the project's list
        const char *name;
        int sampleType;        // 0 timed, 1 triggered, 2 clocked
        bool notice;
        const char *readAddr, *triggerAddr, *noticeAddr;
        int sampleSize;
        const char *message;   // the refusal, "" when OK passes
        const char *focus;
    };
    // "QQ" is no valid address. In the row "sample address" all three addresses are wrong and all
    // three are in use, yet the sample address alone is reported. In the rows called unread, a
    // wrong address is left in a field whose option is off, and OK passes.
    const Case cases[] = {
        {"memory before the name", -1, "", 0, false, "QQ", "QQ", "QQ", 60000, "数据长度越界", "nSampleMemorySize"},
        {"empty name before the address", -1, "", 0, false, "QQ", "LB0", "LB0", 1, "数据采集名称不能为空", "sHisdatalogName"},
        {"a blank is a name", -1, " ", 0, false, "LW3", "LB0", "LB0", 1, "", ""},
        {"another group's name", -1, "first", 0, false, "QQ", "LB0", "LB0", 1, "数据采集‘first’已经存在。", "sHisdatalogName"},
        {"its own name is passed over", 0, "first", 0, false, "LW3", "LB0", "LB0", 1, "", ""},
        {"the other group's name from its own place", 0, "second", 0, false, "LW3", "LB0", "LB0", 1, "数据采集‘second’已经存在。", "sHisdatalogName"},
        {"names differ in case", -1, "FIRST", 0, false, "LW3", "LB0", "LB0", 1, "", ""},
        {"sample address", -1, "log", 1, true, "QQ", "QQ", "QQ", 1, "取样地址：", "sReadAddr"},
        {"sample address must be a word", -1, "log", 0, false, "LB3", "LB0", "LB0", 1, "取样地址：", "sReadAddr"},
        {"trigger address when triggered", -1, "log", 1, true, "LW3", "QQ", "QQ", 1, "触发位地址：", "sTriggerAddr"},
        {"trigger address unread when timed", -1, "log", 0, false, "LW3", "QQ", "LB0", 1, "", ""},
        {"trigger address unread on the clock", -1, "log", 2, false, "LW3", "QQ", "LB0", 1, "", ""},
        {"notice address when notice is on", -1, "log", 1, true, "LW3", "LB4", "QQ", 1, "取满通知地址：", "sFullNoticAddr"},
        {"notice address unread when off", -1, "log", 0, false, "LW3", "LB0", "QQ", 1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reopen(0);
        // Set after reopen, which provides the project this list belongs to.
        window->m_pProjectSysData->dataLogs = {namedGroup("first"), namedGroup("second")};
        DataLogGroup fresh;
        // For a stored group this refers to the list element itself, so what OK writes lands in
        // the project's list. A new group lives in the local fresh instead.
        DataLogGroup &group = c.index < 0 ? fresh : window->m_pProjectSysData->dataLogs[c.index];
        // A copy, needed both for the refusal check and to know which address an unread field must
        // keep.
        const DataLogGroup before = group;
        HisdatalogPropertyDialog dialog(window.get(), &group, c.index);
        dialog.show();
        dialog.ui->sHisdatalogName->setText(u(c.name));
        // The ids in the button group equal the stored nSampleType, so the case's number picks the
        // radio button directly.
        dialog.findChild<QButtonGroup *>(QStringLiteral("nSampleType"))->button(c.sampleType)->setChecked(true);
        dialog.ui->bFullNotic->setChecked(c.notice);
        dialog.ui->sReadAddr->setText(QLatin1String(c.readAddr));
        dialog.ui->sTriggerAddr->setText(QLatin1String(c.triggerAddr));
        dialog.ui->sFullNoticAddr->setText(QLatin1String(c.noticeAddr));
        // The row with 60000 samples also gets the longest length used here: 60000 * 2 * 42 =
        // 5040000 bytes, well over the limit. The other rows keep one word and one sample, so
        // memory cannot be what stops them.
        dialog.ui->nSampleLen->setValue(c.sampleSize > 1 ? 32 : 1);
        dialog.ui->nSampleSize->setValue(c.sampleSize);
        messages.clear();
        const int result = pressOk(&dialog);
        // An empty message marks the cases where OK must pass.
        if (!*c.message) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(group.sHisdatalogName, u(c.name));
            EXPECT_EQ(group.sReadAddr.sText, QLatin1String(c.readAddr));
            EXPECT_EQ(group.nSampleType, c.sampleType);
            // Unchecked addresses keep the working address, not the text in their edit.
            if (c.sampleType != 1) {
                EXPECT_EQ(group.sTriggerAddr.sText, before.sTriggerAddr.sText);
            }
            if (!c.notice) {
                EXPECT_EQ(group.sFullNoticAddr.sText, before.sFullNoticAddr.sText);
            }
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected);
        // Exactly one message: the first failed check ends the OK, and the later ones do not add
        // theirs.
        ASSERT_EQ(messages.size(), 1);
        // Compares the beginning only, since the address messages go on after the name of the
        // field.
        EXPECT_TRUE(messages[0].startsWith(u(c.message))) << messages[0].toStdString();
        // Stops here if nothing has the focus, as the next line uses the pointer.
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focus));
        EXPECT_TRUE(group == before) << "a refused OK writes nothing";
    }
}

TEST_F(DataLogDialog, EmptyNameIsRefusedInEnglishToo)
{
    reopen(1);
    // Left at its defaults, so its name is empty. The check order puts the name ahead of the
    // addresses, and the English interface must give this one message.
    DataLogGroup group;
    HisdatalogPropertyDialog dialog(window.get(), &group, -1);
    EXPECT_EQ(pressOk(&dialog), QDialog::Rejected);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Data collection name cannot be empty")});
}

// Both rounds make the same edits on the same group. Cancel runs first, because its check needs
// the group still untouched; the OK round then shows that these edits were able to change it.
TEST_F(DataLogDialog, OkWritesEveryFieldAndCancelNone)
{
    DataLogGroup group = namedGroup("old");
    // Starts with one channel, while the edits below ask for three words.
    group.channels = {HisdatalogData()};
    const DataLogGroup before = group;
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        HisdatalogPropertyDialog dialog(window.get(), &group, -1);
        dialog.ui->sHisdatalogName->setText(QStringLiteral("line"));
        dialog.ui->bFullStop->setChecked(true);
        dialog.ui->bFullNotic->setChecked(true);
        dialog.ui->nFullNoticPercent->setValue(75);
        dialog.ui->sFullNoticAddr->setText(QStringLiteral("LB9"));
        // Selecting the trigger is expected to store sample type 1. It also brings the trigger
        // address into the checks, so LB8 has to be a valid bit address.
        dialog.ui->bTriggerAddr->setChecked(true);
        dialog.ui->sTriggerAddr->setText(QStringLiteral("LB8"));
        dialog.ui->combox_Trigger->setCurrentIndex(3);
        dialog.ui->nTimeInterval->setValue(30);
        dialog.ui->nTriggerTime->setValue(200);
        dialog.ui->sReadAddr->setText(QStringLiteral("LW100"));
        dialog.ui->nSampleLen->setValue(3);
        dialog.ui->nSampleSize->setValue(500);
        dialog.ui->upload->setChecked(true);
        if (!ok) {
            dialog.reject();
            EXPECT_TRUE(group == before);
            continue;
        }
        ASSERT_EQ(pressOk(&dialog), QDialog::Accepted) << messages.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(group.bUsed);
    EXPECT_TRUE(group.bFullStop);
    EXPECT_TRUE(group.bFullNotic);
    EXPECT_EQ(group.sHisdatalogName, QStringLiteral("line"));
    EXPECT_EQ(group.nSampleLen, 3);
    EXPECT_EQ(group.nSampleSize, 500);
    EXPECT_EQ(group.nSampleType, 1);
    EXPECT_EQ(group.nTimeInterval, 30);
    EXPECT_EQ(group.nTriggerTime, 200);
    EXPECT_EQ(group.nFullNoticPercent, 75);
    EXPECT_EQ(group.sTriggerAddr.sText, QStringLiteral("LB8"));
    EXPECT_EQ(group.sReadAddr.sText, QStringLiteral("LW100"));
    EXPECT_EQ(group.sFullNoticAddr.sText, QStringLiteral("LB9"));
    // The channel list follows the sample length, so OK has grown it from one to three.
    EXPECT_EQ(group.channels.size(), 3);
    EXPECT_TRUE(group.nIsUpLoad);
    EXPECT_EQ(group.TriggerModel, 3);

    // Opened again, the dialog shows what was written.
    HisdatalogPropertyDialog again(window.get(), &group, -1);
    EXPECT_TRUE(again.ui->bTriggerAddr->isChecked());
    // isHidden is used because this dialog is not shown: isVisible would be false for all of its
    // widgets, whatever the sample type.
    EXPECT_FALSE(again.ui->fbTriggerAddr->isHidden());
    EXPECT_TRUE(again.ui->fTimeInterval->isHidden());
    EXPECT_EQ(again.ui->combox_Trigger->currentIndex(), 3);
    EXPECT_EQ(again.ui->sReadAddr->text(), QStringLiteral("LW100"));
    // 500 samples of 3 words: 500 * 2 * (3 + 10) = 13000.
    EXPECT_EQ(again.ui->nSampleMemorySize->text(), QString::number(500 * 2 * 13));
    EXPECT_TRUE(again.ui->fbFullNotic->isEnabled());
}

// The channel page has one set of editors for all rows. Choosing a row loads its channel into
// them, and an edit goes back into the current row. The test moves between rows to show that
// neither step leaks into another channel, then shrinks the table and checks what OK stores.
TEST_F(DataLogDialog, ChannelEditsStayWithTheirRow)
{
    DataLogGroup group = namedGroup("log");
    HisdatalogData stored;
    stored.sAddrName = QStringLiteral("speed");
    stored.nDataType = 4;
    stored.bZoom = true;
    stored.sZoomStr = QStringLiteral("2.5");
    // The validator refuses a typed minus sign, but text set by the program is not held to it. A
    // stored "-2" must therefore be shown and kept as it is.
    stored.sOffsetStr = QStringLiteral("-2");
    group.channels = {HisdatalogData(), stored};
    group.channels[0].sAddrName = QStringLiteral("data_0");
    // Eight words but two channels: rows 2 to 7 have no stored channel behind them and start from
    // defaults.
    group.nSampleLen = 8;
    HisdatalogPropertyDialog dialog(window.get(), &group, 0);
    dialog.show();
    QTableWidget *table = dialog.ui->HisdatalogDataTable;
    ASSERT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->verticalHeaderItem(7)->text(), QStringLiteral("LH7"));
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("data_0"));
    EXPECT_EQ(table->item(2, 0)->text(), QString());

    // Turning to the channel page selects row 0, so the editors have a row to work on at once.
    dialog.ui->tabWidget->setCurrentIndex(1);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(dialog.ui->sDataAddr->text(), QStringLiteral("LH0"));
    EXPECT_EQ(dialog.ui->sAddrName->text(), QStringLiteral("data_0"));

    // Loading a row by program writes nothing back into it.
    table->setCurrentCell(1, 0);
    EXPECT_TRUE(channelIn(table, 1) == stored);
    EXPECT_EQ(dialog.ui->sZoomStr->text(), QStringLiteral("2.5"));
    EXPECT_EQ(dialog.ui->sOffsetStr->text(), QStringLiteral("-2"));
    EXPECT_TRUE(dialog.ui->sZoomStr->isEnabled());
    EXPECT_EQ(dialog.ui->nDataType->currentIndex(), 4);

    // Edits as the user makes them go to the current row only.
    table->setCurrentCell(2, 0);
    // The row before had the zoom on. Here it is off by default, and the gain edit has to follow.
    EXPECT_FALSE(dialog.ui->sZoomStr->isEnabled());
    dialog.ui->sAddrName->selectAll();
    // Typing emits textEdited as well as textChanged, while setText emits textChanged alone, so
    // key clicks match what a user's edit sends.
    QTest::keyClicks(dialog.ui->sAddrName, QStringLiteral("temp"));
    dialog.ui->nDataType->setCurrentIndex(3);
    dialog.ui->nDataShowType->setCurrentIndex(1);
    dialog.ui->nDataLen->setValue(7);
    dialog.ui->nDataPointLen->setValue(2);
    // Clicks near the left edge, where the box itself is. The middle of a check box wider than its
    // label can miss the area that reacts to the mouse.
    QTest::mouseClick(dialog.ui->bZoom, Qt::LeftButton, {}, QPoint(5, dialog.ui->bZoom->height() / 2));
    // Gain and offset can be typed only while the zoom is on, so the rest would be meaningless if
    // the click had missed.
    ASSERT_TRUE(dialog.ui->bZoom->isChecked());
    dialog.ui->sZoomStr->selectAll();
    QTest::keyClicks(dialog.ui->sZoomStr, QStringLiteral("0.5"));
    dialog.ui->sOffsetStr->selectAll();
    QTest::keyClicks(dialog.ui->sOffsetStr, QStringLiteral("10"));
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("temp"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("speed"));

    // Leaving the row and coming back reloads the editors, so the values below come from the row's
    // stored channel and not from what was left in the editors.
    table->setCurrentCell(0, 0);
    table->setCurrentCell(2, 0);
    EXPECT_EQ(dialog.ui->sAddrName->text(), QStringLiteral("temp"));
    EXPECT_EQ(dialog.ui->nDataType->currentIndex(), 3);
    EXPECT_EQ(dialog.ui->nDataShowType->currentIndex(), 1);
    EXPECT_EQ(dialog.ui->nDataLen->value(), 7);
    EXPECT_EQ(dialog.ui->nDataPointLen->value(), 2);
    EXPECT_TRUE(dialog.ui->bZoom->isChecked());
    EXPECT_EQ(dialog.ui->sZoomStr->text(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog.ui->sOffsetStr->text(), QStringLiteral("10"));
    EXPECT_TRUE(channelIn(table, 1) == stored);

    // Eight rows down to four: OK keeps four channels, the edited one with its name, a row
    // never selected with the defaults and its row's (empty) name.
    dialog.ui->nSampleLen->setValue(4);
    EXPECT_EQ(table->rowCount(), 4);
    ASSERT_EQ(pressOk(&dialog), QDialog::Accepted) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(group.channels.size(), 4);
    EXPECT_EQ(group.channels[0].sAddrName, QStringLiteral("data_0"));
    EXPECT_TRUE(group.channels[1] == stored);
    const HisdatalogData &edited = group.channels[2];
    EXPECT_EQ(edited.sAddrName, QStringLiteral("temp"));
    EXPECT_EQ(edited.nDataType, 3);
    EXPECT_EQ(edited.nDataShowType, 1);
    EXPECT_EQ(edited.nDataLen, 7);
    EXPECT_EQ(edited.nDataPointLen, 2);
    EXPECT_TRUE(edited.bZoom);
    EXPECT_EQ(edited.sZoomStr, QStringLiteral("0.5"));
    EXPECT_EQ(edited.sOffsetStr, QStringLiteral("10"));
    // Row 3 was never current, so nothing of what the editors showed for other rows may have
    // reached it.
    EXPECT_TRUE(group.channels[3] == HisdatalogData());
}

// A channel shown on the channel page is stored as its editors show it: a length and decimals
// beyond their boxes as the nearest bound, a data type and radix the lists lack as none (-1),
// also on a row that shows what the row before it showed. Channels past the rows are dropped.
TEST_F(DataLogDialog, AShownChannelIsStoredAsShownAndChannelsPastTheRowsAreDropped)
{
    DataLogGroup group = namedGroup("log");
    HisdatalogData odd;
    odd.sAddrName = QStringLiteral("odd");
    odd.nDataLen = 12;
    odd.nDataPointLen = 11;
    odd.nDataType = 12;
    odd.nDataShowType = 9;
    // Same values under another name. Going from row 0 to row 1 then changes none of these
    // editors' values, so they send no change signals, and storing what is shown must not depend
    // on such signals.
    HisdatalogData next = odd;
    next.sAddrName = QStringLiteral("next");
    HisdatalogData past;
    past.sAddrName = QStringLiteral("past");
    // Two channels more than the two rows the sample length gives.
    group.channels = {odd, next, past, past};
    group.nSampleLen = 2;
    HisdatalogPropertyDialog dialog(window.get(), &group, 0);
    dialog.show();
    QTableWidget *table = dialog.ui->HisdatalogDataTable;
    ASSERT_EQ(table->rowCount(), 2);
    dialog.ui->tabWidget->setCurrentIndex(1);
    // Visits each row, because it is the showing that changes what gets stored.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        table->setCurrentCell(row, 0);
        EXPECT_EQ(dialog.ui->nDataLen->value(), 10);
        EXPECT_EQ(dialog.ui->nDataPointLen->value(), 9);
        EXPECT_EQ(dialog.ui->nDataType->currentIndex(), -1);
        EXPECT_EQ(dialog.ui->nDataShowType->currentIndex(), -1);
    }
    ASSERT_EQ(pressOk(&dialog), QDialog::Accepted) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(group.channels.size(), 2);
    for (const HisdatalogData &channel : std::as_const(group.channels)) {
        SCOPED_TRACE(channel.sAddrName.toStdString());
        EXPECT_EQ(channel.nDataLen, 10);
        EXPECT_EQ(channel.nDataPointLen, 9);
        EXPECT_EQ(channel.nDataType, -1);
        EXPECT_EQ(channel.nDataShowType, -1);
    }
    // The names still tell the rows apart, so neither channel was overwritten by the other.
    EXPECT_EQ(group.channels[1].sAddrName, QStringLiteral("next"));
}

// Both edits share one validator. It takes digits with at most one point, also a leading one, and
// no sign or exponent. Empty text is Acceptable outright here, so a field may be cleared.
TEST_F(DataLogDialog, GainAndOffsetTakeDigitsWithOnePoint)
{
    DataLogGroup group;
    HisdatalogPropertyDialog dialog(window.get(), &group, -1);
    const QValidator *validator = dialog.ui->sOffsetStr->validator();
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(dialog.ui->sZoomStr->validator(), validator);
    struct Case {
        const char *text;
        bool accepted;
    };
    const Case cases[] = {{"1.5", true}, {"0.25", true}, {".5", true}, {"", true}, {"-2", false},
                          {"-0.25", false}, {"1.2.3", false}, {"1e3", false}, {"2-", false}, {"+1", false}};
    for (const Case &c : cases) {
        // A fresh copy for each case, since validate may change the text it is given.
        QString text = QLatin1String(c.text);
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos) == QValidator::Acceptable, c.accepted) << c.text;
    }
    // A new group has a gain of 1 and an offset of 0, which leave a value as it is, and both are
    // locked until the zoom is ticked.
    EXPECT_EQ(dialog.ui->sZoomStr->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.ui->sOffsetStr->text(), QStringLiteral("0"));
    EXPECT_FALSE(dialog.ui->sZoomStr->isEnabled());
    EXPECT_FALSE(dialog.ui->fbFullNotic->isEnabled());
}

// ------------------------------------------------------------------ the node's commands

using DataLogCommands = DataLogTest;

// Takes one group through its life: create, a refused second one, open and rename, cancel, double
// click, delete, and a cancelled creation. Each step relies on the state the one before it left,
// so the order matters. What each command does to m_bSaved is checked as well.
TEST_F(DataLogCommands, CreateOpenAndDelete)
{
    QStringList firstRows;
    // Stands in for the user when the dialog opens. It notes the channel names first, then gives a
    // name, because OK refuses an empty one.
    script = [&](QDialog *d) {
        auto *table = d->findChild<QTableWidget *>(QStringLiteral("HisdatalogDataTable"));
        firstRows.clear();
        // The null test makes a dialog without the table give an empty list, which fails the
        // comparison below instead of crashing.
        for (int r = 0; table && r < table->rowCount(); ++r)
            firstRows << table->item(r, 0)->text();
        d->findChild<QLineEdit *>(QStringLiteral("sHisdatalogName"))->setText(QStringLiteral("line"));
        return pressOk(d);
    };
    window->arrangeMenus();
    ASSERT_TRUE(window->ui->action_datasamp->isEnabled());
    // Set to true before each command, so that false afterwards can only come from that command.
    window->m_bSaved = true;
    window->ui->action_datasamp->trigger();
    ASSERT_EQ(opened, QStringList{QStringLiteral("HisdatalogPropertyDialog")});
    // A new group starts with one channel that already has a name, and the dialog shows it.
    EXPECT_EQ(firstRows, QStringList{QStringLiteral("data_0")});
    ASSERT_EQ(window->m_pProjectSysData->dataLogs.size(), 1);
    EXPECT_EQ(window->m_pProjectSysData->dataLogs[0].channels.size(), 1);
    EXPECT_EQ(window->m_pProjectSysData->dataLogs[0].channels[0].sAddrName, QStringLiteral("data_0"));
    ASSERT_EQ(window->dataCollectBranch->childCount(), 1);
    EXPECT_EQ(window->dataCollectBranch->child(0)->text(0), QStringLiteral("line"));
    EXPECT_FALSE(window->m_bSaved);

    // A second group is refused with the warning alone.
    window->m_bSaved = true;
    opened.clear();
    // One group is the maximum. The refusal comes before any dialog opens and leaves the project
    // unmodified.
    window->handleCreateHisdatalog();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages, QStringList{u("已经达到最大数据采集数量，请删除后再新建。")});
    EXPECT_EQ(window->m_pProjectSysData->dataLogs.size(), 1);
    EXPECT_TRUE(window->m_bSaved);

    // The entry's menu: Open renames the entry after OK and marks the project modified, so
    // that closing asks to save the edit; a cancelled Open changes nothing.
    QTreeWidgetItem *entry = window->dataCollectBranch->child(0);
    EXPECT_EQ(window->treeMenuFor(entry), MainWindow::DataLogItemMenu);
    EXPECT_EQ(window->treeMenuFor(window->dataCollectBranch), MainWindow::DataLogMenu);
    QMenu menu;
    // The index names the group the two actions work on.
    window->fillDataLogItemMenu(&menu, 0);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), u("打开"));
    EXPECT_EQ(menu.actions()[1]->text(), u("删除"));
    script = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("sHisdatalogName"))->setText(QStringLiteral("renamed"));
        return pressOk(d);
    };
    menu.actions()[0]->trigger();
    EXPECT_EQ(entry->text(0), QStringLiteral("renamed"));
    EXPECT_EQ(window->m_pProjectSysData->dataLogs[0].sHisdatalogName, QStringLiteral("renamed"));
    EXPECT_FALSE(window->m_bSaved);
    window->m_bSaved = true;
    // Edits the name before rejecting, so the unchanged name shows that the edit was discarded and
    // not that there was none.
    script = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("sHisdatalogName"))->setText(QStringLiteral("dropped"));
        d->reject();
        return int(QDialog::Rejected);
    };
    menu.actions()[0]->trigger();
    EXPECT_EQ(entry->text(0), QStringLiteral("renamed"));
    EXPECT_EQ(window->m_pProjectSysData->dataLogs[0].sHisdatalogName, QStringLiteral("renamed"));
    EXPECT_TRUE(window->m_bSaved);

    // A double click opens it too and marks the project modified, cancelled or not.
    opened.clear();
    script = nullptr;
    window->treeItemLDclick(entry, 0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("HisdatalogPropertyDialog")});
    EXPECT_EQ(entry->text(0), QStringLiteral("renamed"));
    EXPECT_FALSE(window->m_bSaved);

    // Delete takes the entry and the group, marks the project modified, and puts nothing on
    // the undo stack; a new group may then be made.
    window->m_bSaved = true;
    // Counted before the delete, so the check holds whatever the stack contains already.
    const int undoSteps = window->m_pUndoStack->count();
    QMenu again;
    window->fillDataLogItemMenu(&again, 0);
    again.actions()[1]->trigger();
    EXPECT_EQ(window->dataCollectBranch->childCount(), 0);
    EXPECT_TRUE(window->m_pProjectSysData->dataLogs.isEmpty());
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_EQ(window->m_pUndoStack->count(), undoSteps);

    // Cancelling a new group's dialog adds nothing and still marks the project modified.
    window->m_bSaved = true;
    opened.clear();
    QMenu node;
    // -1 asks for the menu of the branch itself, which has the create command alone.
    window->fillDataLogItemMenu(&node, -1);
    ASSERT_EQ(node.actions().size(), 1);
    EXPECT_EQ(node.actions()[0]->text(), u("新建数据采集"));
    node.actions()[0]->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("HisdatalogPropertyDialog")});
    EXPECT_TRUE(window->m_pProjectSysData->dataLogs.isEmpty());
    EXPECT_EQ(window->dataCollectBranch->childCount(), 0);
    // Unlike a cancelled Open from the entry's menu, a cancelled creation is expected to mark the
    // project modified.
    EXPECT_FALSE(window->m_bSaved);
}

// With one group, 1 is just past the end. Both commands have to check the index before they touch
// the list, the tree or m_bSaved.
TEST_F(DataLogCommands, IndexesThatNameNoGroupDoNothing)
{
    window->m_pProjectSysData->dataLogs = {namedGroup("one")};
    // The list was filled directly, so its tree entry is added by hand to keep the two at the same
    // count.
    new QTreeWidgetItem(window->dataCollectBranch, QStringList{QStringLiteral("one")});
    window->m_bSaved = true;
    window->handleOpenHisdatalog(1);
    window->handleOpenHisdatalog(-1); // no sending action
    window->handleDeleteHisdatalog(1);
    // Called with no argument and outside any signal, so there is no sending action to take an
    // index from.
    window->handleDeleteHisdatalog();
    QAction negative;
    negative.setData(-3);
    // Connected so that the slot does have a sender here, whose data of -3 must be turned down
    // like the other indexes.
    QObject::connect(&negative, SIGNAL(triggered()), window.get(), SLOT(handleDeleteHisdatalog()));
    negative.trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(window->m_pProjectSysData->dataLogs.size(), 1);
    EXPECT_EQ(window->dataCollectBranch->childCount(), 1);
    EXPECT_TRUE(window->m_bSaved);
}

// The test for an open project comes before everything else, so there is neither a dialog nor a
// message.
TEST_F(DataLogCommands, WithoutAProjectCreateDoesNothing)
{
    window->m_bProjectOpen = false;
    window->handleCreateHisdatalog();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
