/*
 * Checks searching and replacing across a project: addresses and texts of scene items, recipe
 * names and alarm texts. Most tests fill a FindRequest through the fixture's find(), let the
 * window run it, and then read the listing back from the output table. The find type selects the
 * work: 0 looks for addresses, 1 for texts, and 2 replaces texts. A listing with hits is a heading
 * row, one row per hit and a closing row, so hit n stands in row n, and rows that lead to items
 * are kept in a map by row number. The remaining tests check the collecting functions on their
 * own, and the dialog from its widgets to the command that runs it.
 */
#include "findaddrdlg.h"
#include "msgoutput.h"
#include "projectfind.h"
#include "projecttextsearch.h"
#include "toolsproject.h"
#include "ui_findaddrdlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>

namespace {

// Two screens with three items (one of them inside a group, so not searched on its own), a
// recipe that writes to the PLC and alarm texts.
class ProjectFindTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        // The base class goes first: the scenes and settings below are put into the window it
        // provides.
        ToolsProject::SetUp();
        TvnDrawScene *main = addScene(QStringLiteral("Main"));
        TvnDrawScene *second = addScene(QStringLiteral("Second"));
        // The outer list runs over languages and the inner one over states, so text(0, 1) is
        // "Stop" and text(1, 1) is "Start now". "Start", "start" and "Start now" differ in case or
        // length only, which separates the matching rules.
        pump = addItem(main, u("泵"), {{QStringLiteral("Start"), QStringLiteral("Stop")},
                                       {QStringLiteral("start"), QStringLiteral("Start now")}});
        // LB1 is contained in LB12 and LW2 in LW20, so a partial match finds both of a pair where
        // a whole match finds one.
        useAddresses(pump, QStringLiteral("LB1"), QStringLiteral("LW20"));
        valve = addItem(second, QStringLiteral("Valve"), {{QStringLiteral("Start")}, {QStringLiteral("Open")}});
        useAddresses(valve, QStringLiteral("LB12"), QStringLiteral("LW2"));
        // A child part is never searched as an item of its own.
        auto *inner = new TextedItem(QStringLiteral("Inner"), {{QStringLiteral("Start")}});
        // The parent owns the child from here on. Its text is "Start", so searching it would add
        // one to the counts the tests expect.
        inner->setParentItem(valve);

        ProjectSysData &data = *window->m_pProjectSysData;
        RecipeInfo recipe;
        recipe.sRecipeName = QStringLiteral("Start mix");
        recipe.bWRecipeToPlc = true;
        setAddress(recipe.sWRecipeAddr, QStringLiteral("LW100"), 1, 1);
        data.recipes = {recipe};
        data.bitAlarm.messages = {{true, QStringLiteral("Start")}, {true, QStringLiteral("Overheat")}};
        WordAlarmLimits limits;
        // Limits 0, 1 and 3 keep empty messages; the test with the empty find text counts on
        // exactly these three.
        limits.limit[2].sMessage = QStringLiteral("Pump Start");
        data.condAlarm.limits = {limits};
    }

    QStringList rows() const { return tableColumn(window->m_outputTable, 0); }

    // The defaults give a partial match without regard to case. A replacement matches by equality
    // and case whatever these two flags say.
    void find(int type, const QString &text, bool caseSensitive = false, bool whole = false,
              const QString &replacement = QString())
    {
        FindRequest request;
        request.findType = type;
        request.findText = text;
        request.caseSensitive = caseSensitive;
        request.wholeMatch = whole;
        request.replaceText = replacement;
        window->runProjectFind(request);
    }

    TextedItem *pump = nullptr;
    TextedItem *valve = nullptr;
};

