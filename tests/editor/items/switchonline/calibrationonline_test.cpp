// The touch calibration run over a screen of switches compiled by the editor: a switch lies under
// every cross, and a function button opens the calibration. The five touches on the crosses are
// the calibration's own (no switch changes, no coil of the Modbus slave is written), the run ends
// by reaching the fifth cross, twice in a row, and the switches take touches again afterwards. On
// the small panel and on the turned one, offline and online against a libmodbus slave.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "calibration.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "wm.h"
#include "onlinesimfixture.h"

#include "itemmodifier.h"
#include "switchitem.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

struct CalibrationCase {
    const char *name;
    int width, height;  // the panel as its builds name it, landscape
    bool turned;
    bool online;
    QPoint crosses[5];  // where the crosses stand on the panel in its orientation
    QPoint button;      // the calibration button, clear of every cross's box
};

const CalibrationCase kCases[] = {
    {"Small320x240Online", 320, 240, false, true,
     {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}}, {190, 150}},
    {"Small320x240Offline", 320, 240, false, false,
     {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}}, {190, 150}},
    {"Turned480x272Online", 480, 272, true, true,
     {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}}, {100, 300}},
    {"Turned480x272Offline", 480, 272, true, false,
     {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}}, {100, 300}},
};

constexpr int kSide = 30;  // the switches and the button
constexpr int kFirstCoil = 3;

class CalibrationOverSwitches : public OnlineSimulatorRun,
                                public ::testing::WithParamInterface<CalibrationCase> {
protected:
    static void tap(const QPoint &p)
    {
        Window_MouseDown(p.x(), p.y());
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        Touch_Release();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }

    // The value that the switch at the cross shows: its monitored coil.
    static double shown(const QPoint &cross)
    {
        for (int k = 0; k < Item_Count && k < ITEM_TABLE_MAX; ++k) {
            ItemAttr &it = Item_Attr[k];
            if (it.konglx() == KIND_SWITCH && it.u16(ITEM_X) == cross.x() - kSide / 2 &&
                it.u16(ITEM_Y) == cross.y() - kSide / 2)
                return it.addr(308)->value;
        }
        return -1.0;
    }
};

} // namespace

TEST_P(CalibrationOverSwitches, TouchesOnTheCrossesAreTheCalibrationsOwnTwiceInARow)
{
    const CalibrationCase &c = GetParam();
    LineBridge line;
    std::unique_ptr<ModbusSlave> slave;
    if (c.online) {
        ASSERT_TRUE(line.ok());
        slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
        ASSERT_TRUE(slave->start()) << slave->error();
    }

    const QSize panel = c.turned ? QSize(c.height, c.width) : QSize(c.width, c.height);
    CompileFixture f(1, QString::fromStdString(dir.path()), panel);
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->model.orientation = c.turned ? 2 : 1;
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
    for (int i = 0; i < 5; ++i) {
        SwitchItem *s = alternatingLamp(deviceAddr(QStringLiteral("Y"), kFirstCoil + i, false));
        ItemModifier(s).setWidth(kSide);
        ItemModifier(s).setHeight(kSide);
        f.screenA->addItemEx(s, 10 + i);
        s->setPos(c.crosses[i] - QPoint(kSide / 2, kSide / 2));
    }
    SwitchItem *button = plainSwitch(QStringLiteral("CAL"), QStringLiteral("CAL"));
    FunctionOperation calibrate;
    calibrate.nFunction = 4; // touch calibration
    button->setFunctionOperation(calibrate);
    ItemModifier(button).setWidth(kSide);
    ItemModifier(button).setHeight(kSide);
    f.screenA->addItemEx(button, 20);
    button->setPos(c.button);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    run.start(dir, c.online ? line.simulatorPath() : std::string(), TVN_DRIVER_DIR, c.width, c.height,
              c.online);
    ASSERT_TRUE(waitFor([&] { return shown(c.crosses[4]) == 0.0; }, 8000)) << shown(c.crosses[4]);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        tap(c.button + QPoint(kSide / 2, kSide / 2));
        // The operator touches the crosses once they are shown: the drawing places their boxes.
        ASSERT_TRUE(waitFor([] { return Calibration_Handle != 0 && !Wm_IsInvalid(Calibration_Handle); },
                            3000));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(CalibrationCrosses[i].x, c.crosses[i].x()) << i;
            EXPECT_EQ(CalibrationCrosses[i].y, c.crosses[i].y()) << i;
            tap(c.crosses[i]);
            EXPECT_TRUE(waitFor([i] { return Calibration_Index == uint32_t(i + 1); }, 2000))
                << "cross " << i + 1 << " counted " << Calibration_Index;
        }
        // It ends by its fifth cross, shows its result and gives the screen back.
        EXPECT_TRUE(waitFor([] { return Calibration_Handle == 0; }, 5000));
        EXPECT_EQ(Calibration_Index, 5u);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shown(c.crosses[i]), 0.0) << "the switch under cross " << i + 1;
            if (slave) {
                EXPECT_FALSE(slave->coil(10000 + kFirstCoil + i)) << "the coil under cross " << i + 1;
            }
        }
    }

    // The screen takes touches again: the switch under the first cross answers.
    ASSERT_TRUE(waitFor([&] { return shown(c.crosses[0]) == 0.0; }, 5000));
    tap(c.crosses[0]);
    EXPECT_TRUE(waitFor([&] { return shown(c.crosses[0]) == 1.0; }, 3000)) << shown(c.crosses[0]);
    if (slave) {
        EXPECT_TRUE(waitFor([&] { return slave->coil(10000 + kFirstCoil); }, 3000));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, CalibrationOverSwitches, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CalibrationCase> &info) {
                             return std::string(info.param.name);
                         });
