// A bit alarm on an input bit of a Modbus RTU device, an alarm display and a switch that sets
// the bit, compiled by the editor and run by the offline simulator, where no PLC answers: the
// switch's write goes nowhere, so the alarm stays off and the display empty.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "alarms.h"
#include "itemrecord.h"
#include "lcd.h"
#include "linebridge.h" // waitFor
#include "memoryareas.h"
#include "writequeue.h"
#include "onlinesimfixture.h"
#include "projectload.h"
#include "syspara.h"

#include "alarmsfixture.h"
#include "bitalarmfixture.h"
#include "qalarmcontrolgendlg.h"

#include <QSpinBox>

#include <chrono>
#include <thread>

namespace {

constexpr int kSwitchX = 380, kSwitchY = 200;
const QColor kRowText(0, 0, 255);

using AlarmOffline = OnlineSimulatorRun;

// Row-text pixels between two rows of the screen.
int rowTextPixels(int y0, int y1)
{
    const uint16_t colour = rgb565(kRowText);
    const uint32_t *frame = LCD_FrameBuffer();
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < CompileFixture::kWidth; ++x)
            n += LCD_Reduce(frame[x + y * LCD_GetSide()]) == colour ? 1 : 0;
    return n;
}

} // namespace

TEST_F(AlarmOffline, ASwitchOnThePlcBitLeavesItsAlarmOff)
{
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
    const PlcAddr x1 = deviceAddr(QStringLiteral("X"), 1, false);
    useOneBitAlarm(f, x1);
    f.screenA->removeItem(f.numeric);
    delete f.numeric;
    f.numeric = nullptr;

    AlarmListDlg dialog(nullptr, 1);
    dialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("m_rowspin"))->setValue(3);
    dialog.m_pGenDlg->setfontcolorbtnColor(kRowText);
    dialog.accept();
    auto *table = static_cast<AlarmTableItem *>(dialog.takeResultItem());
    f.screenA->addItemEx(table, 11);
    table->setPos(QPointF(0, 20));
    const QRectF box = table->sceneBoundingRect();

    SwitchItem *s = plainSwitch(QStringLiteral("OFF"), QStringLiteral("ON"));
    BitOperation set;
    set.address = x1;
    set.nOperateType = 0; // sets its bit
    s->setBitOperation(set);
    f.screenA->addItemEx(s, 10);
    s->setPos(kSwitchX, kSwitchY);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startOfflineSimulator();
    ASSERT_TRUE(waitFor([] { return Item_Count > 0; }, 8000));
    ASSERT_EQ(Alarm_Digital[8], 1); // the alarm watches COM1's PLC
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const int row = int(box.top()) + int(box.height()) / 4, rowHeight = int(box.height()) / 4;
    EXPECT_EQ(Alarm_Active().count, 0);
    EXPECT_EQ(rowTextPixels(row + 1, row + rowHeight - 1), 0);

    Window_MouseDown(kSwitchX + 10, kSwitchY + 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    // The link takes the write and sends nothing; the alarm keeps the bit's start value.
    EXPECT_TRUE(waitFor([] { return Com1_WriteQueue.count == 0; }, 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(Alarm_Active().count, 0);
    EXPECT_EQ(rowTextPixels(row + 1, row + rowHeight - 1), 0);
}