TEST_F(ProjectFindTest, AddressFindMatchesAddressTextsByCaseAndWholeness)
{
    struct Case {
        const char *text;
        bool caseSensitive;
        bool whole;
        QStringList addresses; // of the hits, in list order
    };
    // "2" is in LW20, LB12 and LW2 but in neither LB1 nor LW100. An empty text is contained in all
    // five addresses, yet as a whole match it equals none of them.
    const Case cases[] = {
        {"lb1", false, false, {"LB1", "LB12"}},
        {"lb1", true, false, {}},
        {"LB1", false, true, {"LB1"}},
        {"2", false, false, {"LW20", "LB12", "LW2"}},
        {"", false, false, {"LB1", "LW20", "LB12", "LW2", "LW100"}},
        {"", false, true, {}},
    };
    for (const Case &c : cases) {
        find(0, QString::fromUtf8(c.text), c.caseSensitive, c.whole);
        const QStringList lines = rows();
        SCOPED_TRACE(c.text);
        // The two extra rows are the heading and the closing line. The same sum holds in each
        // round, so every search must clear the listing of the one before. The assertion also
        // guards the indexing below.
        ASSERT_EQ(lines.size(), c.addresses.size() + 2);
        EXPECT_EQ(lines.first(), u("正在查找 '") + QString::fromUtf8(c.text) + u("'..."));
        for (int i = 0; i < c.addresses.size(); ++i)
            EXPECT_TRUE(lines[i + 1].endsWith(c.addresses[i])) << qPrintable(lines[i + 1]);
        EXPECT_EQ(lines.last(), c.addresses.isEmpty() ? u("没有找到地址 '") + QString::fromUtf8(c.text) + u("'.")
                                                      : QString::number(c.addresses.size()) + u(" 个结果被找到"));
        // The closing row is made current, also when it only says that nothing was found.
        EXPECT_EQ(window->m_outputTable->currentRow(), lines.size() - 1);
    }
    // Hits come scene by scene and then from the project settings, so LW100 of the recipe stands
    // last. The closing row is built from the text for 1 with the digit changed to 3.
    find(0, QStringLiteral("LW"));
    EXPECT_EQ(rows().mid(1, 4), QStringList({u("位置: Main-泵-解锁通知地址LW20"), u("位置: Second-Valve-解锁通知地址LW2"),
                                             u("位置: 工程管理器 -配方：Start mix写配方到PLC地址LW100"),
                                             u("1 个结果被找到").replace(u("1"), u("3"))}));
}

TEST_F(ProjectFindTest, HitRowsLeadToTheirItemsAndANewListingForgetsOldRows)
{
    find(0, QStringLiteral("LB"));
    ASSERT_EQ(rows().size(), 4);
    // The map is checked for the row first, because its entries are dereferenced right after. Rows
    // 0 and 3, heading and closing line, must have no entry.
    ASSERT_TRUE(window->m_outputRowRefs.contains(1));
    EXPECT_EQ(window->m_outputRowRefs[1]->item, pump);
    EXPECT_EQ(window->m_outputRowRefs[2]->item, valve);
    EXPECT_EQ(window->m_outputRowRefs[2]->sceneIndex, 1);
    EXPECT_FALSE(window->m_outputRowRefs.contains(0));
    EXPECT_FALSE(window->m_outputRowRefs.contains(3));

    // Row 2 is the hit LB12 on the second screen, so the double click has to change the scene as
    // well as select the item.
    window->MsgOutputListDoubleClicked(2, 0);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(valve->isSelected());

    // A listing without hits leaves no row that could lead to the items of the one before.
    find(0, QStringLiteral("nothing"));
    EXPECT_TRUE(window->m_outputRowRefs.isEmpty());
    // Selection and scene are set back first; otherwise the state left by the first double click
    // would hide whether the second one did anything. Row 2 was the valve's row in the old
    // listing, while the new one has rows 0 and 1 only.
    valve->setSelected(false);
    window->m_nCurScene = 0;
    window->MsgOutputListDoubleClicked(2, 0);
    EXPECT_FALSE(valve->isSelected());
    EXPECT_EQ(window->m_nCurScene, 0);
}

