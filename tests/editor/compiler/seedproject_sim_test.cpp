// The fuzz targets' project of every item kind compiles, with compressed and with uncompressed
// pictures, and the simulator's own loaders and screen passes run each of its screens: the
// simulator loaders' seeds start from input the panel really reads.

#include <gtest/gtest.h>

#include "../../../simulator/kernel/startup.h"
#include "history.h"
#include "itemrecord.h"
#include "projectload.h"
#include "screenpasses.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"
#include "compiledwriter.h"
#include "../../simulator/screenproject.h"

#include "compilefixture.h"
#include "../items/historysimfixture.h"
#include "itemkind.h"
#include "seeditems.h"
#include "seedproject.h"

extern int Item_Count;

namespace {

int compositeKinds()
{
    int n = 0;
    for (const SeedItem &seed : seedItems())
        n += seed.code < 1000 && seed.code != KIND_GROUP ? 1 : 0;
    return n;
}

TEST(FuzzSeedProject, EveryKindCompilesAndTheSimulatorRunsEachScreen)
{
    g_bEnglish = 1;
    for (int usbKind : {0, 1}) {
        SCOPED_TRACE(usbKind ? "compressed pictures" : "uncompressed pictures");
        SimWorkDir dir;
        QStringList log;
        ASSERT_TRUE(seedproject::compileEveryKind(usbKind, QString::fromStdString(dir.path()), &log))
            << log.join(QLatin1Char('\n')).toStdString();
        if (!usbKind)
            continue; // the uncompressed build of the simulator is another program

        startScreenRuntime();
        historysim::loadWithEmptyHistory();
        for (int sheet = 0; sheet < 3; ++sheet) {
            SCOPED_TRACE(sheet);
            Cur_Sheet = sheet;
            Screen_Load(sheet, 0);
            Item_Count = Sheet_ItemCount[sheet];
            // Drawn shapes are painted into the background; most widget kinds keep a record.
            EXPECT_GE(Item_Count, compositeKinds() / 2);
            for (int round = 0; round < 3; ++round) {
                ScreenPasses_RunScreen();
                ScreenPasses_RunSysWindows();
            }
        }
    }
    g_bEnglish = 0;
}

} // namespace
