// A multi-function button made through its dialog, compiled by the real main window and
// compile thread, read by the simulator's own loader and touched there: its operations run in
// order and the screen changes last.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemdraw.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"
#include "touchactions.h"
#include "writequeue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "../../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "itemcloner.h"
#include "mfbtndlg.h"
#include "mfbtnitem.h"
#include "ui_mfbtndlg.h"

// The simulator's count of the items on display (its start-up header shares a name with one
// of the editor's).
extern int Item_Count;

TEST(MfBtnInTheSimulator, OneTouchRunsTheOperationsInOrderAndThenChangesTheScreen)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    // Momentary LB0, invert LB1, the float 1.5 into LW10, then the screen "Trend".
    QGraphicsItem *made = nullptr;
    {
        MFBtnDlg d(nullptr, f.window.get());
        d.ui->comboBox_operateType->setCurrentIndex(3);
        d.ui->edit_operatingAddr->setText(QStringLiteral("LB1"));
        d.ui->pushButton_bit->click();
        d.ui->comboBox_operateType->setCurrentIndex(2);
        d.ui->edit_operatingAddr_2->setText(QStringLiteral("LW10"));
        d.ui->pushButton_word->click();
        d.ui->comboBox_dataType->setCurrentIndex(6);
        d.ui->edit_value->setText(QStringLiteral("1.5"));
        emit d.ui->edit_value->editingFinished();
        d.ui->pushButton_pic->click();
        d.ui->comboBox_ScreenIndex->setCurrentIndex(
            d.ui->comboBox_ScreenIndex->findText(QStringLiteral("Trend")));
        ASSERT_EQ(d.ui->listWidget->count(), 4);
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        ItemCloner().cloneItem(made, d.m_pItem);
    }
    auto *button = dynamic_cast<MfBtnItem *>(made);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->m_operations.size(), 4);
    EXPECT_EQ(button->m_operations[2].nDataType, 7);
    EXPECT_EQ(button->m_operations[3].sSceneName, QStringLiteral("Trend"));
    f.screenA->addItemEx(button, 10);
    button->setPos(300, 150);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    ASSERT_EQ(Sheet_ItemCount[0], 2); // the numeric display and the button
    Item_Count = Sheet_ItemCount[0];
    int index = -1;
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
        if (Item_Attr[j].konglx() == KIND_MULTI_BUTTON)
            index = j;
    }
    ASSERT_GE(index, 0);
    EXPECT_EQ(Item_Attr[index].u16(4), 300);
    EXPECT_EQ(Item_Attr[index].u16(6), 150);
    EXPECT_EQ(Item_Attr[index].u8(161), 4);

    LocalBit[0] = 0;
    LocalBit[1] = 0;
    LocalWord[10] = LocalWord[11] = 0;
    Screen_ChangeMode = 0;
    Screen_ChangeTarget = 0;
    Touch_Reset();
    JogRewrite_Counter = 0;
    JogReset_Count = 0;
    Item_OnPress(index);
    // The momentary bit was set and, as the screen changes, reset at once: its reset ran.
    EXPECT_EQ(LocalBit[0], 0);
    EXPECT_GE(JogRewrite_Counter, 1);
    EXPECT_EQ(LocalBit[1], 1);
    float value = 0;
    const quint32 bits = quint32(LocalWord[10]) | (quint32(LocalWord[11]) << 16);
    memcpy(&value, &bits, sizeof value);
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(Screen_ChangeMode, 2);
    EXPECT_EQ(Screen_ChangeTarget, 1);
    Item_OnRelease(index);
    EXPECT_EQ(LocalBit[0], 0);
    EXPECT_EQ(LocalBit[1], 1);

    // The second touch inverts LB1 back.
    Item_OnPress(index);
    Item_OnRelease(index);
    EXPECT_EQ(LocalBit[1], 0);
}
