// The simulator's own start on a project the editor compiled into the fixture's folder: its
// loader, the first screen and its items. The simulator's headers come before Qt's in the file
// that includes this one.
#ifndef COMPILEDSCREEN_H
#define COMPILEDSCREEN_H

#include "../compiler/compilefixture.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"

extern int Item_Count;

inline void showTheCompiledScreen()
{
    startScreenRuntime();
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    Item_Count = Sheet_ItemCount[0];
}

#endif
