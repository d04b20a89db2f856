/*
 * Gathers the addresses in use in a project into groups: one for each panel item that has any,
 * then at most one for the project's settings, macros, data transfers and recipes. New groups are
 * appended after whatever the caller's vector already holds. For the settings, an entry points at
 * the project's own record rather than a copy, so a change through it changes the project. Such
 * pointers hold only while the containers of those records are neither resized nor destroyed.
 */
#include "addrusegroup.h"

#include "itemtypeid.h"
#include "language.h"
#include "macrolib.h"
#include "plcaddr.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

QList<QItemGroup *> topLevelComposites(const TvnDrawScene *scene)
{
    QList<QItemGroup *> result;
    if (!scene)
        return result;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        // Child items are left out, since they belong to a parent that is listed itself or opened
        // later by throughUserGroup. The type test is what makes the static_cast valid.
        if (!item->parentItem() && item->type() == ItemGroupType)
            result.append(static_cast<QItemGroup *>(item));
    }
    return result;
}

void addAddrUseEntry(AddrUseGroup &group, PlcAddr &addr, const QString &text, quint16 number)
{
    AddrUse use;
    // Keeps the address of the caller's reference, so addr must be a record that outlives the
    // group, never a temporary or a loop copy.
    use.addr = &addr;
    use.text = text;
    use.kind = quint8(addr.nAddrType);
    use.number = number;
    group.uses.append(use);
}

void collectAddrUses(const AddrUseSources &sources, QVector<AddrUseGroup> &groups)
{
    if (sources.scenes) {
        for (int i = 0; i < sources.scenes->size(); ++i) {
            // A null scene yields an empty list but still counts in i, so sceneIndex remains the
            // position in the project's scene list.
            for (QItemGroup *top : topLevelComposites(sources.scenes->at(i))) {
                // A group the user made (Edit > Group) is no item of the panel's: the compile
                // takes the items inside it, so their addresses are listed like a free item's,
                // to be checked before the compile, found, replaced and renamed with their link.
                const QList<QGraphicsItem *> owners = TvnDrawScene::throughUserGroup(top);
                for (QGraphicsItem *owner : owners) {
                    // The members of a user group can be items of other types; they are skipped
                    // before the cast.
                    if (owner->type() != ItemGroupType)
                        continue;
                    auto *item = static_cast<QItemGroup *>(owner);
                    AddrUseGroup group;
                    group.item = item;
                    group.sceneIndex = i;
                    group.uses = item->addrList();
                    if (!group.uses.isEmpty())
                        groups.append(group);
                }
            }
        }
    }
    // Runs even without scenes, so the settings group comes after the item groups.
    listProjectAddresses(sources, groups);
}

