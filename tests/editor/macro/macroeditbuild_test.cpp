// The macro editor's Compile and All Compile on the real main window: the records it hands to
// its build thread, the messages in its output pane, the window blocked while a build runs,
// and closing during a build.
#include "../screens/windowinfolder.h"
#include "macrobuildfixture.h"
#include "macroedit.h"
#include "macroeditprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

class MacroEditBuildTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        w->dialog_runner = [](QDialog *d) -> int {
            return qobject_cast<QMessageBox *>(d) ? int(QMessageBox::Close) : int(QDialog::Rejected);
        };
    }
    std::unique_ptr<MacroEdit> open(const QString &name, const BuildFolder &folder)
    {
        auto e = std::make_unique<MacroEdit>(name, w);
        MacroEditProbe p(e.get());
        p.build()->setProgramFolder(folder.path());
        p.build()->setModel(panelModel());
        return e;
    }
    // Lets the build end and its queued reports arrive.
    static void settle(MacroEditProbe &p)
    {
        ASSERT_TRUE(p.build()->wait(120000));
        QElapsedTimer clock;
        clock.start();
        while (p.toolBar()->isEnabled() == false || clock.elapsed() < 50) {
            QCoreApplication::processEvents();
            if (clock.elapsed() > 10000)
                break;
        }
        QCoreApplication::processEvents();
    }
    MacroLib &rec(const QString &name)
    {
        for (MacroLib &l : w->m_macroLibs)
            if (l.libName == name)
                return l;
        static MacroLib none;
        return none;
    }
};

