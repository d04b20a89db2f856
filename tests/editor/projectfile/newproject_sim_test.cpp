// A project as the New command makes it, compiled by the real main window and started by the
// panel simulator's own start-up: every setting the start-up and the loaders read has come from
// the editor, none is set by the test.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../simulator/kernel/startup.h"
#include "debugprintf.h"
#include "memoryareas.h"
#include "projectload.h"
#include "simtestgui.h"
#include "syspara.h"

#include "compiledwriter.h"
#include "compilefixture.h"
#include "language.h"
#include "newbywizard.h"
#include "windowinsettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

class NewProjectInTheSimulator : public WindowInSettingsFolder
{
protected:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        // A message box met on the way is noted and closed, so that the test ends with it named.
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                box->reject();
            }
        });
        boxes.start(5);
    }
    void TearDown() override
    {
        boxes.stop();
        if (window)
            window->stopCompile(30000);
        WindowInSettingsFolder::TearDown();
        g_startupHooks = StartupHooks{};
    }
    QTimer boxes;
    QStringList seen;
};

TEST_F(NewProjectInTheSimulator, StartsOnItsFirstScreenWithTheSettingsTheEditorWrote)
{
    newByWizard(window.get(), QStringLiteral("Line1"), QStringLiteral("ULK070"),
                [this] { seen << QStringLiteral("the wizard stayed open"); });
    ASSERT_FALSE(window->m_bNoProject) << seen.join(QLatin1Char('\n')).toStdString();
    const int width = window->m_pSysParameter->options.screenWidth;
    const int height = window->m_pSysParameter->options.screenHeight;
    const int scenes = window->m_sceneList.size();
    ASSERT_GE(scenes, 1);
    // Saved first, as the compile asks.
    ASSERT_TRUE(window->createsavedlg());
    ASSERT_TRUE(window->StartCompileThread());
    ASSERT_TRUE(waitForWindowCompile(*window));
    ASSERT_TRUE(windowOutputLines(*window).contains(pickText("编译成功...", "Compile Success...")))
        << windowOutputLines(*window).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(QStringLiteral("compile/upLoad.tvr")));

    startSimGui(width, height, true);
    ProjectLoad_InstallStartupHooks();
    ASSERT_EQ(Project_Exists(), 1);
    // The window's size comes from the first read of the parameters.
    EXPECT_EQ(SysPara_Load(), 0);
    static std::string debugText;
    debugText.clear();
    Debug_SetSink([](const char *text) { debugText += text; });
    const int started = Sim_Init();
    Debug_SetSink(nullptr);
    ASSERT_EQ(started, 1);

    // The start screen the editor named, among as many screens as the project has.
    EXPECT_EQ(system_parameter.screenCount, scenes);
    EXPECT_EQ(Sheet_Count, scenes);
    EXPECT_EQ(system_parameter.startScreen, 0);
    EXPECT_EQ(Cur_Sheet, 0);
    EXPECT_EQ(Pre_Sheet, 0);
    EXPECT_EQ(sheet_s[0].Sheet_Type, 0);
    EXPECT_EQ(sheet_s[0].width, width);
    EXPECT_EQ(sheet_s[0].height, height);
    EXPECT_EQ(Item_Count, Sheet_ItemCount[0]);
    // A serial format is written for COM1: the first image is in force, not the panel's second.
    EXPECT_FALSE(SysPara_ComBlockBlank(g_sysParaImage));
    // One language, the first; its index also stands in LW4003.
    EXPECT_EQ(SysPara_LanguageCount(), 1);
    EXPECT_EQ(SysPara_CurrentLanguage(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 4003), 0);
    // The flicker time the system settings start with. The start picture a new project shows
    // is drawn, and its time reported.
    EXPECT_EQ(system_parameter.blinkPeriod, 10);
    EXPECT_EQ(system_parameter.logoFlag, 1);
    EXPECT_NE(debugText.find("system_parameter.loadtime " + std::to_string(system_parameter.loadtime) + "\n"),
              std::string::npos)
        << debugText;
    EXPECT_NE(debugText.find("Read_Message\r\n"), std::string::npos);
    // The key colour's stored 10 is the default colour at run time; the keyboards' language
    // follows the language setting.
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 0);
    EXPECT_EQ(KbdColourCyan, 0);
    EXPECT_EQ(KbdLanguageChinese, system_parameter.default_level == 1 ? 1 : 0);
    EXPECT_EQ(system_parameter.userLevel, 1);
    // Nothing the new project has not got: no curves, transmissions, recipes or alarms.
    EXPECT_EQ(Curve_Count, 0);
    EXPECT_EQ(DataTrans_Count, 0);
    EXPECT_EQ(Recipe_Image[0], 0);
    EXPECT_FALSE(AlarmPara_BitSectionInUse());
    EXPECT_FALSE(AlarmPara_WordSectionInUse());
    // No link runs faster than the panel allows.
    EXPECT_GE(Com1_Settings.period, 12);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
