// The trajectory point page: filled with and without an animation item, its condition switch,
// its address check and its preset table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "functions/functionsfixture.h"
#include "keyanimfixture.h"
#include "language.h"
#include "scatterwidget.h"
#include "switchfake.h"
#include "ui_scatterwidget.h"

namespace {

// Drives the trajectory point page directly through its widgets, slots and members, without the
// dialog that would normally surround it. The tests fill the page from an animation item or from
// null, then change a widget or call a slot and compare the widgets with the page's stored points,
// preset values and preset pairs. Calls that open a modal box block until it closes, so the action
// that reads and closes the box is queued before such a call.
QStringList comboItems(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Runs `act` on the next modal widget that opens, once.
void onNextModal(std::function<void(QWidget *)> act)
{
    // A zero timer fires only once an event loop runs, which here is the loop of the modal box
    // itself. The action therefore has to close the box, or the call that opened it does not
    // return.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        // The timer may fire before the box is up, so it queues itself again and tries on the next
        // turn of the loop.
        if (!modal) {
            onNextModal(act);
            return;
        }
        act(modal);
    });
}

class ScatterTest : public ::testing::Test
{
protected:
    SwitchFake fake;
    ScatterWidget page;
    // Declared after the page because members are initialised in order of declaration and this
    // pointer is read from it.
    Ui::ScatterWidget *ui = page.ui;

    // The two groups are opposites: the move type, time, start point and label are enabled by
    // time, the address field, its entry button and the preset button by preset value. Both are
    // checked, so a switch that forgets one side fails.
    void expectConditionEnabling(bool byTime)
    {
        for (QWidget *w : {static_cast<QWidget *>(ui->m_moveTypecmBox), static_cast<QWidget *>(ui->m_MoveTimeSpBox),
                           static_cast<QWidget *>(ui->m_StartCmBox), static_cast<QWidget *>(ui->m_Movelabel)})
            EXPECT_EQ(w->isEnabled(), byTime) << w->objectName().toStdString();
        for (QWidget *w : {static_cast<QWidget *>(ui->m_MoveAddrlineEdit),
                           static_cast<QWidget *>(ui->m_MoveCtrlAddressEntryBtn),
                           static_cast<QWidget *>(ui->btn_customValue)})
            EXPECT_EQ(w->isEnabled(), !byTime) << w->objectName().toStdString();
    }
};

} // namespace

TEST_F(ScatterTest, WithoutAnItemOnePointZeroAndTheTimeGroup)
{
    // Checked before any filling, so the address comes from the page's construction.
    EXPECT_EQ(ui->m_MoveAddrlineEdit->text(), QStringLiteral("LW0"));
    page.initFromItem(nullptr);
    EXPECT_EQ(ui->m_LocusTotallineEdit->text(), QStringLiteral("0"));
    // The total is 0, yet the start box still offers one entry, "0", and the spin box is held at
    // 0..0.
    EXPECT_EQ(comboItems(ui->m_StartCmBox), QStringList{"0"});
    EXPECT_EQ(ui->m_TrackspBox->minimum(), 0);
    EXPECT_EQ(ui->m_TrackspBox->maximum(), 0);
    expectConditionEnabling(true);
}

