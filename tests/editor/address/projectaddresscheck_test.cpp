/*
 * Checks how the PLC addresses a project stores are gathered, tested and reported as rows of the
 * output pane, and how the uses of macros are listed. The fixture fills the main window's own
 * scenes, items and settings; collecting turns them into groups of uses that point back at those
 * records, and the refused ones become text rows. Since the uses are pointers, the records must
 * outlive the groups, and a check must leave their values alone. Order matters throughout: scene
 * by scene, topmost item first, settings last. Row texts are compared literally, odd spacing and
 * spelling included, in Chinese and English.
 */
#include "addressproject.h"
#include "addrusegroup.h"
#include "datadisplayitem.h"
#include "dropdownlistitem.h"
#include "macrolib.h"
#include "macroreferences.h"
#include "mfbtnitem.h"
#include "msgoutput.h"
#include "projectaddresscheck.h"
#include "projectfind.h"
#include "qdropdownattr.h"
#include "qitemgroup.h"
#include "qrectbasicitem.h"
#include "qvisableitem.h"
#include "switchitem.h"
#include "tvndrawscene.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace {

// The literals hold Chinese text in UTF-8, which a Latin-1 conversion would garble.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A widget item of a kind with a name, standing for the item families that talk to the PLC.
class NamedWidget : public QVisableItem
{
public:
    // This name is the 开关 or Switch that appears after the scene name in the expected rows.
    QString getItemName() override { return pickText("开关", "Switch"); }
};

// Unless a number is given, it is cut from the text by dropping everything before the first digit:
// LB70000 gives 70000, and Sys_CurSec, which has no digit, gives an empty number. Passing a number
// makes the two fields disagree on purpose.
PlcAddr address(const char *text, int kind, int link = 0, const char *number = nullptr)
{
    PlcAddr a;
    a.sText = u(text);
    a.nAddrType = qint8(kind);
    a.nLinkNo = qint8(link);
    QString digits = a.sText;
    digits.remove(QRegularExpression(QStringLiteral("^[^0-9]*")));
    a.sNumber = number ? u(number) : digits;
    return a;
}

// Touch and show by bit, and the notify bit: all three security addresses in use.
NamedWidget *widgetWith(const PlcAddr &touch, const PlcAddr &notify, const PlcAddr &show)
{
    // The caller owns the item until it is added to a scene, which then deletes it.
    auto *item = new NamedWidget;
    item->m_security.touchEnabled = true;
    item->m_security.touchMode = ByBit;
    item->m_security.touchAddr = touch;
    item->m_security.notifyEnabled = true;
    item->m_security.notifyAddr = notify;
    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBitAndLevel;
    item->m_security.showAddr = show;
    return item;
}

// With notify and show left off, the item brings one address into use, so a refused one gives a
// single row.
NamedWidget *widgetTouching(const PlcAddr &touch)
{
    auto *item = new NamedWidget;
    item->m_security.touchEnabled = true;
    item->m_security.touchMode = ByBit;
    item->m_security.touchAddr = touch;
    return item;
}

// The trigger address is stored either way, but it counts as used when bCtrl is set. A macro
// without control may therefore keep a bad address unreported.
ScreenMacroInfo screenMacro(const char *name, bool controlled, const PlcAddr &trigger)
{
    ScreenMacroInfo m;
    m.sMacroName = u(name);
    m.bCtrl = controlled;
    m.ctrlAddr = trigger;
    return m;
}

// The item pointers below belong to the scenes and stay null until buildFixture has run.
class ProjectCheck : public addressproject::AddressProjectTest
{
protected:
    // The position in the window's list is the scene index that rows and groups report, so the
    // order of calls matters: the first scene added is 0. In the macro lists kind 0 counts as a
    // screen and kind 1 as a window.
    TvnDrawScene *addScene(const char *name, int kind)
    {
        auto *scene = new TvnDrawScene(window);
        scene->m_sName = u(name);
        scene->m_kind = qint8(kind);
        window->m_sceneList.append(scene);
        return scene;
    }