TEST_F(ProjectFindTest, TextFindListsEveryLanguageAndStateAndTheAlarmTexts)
{
    find(1, QStringLiteral("start"));
    const QStringList lines = rows();
    // The seven hits are three texts of the pump, one of the valve, the recipe's name, one bit
    // alarm text and one limit message. "Stop", "Open" and "Overheat" do not hold the find text.
    EXPECT_EQ(lines, QStringList({u("正在查找 'start'..."),
                                  u("位置: Main-泵-语言:中文-state0:-文本内容:Start"),
                                  u("位置: Main-泵-语言:English-state0:-文本内容:start"),
                                  u("位置: Main-泵-语言:English-state1:-文本内容:Start now"),
                                  u("位置: Second-Valve-语言:中文-state0:-文本内容:Start"),
                                  // A recipe is found by its name.
                                  u("位置: 工程管理器 -配方:Start mix-语言:中文-文本内容:Start mix"),
                                  u("位置: 工程管理器 -数位地址报警:-语言:中文-文本内容:Start"),
                                  // A limit's index stands in the language slot; the third
                                  // limit has no language name of its own in this project.
                                  u("位置: 工程管理器 -条件报警:-语言:2-文本内容:Pump Start"),
                                  u("7 个结果被找到")}));
    // With case and wholeness both asked for, only the pump's English state 0 is left: heading,
    // one hit, closing line.
    find(1, QStringLiteral("start"), true, true);
    EXPECT_EQ(rows().size(), 3);
    find(1, QStringLiteral("mix"));
    EXPECT_EQ(rows().last(), u("1 个结果被找到")) << "a recipe's name is searched";
}

// What is replaced is what is listed and counted: texts equal to the find text, in items and
// in the settings alike; a recipe name or an alarm text that only holds it stays. The
// replacement is no undo step, but the project is marked changed: closing it asks to save.
TEST_F(ProjectFindTest, ReplaceChangesExactlyTheListedTextsWithNoUndoStep)
{
    // The project is marked as saved beforehand, so that the flag found cleared later can only
    // come from the replacement.
    window->m_bSaved = true;
    // A plain command does nothing when undone; it serves to show which edit an undo reaches after
    // the replacement.
    window->m_pUndoStack->push(new QUndoCommand(QStringLiteral("earlier edit")));
    const int before = window->m_pUndoStack->count();
    find(2, QStringLiteral("Start"), false, false, QStringLiteral("Go"));
    // The three are the first text of the pump, that of the valve and the first bit alarm message.
    EXPECT_EQ(rows().last(), u("3 个结果被替换"));
    EXPECT_EQ(rows()[1], u("替换: Main-泵-语言:中文-state0:-文本内容:Start->Go"));
    // Items: only texts equal to the find text, in case too.
    EXPECT_EQ(pump->text(0, 0), QStringLiteral("Go"));
    EXPECT_EQ(pump->text(1, 0), QStringLiteral("start"));
    EXPECT_EQ(pump->text(1, 1), QStringLiteral("Start now"));
    EXPECT_EQ(valve->text(0, 0), QStringLiteral("Go"));
    EXPECT_EQ(pump->m_shown, 0);
    // Settings: only the text equal to the find text; those holding it are not listed and stay.
    const ProjectSysData &data = *window->m_pProjectSysData;
    EXPECT_EQ(data.recipes[0].sRecipeName, QStringLiteral("Start mix"));
    EXPECT_EQ(data.bitAlarm.messages[0].sMessage, QStringLiteral("Go"));
    EXPECT_EQ(data.bitAlarm.messages[1].sMessage, QStringLiteral("Overheat"));
    EXPECT_EQ(data.condAlarm.limits[0].limit[2].sMessage, QStringLiteral("Pump Start"));
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_EQ(window->m_pUndoStack->count(), before) << "no undo step";
    // Undo reaches the edit before the replacement and leaves the replaced texts.
    window->m_pUndoStack->undo();
    // undo() moves the index of the stack and leaves its count alone, so the index is what shows
    // that the earlier edit was the one taken back.
    EXPECT_EQ(window->m_pUndoStack->index(), before - 1);
    EXPECT_EQ(pump->text(0, 0), QStringLiteral("Go"));
    EXPECT_EQ(valve->text(0, 0), QStringLiteral("Go"));
    EXPECT_EQ(data.bitAlarm.messages[0].sMessage, QStringLiteral("Go"));
}

TEST_F(ProjectFindTest, ReplacementHoldingTheFindTextIsMadeOncePerText)
{
    // A second pass over the result would find "Start" twice in "StartStart" and make it
    // "StartStartStartStart".
    find(2, QStringLiteral("Start"), false, false, QStringLiteral("StartStart"));
    EXPECT_EQ(window->m_pProjectSysData->bitAlarm.messages[0].sMessage, QStringLiteral("StartStart"));
    EXPECT_EQ(window->m_pProjectSysData->recipes[0].sRecipeName, QStringLiteral("Start mix"));
}