void listProjectAddresses(const AddrUseSources &sources, QVector<AddrUseGroup> &groups)
{
    AddrUseGroup settings;
    auto use = [&settings](PlcAddr &addr, const QString &text) { addAddrUseEntry(settings, addr, text, 0); };
    auto texts = [](const char *chinese, const char *english) { return pickText(chinese, english); };
    // A field that takes only a word is judged as one, whatever its record's kind byte says: a
    // project saved by an earlier build holds the untouched default "LW0" of such a field with
    // the kind byte of a bit, and must compile as the same text typed would.
    auto useWord = [&settings, &use](PlcAddr &addr, const QString &text) {
        // The order matters: use appends the entry and last() then corrects that one. Only the
        // entry's kind becomes 1; the record's own nAddrType is not changed.
        use(addr, text);
        settings.uses.last().kind = 1;
    };
    // The two conditional helpers keep addresses of switched-off settings out of the list, so a
    // leftover text in such a field is not judged.
    auto useWordIf = [&useWord](bool inUse, PlcAddr &addr, const char *chinese, const char *english) {
        if (inUse)
            useWord(addr, pickText(chinese, english));
    };
    auto useIf = [&use](bool inUse, PlcAddr &addr, const char *chinese, const char *english) {
        if (inUse)
            use(addr, pickText(chinese, english));
    };

    if (ProjectSysData *data = sources.projectData) {
        // The clock dialog lets only one direction be on; writing wins.
        ClockSetting &clock = data->clock;
        // With both flags set, reads is false and only the write addresses are listed. The trigger
        // addresses count only for trigger type 1.
        const bool reads = !clock.bWriteToPLC && clock.bReadFromPLC;
        useWordIf(clock.bWriteToPLC, clock.write.sAddr, "时钟写入控制地址", "Clock write control address");
        useIf(clock.bWriteToPLC && clock.write.nTriggerType == 1, clock.write.sTriggerAddr, "时钟写入触发地址",
              "Clock write trigger address");
        useWordIf(reads, clock.read.sAddr, "时钟读取控制地址", "Clock read control address");
        useIf(reads && clock.read.nTriggerType == 1, clock.read.sTriggerAddr, "时钟读取触发地址",
              "Clock read trigger address");

        HmiStatusSetting &status = data->hmiStatus;
        useWordIf(status.bCurSceneId, status.sCurSceneAddr, "HMI状态-当前画面编号 地址", "HMI state-current screen Num  addr");
        useWordIf(status.bCurRecipeId, status.sCurRecipeAddr, "HMI状态-当前配方编号 地址", "HMI state-current formual Num addr");
        useWordIf(status.bCurUserLevel, status.sCurUserLevelAddr, "HMI状态-当前用户等级 地址",
              "HMI state-corrent user grade addr");

        PlcControlSetting &control = data->plcControl;
        useWordIf(control.bCtlSceneSwitch, control.sSwitchSceneAddr, "PLC控制-当前画面切换 地址",
              "PLC control-switchover currnet screen addr");
        useWordIf(control.bCtlRecipeChange, control.sChangeRecipeAddr, "PLC控制-控制更改配方地址",
              "PLC control-control change the recipe addr");
        useWordIf(control.bCtlRecipeWrite, control.sWriteRecipeAddr, "PLC控制-控制写入配方 地址",
              "PLC control-control write recipe addr");
        useWordIf(control.bCtlCurUserId, control.sCtlUserIdAddr, "PLC控制-控制更改当前用户等级地址",
              "PLC control-control change current user level addr");

        const QString sampling = texts("数据采样", "Date sampling");
        // The reference is needed here, as in the loops below: the entries keep pointers to the
        // fields, and a copy of the log would be gone after its turn.
        for (DataLogGroup &log : data->dataLogs) {
            if (log.bFullNotic)
                use(log.sFullNoticAddr, sampling + texts("取满通知地址", "Get full notif addr"));
            useWord(log.sReadAddr, sampling + texts("控制采样地址", "control sampling addr"));
            // The trigger address is in use where the data-log dialog asks for it: sampling by
            // trigger.
            if (log.nSampleType == 1)
                use(log.sTriggerAddr, sampling + texts("控制数据保存地址", "Control date save addr"));
        }

        const QString monitor = texts("报警监视地址", "Alarm monitor addr");
        // A read length of 0 means the alarm table reads nothing, so its address is not in use.
        // The bit alarm keeps the kind from its record, while the condition alarm is listed as a
        // word.
        if (data->bitAlarm.nReadLen != 0)
            use(data->bitAlarm.sReadAddr, texts("数位地址报警", "Digit addr alarm") + monitor);
        if (data->condAlarm.nReadLen != 0)
            useWord(data->condAlarm.sReadAddr, texts("条件报警", "Condition alarm") + monitor);
    }

    // Every variable of every macro, whether anything runs the macro or not: the compile
    // writes them all into the panel's variable table.
    if (QVector<MacroLib> *libs = sources.macroLibs) {
        for (MacroLib &lib : *libs) {
            for (MacroVar &var : lib.variablesInPlace())
                use(var.addr, texts("宏指令: ", "Macro: ") + lib.libName + texts(" 变量: ", " variable: ") + var.name +
                                  texts(" 地址: ", " addr: "));
        }
    }

    if (SysParameter *sys = sources.sysParam) {
        // The label carries the index counted from 0, so the first global macro shows as 0.
        for (int i = 0; i < sys->globalMacros.size(); ++i) {
            GlobalMacroInfo &macro = sys->globalMacros[i];
            if (macro.bCtrl)
                use(macro.ctrlAddr, texts("全局宏", "Globel macros") + QString::number(i) +
                                        texts("控制地址", "control addr"));
        }
    }

    if (sources.scenes) {
        for (TvnDrawScene *scene : *sources.scenes) {
            if (!scene)
                continue;
            for (int j = 0; j < scene->m_macros.size(); ++j) {
                ScreenMacroInfo &macro = scene->m_macros[j];
                // The label puts the screen's name before the macro's index: the first macro of a
                // screen named Main reads "Main宏指令0控制地址", in both interface languages.
                if (macro.bCtrl)
                    use(macro.ctrlAddr, scene->m_sName + QString::fromUtf8("宏指令") + QString::number(j) +
                                            QString::fromUtf8("控制地址"));
            }
        }
    }

    if (ProjectSysData *data = sources.projectData) {
        const QString transfer = texts("资料传输", "Data transmission");
        for (DataTransProperty &entry : data->dataTrans) {
            if (entry.nTriggerType == 1)
                use(entry.sTriggerAddr, transfer + texts("触发地址", "Trigger addr"));
            // Source and target are listed for every transfer, whatever triggers it, each with the
            // kind in its own record.
            use(entry.sSrcAddr, transfer + texts("源地址", "Source addr"));
            use(entry.sDestAddr, transfer + texts("目标地址", "Target addr"));
        }

        const QString recipe = texts("配方：", "Formula：");
        for (RecipeInfo &entry : data->recipes) {
            // The two directions are independent here, unlike the clock's: a recipe with both
            // flags set gives two entries.
            if (entry.bWRecipeToPlc)
                useWord(entry.sWRecipeAddr, recipe + entry.sRecipeName + texts("写配方到PLC地址", "Write Formula to PLC address"));
            if (entry.bRRecipeFromPlc)
                useWord(entry.sRRecipeAddr,
                    recipe + entry.sRecipeName + texts("从PLC读取配方地址", "From PLC read formula to addr"));
        }
    }

    // A project without any of these addresses adds no empty group.
    if (!settings.uses.isEmpty())
        groups.append(settings);
}