    // A screen with three widget items and a plain group, a window with one widget item and
    // two macros, and settings with good and refused addresses.
    void buildFixture()
    {
        TvnDrawScene *main = addScene("Main", 0);
        // Listed topmost first: the later an item is added, the higher it stands.
        itemA = widgetWith(address("[PLC2]D5", 0, 2), address("LW10", 0), address("", 0));
        // Heights 3, 2 and 1 put itemA before goodItem in the listing, with the plain group
        // between them as something to skip.
        itemA->setZValue(3);
        main->addItem(itemA);
        auto *plain = new QItemGroup;
        plain->setZValue(2);
        main->addItem(plain);
        // One address of each accepted sort: a panel bit, a device bit and a system name. This
        // item must give no row.
        goodItem = widgetWith(address("LB5", 0), address("[PLC2]M7", 0, 2), address("Sys_CurSec", 1));
        goodItem->setZValue(1);
        main->addItem(goodItem);

        TvnDrawScene *popup = addScene("Popup", 1);
        // 70000 is above the panel's limit of 65535, so this is a limit fault and not a malformed
        // address.
        itemC = widgetTouching(address("LB70000", 0));
        // Qt ignores setSelected on an item without this flag, and the double click test needs the
        // item to become selected.
        itemC->setFlag(QGraphicsItem::ItemIsSelectable);
        popup->addItem(itemC);
        // Both macros name a device that is gone, but M0 is not controlled, so M1 alone gives a
        // row. The 1 in that row's text is M1's position in this list.
        popup->m_macros = {screenMacro("M0", false, address("[GONE]D1", 1, 1)),
                           screenMacro("M1", true, address("[GONE]D1", 1, 1))};
        // The macros the screen runs exist and are built, so the macro check before the
        // addresses passes and only the addresses decide.
        for (const char *name : {"M0", "M1"}) {
            MacroLib lib;
            lib.libName = u(name);
            lib.isMacro = true;
            lib.setCompiled(true);
            window->m_macroLibs.append(lib);
        }

        ProjectSysData *data = window->m_pProjectSysData;
        data->hmiStatus.bCurSceneId = true;
        data->hmiStatus.sCurSceneAddr = address("LW3", 1);
        DataTransProperty transfer;
        transfer.sSrcAddr = address("LW0", 1);
        // The source above passes as a word; this target is refused, and gives the data
        // transmission row.
        transfer.sDestAddr = address("[PLC2]X5", 1, 2);
        data->dataTrans = {transfer};
        RecipeInfo recipe;
        recipe.sRecipeName = QStringLiteral("R1");
        recipe.bWRecipeToPlc = true;
        recipe.sWRecipeAddr = address("[PLC2]D100", 1, 2);
        recipe.bRRecipeFromPlc = true;
        // Reading is switched on with no address entered, which is refused as an empty address.
        // The write address beside it passes.
        recipe.sRRecipeAddr = address("", 1);
        data->recipes = {recipe};
    }

    // Seven rows: three for itemA, one for itemC and three for the settings. An address that was
    // entered puts a colon after the place, while an empty one joins place and label directly, as
    // in the third and last rows. The label of a screen macro stays Chinese in the English text.
    QStringList expectedRows() const
    {
        return {
            text("error:Main-开关: 开关-触控权限控制地址输入有误",
                 "error:Main-Switch: Switch-trigger right control addrInput error"),
            text("error:Main-开关: 开关-解锁通知地址输入有误", "error:Main-Switch: Switch-Deblock notify addrInput error"),
            text("error:Main-开关开关-显现权限控制地址输入有误", "error:Main-SwitchSwitch-Show right control addrInput error"),
            text("error:Popup-开关: EK070A型号, 开关-触控权限控制地址值最大不能超过: 65535",
                 "error:Popup-Switch: EK070Amodel, Switch-trigger right control addrmaximum value cannot exceed: 65535"),
            text("error:工程管理器 -: Popup宏指令1控制地址输入有误", "error:ProManerger -: Popup宏指令1控制地址Input error"),
            text("error:工程管理器 -: 资料传输目标地址输入有误", "error:ProManerger -: Data transmissionTarget addrInput error"),
            text("error:工程管理器 -配方：R1从PLC读取配方地址输入有误",
                 "error:Project supervisor-Formula：R1From PLC read formula to addrInput error"),
        };
    }

    QStringList paneRows() const
    {
        QStringList rows;
        // A row without a cell counts as an empty text, so the list stays as long as the table and
        // a comparison shows the gap.
        for (int r = 0; r < window->m_outputTable->rowCount(); ++r)
            rows << (window->m_outputTable->item(r, 0) ? window->m_outputTable->item(r, 0)->text() : QString());
        return rows;
    }

