// The indicator lamp page over a real main window and its model catalogue.
#include "addressproject.h"
#include "modelparam.h"
#include "mfbtnitem.h"
#include "monitorwidget.h"
#include "pagetesting.h"
#include "qitemgroup.h"
#include "switchitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPushButton>
#include <QSpinBox>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

// Each test starts from the fixture's main window and, where the state limit matters, sets that
// limit before it builds a page.
class MonitorPage : public AddressProjectTest
{
protected:
    // The map hands out a copy of the model's record, so the changed copy has to be inserted
    // again; without the insert the window would keep its old limit. The record's other fields are
    // carried over as they were.
    void setMonitorStates(qint32 states)
    {
        ModelParam param = window->m_modelParamMap.value(QLatin1String(addressproject::kModel));
        param.MonitorStates = states;
        window->m_modelParamMap.insert(QLatin1String(addressproject::kModel), param);
    }
};

// One page on the stack with shortcuts to its controls. A test that needs untouched state makes a
// new Page, because a page keeps its record and its checks between calls.
struct Page
{
    Monitorwidget page;
    // Name and type must both match. If they don't, child records a failure but the test runs on
    // with a null pointer.
    template <class T> T *get(const char *name) { return child<T>(page, name); }
    QGroupBox *box(const char *name) { return get<QGroupBox>(name); }
    // A click on a checkable group's check, as the user makes it.
    void clickBox(const char *name)
    {
        QGroupBox *b = box(name);
        // setChecked emits toggled but not clicked, so the signal is emitted by hand with the new
        // state. Without it a slot tied to clicked would not run.
        b->setChecked(!b->isChecked());
        emit b->clicked(b->isChecked());
    }
    // The lamp record given to the page, shown through init.
    void show(const MonitorInfo &info)
    {
        page.m_info = info;
        // A plain group is neither a switch nor a button, so init leaves m_info alone and shows
        // the record stored just before. That is why m_info has to be set first. The item lives
        // for this call alone.
        QItemGroup item;
        page.init(&item);
    }
};

// Nothing is parsed here: text, register and number are set separately and the caller keeps them
// in agreement. The address kind is 1 whatever the register, also for the LB5 used further down,
// and nLength keeps its default unless a test sets it.
PlcAddr wordAddr(const char *text, const char *reg, const char *number)
{
    PlcAddr a;
    a.sText = QLatin1String(text);
    a.sRegister = QLatin1String(reg);
    a.sNumber = QLatin1String(number);
    a.nAddrType = 1;
    return a;
}

} // namespace

TEST_P(MonitorPage, FreshPageSavesNoLamp)
{
    Page p;
    EXPECT_EQ(p.get<QLineEdit>("edit_bitAddr")->text(), QStringLiteral("LB0"));
    EXPECT_EQ(p.get<QLineEdit>("edit_wordAddr")->text(), QStringLiteral("LW0"));
    EXPECT_TRUE(p.get<QCheckBox>("check_sameBit")->isChecked());
    // With the lamp off the surrounding group is unchecked, which disables its children, so
    // isEnabled would be false. isEnabledTo asks just about the levels below group_bit.
    EXPECT_TRUE(p.get<QLineEdit>("edit_bitAddr")->isEnabledTo(p.box("group_bit")));
    ASSERT_TRUE(p.page.save());
    // No lamp still saves successfully: kind 0, and one state rather than none.
    EXPECT_EQ(p.page.m_info.monitorKind, 0);
    EXPECT_EQ(p.page.m_info.stateCount, 1);
}

TEST_P(MonitorPage, LampClicksReportTheStatesToOffer)
{
    Page p;
    QSignalSpy counts(&p.page, &Monitorwidget::StatusCountChanged);
    QSignalSpy bitLamps(&p.page, &Monitorwidget::signalBitLamp);
    p.clickBox("groupBox");
    // Turning the lamp on picks the bit lamp by itself: one signal, and group_bit ends up checked
    // without a click of its own.
    EXPECT_EQ(bitLamps.size(), 1);
    EXPECT_TRUE(p.box("group_bit")->isChecked());
    p.clickBox("groupBox");
    // The count may be reported more than once on the way, so the last report is what matters. The
    // assertion keeps last() off an empty list.
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), 1);
}

