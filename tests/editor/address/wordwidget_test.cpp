// The word operation page over a real main window.
#include "addressproject.h"
#include "pagetesting.h"
#include "wordwidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

// Drives a WordWidget through its child widgets and checks what save() leaves in m_info. The tests
// build their own page, change controls or load a stored record with init(), then read m_info or
// the controls back. The fixture adds nothing to its base; it gives the suite its own name for
// TEST_P and the instantiation at the end.
class WordPage : public AddressProjectTest
{
};

// Controls are looked up by object name, so renaming one in the form breaks these tests at run
// time, not at compile time.
struct Page
{
    WordWidget page;
    QLineEdit *edit(const char *name) { return child<QLineEdit>(page, name); }
    QComboBox *combo(const char *name) { return child<QComboBox>(page, name); }
    QSpinBox *spin(const char *name) { return child<QSpinBox>(page, name); }
};

// An address filled in by hand, as a stored record would carry it, with link name, link number and
// register set beside the text.
PlcAddr siemensVd()
{
    PlcAddr a;
    a.sText = QStringLiteral("[SIE]VD100");
    a.sRegister = QStringLiteral("VD");
    a.sNumber = QStringLiteral("100");
    a.sLinkName = QStringLiteral("SIE");
    a.nLinkNo = 1;
    a.nAddrType = 1;
    return a;
}

} // namespace

TEST_P(WordPage, FreshPageSavesTheSignedDefaults)
{
    Page p;
    // isVisible() is false for any child of an unshown window, so the visibility checks need
    // show() first.
    p.page.show();
    EXPECT_TRUE(p.edit("edit_value")->isVisible());
    EXPECT_FALSE(p.edit("edit_min")->isVisible());
    ASSERT_TRUE(p.page.save());
    const WordSwitchInfo &info = p.page.m_info;
    EXPECT_EQ(info.dataType, 2);
    EXPECT_EQ(info.operation, 0);
    EXPECT_EQ(info.constant, 1);
    EXPECT_EQ(info.maximum, 32767);
    EXPECT_EQ(info.minimum, -32768);
    EXPECT_EQ(info.totalDigits, 4);
    EXPECT_EQ(info.decimalDigits, 0);
    EXPECT_EQ(info.address.sText, QStringLiteral("LW0"));
    // The word count follows the data type: 1 here for type 2, but 2 for types 1 and 3 in the
    // tests below.
    EXPECT_EQ(info.address.nLength, 1);
    EXPECT_FALSE(info.itemFlag1);
    EXPECT_FALSE(info.itemFlag2);
}

// Each control changed and saved; the visible fields follow the operation.
TEST_P(WordPage, EveryControlEditsItsField)
{
    Page p;
    p.page.show();
    QSignalSpy changes(&p.page, &WordWidget::AddrChanged);
    // The type goes first because changing it rewrites both limits and the digit range. Set last,
    // it would replace -7.5 and 900.25 with the type's own limits; and 8 total digits fit type 3's
    // maximum of 10, not the 5 of type 2.
    p.combo("comboBox_dataType")->setCurrentIndex(3);
    p.combo("comboBox_operateType")->setCurrentIndex(1);
    EXPECT_FALSE(p.edit("edit_value")->isVisible());
    EXPECT_TRUE(p.spin("spin_dot")->isVisible());
    p.edit("edit_operatingAddr")->setText(QStringLiteral("LW60"));
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("LW60"));
    p.edit("edit_min")->setText(QStringLiteral("-7.5"));
    p.edit("edit_max")->setText(QStringLiteral("900.25"));
    p.spin("spin_total")->setValue(8);
    p.spin("spin_dot")->setValue(2);
    p.edit("edit_value")->setText(QStringLiteral("12"));
    ASSERT_TRUE(p.page.save());
    const WordSwitchInfo &info = p.page.m_info;
    EXPECT_EQ(info.address.sText, QStringLiteral("LW60"));
    EXPECT_EQ(info.address.nLength, 2);
    EXPECT_EQ(info.secondAddress.nLength, 2);
    EXPECT_EQ(info.dataType, 3);
    EXPECT_EQ(info.operation, 1);
    EXPECT_EQ(info.minimum, -7.5);
    EXPECT_EQ(info.maximum, 900.25);
    EXPECT_EQ(info.totalDigits, 8);
    EXPECT_EQ(info.decimalDigits, 2);
    EXPECT_EQ(info.constant, 12); // hidden fields are saved too
}

TEST_P(WordPage, StoredRecordsRoundTrip)
{
    // The values differ from what a type change would put in: type 1 alone gives a minimum of 0
    // and 4 digits, against 2 and 7 here. A reset during init() that outlived the loading would
    // therefore show. nLength is left unset, as the page works it out from the type.
    WordSwitchInfo stored;
    stored.address.sText = QStringLiteral("LW5");
    stored.address.sRegister = QStringLiteral("LW");
    stored.address.sNumber = QStringLiteral("5");
    stored.operation = 5;
    stored.dataType = 1;
    stored.constant = 3;
    stored.itemFlag1 = true;
    stored.maximum = 100000;
    stored.minimum = 2;
    stored.totalDigits = 7;
    stored.decimalDigits = 1;
    stored.itemFlag2 = true;
    stored.secondAddress.sText = QStringLiteral("LW9");
    Page p;
    p.page.init(stored);
    ASSERT_TRUE(p.page.save());
    const WordSwitchInfo &got = p.page.m_info;
    EXPECT_EQ(got.address.sText, stored.address.sText);
    EXPECT_EQ(got.address.nLength, 2);
    EXPECT_EQ(got.operation, stored.operation);
    EXPECT_EQ(got.dataType, stored.dataType);
    EXPECT_EQ(got.constant, stored.constant);
    EXPECT_EQ(got.itemFlag1, stored.itemFlag1);
    EXPECT_EQ(got.maximum, stored.maximum);
    EXPECT_EQ(got.minimum, stored.minimum);
    EXPECT_EQ(got.totalDigits, stored.totalDigits);
    EXPECT_EQ(got.decimalDigits, stored.decimalDigits);
    EXPECT_EQ(got.itemFlag2, stored.itemFlag2);
    EXPECT_EQ(got.secondAddress.sText, stored.secondAddress.sText);
    EXPECT_EQ(got.secondAddress.nLength, 2);
}

