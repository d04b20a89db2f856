// A project compile by the real main window and compile thread builds the project's macros for
// the panel with the real tool chain beside its system data, and packs the images; a macro
// that fails stops the compile with the macro named.
#include "../compiler/compilefixture.h"
#include "macrobuildfixture.h"

#include <QTemporaryDir>

namespace {

// A test fills the window's macro list, starts the compile, waits for it, and then reads the
// output lines, the images in "script" and the packed files in "compile".
class MacroCompileTest : public ::testing::Test
{
protected:
    // English is switched on because the tests compare English output lines. The macro fields are
    // copied one by one into the window's own TestPanel record, so its other fields keep what the
    // fixture gave them.
    void SetUp() override
    {
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
        fixture = std::make_unique<CompileFixture>(1, folder.path());
        ModelParam &model = fixture->window->m_modelParamMap[QStringLiteral("TestPanel")];
        const ModelParam panel = panelModel();
        model.macroEntry = panel.macroEntry;
        model.macroEntryStr = panel.macroEntryStr;
        model.macroRWEntry = panel.macroRWEntry;
        model.macrogetData = panel.macrogetData;
        model.guilib = panel.guilib;
        model.guilibT = panel.guilibT;
        model.script = panel.script;
        model.macroLB = panel.macroLB;
        model.macroLW = panel.macroLW;
        model.macroRWI = panel.macroRWI;
        model.addrRange = 9999;
    }
    // The window goes first; then the working directory and the language go back, so that neither
    // carries over into the next test.
    void TearDown() override
    {
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    QByteArray compiled(const char *name) const { return readAll(folder.path() + QStringLiteral("/compile/") + QLatin1String(name)); }

    // Declared ahead of the fixture, so the folder exists before the window is made and is deleted
    // after it.
    ToolChainFolder folder;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
};

TEST_F(MacroCompileTest, CompiledMacrosAreBuiltForThePanelAndPacked)
{
    // The template's "// TO DO" mark gives way to an assignment to speed, the variable declared
    // for Pump at LW4.
    MacroLib pump = macroRecord(QStringLiteral("Pump"), NEW_MACRO_TEMPLATE().replace(QStringLiteral("// TO DO"), QStringLiteral("speed = 3;")));
    pump.setVariables({macroVar("speed", 1, "LW4")});
    MacroLib valve = macroRecord(QStringLiteral("Valve"), NEW_MACRO_TEMPLATE());
    fixture->window->m_macroLibs = {pump, valve};
    // An image of an earlier build does not survive.
    folder.write(QStringLiteral("Pump.bin"), "old");

    ASSERT_TRUE(fixture->window->StartCompileThread());
    ASSERT_TRUE(fixture->waitForCompile(120000));
    const QStringList lines = fixture->outputLines();
    ASSERT_TRUE(lines.contains(QStringLiteral("Compile Success..."))) << lines.join(QLatin1Char('\n')).toStdString();
    for (const char *expected : {"Compile Macro...", "Start Compile Macro：Pump", "compile Macro End：Pump",
                                 "Start Compile Macro：Valve", "compile Macros：2"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;

    const QByteArray first = folder.read(QStringLiteral("Pump.bin"));
    const QByteArray second = folder.read(QStringLiteral("Valve.bin"));
    // The file planted above holds three bytes, so a size over 3 shows that Pump.bin was written
    // anew.
    ASSERT_GT(first.size(), 3);
    ASSERT_GT(second.size(), 0);
    const QByteArray run = compiled("MarcoRun.dat");
    // The packed file is a 1024-byte head followed by the images end to end. Byte 0 holds the
    // number of macros, and from byte 102 each image has a two-byte size, low byte first: 0x34 at
    // 102 and 0x12 at 103 mean 0x1234, or 4660 bytes.
    ASSERT_EQ(run.size(), 1024 + first.size() + second.size());
    EXPECT_EQ(quint8(run.at(0)), 2);
    EXPECT_EQ(quint8(run.at(102)) | quint8(run.at(103)) << 8, first.size());
    EXPECT_EQ(quint8(run.at(104)) | quint8(run.at(105)) << 8, second.size());
    EXPECT_EQ(run.mid(1024), first + second);
    EXPECT_FALSE(compiled("MarcoVar.dat").isEmpty());
    // The records themselves are not touched by the project build.
    EXPECT_EQ(fixture->window->m_macroLibs.at(0).md5(), pump.md5());
    EXPECT_FALSE(fixture->window->m_bCompiling);
}

TEST_F(MacroCompileTest, AMacroThatDoesNotBuildFailsTheCompile)
{
    // "int x = ;" is no valid C, so the tool chain has to reject this macro.
    MacroLib broken = macroRecord(QStringLiteral("Broken"), NEW_MACRO_TEMPLATE().replace(QStringLiteral("// TO DO"), QStringLiteral("int x = ;")));
    fixture->window->m_macroLibs = {broken};
    // An empty file put into the program folder beforehand; the failed compile must have removed
    // it.
    QFile marker(folder.path() + QStringLiteral("/gEKip"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    ASSERT_TRUE(fixture->window->StartCompileThread());
    ASSERT_TRUE(fixture->waitForCompile(120000));
    const QStringList lines = fixture->outputLines();
    EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success...")));
    // The failing macro is named, and the compile's failure line closes the output.
    const int named = int(lines.indexOf(QStringLiteral("Compile Macro :Broken Error...")));
    ASSERT_GE(named, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // mid(named) runs to the end of the output, so the comparison also proves that nothing follows
    // the failure line.
    EXPECT_EQ(lines.mid(named), (QStringList{"Compile Macro :Broken Error...", "Compile Fail..."}))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(marker.exists());
    EXPECT_FALSE(fixture->window->m_bCompiling);
    EXPECT_TRUE(compiled("MarcoRun.dat").isEmpty());
}

// With false as its last argument macroRecord sets neither flag nor digest. The planted image must
// keep its bytes, which shows that the compile neither rebuilt nor cleared it.
TEST_F(MacroCompileTest, NoCompiledMacroMeansNoBuild)
{
    fixture->window->m_macroLibs = {macroRecord(QStringLiteral("Never"), NEW_MACRO_TEMPLATE(), false)};
    folder.write(QStringLiteral("Never.bin"), "kept");
    ASSERT_TRUE(fixture->window->StartCompileThread());
    ASSERT_TRUE(fixture->waitForCompile(120000));
    const QStringList lines = fixture->outputLines();
    EXPECT_FALSE(lines.contains(QStringLiteral("Compile Macro...")));
    EXPECT_EQ(folder.read(QStringLiteral("Never.bin")), "kept");
}

} // namespace