// A recipe whose name equals the find text is listed, counted and renamed, also when no alarm
// text equals it; one that only holds it is neither.
TEST_F(ProjectFindTest, ARecipeNamedAsTheFindTextIsReplacedAndCounted)
{
    ProjectSysData &data = *window->m_pProjectSysData;
    // With "Overheat" as the only alarm message, no alarm text equals the find text, and the
    // recipe is the only setting left to replace.
    data.bitAlarm.messages = {{true, QStringLiteral("Overheat")}};
    RecipeInfo exact;
    exact.sRecipeName = QStringLiteral("Start");
    data.recipes.append(exact);
    find(2, QStringLiteral("Start"), false, false, QStringLiteral("Go"));
    // Rows 1 and 2 are the pump and the valve, so the recipe's row is number 3. Its label still
    // gives the old name, "配方:Start", although the recipe is already renamed when the listing is
    // read.
    EXPECT_EQ(rows().mid(3), QStringList({u("替换: 工程管理器 -配方:Start-语言:中文-文本内容:Start->Go"),
                                          u("3 个结果被替换")}));
    EXPECT_EQ(data.recipes[0].sRecipeName, QStringLiteral("Start mix"));
    EXPECT_EQ(data.recipes[1].sRecipeName, QStringLiteral("Go"));
}

// An empty find text lists and replaces every empty text, of the items and of the settings
// (an alarm message, the condition alarm's empty limit messages); the texts that are not
// empty stay.
TEST_F(ProjectFindTest, AnEmptyFindTextReplacesEveryEmptyTextOfTheItemsAndTheSettings)
{
    // This is the pump's "Stop", language 0 and state 1; clearing it makes it the only empty text
    // among the items.
    pump->m_texts[0][1].clear();
    ProjectSysData &data = *window->m_pProjectSysData;
    data.bitAlarm.messages[1].sMessage.clear();
    find(2, QString(), false, false, QStringLiteral("X"));
    const QStringList listed = rows();
    // One item text, one alarm message and three limit messages make five replacements, plus
    // heading and closing line. The assertion keeps the indexing below within the list.
    ASSERT_EQ(listed.size(), 7) << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listed[1].startsWith(u("替换: Main-"))) << listed[1].toStdString();
    EXPECT_TRUE(listed[1].endsWith(u("-文本内容:->X"))) << listed[1].toStdString();
    EXPECT_EQ(listed[2], u("替换: 工程管理器 -数位地址报警:-语言:中文-文本内容:->X"));
    // The limit's index is shown as its language: 0 and 1 have language names, while 3 has none
    // and appears as a number.
    EXPECT_EQ(listed.mid(3, 3), QStringList({u("替换: 工程管理器 -条件报警:-语言:中文-文本内容:->X"),
                                             u("替换: 工程管理器 -条件报警:-语言:English-文本内容:->X"),
                                             u("替换: 工程管理器 -条件报警:-语言:3-文本内容:->X")}));
    EXPECT_EQ(listed[6], u("5 个结果被替换"));
    EXPECT_EQ(pump->text(0, 1), QStringLiteral("X"));
    EXPECT_EQ(valve->text(0, 0), QStringLiteral("Start"));
    EXPECT_EQ(data.recipes[0].sRecipeName, QStringLiteral("Start mix"));
    EXPECT_EQ(data.bitAlarm.messages[0].sMessage, QStringLiteral("Start"));
    EXPECT_EQ(data.bitAlarm.messages[1].sMessage, QStringLiteral("X"));
    for (int t : {0, 1, 3})
        EXPECT_EQ(data.condAlarm.limits[0].limit[t].sMessage, QStringLiteral("X")) << t;
    EXPECT_EQ(data.condAlarm.limits[0].limit[2].sMessage, QStringLiteral("Pump Start"));
}