// A data type change puts its limits back and keeps or resets the constant.
TEST_P(WordPage, DataTypesSetTheirLimitsAndTheConstant)
{
    // The constant column is what remains of 70000 after the change: above 65535, 32767 or 9999 it
    // falls back to 1, and within the other types' limits it stays. The digits column is the
    // length of the largest value, such as 5 for 65535.
    struct Case { int type; const char *max, *min; const char *constant; int digits; } cases[] = {
        {0, "65535", "0", "1", 5},        {1, "4294967295", "0", "70000", 10}, {2, "32767", "-32768", "1", 5},
        {3, "2147483647", "-2147483648", "70000", 10}, {4, "9999", "0", "1", 4},
        {5, "99999999", "0", "70000", 8}, {6, "2147483647", "-2147483648", "70000", 10},
    };
    for (const Case &c : cases) {
        Page p;
        // Start from another type, since choosing the current index again emits no change signal.
        // Types 3 and 6 both have room for 70000.
        p.combo("comboBox_dataType")->setCurrentIndex(c.type == 3 ? 6 : 3);
        p.edit("edit_value")->setText(QStringLiteral("70000"));
        p.combo("comboBox_dataType")->setCurrentIndex(c.type);
        EXPECT_EQ(p.edit("edit_max")->text(), QLatin1String(c.max)) << c.type;
        EXPECT_EQ(p.edit("edit_min")->text(), QLatin1String(c.min)) << c.type;
        EXPECT_EQ(p.edit("edit_value")->text(), QLatin1String(c.constant)) << c.type;
        EXPECT_EQ(p.spin("spin_total")->maximum(), c.digits) << c.type;
        EXPECT_EQ(p.spin("spin_total")->value(), 4) << c.type;
        EXPECT_EQ(p.spin("spin_dot")->value(), 0) << c.type;
        // Typed numbers are bounded by the type: a minus sign only where the type has one.
        QLineEdit *edit = p.edit("edit_min");
        // Real key events are needed because setText() bypasses a line edit's validator. The limit
        // already in the field is cleared first, so the result is just "-5", or "5" where the
        // minus is refused.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("-5"));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.min[0] == '-' ? "-5" : "5")) << c.type;
    }
}

TEST_P(WordPage, SiemensVdWordTakesThirtyTwoBitTypes)
{
    WordSwitchInfo stored;
    stored.address = siemensVd();
    // A 16-bit type stored with this address is already moved up by init(), from 2 to 3.
    stored.dataType = 2;
    Page p;
    p.page.init(stored);
    auto *types = p.combo("comboBox_dataType");
    EXPECT_EQ(types->currentIndex(), 3);
    // Each 16-bit type gives way to the 32-bit one next to it: 0 to 1, 2 to 3, 4 to 5.
    for (int sixteen : {0, 2, 4}) {
        types->setCurrentIndex(sixteen);
        EXPECT_EQ(types->currentIndex(), sixteen + 1) << sixteen;
    }
    // Typing another address does not move the rule: it sees the address last picked or shown.
    p.edit("edit_operatingAddr")->setText(QStringLiteral("LW1"));
    types->setCurrentIndex(0);
    EXPECT_EQ(types->currentIndex(), 1);
}

TEST_P(WordPage, BadAddressIsReportedAndSavesNothing)
{
    Page p;
    p.edit("edit_operatingAddr")->setText(QStringLiteral("LB3"));
    // Starts as true, so the check below fails unless save() really ran and returned false.
    bool saved = true;
    const QStringList boxes = pagetesting::closingBoxes([&] { saved = p.page.save(); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);
    // The label is the same Chinese text in both languages.
    EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8("写入地址"))) << boxes[0].toStdString();
    // focusWidget() names the child that last asked for focus even though this page is never
    // shown, where hasFocus() would be false.
    EXPECT_EQ(p.page.focusWidget(), p.edit("edit_operatingAddr"));
    // A successful save of a fresh page stores type 2, so 0 shows that the record was left
    // untouched.
    EXPECT_EQ(p.page.m_info.dataType, 0);
}

TEST_P(WordPage, AddressButtonPicksThroughTheInputDialog)
{
    Page p;
    p.page.show();
    auto *button = child<QPushButton>(p.page, "btn_wordAddr");
    pagetesting::pickNumber(button, QStringLiteral("321"));
    EXPECT_EQ(p.edit("edit_operatingAddr")->text(), QStringLiteral("LW321"));
    // A pick with no number must leave the earlier address standing.
    pagetesting::pickNumber(button, QString());
    EXPECT_EQ(p.edit("edit_operatingAddr")->text(), QStringLiteral("LW321"));
}

// Runs each test above twice, with parameter 0 and then 1; without it none of them would run.
INSTANTIATE_TEST_SUITE_P(Languages, WordPage, ::testing::Values(0, 1));