    // Every address the project stores, by value.
    struct Snapshot
    {
        // Plain copies, not pointers, so a later change in the project cannot change the snapshot
        // with it.
        QVector<ItemSecurity> items;
        QVector<QVector<ScreenMacroInfo>> macros;
        ProjectSysData data;
        SysParameter sys;
        bool operator==(const Snapshot &o) const
        {
            return items == o.items && macros == o.macros && data == o.data && sys == o.sys;
        }
    };
    Snapshot snapshot() const
    {
        Snapshot s;
        for (TvnDrawScene *scene : window->m_sceneList) {
            // items() also returns plain groups and other graphics; the cast keeps those that
            // carry security addresses. Two snapshots can be compared because the stacking order
            // does not change between them.
            for (QGraphicsItem *item : scene->items())
                if (auto *w = dynamic_cast<QVisableItem *>(item))
                    s.items.append(w->m_security);
            s.macros.append(scene->m_macros);
        }
        s.data = *window->m_pProjectSysData;
        s.sys = *window->m_pSysParameter;
        return s;
    }

    NamedWidget *itemA = nullptr;
    NamedWidget *goodItem = nullptr;
    NamedWidget *itemC = nullptr;
};

// The lambda names each run after its language, so a failure shows which set of texts was wrong.
INSTANTIATE_TEST_SUITE_P(Languages, ProjectCheck, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(ProjectCheck, ListsEveryRefusedAddressAndChangesNone)
{
    buildFixture();
    const Snapshot before = snapshot();
    // Rows of an earlier report go.
    window->addOutputRow(QStringLiteral("old"), nullptr, 0, 0);

    // The second run proves that a report replaces the one before: seven rows again, not fourteen,
    // and the same texts.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(window->checkProjectAddresses());
        EXPECT_EQ(paneRows(), expectedRows());
        EXPECT_EQ(window->m_outputTable->columnCount(), 1);
        // The check reads through pointers into the project, so this comparison would catch an
        // address rewritten during the check.
        EXPECT_TRUE(snapshot() == before);
        // Each row leads to its address's item and scene; the settings' rows to none.
        ASSERT_EQ(window->m_outputRowRefs.size(), 7);
        for (int row = 0; row < 7; ++row) {
            const MsgOutPut *target = window->m_outputRowRefs.value(row);
            // value() gives null for a row without a target, and the assertion stops before it is
            // used.
            ASSERT_NE(target, nullptr);
            // The cast gives the nested choice one common pointer type. Rows 0 to 2 belong to
            // itemA, row 3 to itemC, and the rest to no item.
            EXPECT_EQ(target->item, row < 3 ? static_cast<QGraphicsItem *>(itemA) : row == 3 ? itemC : nullptr);
            // Settings rows carry scene index 0 as well, so it is the null item that tells them
            // apart from rows of the first scene.
            EXPECT_EQ(target->sceneIndex, row == 3 ? 1 : 0);
            // A solid red cell, its text in the table's own colour.
            const QTableWidgetItem *cell = window->m_outputTable->item(row, 0);
            EXPECT_EQ(cell->background().style(), Qt::SolidPattern);
            EXPECT_EQ(cell->background().color(), QColor(255, 0, 0, 255));
            EXPECT_FALSE(cell->data(Qt::ForegroundRole).isValid());
            EXPECT_EQ(window->m_outputTable->rowHeight(row), 20);
        }
    }

    // A double click on a row shows the item's scene with the item selected.
    window->MsgOutputListDoubleClicked(3, 0);
    // Row 3 is the popup item's, so the current scene changes to index 1.
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(itemC->isSelected());
}

