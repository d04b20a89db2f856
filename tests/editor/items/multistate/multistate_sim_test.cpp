// A multi-state switch set up through the switch dialog's multi-state page, compiled by the
// editor and run by the simulator's kernel: each touch steps the word through its states.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemrecord.h"

#include "../dropdown/compiledrun.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "qmstatebtn.h"
#include "switchdlg.h"
#include "switchitem.h"

extern int Item_Count;

namespace {

constexpr int kX = 300, kY = 150;

class MultiStateRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override
    {
        // The panel model allows up to eight states.
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].MfbStates = 8;
        // Made as the user makes it: the dialog's multi-state page, then OK.
        SwitchDlg dialog(nullptr, f.window.get());
        dialog.findChild<QRadioButton *>(QStringLiteral("radio_Mstate"))->click();
        QMStateBtn *page = dialog.findChild<QMStateBtn *>();
        ASSERT_TRUE(page);
        page->findChild<QRadioButton *>(QStringLiteral("RB_IncreaseProRe"))->setChecked(true);
        page->findChild<QLineEdit *>(QStringLiteral("LE_Monitor"))->setText(QStringLiteral("LW60"));
        page->findChild<QCheckBox *>(QStringLiteral("CK_ASSame"))->click();
        page->findChild<QSpinBox *>(QStringLiteral("SP_TotalNO"))->setValue(3);
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        SwitchItem *made = dialog.item();
        ASSERT_TRUE(made);
        ASSERT_EQ(made->m_multiStateOperation.nOperation, 3);
        auto *s = static_cast<SwitchItem *>(made->Clone());
        ASSERT_TRUE(s);
        ASSERT_EQ(s->m_multiStateOperation.nOperation, 3);
        ASSERT_EQ(s->m_multiStateOperation.nStateCount, 3);

        f.screenA->addItemEx(s, 10);
        s->setPos(kX, kY);
    }
};

} // namespace

TEST_F(MultiStateRun, EachTouchStepsTheWordAndWrapsAround)
{
    ASSERT_TRUE(OS_TickStep(600));
    int item = -1;
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_SWITCH)
            item = j;
    ASSERT_GE(item, 0);
    EXPECT_EQ(Item_Attr[item].u16(162), 5);
    EXPECT_EQ(Item_Attr[item].u32(172), 3u);
    EXPECT_EQ(Item_Attr[item].u32(176), 3u);
    EXPECT_EQ(LocalWord[60], 0);
    const int x = kX + 10, y = kY + 10;
    tap(x, y);
    EXPECT_EQ(LocalWord[60], 1);
    tap(x, y);
    EXPECT_EQ(LocalWord[60], 2);
    tap(x, y);
    EXPECT_EQ(LocalWord[60], 0);
}
