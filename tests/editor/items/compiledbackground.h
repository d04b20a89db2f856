// The fixture's project compiled by the real main window and compile thread and read by the
// simulator's own loaders, for screens whose items are all painted into the background: the
// compile, the simulator's display and system records, the records file, and the first
// screen's background drawn into the frame buffer. The simulator's headers come before Qt's
// in the file that includes this one.
#ifndef COMPILEDBACKGROUND_H
#define COMPILEDBACKGROUND_H

#include "gui.h"
#include "lcd.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../compiler/compilefixture.h"
#include "compilefilenames.h"

// Compiles the fixture's project and starts the simulator's display and records on it.
inline testing::AssertionResult compileAndLoad(CompileFixture &f)
{
    if (!f.window->StartCompileThread())
        return testing::AssertionFailure() << "not started: " << f.boxTexts.join(QLatin1Char('\n')).toStdString()
                                           << f.outputLines().join(QLatin1Char('\n')).toStdString();
    if (!f.waitForCompile())
        return testing::AssertionFailure() << "the compile did not end";
    if (!f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return testing::AssertionFailure() << f.outputLines().join(QLatin1Char('\n')).toStdString();
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
    SysPara_Load();
    Read_Message();
    return testing::AssertionSuccess();
}

// The size of the compiled item records file in the work folder, 0 when there is none.
inline qint64 compiledRecordBytes(const std::string &workDir)
{
    const QFileInfo records(
        QDir(QString::fromStdString(workDir)).filePath(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE)));
    return records.exists() ? records.size() : 0;
}

// The first screen's background drawn into the frame buffer.
inline bool drawFirstBackground()
{
    if (!SheetPixel_Read(0))
        return false;
    Sheet_DrawBackground(0, 0);
    return true;
}

inline uint32_t framePixel(int x, int y)
{
    return LCD_FrameBuffer()[x + y * LCD_GetSide()];
}

#endif