// Every control of the bit lamp, then of the word lamp, changed and saved.
TEST_P(MonitorPage, EveryControlEditsItsField)
{
    // The limit must be at least the 5 states chosen for the word lamp below, or the count would
    // be cut.
    setMonitorStates(64);
    Page p;
    p.clickBox("groupBox");
    // While ticked, the box makes the address follow the operation address; it has to be off for
    // the typed LW12 to be the user's own.
    p.get<QCheckBox>("check_sameBit")->setChecked(false);
    p.get<QComboBox>("comboBox_bitAddr")->setCurrentIndex(1);
    // Choosing the second entry swaps the default LB0 for LW0 and opens the bit index, since a bit
    // inside a word needs both the word and its position.
    EXPECT_EQ(p.get<QLineEdit>("edit_bitAddr")->text(), QStringLiteral("LW0"));
    EXPECT_TRUE(p.get<QSpinBox>("spinBox_bitIndex")->isEnabled());
    p.get<QLineEdit>("edit_bitAddr")->setText(QStringLiteral("LW12"));
    p.get<QSpinBox>("spinBox_bitIndex")->setValue(9);
    ASSERT_TRUE(p.page.save());
    // A copy, because the second save further down overwrites the page's record.
    MonitorInfo bit = p.page.m_info;
    EXPECT_EQ(bit.monitorKind, 1);
    EXPECT_TRUE(bit.isWordAddress);
    EXPECT_EQ(bit.bitIndex, 9);
    EXPECT_FALSE(bit.sameAsOperation);
    EXPECT_EQ(bit.address.sText, QStringLiteral("LW12"));
    // A bit taken from a word has length 1 and two states. The word lamp below has length 2, which
    // goes with its data type 1.
    EXPECT_EQ(bit.address.nLength, 1);
    EXPECT_EQ(bit.stateCount, 2);

    // The two lamp kinds exclude each other: checking the word group unchecks the bit group.
    p.clickBox("group_word");
    EXPECT_FALSE(p.box("group_bit")->isChecked());
    // Whatever its first state, the box ends unticked, so the address set next is kept as typed.
    p.get<QCheckBox>("check_sameWord")->setChecked(true);
    p.get<QCheckBox>("check_sameWord")->setChecked(false);
    p.get<QLineEdit>("edit_wordAddr")->setText(QStringLiteral("LW40"));
    p.get<QComboBox>("combo_dataType")->setCurrentIndex(1);
    p.get<QSpinBox>("spin_statusCount")->setValue(5);
    ASSERT_TRUE(p.page.save());
    const MonitorInfo &word = p.page.m_info;
    EXPECT_EQ(word.monitorKind, 2);
    EXPECT_EQ(word.dataType, 1);
    EXPECT_EQ(word.address.sText, QStringLiteral("LW40"));
    EXPECT_EQ(word.address.nLength, 2);
    EXPECT_EQ(word.stateCount, 5);
    // States without values of their own are numbered from 0, so a count of 5 gives 0 to 4. The
    // outer parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(word.stateValues, (QVector<double>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(word.isWordAddress); // kept from the bit lamp
    EXPECT_EQ(word.bitIndex, 9);
}

// A stored record shown and saved unchanged comes back as it was.
TEST_P(MonitorPage, StoredRecordsRoundTrip)
{
    setMonitorStates(32);
    MonitorInfo bit;
    bit.monitorKind = 1;
    bit.isWordAddress = true;
    bit.bitIndex = 4;
    bit.address = wordAddr("LW7", "LW", "7");
    bit.stateCount = 2;
    bit.itemValue = 3;
    MonitorInfo word;
    word.monitorKind = 2;
    word.address = wordAddr("LW9", "LW", "9");
    // The length has to fit data type 1, as in the test above; the save would not give back a
    // length that disagrees with the type.
    word.address.nLength = 2;
    word.dataType = 1;
    word.stateCount = 3;
    // Values unlike the default 0, 1, 2, so a page that numbered the states afresh would fail the
    // comparison.
    word.stateValues = {10, 20, 30};
    word.itemValue = 8;
    // The list holds copies of both records, so the comparison below is not between the page's
    // record and itself. Each record gets its own page, and nothing of the bit lamp can leak into
    // the word lamp.
    for (const MonitorInfo &stored : {bit, word}) {
        Page p;
        p.show(stored);
        ASSERT_TRUE(p.page.save());
        const MonitorInfo &got = p.page.m_info;
        EXPECT_EQ(got.monitorKind, stored.monitorKind);
        EXPECT_EQ(got.isWordAddress, stored.isWordAddress);
        EXPECT_EQ(got.bitIndex, stored.bitIndex);
        EXPECT_EQ(got.sameAsOperation, stored.sameAsOperation);
        EXPECT_EQ(got.address.sText, stored.address.sText);
        EXPECT_EQ(got.address.nLength, stored.address.nLength);
        EXPECT_EQ(got.dataType, stored.dataType);
        EXPECT_EQ(got.stateCount, stored.stateCount);
        EXPECT_EQ(got.itemValue, stored.itemValue);
        EXPECT_EQ(got.stateValues, stored.stateValues);
    }
}