TEST_F(MacroEditBuildTest, CompileShowsTheToolMessagesAndTheResultLine)
{
    g_bEnglish = 1;
    ToolChainFolder folder;
    MacroLib bad = macroRecord(QStringLiteral("Bad"), NEW_MACRO_TEMPLATE().replace(QStringLiteral("// TO DO"), QStringLiteral("int x = ;")), false);
    MacroLib vars = macroRecord(QStringLiteral("Vars"), NEW_MACRO_TEMPLATE(), false);
    vars.setVariables({macroVar("speed", 1, "LW99999")});
    MacroLib library = makeNewMacro(QStringLiteral("Funcs"), false);
    library.setVariables({macroVar("gone", 1, "LW10000")});
    w->m_macroLibs = {macroRecord(QStringLiteral("Good"), NEW_MACRO_TEMPLATE(), false), bad, vars, library};
    auto e = open(QStringLiteral("Good"), folder);
    MacroEditProbe p(e.get());
    p.output()->setPlainText(QStringLiteral("earlier text"));
    p.msgTabs()->hide();

    p.compile();
    settle(p);
    const QString good = p.output()->toPlainText();
    // The library's variables are tested first, then the macro shown is built.
    EXPECT_TRUE(good.startsWith(QStringLiteral("Compile Script Funcs variable name:gone Defeated. Address:LW10000 address cross-border")))
        << good.toStdString();
    EXPECT_TRUE(good.contains(QRegularExpression(QStringLiteral("\\[\\d\\d:\\d\\d:\\d\\d\\]Compile Script Good Succeed"))))
        << good.toStdString();
    EXPECT_FALSE(good.contains(QStringLiteral("earlier text")));
    EXPECT_FALSE(p.msgTabs()->isHidden());
    EXPECT_TRUE(rec(QStringLiteral("Good")).isCompiled());
    EXPECT_FALSE(p.editor()->isReadOnly());
    EXPECT_TRUE(p.tree()->isEnabled());
    EXPECT_TRUE(p.funcTree()->isEnabled()); // enabled again after the build, as it was before

    p.doubleClick(p.item(QStringLiteral("Bad")));
    p.compile();
    settle(p);
    const QString failed = p.output()->toPlainText();
    EXPECT_TRUE(failed.contains(QStringLiteral("Bad.c:8:"))) << failed.toStdString();
    EXPECT_TRUE(failed.contains(QRegularExpression(QStringLiteral("\\]Compile Script(Bad) Defeated")))) << failed.toStdString();
    EXPECT_FALSE(rec(QStringLiteral("Bad")).isCompiled());

    // All Compile keeps what is there and builds every macro but no library.
    p.compileAll();
    settle(p);
    const QString all = p.output()->toPlainText();
    EXPECT_TRUE(all.startsWith(failed));
    EXPECT_TRUE(all.contains(QStringLiteral("Compile Script Vars variable name:speed Defeated. Address:LW99999 address cross-border")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Compile ScriptVars Defeated")));
    EXPECT_EQ(all.count(QStringLiteral("Compile Script Good Succeed")), 1);
    EXPECT_FALSE(all.mid(failed.size()).contains(QStringLiteral("Funcs")));
    g_bEnglish = 0;
}

// A build report of several lines: each line of the tool chain's text is a paragraph ended by
// its own line break, then comes the result line, for a built and a failed record alike.
TEST_F(MacroEditBuildTest, EachReportLineIsAParagraphOfItsOwnBeforeTheResultLine)
{
    g_bEnglish = 1;
    BuildFolder folder;
    w->m_macroLibs = {macroRecord(QStringLiteral("Good")), macroRecord(QStringLiteral("Bad"), NEW_MACRO_TEMPLATE(), false)};
    auto e = open(QStringLiteral("Good"), folder);
    MacroEditProbe p(e.get());
    emit p.build()->signalOutPut(QStringLiteral("Good"), QStringLiteral("warning one\r\nwarning two"));
    const QStringList good = p.output()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(good.size(), 5) << p.output()->toPlainText().toStdString();
    EXPECT_EQ(good.mid(0, 4), QStringList({"warning one", "", "warning two", ""}));
    EXPECT_TRUE(good.at(4).contains(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]Compile Script Good Succeed$"))))
        << good.at(4).toStdString();

    p.output()->clear();
    g_bEnglish = 0;
    emit p.build()->signalOutPut(QStringLiteral("Bad"), QStringLiteral(" "));
    const QStringList bad = p.output()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(bad.size(), 4) << p.output()->toPlainText().toStdString();
    EXPECT_EQ(bad.at(0), QStringLiteral(" "));
    EXPECT_EQ(bad.at(1), QString());
    EXPECT_TRUE(bad.at(2).endsWith(QStringLiteral("]编译脚本Bad 失败"))) << bad.at(2).toStdString();
    EXPECT_EQ(bad.at(3), QString());
}

TEST_F(MacroEditBuildTest, BlockedWhileBuildingAndClosingStopsTheBuild)
{
    BuildFolder folder;
    folder.fakeMake("sleep 60 &\necho $! > sleep.pid\nwait\n");
    w->m_macroLibs = {macroRecord(QStringLiteral("Slow"), NEW_MACRO_TEMPLATE(), false)};
    auto e = open(QStringLiteral("Slow"), folder);
    MacroEditProbe p(e.get());
    p.compile();
    for (int i = 0; i < 500 && !folder.has(QStringLiteral("sleep.pid")); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.build()->isRunning());
    EXPECT_TRUE(p.editor()->isReadOnly());
    EXPECT_FALSE(p.tree()->isEnabled());
    EXPECT_FALSE(p.toolBar()->isEnabled());
    // A second command while the build runs does nothing, not even clear the pane.
    p.output()->setPlainText(QStringLiteral("kept"));
    p.compile();
    p.compileAll();
    EXPECT_EQ(p.output()->toPlainText(), QStringLiteral("kept"));

    QElapsedTimer clock;
    clock.start();
    e->close();
    EXPECT_FALSE(p.build()->isRunning());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(rec(QStringLiteral("Slow")).isCompiled());
}

TEST_F(MacroEditBuildTest, InformationWindowCommandAndRefusals)
{
    BuildFolder folder;
    w->m_macroLibs = {};
    auto e = open(QString(), folder);
    MacroEditProbe p(e.get());
    // No macro shown: the editor is read-only and Compile starts nothing.
    QSignalSpy started(p.build(), &QThread::started);
    p.compile();
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.build()->isRunning());
    EXPECT_EQ(started.size(), 0);
    QAction *window = nullptr;
    for (QAction *a : p.toolBar()->actions())
        if (a->iconText() == pickText("\n展开/收起", "\nSpread/Put"))
            window = a;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isEnabled());
    window->trigger();
    EXPECT_TRUE(p.msgTabs()->isHidden());
    window->trigger();
    EXPECT_FALSE(p.msgTabs()->isHidden());
}

} // namespace