TEST_P(ProjectCheck, AProjectWhoseAddressesAllPassGivesNoRow)
{
    // An empty project passes.
    EXPECT_TRUE(window->checkProjectAddresses());
    EXPECT_EQ(window->m_outputTable->rowCount(), 0);

    buildFixture();
    // Mend every refused address, as a user would in the item and settings dialogs.
    itemA->m_security = goodItem->m_security;
    itemC->m_security.touchAddr = address("LB6", 0);
    // M1 alone needs mending. M0 keeps its address on the missing device and still gives no row,
    // because it is not controlled.
    window->m_sceneList[1]->m_macros[1].ctrlAddr = address("[PLC2]D1", 1, 2);
    window->m_pProjectSysData->dataTrans[0].sDestAddr = address("[PLC2]D6", 1, 2);
    window->m_pProjectSysData->recipes[0].sRRecipeAddr = address("RWI4", 1);
    EXPECT_TRUE(window->checkProjectAddresses());
    EXPECT_EQ(window->m_outputTable->rowCount(), 0);
    // The row targets must go together with the rows, or a later double click would find a target
    // of an older report.
    EXPECT_TRUE(window->m_outputRowRefs.isEmpty());
}

TEST_P(ProjectCheck, RowFormsFollowTheKindOfFault)
{
    // Lowers the panel's limit so that it can be tested at its edge: 100 still passes and 101 is
    // refused.
    project->setAddrRange(100);
    struct Case
    {
        // A null zh means that no row is expected; otherwise exactly one, in the form for the kind
        // of fault.
        PlcAddr addr;
        const char *zh;
        const char *en;
    };
    const Case cases[] = {
        {address("LB100", 0), nullptr, nullptr},
        {address("LB101", 0), "error:工程管理器 -: EK070A型号, X值最大不能超过: 100",
         "error:ProManerger -: EK070Amodel, Xmaximum value cannot exceed: 100"},
        // The limit test reads the number field, not the text.
        {address("LB500", 0, 0, "5"), "error:工程管理器 -: X输入有误", "error:ProManerger -: XInput error"},
        {address("LB5", 0, 0, "500"), nullptr, nullptr},
        // A number field that is no number counts as 0.
        {address("LW7", 0, 0, "x7"), "error:工程管理器 -: X输入有误", "error:ProManerger -: XInput error"},
        {address("lw0010", 0), "error:工程管理器 -: X输入有误", "error:ProManerger -: XInput error"},
        {address("", 1), "error:工程管理器 -X输入有误", "error:Project supervisor-XInput error"},
        // A device address above the panel's limit is a device fault, not a limit one.
        {address("[PLC2]D500", 0, 2), "error:工程管理器 -: X输入有误", "error:ProManerger -: XInput error"},
        {address("[PLC2]D500", 1, 2), nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.addr.sText.toStdString());
        // The use keeps a pointer to this copy, so the copy has to live until the rows are made.
        // Comparing it with the constant case at the end shows that the check changed nothing.
        PlcAddr stored = c.addr;
        AddrUseGroup settings;
        addAddrUseEntry(settings, stored, QStringLiteral("X"), 0);
        // The model name is passed in because the limit message quotes it. The empty list of scene
        // names is enough here, as settings rows have no scene.
        const QVector<AddressErrorRow> rows =
            projectAddressErrors({settings}, window->addressCheckContext(), QStringLiteral("EK070A"), {});
        if (!c.zh) {
            EXPECT_TRUE(rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].text, text(c.zh, c.en));
        EXPECT_EQ(rows[0].item, nullptr);
        EXPECT_EQ(stored, c.addr);
    }

    // An item's place is its scene, or the generic screen when the index names none.
    NamedWidget item;
    PlcAddr stored = address("", 0);
    AddrUseGroup group;
    group.item = &item;
    // The list of names passed below has one entry, so index 4 names no scene. The text falls back
    // to the generic screen, while the row keeps the 4 it was given.
    group.sceneIndex = 4;
    addAddrUseEntry(group, stored, QStringLiteral("-d"), 0);
    const QVector<AddressErrorRow> rows =
        projectAddressErrors({group}, window->addressCheckContext(), QStringLiteral("EK070A"), {QStringLiteral("S0")});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text, text("error:画面-开关-d输入有误", "error:Screen-Switch-dInput error"));
    EXPECT_EQ(rows[0].sceneIndex, 4);
}