TEST_F(ProjectFindTest, ProjectTextsGiveRecipePairsThenAlarmPairs)
{
    QVector<TextUseGroup> groups;
    ProjectSysData empty;
    listProjectTexts(&empty, groups);
    // The two alarm groups are there even when they hold no text, whereas a recipe group appears
    // only for an existing recipe.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].texts.name, u("数位地址报警:"));
    EXPECT_EQ(groups[1].texts.name, u("条件报警:"));
    EXPECT_TRUE(groups[0].texts.texts.isEmpty() && groups[1].texts.texts.isEmpty());

    ProjectSysData data;
    data.recipes.resize(2);
    data.recipes[1].sRecipeName = QStringLiteral("B");
    // The messages are one flat list, and the function numbers them straight through as states 0
    // to 5, all in language 0.
    data.bitAlarm.messages.resize(6); // three alarms in two languages
    data.condAlarm.limits.resize(1);
    for (int t = 0; t < 4; ++t)
        data.condAlarm.limits[0].limit[t].sMessage = QString::number(t);
    // Emptied before each call, so that the indices below count the groups of that call alone.
    groups.clear();
    listProjectTexts(&data, groups);
    // Two recipes give groups 0 and 1, then come the bit alarms as 2 and the limits as 3.
    ASSERT_EQ(groups.size(), 4);
    // A recipe belongs to no scene, so its group uses sceneIndex for the recipe's place in the
    // list.
    EXPECT_EQ(groups[1].sceneIndex, 1);
    EXPECT_EQ(groups[1].texts.name, u("配方:B"));
    EXPECT_EQ(groups[1].texts.texts, QVector<QString>{QStringLiteral("B")});
    EXPECT_EQ(groups[1].texts.languages, QVector<int>{0});
    EXPECT_EQ(groups[2].texts.states, QVector<int>({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(groups[2].texts.languages, QVector<int>(6, 0));
    EXPECT_EQ(groups[2].texts.stateLabels[5], u("数位地址报警:5"));
    // For the limits it is the other way round from the bit alarms: the index goes into the
    // language and the state stays 0.
    EXPECT_EQ(groups[3].texts.languages, QVector<int>({0, 1, 2, 3}));
    EXPECT_EQ(groups[3].texts.states, QVector<int>(4, 0));
    EXPECT_EQ(groups[3].texts.texts, QVector<QString>({"0", "1", "2", "3"}));

    g_bEnglish = 1;
    // Names and state labels are built during the call in the language set at that moment, so the
    // groups must be collected again after the flag changes.
    groups.clear();
    listProjectTexts(&data, groups);
    EXPECT_EQ(groups[3].texts.name, QStringLiteral("condition alarm:"));
    EXPECT_EQ(groups[3].texts.stateLabels, QVector<QString>(4, QStringLiteral("xondition alarm:0")));
    EXPECT_EQ(groups[2].texts.stateLabels[5], QStringLiteral("digit addr alarm:5"));
}

TEST_F(ProjectFindTest, TextCollectionPairsEveryTopLevelItemWithItsTexts)
{
    QVector<TextUseGroup> groups;
    collectTextUses(AddrUseSources{&window->m_sceneList, window->m_pSysParameter, window->m_pProjectSysData}, groups);
    // Two top-level items, one recipe and two alarm groups; the valve's child part adds none.
    ASSERT_EQ(groups.size(), 2 + 1 + 2);
    EXPECT_EQ(groups[0].item, pump);
    EXPECT_EQ(groups[1].item, valve);
    EXPECT_EQ(groups[1].sceneIndex, 1);
    // The texts of an item are strung together language by language, here the Chinese "Start" and
    // then the English "Open".
    EXPECT_EQ(groups[1].texts.texts, QVector<QString>({"Start", "Open"}));
    // Groups from the settings come after those of the items and carry no item, so code that uses
    // a group has to expect null here.
    EXPECT_EQ(groups[2].item, nullptr);
}

TEST_F(ProjectFindTest, DialogHoldsTheRequestAndChecksNothing)
{
    FindAddrDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), u("查找"));
    EXPECT_TRUE(dialog.ui->radioButton_1->isChecked());
    EXPECT_TRUE(dialog.ui->replaceEdit->isHidden());
    EXPECT_TRUE(dialog.ui->m_ok->isEnabled());

    dialog.ui->radioButton_3->click();
    EXPECT_FALSE(dialog.ui->replaceEdit->isHidden());
    EXPECT_TRUE(dialog.ui->checkBox_same->isHidden());
    EXPECT_EQ(dialog.ui->m_ok->text(), u("替换"));
    EXPECT_TRUE(dialog.ui->m_ok->isEnabled()) << "an empty text may be replaced";
    dialog.ui->m_addrinputedit->setText(QStringLiteral("Start"));
    dialog.ui->replaceEdit->setText(QStringLiteral("Go"));
    dialog.ui->m_ok->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The radio buttons are numbered from 1 and the find types from 0, so radioButton_3 gives type
    // 2, the replacement.
    EXPECT_EQ(dialog.m_nFindType, 2);
    EXPECT_EQ(dialog.m_findText, QStringLiteral("Start"));
    EXPECT_EQ(dialog.m_replaceText, QStringLiteral("Go"));

    dialog.ui->radioButton_2->click();
    dialog.ui->m_addrinputedit->clear();
    EXPECT_TRUE(dialog.ui->m_ok->isEnabled()) << "an empty text may be looked for";
}

// In either language: its title and the find button's name by type, the rows each type shows,
// a size that cannot change, and a cancel that writes no request member.
TEST_F(ProjectFindTest, DialogTextsAndRowsByTypeInBothLanguages)
{
    struct Case
    {
        int english;
        const char *title, *find, *replace;
    };
    for (const Case &c : {Case{0, "查找", "查找", "替换"}, Case{1, "Find", "Find", "Replace"}}) {
        g_bEnglish = c.english;
        FindAddrDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), u(c.title));
        EXPECT_EQ(dialog.minimumSize(), QSize(442, 205));
        EXPECT_EQ(dialog.maximumSize(), QSize(442, 205));
        // The first button stands at both ends of the list, so the change back from replacing,
        // which must bring the check boxes back and hide the replacement row, is tested too.
        QRadioButton *types[] = {dialog.ui->radioButton_1, dialog.ui->radioButton_2, dialog.ui->radioButton_3,
                                 dialog.ui->radioButton_1};
        for (QRadioButton *type : types) {
            type->click();
            const bool replacing = type == dialog.ui->radioButton_3;
            EXPECT_EQ(dialog.ui->m_ok->text(), u(replacing ? c.replace : c.find));
            EXPECT_EQ(dialog.ui->replacelabel->isHidden(), !replacing);
            EXPECT_EQ(dialog.ui->replaceEdit->isHidden(), !replacing);
            EXPECT_EQ(dialog.ui->m_nocasecheck->isHidden(), replacing);
            EXPECT_EQ(dialog.ui->checkBox_same->isHidden(), replacing);
        }
        // The form is filled in before cancelling; the members checked below must keep their
        // initial values, since only the OK button copies the widgets into them.
        dialog.ui->radioButton_3->click();
        dialog.ui->m_addrinputedit->setText(QStringLiteral("LW1"));
        dialog.ui->replaceEdit->setText(QStringLiteral("LW2"));
        dialog.ui->m_cancel->click();
        EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
        EXPECT_EQ(dialog.m_nFindType, 0);
        EXPECT_TRUE(dialog.m_findText.isEmpty());
        EXPECT_TRUE(dialog.m_replaceText.isEmpty());
    }
    // The flag is global and outlives the dialog, so it is set back to Chinese here.
    g_bEnglish = 0;
}