// A switch and a multi-function button hand the page their own lamp records: init reads each
// from the item, whatever the page held, and an item of another kind leaves the record alone.
TEST_P(MonitorPage, InitReadsTheLampOfSwitchesAndButtons)
{
    setMonitorStates(32);
    SwitchItem sw;
    // The switch's record has its own field names. As the table below shows, nOption arrives as
    // itemValue and customValues as stateValues.
    sw.m_monitor.nKind = 2;
    sw.m_monitor.address = wordAddr("LW21", "LW", "21");
    sw.m_monitor.nDataType = 1;
    sw.m_monitor.nStateCount = 4;
    sw.m_monitor.nOption = 6;
    sw.m_monitor.customValues = {5, 6, 7, 8};
    MfBtnItem button;
    // For the button, nBitValue 11 arrives as bitIndex, bBitOption as isWordAddress and nReserved
    // 9 as itemValue.
    button.m_monitor.nMonitorType = 1;
    button.m_monitor.bBitOption = true;
    button.m_monitor.nBitValue = 11;
    button.m_monitor.monitorAddr = wordAddr("LW33", "LW", "33");
    button.m_monitor.nStatusCount = 2;
    button.m_monitor.nReserved = 9;
    // Numbers in field order: the switch's 2, 0, 1, 4, 6 are kind 2, bit index 0, data type 1,
    // four states and item value 6. Both items are held as base pointers, so init must find out
    // the real kind itself.
    struct Case
    {
        QItemGroup *item;
        int kind, bitIndex, dataType, stateCount, itemValue;
        bool wordBit;
        const char *text, *editName;
        QVector<double> values;
    } cases[] = {
        {&sw, 2, 0, 1, 4, 6, false, "LW21", "edit_wordAddr", {5, 6, 7, 8}},
        {&button, 1, 11, 0, 2, 9, true, "LW33", "edit_bitAddr", {}},
    };
    for (const Case &c : cases) {
        Page p;
        p.page.init(c.item);
        const MonitorInfo &got = p.page.m_info;
        EXPECT_EQ(got.monitorKind, c.kind);
        EXPECT_EQ(got.isWordAddress, c.wordBit);
        EXPECT_EQ(got.bitIndex, c.bitIndex);
        EXPECT_EQ(got.address.sText, QLatin1String(c.text));
        EXPECT_EQ(got.dataType, c.dataType);
        EXPECT_EQ(got.stateCount, c.stateCount);
        EXPECT_EQ(got.itemValue, c.itemValue);
        EXPECT_EQ(got.stateValues, c.values);
        EXPECT_TRUE(p.box("groupBox")->isChecked());
        EXPECT_EQ(p.get<QLineEdit>(c.editName)->text(), QLatin1String(c.text));
    }
    MonitorInfo held;
    held.monitorKind = 1;
    held.address = wordAddr("LB5", "LB", "5");
    Page other;
    // show stores the record and calls init with a plain group; LB5 must come through unchanged.
    other.show(held);
    EXPECT_EQ(other.page.m_info.address.sText, QStringLiteral("LB5"));
}