TEST_P(ProjectCheck, UsesAreCollectedByOwnerInSceneAndItemOrder)
{
    // A project without items or settings addresses gives no group.
    window->collectAddrUses();
    EXPECT_TRUE(window->m_addrUseGroups.isEmpty());

    buildFixture();
    // A widget item inside a group and a drawn shape with a security address are no owners.
    auto *group = new QItemGroup;
    auto *child = widgetTouching(address("LB1", 0));
    // As a child the widget enters the scene along with its group. It must not show up as an owner
    // although its touch address is switched on.
    child->setParentItem(group);
    window->m_sceneList[0]->addItem(group);
    auto *shape = new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr);
    ItemSecurity security;
    security.touchEnabled = true;
    security.touchMode = ByBit;
    shape->setSecurity(security);
    window->m_sceneList[0]->addItem(shape);
    TvnDrawScene *third = addScene("Third", 0);
    NamedWidget *onThird = widgetTouching(address("LB2", 0));
    third->addItem(onThird);

    // Collecting appends, so the list is emptied first to count this run alone.
    window->m_addrUseGroups.clear();
    window->collectAddrUses();
    const QVector<AddrUseGroup> &groups = window->m_addrUseGroups;
    // Three items of the fixture, the one on the third scene, and one group for all settings. The
    // nested widget and the shape are absent.
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(groups[0].item, itemA);
    EXPECT_EQ(groups[1].item, goodItem);
    EXPECT_EQ(groups[2].item, itemC);
    EXPECT_EQ(groups[2].sceneIndex, 1);
    EXPECT_EQ(groups[3].item, onThird);
    EXPECT_EQ(groups[3].sceneIndex, 2);
    // The settings last, pointing at the settings' own records.
    EXPECT_EQ(groups[4].item, nullptr);
    EXPECT_EQ(groups[4].sceneIndex, 0);
    // The six are the current scene address, the control address of M1, the transfer's source and
    // target, and the recipe's write and read addresses. M0 is left out because it is not
    // controlled.
    ASSERT_EQ(groups[4].uses.size(), 6);
    // Compared by address and not by value: the use has to point at the project's own record,
    // since a copy would hold equal text and still be wrong.
    EXPECT_EQ(groups[4].uses[0].addr, &window->m_pProjectSysData->hmiStatus.sCurSceneAddr);
    EXPECT_EQ(groups[4].uses[1].addr, &window->m_sceneList[1]->m_macros[1].ctrlAddr);
    EXPECT_EQ(groups[4].uses[5].addr, &window->m_pProjectSysData->recipes[0].sRRecipeAddr);
    EXPECT_EQ(groups[4].uses[5].kind, 1);
    EXPECT_EQ(groups[0].uses[0].addr, &itemA->m_security.touchAddr);

    // The list is appended to: collecting again without emptying gives every group twice.
    window->collectAddrUses();
    EXPECT_EQ(window->m_addrUseGroups.size(), 10);
}

