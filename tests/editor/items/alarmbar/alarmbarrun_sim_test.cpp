// Two dynamic alarm bars placed through their dialog, compiled by the real main window with a bit
// alarm on an internal bit, and run by the simulator's own loader and screen passes: the
// loader takes the bar's settings from its record, and once the bit is set the alarm's text
// enters the bar's text area from the right and moves left, in the record's colour.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names; its
// start-up header shares its name with one of the editor's.
#include "../../../../simulator/kernel/startup.h"
#include "alarms.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "os.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

#include "../../compiler/compilefixture.h"
#include "alarmbarfixture.h"
#include "../alarms/bitalarmfixture.h"
#include "compiledwriter.h"
#include "itemmodifier.h"
#include "projectsysdata.h"
#include "switchfake.h"
#include "ui_qdynalarmbargendlg.h"

#include <QSpinBox>

namespace {

const QColor kBarText(0, 0, 255);

// The text-coloured pixels of a box of the screen: how many, and the leftmost column.
struct TextPixels {
    int count = 0;
    int left = -1;
};

TextPixels textPixels(const QRect &box)
{
    const quint16 colour = rgb565(kBarText);
    TextPixels t;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (LCD_Reduce(framePixel(x, y)) == colour) {
                ++t.count;
                if (t.left < 0)
                    t.left = x;
            }
    return t;
}

// Rounds of the screen and system-windows tasks, 100 ticks of the tick clock apart as the
// system-windows task's own rest makes them: the bars step by time.
void passes(int n)
{
    for (int round = 0; round < n; ++round) {
        OSTimeSet(OSTimeGet() + 100);
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
}

} // namespace

TEST(AlarmBarInTheSimulator, AnActiveAlarmScrollsThroughTheTextArea)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    useOneBitAlarm(f);

    // Two bars, made through the dialog, each with its own speed and place.
    auto placeBar = [&](int speed, const QRectF &where, int z) {
        AlarmbarDlg dialog(nullptr, f.window.get());
        dialog.m_pGenDlg->setTextColor(kBarText);
        dialog.m_pGenDlg->ui->Speed->setValue(speed);
        dialog.accept();
        auto *bar = static_cast<AlarmBar *>(static_cast<QItemGroup *>(dialog.resultItem())->Clone());
        f.screenA->addItemEx(bar, z);
        ItemModifier(bar).setWidth(where.width());
        ItemModifier(bar).setHeight(where.height());
        bar->setPos(where.topLeft());
        return namedText(bar, QStringLiteral("mText"))->sceneBoundingRect();
    };
    const QRectF area = placeBar(1, QRectF(40, 200, 400, 40), 12);
    const QRectF upper = placeBar(5, QRectF(40, 140, 300, 36), 13);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startScreenRuntime();
    loadAlarmProject(dir);
    Screen_Change(0);
    passes(4);
    // The loader took each bar's own record.
    int index = -1, upperIndex = -1;
    for (int j = 0; j < Sheet_ItemCount[0]; ++j) {
        if (Item_Attr[j].konglx() != KIND_ALARM_BAR)
            continue;
        (Item_Attr[j].u32(200) == 1 ? index : upperIndex) = j;
    }
    ASSERT_GE(index, 0);
    ASSERT_GE(upperIndex, 0);
    const ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u32(160), quint32(area.x() + 0.5));
    EXPECT_EQ(a.u32(164), quint32(area.y() + 0.5));
    EXPECT_EQ(a.u32(168), quint32(area.width() + 0.5));
    EXPECT_EQ(a.u32(172), quint32(area.height() + 0.5));
    EXPECT_EQ(a.u32(192), 0xFF0000u);
    EXPECT_EQ(a.u32(196), 16u);
    EXPECT_EQ(a.u32(204), 1u);
    EXPECT_EQ(a.u32(208), 1u);
    EXPECT_EQ(Item_Attr[upperIndex].u32(200), 5u);
    EXPECT_EQ(Item_Attr[upperIndex].u32(164), quint32(upper.y() + 0.5));
    EXPECT_EQ(Item_Attr[upperIndex].u32(168), quint32(upper.width() + 0.5));

    const QRect box = area.toAlignedRect().adjusted(1, 1, -1, -1);
    const QRect upperBox = upper.toAlignedRect().adjusted(1, 1, -1, -1);
    const QRect screen(0, 0, CompileFixture::kWidth, CompileFixture::kHeight);
    // The compiled pictures hold the bars without their sample text.
    EXPECT_EQ(textPixels(screen).count, 0);

    LocalBit[100] = 1;
    DataRefresh_Pass();
    Alarm_Scan();
    ASSERT_EQ(Alarm_Active().count, 1);
    // The text enters at the right edge and moves left, one character a redraw.
    passes(6);
    const TextPixels early = textPixels(box);
    EXPECT_GT(early.count, 10);
    EXPECT_GT(early.left, box.center().x());
    passes(20);
    const TextPixels later = textPixels(box);
    EXPECT_GT(later.count, early.count);
    EXPECT_LT(later.left, early.left);
    // Both bars scroll the alarm, and nothing is drawn outside their text areas: a glyph that
    // enters at the right edge may reach the area's last column.
    EXPECT_GT(textPixels(upperBox).count, 10);
    EXPECT_EQ(textPixels(screen).count,
              textPixels(area.toAlignedRect()).count + textPixels(upper.toAlignedRect()).count);
    g_projectLoaded = 0;
}
