// A compiled project written into a working folder and run by the kernel's own tasks on the
// manual tick, as start-up runs it: the fixtures that drive whole screens derive from it.
#pragma once

#include "compiledwriter.h"
#include "lcd.h"
#include "os.h"
#include "pictures.h"
#include "projectload.h"
#include "simconfig.h"
#include "startup.h"
#include "tasktable.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <thread>

class KernelRunTest : public ::testing::Test {
protected:
    // Writes the project into dir before start-up reads it.
    virtual void writeProject() = 0;
    // The program the project runs in: offline 480x272 with compressed pictures unless a test
    // says otherwise.
    virtual const SimBuildConfig &buildConfig() const { return *SimConfig_Find(false, 480, 272, false); }
    // Runs after the project is written and the hooks are in place, just before the GUI thread
    // starts, where the program opens its window.
    virtual void beforeStart() {}

    void SetUp() override
    {
        SimConfig_Set(buildConfig());
        Sim_SetPortrait(false);
        resetHooks();
        writeProject();
        ProjectLoad_InstallStartupHooks();
        Sim_InstallScreenHooks();
        beforeStart();
        // As the start will, before anything the test looks at can be an earlier run's.
        Sim_ResetState();
        OS_SetManualTick(true);
        gui = std::thread(GUI_Thead);
        ASSERT_TRUE(OS_WaitIdle());
    }

    void TearDown() override
    {
        EXPECT_TRUE(OS_Shutdown(3000));
        if (gui.joinable())
            gui.join();
        resetHooks();
    }

    static uint16_t pixel(int x, int y)
    {
        return LCD_Reduce(LCD_FrameBuffer()[x + y * LCD_GetSide()]);
    }

    SimWorkDir dir;
    std::thread gui;

private:
    static void resetHooks()
    {
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
        g_pictureHooks = PictureHooks{};
        g_screenHooks = ScreenHooks{};
        g_workerPasses = WorkerPasses{};
    }
};