TEST_P(ProjectCheck, SettingsAddressesAreListedWithWhereTheyAreUsed)
{
    ProjectSysData *data = window->m_pProjectSysData;
    SysParameter *sys = window->m_pSysParameter;
    data->clock.bWriteToPLC = true;
    // A trigger type of 1 adds the trigger address after the control address, which gives the
    // first two expected rows.
    data->clock.write.nTriggerType = 1;
    data->clock.bReadFromPLC = true; // the write side excludes the read side
    data->hmiStatus.bCurRecipeId = true;
    data->hmiStatus.bCurUserLevel = true;
    data->plcControl.bCtlSceneSwitch = true;
    data->plcControl.bCtlCurUserId = true;
    DataLogGroup timed;
    DataLogGroup triggered;
    // Between them the two groups give four entries, the last of which, at index 9, is the second
    // group's trigger address.
    triggered.bFullNotic = true;
    triggered.nSampleType = 1;
    data->dataLogs = {timed, triggered};
    // A read length above 0 puts an alarm's address into use. The conditional alarm, with length
    // 0, gives no entry.
    data->bitAlarm.nReadLen = 8;
    data->condAlarm.nReadLen = 0;
    GlobalMacroInfo global;
    sys->globalMacros = {global, global, global};
    // Of three global macros the last is controlled, and its text carries its position 2, not its
    // rank among those listed.
    sys->globalMacros[2].bCtrl = true;
    TvnDrawScene *main = addScene("Main", 0);
    // A is skipped without renumbering the others: B keeps 1 and C keeps 2 in their texts.
    main->m_macros = {screenMacro("A", false, PlcAddr()), screenMacro("B", true, PlcAddr()),
                      screenMacro("C", true, PlcAddr())};
    // A scene of kind 2 is included here, while the list of macro references further down leaves
    // that kind out.
    addScene("Keys", 2)->m_macros = {screenMacro("K", true, PlcAddr())};
    DataTransProperty transfer;
    // With this type the transfer has a trigger address, listed before its source and target.
    transfer.nTriggerType = 1;
    data->dataTrans = {transfer};
    // The idle recipe switches no address on, so the single recipe entry is the second recipe's.
    RecipeInfo idle;
    RecipeInfo reads;
    reads.sRecipeName = QStringLiteral("R");
    reads.bRRecipeFromPlc = true;
    data->recipes = {idle, reads};
    // Every variable of every macro, run by anything or not.
    MacroLib mixer;
    mixer.libName = QStringLiteral("Mixer");
    MacroVar speed;
    speed.name = QStringLiteral("speed");
    MacroVar level = speed;
    level.name = QStringLiteral("level");
    // The variables are listed in this order, so speed is entry 11 and level entry 12 of the
    // expected texts.
    mixer.setVariables({speed, level});
    MacroLib noVariables;
    noVariables.libName = QStringLiteral("Quiet");
    QVector<MacroLib> libs = {mixer, noVariables};

    QVector<AddrUseGroup> groups;
    // Works from the sources handed in and needs no items, so everything lands in one group. The
    // libraries are a local list here, not the window's.
    listProjectAddresses(AddrUseSources{&window->m_sceneList, sys, data, &libs}, groups);
    ASSERT_EQ(groups.size(), 1);
    QStringList texts;
    for (const AddrUse &use : groups[0].uses)
        texts << use.text;
    // Follows the fixed order of the sources: clock, HMI state, PLC control, sampling, alarms,
    // macro variables, global macros, screen macros, transfers, recipes. The three screen macro
    // texts are Chinese in both languages.
    const QStringList expected = {
        text("时钟写入控制地址", "Clock write control address"),
        text("时钟写入触发地址", "Clock write trigger address"),
        text("HMI状态-当前配方编号 地址", "HMI state-current formual Num addr"),
        text("HMI状态-当前用户等级 地址", "HMI state-corrent user grade addr"),
        text("PLC控制-当前画面切换 地址", "PLC control-switchover currnet screen addr"),
        text("PLC控制-控制更改当前用户等级地址", "PLC control-control change current user level addr"),
        text("数据采样控制采样地址", "Date samplingcontrol sampling addr"),
        text("数据采样取满通知地址", "Date samplingGet full notif addr"),
        text("数据采样控制采样地址", "Date samplingcontrol sampling addr"),
        text("数据采样控制数据保存地址", "Date samplingControl date save addr"),
        text("数位地址报警报警监视地址", "Digit addr alarmAlarm monitor addr"),
        text("宏指令: Mixer 变量: speed 地址: ", "Macro: Mixer variable: speed addr: "),
        text("宏指令: Mixer 变量: level 地址: ", "Macro: Mixer variable: level addr: "),
        text("全局宏2控制地址", "Globel macros2control addr"),
        u("Main宏指令1控制地址"),
        u("Main宏指令2控制地址"),
        u("Keys宏指令0控制地址"),
        text("资料传输触发地址", "Data transmissionTrigger addr"),
        text("资料传输源地址", "Data transmissionSource addr"),
        text("资料传输目标地址", "Data transmissionTarget addr"),
        text("配方：R从PLC读取配方地址", "Formula：RFrom PLC read formula to addr"),
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(groups[0].uses[1].addr, &data->clock.write.sTriggerAddr);
    EXPECT_EQ(groups[0].uses[9].addr, &data->dataLogs[1].sTriggerAddr);
    // The uses point at the variables where the library keeps them.
    EXPECT_EQ(groups[0].uses[12].addr, &libs[0].variablesInPlace()[1].addr);

    // Settings that switch no address on add no group.
    ProjectSysData quiet;
    SysParameter plain;
    QVector<AddrUseGroup> none;
    // The scene list may be null, and the libraries may be left out altogether.
    listProjectAddresses(AddrUseSources{nullptr, &plain, &quiet}, none);
    EXPECT_TRUE(none.isEmpty());
}

// A macro variable on a device the project no longer has is caught before the compile, and
// the address find and the address table reach it as they reach every other address.
TEST_P(ProjectCheck, AMacroVariableOnADeletedDeviceFailsTheCheckAndIsFound)
{
    MacroLib mixer;
    mixer.libName = QStringLiteral("Mixer");
    mixer.isMacro = true;
    mixer.setCompiled(true);
    MacroVar speed;
    speed.name = QStringLiteral("speed");
    speed.addr = address("[GONE]D5", 1, 1);
    MacroVar level;
    // A good address next to the bad one, so the single expected row shows that variables are
    // judged one by one.
    level.name = QStringLiteral("level");
    level.addr = address("LW4", 1);
    mixer.setVariables({speed, level});
    window->m_macroLibs = {mixer};

    EXPECT_FALSE(window->checkProjectAddresses());
    EXPECT_EQ(paneRows(), QStringList{text("error:工程管理器 -: 宏指令: Mixer 变量: speed 地址: 输入有误",
                                           "error:ProManerger -: Macro: Mixer variable: speed addr: Input error")});

    FindRequest request;
    // Lower case on purpose: the search must find GONE with the request's default settings.
    request.findText = QStringLiteral("gone");
    window->runProjectFind(request);
    // The match is in the second row of the pane, and the last row gives the number of results, in
    // Chinese for both languages.
    EXPECT_EQ(paneRows().value(1), text("位置: 工程管理器 -宏指令: Mixer 变量: speed 地址: [GONE]D5",
                                        "位置: 工程管理器 -Macro: Mixer variable: speed addr: [GONE]D5"));
    EXPECT_EQ(paneRows().last(), u("1 个结果被找到"));

    // Changes the variable inside the window's library. The local mixer was copied into that list,
    // so changing it would not reach the project.
    window->m_macroLibs[0].variablesInPlace()[0].addr = address("LW5", 1);
    EXPECT_TRUE(window->checkProjectAddresses());
}

// The macro use table lists every item kind that runs a macro, as the macro find lists them:
// switches, numeric and ASCII displays, function selections, drop-down lists and
// multi-function buttons; a set flag without a name, or a name without the flag, gives none.
TEST_P(ProjectCheck, MacroUseTableListsEveryItemKindThatRunsAMacro)
{
    TvnDrawScene *screen = addScene("Main", 0);
    QList<QGraphicsItem *> items;
    auto *sw = new SwitchItem;
    sw->initDefault();
    sw->m_bUseMacro = true;
    sw->m_sMacroName = QStringLiteral("S");
    sw->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    auto *numeric = new DataDisplayItem;
    // The display type decides which of the two records is read. The ASCII record is filled in as
    // well, and its macro must not appear.
    numeric->nDisplayType = DataDisplayItem::Numeric;
    numeric->m_numeric.bUseMacro = true;
    numeric->m_numeric.sMacroName = QStringLiteral("N");
    numeric->m_numeric.sMacroEntry = QStringLiteral("MACRO_MAIN");
    numeric->m_ascii.bUseMacro = true;
    numeric->m_ascii.sMacroName = QStringLiteral("not read");
    auto *ascii = new DataDisplayItem;
    ascii->nDisplayType = DataDisplayItem::Ascii;
    ascii->m_ascii.bUseMacro = true;
    ascii->m_ascii.sMacroName = QStringLiteral("A");
    ascii->m_ascii.sMacroEntry = QStringLiteral("MACRO_MAIN");
    auto *select = new QDropdownAttr;
    select->m_bUseMacro = true;
    select->m_sMacroName = QStringLiteral("F");
    // For this item the entry function is kept in m_sParamB, and it has to come out in the entry
    // column like the others.
    select->m_sParamB = QStringLiteral("MACRO_MAIN");
    auto *list = new DropDownListItem;
    DropDownListPara para;
    para.bUseMacro = true;
    para.sMacroName = QStringLiteral("D");
    // No entry function is set for the list, so its row is expected with an empty entry.
    list->setPara(para);
    auto *button = new MfBtnItem;
    button->createDefaultParts();
    button->m_bUseMacro = true;
    button->m_sMacroName = QStringLiteral("M");
    button->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    auto *unnamed = new SwitchItem;
    unnamed->initDefault();
    // The flag without a name gives no row. The button after it is the reverse, a name without the
    // flag, and gives none either.
    unnamed->m_bUseMacro = true;
    auto *unflagged = new MfBtnItem;
    unflagged->createDefaultParts();
    unflagged->m_sMacroName = QStringLiteral("kept but off");
    items << sw << numeric << ascii << select << list << button << unnamed << unflagged;
    // Listed topmost first.
    for (int i = 0; i < items.size(); ++i) {
        // Heights run from 8 down to 1, so the rows come out in the order of the list above,
        // whatever order the items were added in.
        items[i]->setZValue(items.size() - i);
        screen->addItem(items[i]);
    }

    QVector<MacroUseRow> rows;
    window->findMacroReferences(rows);
    QVector<QStringList> got;
    for (const MacroUseRow &r : rows)
        got.append({r.place, r.owner, r.macro, r.entry});
    const QString main = QStringLiteral("Main");
    const QString entry = QStringLiteral("MACRO_MAIN");
    // Six rows from eight items. The function selection's name is Chinese in both languages.
    const QVector<QStringList> expected = {
        {main, text("开关", "Switch"), QStringLiteral("S"), entry},
        {main, text("数值显示", "Value Display"), QStringLiteral("N"), entry},
        {main, text("ASCII显示", "ASCII Display"), QStringLiteral("A"), entry},
        {main, u("多功能开关"), QStringLiteral("F"), entry},
        {main, text("下拉框", "Dropdown List"), QStringLiteral("D"), QString()},
        {main, text("多功能按钮", "Multifunction Button"), QStringLiteral("M"), entry},
    };
    EXPECT_EQ(got, expected);
}

TEST_P(ProjectCheck, MacroReferencesListTheProjectsMacroLists)
{
    // A project without macros gives nothing.
    QVector<MacroUseRow> none;
    window->findMacroReferences(none);
    EXPECT_TRUE(none.isEmpty());

    SysParameter *sys = window->m_pSysParameter;
    GlobalMacroInfo named;
    named.sMacroName = QStringLiteral("G1");
    GlobalMacroInfo unnamed;
    // Unlike an item, a global macro without a name still gets a row, with an empty macro column.
    sys->globalMacros = {named, unnamed};
    InitMacroInfo init;
    init.sMacroName = QStringLiteral("I1");
    sys->initMacros = {init};
    TvnDrawScene *screen = addScene("Main", 0);
    screen->m_macros = {screenMacro("S1", false, PlcAddr())};
    // An item that runs no macro, which must add nothing to the list.
    screen->addItem(widgetTouching(address("LB1", 0)));
    TvnDrawScene *popup = addScene("Popup", 1);
    // W1 is not controlled but is listed all the same: control decides whether the trigger address
    // is in use, not whether the macro is.
    popup->m_macros = {screenMacro("W1", false, PlcAddr()), screenMacro("W2", true, PlcAddr())};
    addScene("Keys", 2)->m_macros = {screenMacro("K1", false, PlcAddr())};

    // The row already present must stay in front, which shows that the search appends and does not
    // clear.
    QVector<MacroUseRow> rows{{QStringLiteral("kept"), {}, {}, {}}};
    window->findMacroReferences(rows);
    auto row = [](const QString &place, const QString &owner, const char *macro, const char *entry) {
        return QStringList{place, owner, u(macro), u(entry)};
    };
    QVector<QStringList> got;
    for (const MacroUseRow &r : rows)
        got.append({r.place, r.owner, r.macro, r.entry});
    const QString manager = text("工程管理器", "Project Manager");
    // Global macros first, then initial ones, then the scenes in their order. The initial macro
    // has no entry function in its row, the others MACRO_MAIN, and the scene of kind 2 gives no
    // row.
    const QVector<QStringList> expected = {
        row(QStringLiteral("kept"), QString(), "", ""),
        row(manager, text("全局宏", "GlobalMacro"), "G1", "MACRO_MAIN"),
        row(manager, text("全局宏", "GlobalMacro"), "", "MACRO_MAIN"),
        row(manager, text("初始化宏", "InitMacro"), "I1", ""),
        row(text("画面宏", "ScreenMacro"), QStringLiteral("Main"), "S1", "MACRO_MAIN"),
        row(text("窗口宏", "WindowMacro"), QStringLiteral("Popup"), "W1", "MACRO_MAIN"),
        row(text("窗口宏", "WindowMacro"), QStringLiteral("Popup"), "W2", "MACRO_MAIN"),
    };
    EXPECT_EQ(got, expected);
}

} // namespace