// The model's state limit cuts a shown count and its values; a model the catalogue lacks
// offers no states at all, and editing on from there stays within the empty value table.
TEST_P(MonitorPage, ModelStateLimitBoundsTheCount)
{
    // The record asks for 6 states. A limit of 3 cuts it to 3, and an empty catalogue to 0.
    struct Case { bool inCatalogue; qint32 states; int shown; } cases[] = {{true, 3, 3}, {false, 0, 0}};
    for (const Case &c : cases) {
        if (c.inCatalogue)
            setMonitorStates(c.states);
        else
            window->m_modelParamMap.clear();
        MonitorInfo word;
        word.monitorKind = 2;
        word.address = wordAddr("LW0", "LW", "0"); // the only number a model without limit allows
        word.stateCount = 6;
        word.stateValues = {0, 1, 2, 3, 4, 5};
        Page p;
        // Connected before show, because the cut count is reported while the record is being
        // shown.
        QSignalSpy counts(&p.page, &Monitorwidget::StatusCountChanged);
        p.show(word);
        EXPECT_EQ(p.get<QSpinBox>("spin_statusCount")->value(), c.shown);
        ASSERT_FALSE(counts.isEmpty());
        EXPECT_EQ(counts.last().at(0).toInt(), c.shown);
        // Above the limit in both cases, 7 against 3 and 4 against 0. The spin box holds to its
        // maximum, so the saved count below is still 3 or 0.
        p.get<QSpinBox>("spin_statusCount")->setValue(c.shown + 4);
        p.get<QComboBox>("combo_dataType")->setCurrentIndex(1);
        bool saved = false;
        // Saving inside closingBoxes keeps an unexpected message from blocking the test, and the
        // empty list proves that none appeared.
        EXPECT_TRUE(pagetesting::closingBoxes([&] { saved = p.page.save(); }).isEmpty());
        ASSERT_TRUE(saved);
        EXPECT_EQ(p.page.m_info.stateCount, c.shown);
        EXPECT_EQ(p.page.m_info.stateValues.size(), c.shown);
    }
}

TEST_P(MonitorPage, SiemensVdWordKeepsThirtyTwoBits)
{
    setMonitorStates(16);
    MonitorInfo word;
    word.monitorKind = 2;
    word.address = wordAddr("[SIE]VD100", "VD", "100");
    // Link number, link name and the prefix in the text all have to name the same device. The link
    // number decides which device is looked up, as the loop below shows.
    word.address.nLinkNo = 1;
    word.address.sLinkName = QStringLiteral("SIE");
    word.dataType = 0;
    word.stateCount = 2;
    Page p;
    p.show(word);
    auto *types = p.get<QComboBox>("combo_dataType");
    // The record says data type 0, but the page shows 1 for this register and puts it back when 0
    // is chosen.
    EXPECT_EQ(types->currentIndex(), 1);
    types->setCurrentIndex(0);
    EXPECT_EQ(types->currentIndex(), 1);
    // Another device's VD, or a link the project lacks, is left alone.
    for (qint8 link : {qint8(2), qint8(40)}) {
        Page other;
        word.address.nLinkNo = link;
        other.show(word);
        // Cast to int because a qint8 would be printed as a character.
        EXPECT_EQ(other.get<QComboBox>("combo_dataType")->currentIndex(), 0) << int(link);
    }
}

TEST_P(MonitorPage, BadAddressIsReportedAndSavesNothing)
{
    Page p;
    p.clickBox("groupBox");
    p.get<QCheckBox>("check_sameBit")->setChecked(false);
    p.get<QLineEdit>("edit_bitAddr")->setText(QStringLiteral("LW3")); // a word for a bit
    // Starts as true, so the false expected below can come from nothing but save itself.
    bool saved = true;
    const QStringList boxes = pagetesting::closingBoxes([&] { saved = p.page.save(); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8("监视地址")));
    // The focus is asked of the page, not the application, so the test does not depend on an
    // active window.
    EXPECT_EQ(p.page.focusWidget(), p.get<QLineEdit>("edit_bitAddr"));
    // The bit lamp is checked on the page, yet the record still has kind 0: a refused save writes
    // nothing back.
    EXPECT_EQ(p.page.m_info.monitorKind, 0);
}