TEST_F(ScatterTest, AnItemsPointsAndMarkersFillThePage)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    QVector<TrackPoint> three(3);
    item->setTrackPoints(three);
    // The fixture's animation has two markers; this ellipse adds a third, so that markers and
    // points are equal in number.
    auto *marker = new QElipseItem(QRectF(140, 150, 6, 6));
    item->addToGroup(marker);
    page.initFromItem(item.get());
    EXPECT_EQ(ui->m_LocusTotallineEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(comboItems(ui->m_StartCmBox), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(ui->m_TrackspBox->value(), 0);
    EXPECT_EQ(ui->m_TrackspBox->maximum(), 2);
    ASSERT_EQ(page.m_trackPoints.size(), 3);
    EXPECT_EQ(ui->m_xTracklineEdit->text(), QString::number(page.m_trackPoints[0].nX));
    // The points handed to the item were default-built, so this shows that the page takes its
    // coordinates from the markers.
    EXPECT_EQ(page.m_trackPoints[0].nX, AnimationItem::markerPoint(AnimationItem::pointMarkers(item.get())[0]).nX);
    EXPECT_EQ(page.m_trackPoints[2].nIndex, 2);
    // Each preset value starts as the index of its point, giving 0, 1, 2 for three points, and the
    // pairs start with the same values.
    EXPECT_EQ(page.m_presetValues, (QVector<int>{0, 1, 2}));
    ASSERT_EQ(page.m_presetPairs.size(), 3);
    EXPECT_EQ(page.m_presetPairs[2].nValue, 2);
    // Changing the spin box is enough to show the second point; no slot is called by hand.
    ui->m_TrackspBox->setValue(1);
    EXPECT_EQ(ui->m_yTracklineEdit->text(), QString::number(page.m_trackPoints[1].nY));
}

// An item with neither points nor markers shows no first point and keeps a range of 0..0.
TEST_F(ScatterTest, AnItemWithoutPointsShowsNoPoint)
{
    AnimationItem item;
    item.addToGroup(namedRect(QRectF(0, 0, 10, 10), Qt::red, "mMain"));
    // Old text is put in first, so an empty field afterwards proves that the page clears it and
    // does not merely leave it unwritten.
    ui->m_xTracklineEdit->setText(QStringLiteral("stale"));
    page.initFromItem(&item);
    EXPECT_EQ(ui->m_LocusTotallineEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(ui->m_TrackspBox->maximum(), 0);
    EXPECT_TRUE(ui->m_xTracklineEdit->text().isEmpty());
    EXPECT_TRUE(page.m_presetPairs.isEmpty());
}

TEST_F(ScatterTest, TheConditionSwitchesTheGroups)
{
    page.initFromItem(nullptr);
    // Index 1 is the condition by preset value and index 0 by time; setting the index reaches the
    // slot through the box's signal.
    ui->m_MoveCondtionCmBox->setCurrentIndex(1);
    expectConditionEnabling(false);
    ui->m_MoveCondtionCmBox->setCurrentIndex(0);
    expectConditionEnabling(true);
    // The slot is called directly with an index that is neither 0 nor 1; the time group has to be
    // the enabled one afterwards.
    page.on_m_MoveCondtionCmBox_currentIndexChanged(5);
    expectConditionEnabling(true);
}

// By time any address text passes; by preset value a bad one is refused with the check's box
// and the focus on the field, a good one is taken.
TEST_F(ScatterTest, TheAddressIsCheckedOnlyByPresetValue)
{
    page.show();
    // A widget receives keyboard focus at once only in an active window, so the page is activated
    // before the focus is checked below.
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ui->m_MoveAddrlineEdit->setText(QStringLiteral("nonsense"));
    EXPECT_TRUE(page.checkMoveAddr());
    ui->m_MoveCondtionCmBox->setCurrentIndex(1);
    QString boxText;
    // Queued before the check, which blocks inside its message box. The text is copied out because
    // the box is closed right after.
    onNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            boxText = box->text();
        modal->close();
    });
    EXPECT_FALSE(page.checkMoveAddr());
    EXPECT_TRUE(boxText.contains(QStringLiteral("移动控制地址"))) << boxText.toStdString();
    EXPECT_EQ(page.focusWidget(), ui->m_MoveAddrlineEdit);
    ui->m_MoveAddrlineEdit->setText(QStringLiteral("LW20"));
    EXPECT_TRUE(page.checkMoveAddr());
    // An accepted address is also stored in the page, not just approved.
    EXPECT_EQ(page.m_moveCtrlAddr.sText, QStringLiteral("LW20"));
}

// The refusal in both languages; the English text comes from the editor's catalogue.
TEST_F(ScatterTest, ThePresetTableRefusesWithoutPoints)
{
    page.initFromItem(nullptr);
    // Collects the window title, the message and then the button labels, so one list comparison
    // covers the whole box. The list can be captured by reference because the box closes before
    // the slot returns.
    const auto refusal = [this] {
        QStringList seen;
        onNextModal([&seen](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen << box->windowTitle() << box->text();
                for (QAbstractButton *button : box->buttons())
                    seen << button->text();
            }
            modal->close();
        });
        page.on_btn_customValue_clicked();
        return seen;
    };
    EXPECT_EQ(refusal(), (QStringList{"Pelrin HMI", "轨迹点个数为0", "确定"}));
    // The page was built before the catalogue is loaded, so the second refusal shows that the
    // texts are looked up when the box opens.
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    EXPECT_EQ(refusal(), (QStringList{"Pelrin HMI", "Locus number is 0", "Ok"}));
}

// Accepted edits change the values and the matching pairs; pairs beyond the values keep
// theirs; a cancelled table changes nothing.
TEST_F(ScatterTest, ThePresetTableEditsTheValues)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    page.initFromItem(item.get());
    ASSERT_EQ(page.m_presetValues, (QVector<int>{0, 1}));
    // Adds a third pair to a page with only two values, so that one pair has no row to be edited
    // from.
    page.m_presetPairs.append(TrackPreset{2, 77});
    onNextModal([](QWidget *modal) {
        auto *table = modal->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        ASSERT_NE(table, nullptr);
        // Column 1 holds the value and the row is the point's index, so this turns the values 0, 1
        // into 0, 41.
        table->item(1, 1)->setText(QStringLiteral("41"));
        modal->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    });
    page.on_btn_customValue_clicked();
    EXPECT_EQ(page.m_presetValues, (QVector<int>{0, 41}));
    EXPECT_EQ(page.m_presetPairs[1].nValue, 41);
    EXPECT_EQ(page.m_presetPairs[2].nValue, 77);

    onNextModal([](QWidget *modal) {
        // The 9 typed into row 0 is dropped by the cancel button, and the values stay 0, 41 from
        // the accepted edit before.
        modal->findChild<QTableWidget *>(QStringLiteral("tableWidget"))->item(0, 1)->setText(QStringLiteral("9"));
        modal->findChild<QPushButton *>(QStringLiteral("pushButton_cancle"))->click();
    });
    page.on_btn_customValue_clicked();
    EXPECT_EQ(page.m_presetValues, (QVector<int>{0, 41}));
}
