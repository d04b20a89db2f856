// The bit operation page over a real main window.
#include "addressproject.h"
#include "bitwidget.h"
#include "pagetesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

// Drives the bit operation page through its controls and checks what save leaves in m_info. Each
// test builds its own BitWidget, fills it with init or leaves it fresh, changes the address edit
// or the operation combo, then calls save and compares the record. A spy on AddrChanged follows
// the address on its way. The fixture adds nothing to its base; it names the suite, which the last
// line runs with the parameters 0 and 1.
class BitPage : public AddressProjectTest
{
};

} // namespace

TEST_P(BitPage, StoredRecordsAreShownEditedAndSaved)
{
    PlcAddr twoWords;
    twoWords.sText = QStringLiteral("LB30");
    twoWords.sRegister = QStringLiteral("LB");
    twoWords.sNumber = QStringLiteral("30");
    // Two words on purpose: a length of 1 after save shows that save sets it even when the address
    // text was left alone.
    twoWords.nLength = 2;
    struct Case {
        const char *what;
        BitSwitchInfo stored;
        bool given;      // init called
        const char *typed; // null: the edit as shown
        // -1 could not mark "as shown", because it is a real combo index: the stored operation 9
        // has no entry and is saved as -1.
        int operation;   // chosen, or -2 for the combo as shown
        QString savedText;
        int savedOperation;
    } cases[] = {
        {"fresh page", {}, false, "LB12", 2, "LB12", 2},
        {"shown unchanged", {twoWords, 3, true, true, 77}, true, nullptr, -2, "LB30", 3},
        {"shown then edited", {twoWords, 1, false, true, 5}, true, "LB31", 0, "LB31", 0},
        {"operation out of range", {twoWords, 9, true, false, 0}, true, nullptr, -2, "LB30", -1},
    };
    for (const Case &c : cases) {
        BitWidget page;
        QSignalSpy changes(&page, &BitWidget::AddrChanged);
        if (c.given)
            page.init(c.stored);
        auto *edit = child<QLineEdit>(page, "edit_operatingAddr");
        auto *combo = child<QComboBox>(page, "comboBox_operateType");
        if (c.given) {
            EXPECT_EQ(page.addressText(), c.stored.address.sText) << c.what;
        }
        if (c.typed) {
            edit->clear();
            QTest::keyClicks(edit, QLatin1String(c.typed));
            // The keys arrive one by one, so the signal may come for partial text too; only the
            // last one has to carry the whole address.
            EXPECT_EQ(changes.last().at(0).toString(), QLatin1String(c.typed)) << c.what;
        }
        if (c.operation != -2)
            combo->setCurrentIndex(c.operation);
        ASSERT_TRUE(page.save()) << c.what;
        const BitSwitchInfo &info = page.m_info;
        EXPECT_EQ(info.address.sText, c.savedText) << c.what;
        EXPECT_EQ(edit->text(), c.savedText) << c.what;
        EXPECT_EQ(info.address.nLength, 1) << c.what;
        EXPECT_EQ(info.operation, c.savedOperation) << c.what;
        // No control is touched for the flags and the value, so they must pass through from init:
        // 77 comes back as 77, and a fresh page gives false and 0.
        EXPECT_EQ(info.itemFlag1, c.given && c.stored.itemFlag1) << c.what;
        EXPECT_EQ(info.itemFlag2, c.given && c.stored.itemFlag2) << c.what;
        EXPECT_EQ(info.itemValue, c.given ? c.stored.itemValue : 0) << c.what;
    }
}

TEST_P(BitPage, BadAddressIsReportedUnderItsLabelAndSavesNothing)
{
    BitWidget page;
    BitSwitchInfo stored;
    stored.operation = 2;
    page.init(stored);
    auto *edit = child<QLineEdit>(page, "edit_operatingAddr");
    for (const char *bad : {"", "LW3", "XX9"}) {
        edit->setText(QLatin1String(bad));
        // Differs from the stored operation 2, so a refused save that still wrote the combo would
        // show below.
        child<QComboBox>(page, "comboBox_operateType")->setCurrentIndex(0);
        // Starts true so that the check fails if save never ran.
        bool saved = true;
        const QStringList boxes = pagetesting::closingBoxes([&] { saved = page.save(); });
        EXPECT_FALSE(saved) << bad;
        ASSERT_EQ(boxes.size(), 1) << bad;
        // The label is the same Chinese text in both languages.
        EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8("写入地址"))) << boxes[0].toStdString();
        EXPECT_EQ(page.focusWidget(), edit) << bad;
        EXPECT_EQ(page.m_info.operation, 2) << bad;
        EXPECT_EQ(page.m_info.address.sText, QStringLiteral("LB0")) << bad;
    }
}

// A pick shows at once and is announced; typing after it is what save stores; a cancelled
// dialog leaves the edit.
TEST_P(BitPage, AddressButtonPicksThroughTheInputDialog)
{
    BitWidget page;
    page.show();
    QSignalSpy changes(&page, &BitWidget::AddrChanged);
    auto *button = child<QPushButton>(page, "btn_bitAddr");
    auto *edit = child<QLineEdit>(page, "edit_operatingAddr");
    pagetesting::pickNumber(button, QStringLiteral("77"));
    EXPECT_EQ(edit->text(), QStringLiteral("LB77"));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("LB77"));
    // Differs from the pick, so the saved LB78 can only come from the edit.
    edit->setText(QStringLiteral("LB78"));
    pagetesting::pickNumber(button, QString());
    EXPECT_EQ(edit->text(), QStringLiteral("LB78"));
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.m_info.address.sText, QStringLiteral("LB78"));
}

INSTANTIATE_TEST_SUITE_P(Languages, BitPage, ::testing::Values(0, 1));