TEST_P(MonitorPage, IndicatorOnlyKeepsTheLampOn)
{
    Page p;
    p.page.setOperateType(4);
    // Type 4 takes the check away from the lamp group, and the save gives a bit lamp although
    // nothing was clicked. Type 0 gives the check back.
    EXPECT_FALSE(p.box("groupBox")->isCheckable());
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_info.monitorKind, 1);
    p.page.setOperateType(0);
    EXPECT_TRUE(p.box("groupBox")->isCheckable());

    Page same;
    same.clickBox("groupBox");
    same.page.setSameDisabled(true);
    // Disabling also unticks the box. Enabling again reaches the box of the chosen lamp, so the
    // word lamp's stays disabled.
    EXPECT_FALSE(same.get<QCheckBox>("check_sameBit")->isChecked());
    EXPECT_FALSE(same.get<QCheckBox>("check_sameBit")->isEnabled());
    same.page.setSameDisabled(false);
    EXPECT_TRUE(same.get<QCheckBox>("check_sameBit")->isEnabled());
    EXPECT_FALSE(same.get<QCheckBox>("check_sameWord")->isEnabled());
}

// A ticked same-address box takes the operation address the dialog hands on; an unticked one
// keeps what the user typed. Only a switch that writes a bit or a word offers its address.
TEST_P(MonitorPage, SameAddressBoxesFollowTheOperationAddress)
{
    Page p;
    p.clickBox("groupBox");
    auto *sameBit = p.get<QCheckBox>("check_sameBit");
    auto *sameWord = p.get<QCheckBox>("check_sameWord");
    auto *bitEdit = p.get<QLineEdit>("edit_bitAddr");
    auto *wordEdit = p.get<QLineEdit>("edit_wordAddr");
    p.page.setSameAddress(QStringLiteral("LB7"));
    EXPECT_EQ(bitEdit->text(), QStringLiteral("LB7"));
    // The address goes to the lamp in use; the word lamp's field keeps LW0.
    EXPECT_EQ(wordEdit->text(), QStringLiteral("LW0"));
    // The change to a word's bit must come before LW3: in bit mode a word address is refused by
    // save.
    p.page.setSameBitIndex(1);
    EXPECT_EQ(p.get<QComboBox>("comboBox_bitAddr")->currentIndex(), 1);
    p.page.setSameAddress(QStringLiteral("LW3"));
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_info.address.sText, QStringLiteral("LW3"));
    EXPECT_TRUE(p.page.m_info.isWordAddress);
    EXPECT_TRUE(p.page.m_info.sameAsOperation);

    sameBit->setChecked(false);
    EXPECT_TRUE(bitEdit->isEnabled());
    // With the box unticked neither call has an effect: the text stays LW3 and the combo box stays
    // on the second entry.
    p.page.setSameBitIndex(0);
    p.page.setSameAddress(QStringLiteral("LW9"));
    EXPECT_EQ(bitEdit->text(), QStringLiteral("LW3"));
    EXPECT_EQ(p.get<QComboBox>("comboBox_bitAddr")->currentIndex(), 1);

    p.clickBox("group_word");
    QSignalSpy asks(&p.page, &Monitorwidget::signalSetCheckSame);
    sameWord->setChecked(true);
    // Ticking the box asks for the operation address by a signal carrying 0. The address then
    // comes in through setSameAddress, here as LW20.
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(wordEdit->isEnabled());
    EXPECT_FALSE(p.get<QPushButton>("btn_wordAddr")->isEnabled());
    // The address field and its button are locked while the box is ticked, but the data type
    // remains the user's choice.
    EXPECT_TRUE(p.get<QComboBox>("combo_dataType")->isEnabled());
    p.page.setSameAddress(QStringLiteral("LW20"));
    EXPECT_EQ(wordEdit->text(), QStringLiteral("LW20"));

    // A hidden lamp group keeps its check: the lamp is still saved.
    p.page.hideLamp();
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_info.monitorKind, 2);
    EXPECT_EQ(p.page.m_info.address.sText, QStringLiteral("LW20"));

    // Types 0 and 1 offer their address. The other four leave the box disabled even with the lamp
    // on.
    struct Case { int type; bool offered; } cases[] = {
        {0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false},
    };
    for (const Case &c : cases) {
        Page q;
        q.page.setOperateType(c.type);
        q.page.setLampChecked(true);
        q.page.on_groupBox_clicked(true);
        EXPECT_EQ(q.get<QCheckBox>("check_sameBit")->isEnabled(), c.offered) << c.type;
    }
}

// Runs each test once per interface language; texts compared as fixed strings must hold in both.
INSTANTIATE_TEST_SUITE_P(Languages, MonitorPage, ::testing::Values(0, 1));
