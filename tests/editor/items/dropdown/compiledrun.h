// A project placed in the editor, compiled by the real main window and compile thread into the
// simulator's working folder, then started and run by the simulator's own kernel tasks on the
// manual tick, and touched as the window thread touches it.
#ifndef COMPILEDRUN_H
#define COMPILEDRUN_H

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "kernelrun.h"
#include "memoryareas.h"

#include "../compiler/compilefixture.h"

class CompiledRun : public KernelRunTest
{
protected:
    // Places the items on the fixture's first screen.
    virtual void place(CompileFixture &f) = 0;
    // The panel model's transfer kind: 0 keeps the item pictures uncompressed, a file per
    // screen, which the programs of uncompressed pictures read.
    virtual int usbKind() const { return 1; }
    const SimBuildConfig &buildConfig() const override
    {
        return *SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, usbKind() == 0);
    }

    void writeProject() override
    {
        Memory_ClearAreas();
        fixture = std::make_unique<CompileFixture>(usbKind(), QString::fromStdString(dir.path()));
        fixture->window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        place(*fixture);
        ASSERT_TRUE(fixture->window->StartCompileThread()) << output();
        ASSERT_TRUE(fixture->waitForCompile());
        ASSERT_TRUE(fixture->outputLines().contains(pickText("编译成功...", "Compile Success..."))) << output();
        dir.markProject();
        dir.linkFont();
    }

    std::string output() const { return fixture->outputLines().join(QLatin1Char('\n')).toStdString(); }

    // A touch at (x, y) as the window thread stores it, held for a few screen passes.
    void tap(int x, int y)
    {
        GuiTouchState t{x, y, 1};
        Gui_TouchStoreState(&t);
        ASSERT_TRUE(OS_TickStep(60));
        t.pressed = 0;
        Gui_TouchStoreState(&t);
        ASSERT_TRUE(OS_TickStep(60));
    }

    std::unique_ptr<CompileFixture> fixture;
};

#endif
