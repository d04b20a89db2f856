// The permission page over a real main window: its form driven with QTest, its result compared
// field by field and through the record's own stream.
#include "addressproject.h"
#include "itemsecurity.h"
#include "pagetesting.h"
#include "qvisableitem.h"
#include "securitywidget.h"
#include "textwidth.h"

#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using addressproject::AddressProjectTest;

namespace {

QByteArray bytesOf(const ItemSecurity &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeSecurity(out, s);
    return bytes;
}

PlcAddr bitAddr(const char *text, const char *reg, const char *number)
{
    PlcAddr a;
    a.sText = QLatin1String(text);
    a.sRegister = QLatin1String(reg);
    a.sNumber = QLatin1String(number);
    return a;
}

struct Page
{
    SecurityWidget page;
    template <class T> T *get(const char *name) { return pagetesting::child<T>(page, name); }
    QGroupBox *box(const char *name) { return get<QGroupBox>(name); }
    QLineEdit *edit(const char *name) { return get<QLineEdit>(name); }
    QRadioButton *radio(const char *name) { return get<QRadioButton>(name); }
    QComboBox *combo(const char *name) { return get<QComboBox>(name); }
    // A click on a checkable group box's title check, as the user makes it.
    void clickBox(const char *name)
    {
        QGroupBox *b = box(name);
        b->setChecked(!b->isChecked());
        emit b->clicked(b->isChecked());
    }
};

class SecurityPage : public AddressProjectTest
{
};

} // namespace