TEST_F(ProjectFindTest, CommandRunsTheDialogAndACancelChangesNothing)
{
    window->MessageOut(QStringLiteral("earlier"), MSG_INFO);
    // The hook takes the place of the user: it receives the dialog the command has opened, and
    // what it returns counts as the dialog's result.
    play = [](QDialog *dialog) {
        dialog->reject();
        return int(QDialog::Rejected);
    };
    window->OnFindAddressDlg();
    // The earlier message is still the only row: a cancelled dialog neither clears the pane nor
    // writes a heading.
    EXPECT_EQ(rows(), QStringList({QStringLiteral("earlier")}));

    play = [](QDialog *dialog) {
        // The hook is handed a plain QDialog, and the cast gives null if the command opened any
        // other dialog than the find dialog.
        auto *find = qobject_cast<FindAddrDlg *>(dialog);
        find->ui->radioButton_2->click();
        find->ui->m_addrinputedit->setText(QStringLiteral("Open"));
        find->ui->m_ok->click();
        return find->result();
    };
    window->OnFindAddressDlg();
    // An accepted request starts a new listing, which also removes the earlier message from the
    // pane.
    EXPECT_EQ(rows(), QStringList({u("正在查找 'Open'..."), u("位置: Second-Valve-语言:English-state0:-文本内容:Open"),
                                   u("1 个结果被找到")}));
}

} // namespace