TEST_P(SecurityPage, FreshPageSavesTheFreshRecordWithNoConditions)
{
    Page p;
    EXPECT_EQ(p.combo("comboBox_Touch_UserLevel")->currentIndex(), 1);
    EXPECT_EQ(p.combo("comboBox_Show_UserLevel")->currentIndex(), 0);
    EXPECT_EQ(p.combo("comboBox_Touch_UserLevel")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(p.combo("comboBox_Show_UserLevel")->currentText(), QStringLiteral("1"));
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(bytesOf(p.page.m_security), bytesOf(ItemSecurity()));
    for (const char *name : {"edit_ctlAddrT", "edit_ctlAddrV", "edit_noticeAddr"})
        EXPECT_EQ(p.edit(name)->text(), QStringLiteral("LB0")) << name;
}

// Every control changed from a record shown, then saved: each field lands where it belongs.
TEST_P(SecurityPage, EveryControlEditsItsField)
{
    ItemSecurity shown;
    shown.touchEnabled = true;
    shown.touchMode = ByBit;
    shown.touchAddr = bitAddr("LB5", "LB", "5");
    shown.touchState = 0;
    shown.showEnabled = true;
    shown.showMode = ByLevel;
    shown.showLevel = 6;

    Page p;
    p.page.setSecurityData(shown);
    EXPECT_TRUE(p.box("groupBox_TouchByBit")->isChecked());
    EXPECT_FALSE(p.box("groupBox_touchlevel")->isChecked());
    EXPECT_EQ(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB5"));
    EXPECT_TRUE(p.radio("radioButton_2")->isChecked());
    EXPECT_EQ(p.combo("comboBox_Show_UserLevel")->currentIndex(), 6);
    // Showing leaves the result alone.
    EXPECT_EQ(bytesOf(p.page.m_security), bytesOf(ItemSecurity()));

    p.clickBox("groupBox_touchlevel");
    p.combo("comboBox_Touch_UserLevel")->setCurrentIndex(3);
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB7"));
    QTest::mouseClick(p.radio("radioButton_1"), Qt::LeftButton);
    p.clickBox("groupBox_Notice");
    EXPECT_TRUE(p.radio("radioButton_3")->isChecked()); // the first click chooses "1"
    QTest::mouseClick(p.radio("radioButton_4"), Qt::LeftButton);
    p.edit("edit_noticeAddr")->setText(QStringLiteral("LB9"));
    p.clickBox("groupBox_ShowByBit");
    EXPECT_TRUE(p.radio("radioButton_5")->isChecked());
    QTest::mouseClick(p.radio("radioButton_6"), Qt::LeftButton);
    p.edit("edit_ctlAddrV")->setText(QStringLiteral("LB11"));
    p.combo("comboBox_Show_UserLevel")->setCurrentIndex(0);

    ASSERT_TRUE(p.page.save());
    const ItemSecurity &s = p.page.m_security;
    struct Field { const char *name; qint64 got, want; } fields[] = {
        {"touchEnabled", s.touchEnabled, 1}, {"touchMode", s.touchMode, ByBitAndLevel},
        {"touchState", s.touchState, 1},     {"touchLevel", s.touchLevel, 3},
        {"notifyEnabled", s.notifyEnabled, 1}, {"notifyState", s.notifyState, 0},
        {"showEnabled", s.showEnabled, 1},   {"showMode", s.showMode, ByBitAndLevel},
        {"showState", s.showState, 0},       {"showLevel", s.showLevel, 0},
        {"touchAddr.nLength", s.touchAddr.nLength, 1}, {"showAddr.nLength", s.showAddr.nLength, 1},
    };
    for (const Field &f : fields)
        EXPECT_EQ(f.got, f.want) << f.name;
    EXPECT_EQ(s.touchAddr.sText, QStringLiteral("LB7"));
    EXPECT_EQ(s.touchAddr.sNumber, QStringLiteral("7"));
    EXPECT_EQ(s.notifyAddr.sText, QStringLiteral("LB9"));
    EXPECT_EQ(s.showAddr.sText, QStringLiteral("LB11"));
}

// The level lists name the levels "1" to "8" in order: the stored position is the level less
// one, which is how the panel reads it (an item at position p asks for level p + 1).
TEST_P(SecurityPage, LevelListsNameThePanelsLevelsInOrder)
{
    ItemSecurity shown;
    shown.showEnabled = shown.touchEnabled = true;
    shown.showMode = ByBitAndLevel;
    shown.touchMode = ByLevel;
    shown.touchLevel = 3; // level "4"; the show level stays at 0, level "1"

    Page p;
    for (const char *name : {"comboBox_Touch_UserLevel", "comboBox_Show_UserLevel"}) {
        QComboBox *levels = p.combo(name);
        ASSERT_EQ(levels->count(), 8) << name;
        for (int i = 0; i < levels->count(); ++i)
            EXPECT_EQ(levels->itemText(i), QString::number(i + 1)) << name;
    }
    p.page.setSecurityData(shown);
    EXPECT_EQ(p.combo("comboBox_Touch_UserLevel")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(p.combo("comboBox_Show_UserLevel")->currentText(), QStringLiteral("1"));

    const struct {
        const char *touch, *show;
        qint32 touchLevel, showLevel;
    } picks[] = {{"6", "8", 5, 7}, {"1", "3", 0, 2}};
    for (const auto &pick : picks) {
        QComboBox *touch = p.combo("comboBox_Touch_UserLevel");
        QComboBox *show = p.combo("comboBox_Show_UserLevel");
        touch->setCurrentIndex(touch->findText(QLatin1String(pick.touch)));
        show->setCurrentIndex(show->findText(QLatin1String(pick.show)));
        ASSERT_TRUE(p.page.save());
        EXPECT_EQ(p.page.m_security.touchLevel, pick.touchLevel) << pick.touch;
        EXPECT_EQ(p.page.m_security.showLevel, pick.showLevel) << pick.show;
    }
}

// A dialog opened on an item and confirmed without a change: the item's record comes back byte
// for byte; a level the lists do not offer shows no entry and is saved as the -1 it shows.
TEST_P(SecurityPage, SavingAShownRecordUnchangedKeepsItByteForByte)
{
    ItemSecurity full;
    full.touchEnabled = true;
    full.touchMode = ByBitAndLevel;
    full.touchAddr = bitAddr("LB20", "LB", "20");
    full.touchState = 1;
    full.touchLevel = 4;
    full.notifyEnabled = true;
    full.notifyState = 0;
    full.notifyAddr = bitAddr("LB21", "LB", "21");
    full.showEnabled = true;
    full.showMode = ByBit;
    full.showAddr = bitAddr("LB22", "LB", "22");
    full.showState = 0;
    ItemSecurity outOfRange = full; // levels the lists do not offer
    outOfRange.touchLevel = 9;
    outOfRange.showMode = ByLevel;
    outOfRange.showLevel = -3;
    outOfRange.showAddr = PlcAddr();
    outOfRange.showState = 0;

    ItemSecurity asShown = outOfRange;
    asShown.touchLevel = -1;
    asShown.showLevel = -1;

    const struct {
        const ItemSecurity &record, &saved;
    } cases[] = {{ItemSecurity(), ItemSecurity()}, {full, full}, {outOfRange, asShown}};
    for (const auto &c : cases) {
        QVisableItem item;
        item.setSecurity(c.record);
        Page p;
        p.page.init(&item);
        if (c.record.touchLevel == 9) {
            EXPECT_EQ(p.combo("comboBox_Touch_UserLevel")->currentIndex(), -1);
            EXPECT_EQ(p.combo("comboBox_Show_UserLevel")->currentIndex(), -1);
        }
        ASSERT_TRUE(p.page.save());
        EXPECT_EQ(bytesOf(p.page.m_security), bytesOf(c.saved));
        EXPECT_EQ(bytesOf(item.m_security), bytesOf(c.record));
    }
}

TEST_P(SecurityPage, FieldsOutOfUseAreCheckedAsTheDefaultAddress)
{
    Page p;
    p.clickBox("groupBox_Touch");
    p.clickBox("groupBox_TouchByBit");
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB3"));
    p.clickBox("groupBox_Touch"); // the by-bit box stays checked inside an unchecked group
    p.edit("edit_noticeAddr")->setText(QStringLiteral("nonsense"));
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB0"));
    EXPECT_EQ(p.edit("edit_noticeAddr")->text(), QStringLiteral("LB0"));
    EXPECT_FALSE(p.page.m_security.touchEnabled);
    EXPECT_EQ(p.page.m_security.touchMode, ByBit);
    EXPECT_EQ(p.page.m_security.touchAddr.sText, QStringLiteral("LB0"));
}

// A good touch address then a bad show address: the show edit is reported and focused, the
// notification is never checked and the result keeps what it held.
TEST_P(SecurityPage, BadAddressStopsTheSaveAtItsField)
{
    Page p;
    p.page.show();
    p.page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.page));
    p.clickBox("groupBox_Touch");
    p.clickBox("groupBox_TouchByBit");
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB4"));
    p.clickBox("GroupV");
    p.clickBox("groupBox_ShowByBit");
    p.edit("edit_ctlAddrV")->setText(QStringLiteral("QQ4"));
    p.clickBox("groupBox_Notice");
    p.edit("edit_noticeAddr")->setText(QStringLiteral("ZZ"));
    const QByteArray before = bytesOf(p.page.m_security);
    bool saved = true;
    const QStringList boxes = pagetesting::closingBoxes([&] { saved = p.page.save(); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8("显现控制地址"))) << boxes[0].toStdString();
    EXPECT_EQ(p.page.focusWidget(), p.edit("edit_ctlAddrV"));
    EXPECT_EQ(p.edit("edit_noticeAddr")->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(bytesOf(p.page.m_security), before);
}

TEST_P(SecurityPage, TouchDisabledUnchecksTouchAndNoticeButKeepsTheSubBoxes)
{
    ItemSecurity shown;
    shown.touchEnabled = true;
    shown.touchMode = ByLevel;
    shown.touchLevel = 2;
    shown.notifyEnabled = true;
    shown.notifyState = 1;
    Page p;
    p.page.setSecurityData(shown);
    p.page.setTouchEnabled(false);
    EXPECT_FALSE(p.box("groupBox_Touch")->isChecked());
    EXPECT_FALSE(p.box("groupBox_Touch")->isEnabled());
    EXPECT_FALSE(p.box("groupBox_Notice")->isEnabled());
    ASSERT_TRUE(p.page.save());
    EXPECT_FALSE(p.page.m_security.touchEnabled);
    EXPECT_FALSE(p.page.m_security.notifyEnabled);
    EXPECT_EQ(p.page.m_security.touchMode, ByLevel);
    p.page.setTouchEnabled(true);
    EXPECT_TRUE(p.box("groupBox_Touch")->isEnabled());
    EXPECT_FALSE(p.box("groupBox_Touch")->isChecked());
}

// The address buttons run the address input dialog: an accepted pick shows in the edit and
// is what save stores; a cancelled one leaves the edit as typed.
TEST_P(SecurityPage, AddressButtonsPickThroughTheInputDialog)
{
    Page p;
    p.clickBox("groupBox_Touch");
    p.clickBox("groupBox_TouchByBit");
    p.page.show();
    pagetesting::pickNumber(p.get<QPushButton>("btn_ctlAddrT"), QStringLiteral("42"));
    EXPECT_EQ(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB42"));
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB43"));
    pagetesting::pickNumber(p.get<QPushButton>("btn_ctlAddrT"), QString());
    EXPECT_EQ(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB43"));
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_security.touchAddr.sText, QStringLiteral("LB43"));
}

TEST_P(SecurityPage, ItemsWithoutARecordLeaveThePageAlone)
{
    ItemSecurity shown;
    shown.showEnabled = true;
    Page p;
    p.page.setSecurityData(shown);
    QItemGroup plain;
    p.page.init(&plain);
    p.page.init(nullptr);
    EXPECT_TRUE(p.box("GroupV")->isChecked());
}

// Every caption of the page shows whole in the language of the run.
TEST_P(SecurityPage, EveryCaptionShowsWhole)
{
    Page p;
    QStringList cut;
    for (QWidget *widget : p.page.findChildren<QWidget *>()) {
        const int needed = TextWidth::shownNeed(widget);
        if (needed > widget->width())
            cut << widget->objectName() + QStringLiteral(" needs %1, has %2").arg(needed).arg(widget->width());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SecurityPage, ::testing::Values(0, 1));
