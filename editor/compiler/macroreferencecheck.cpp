/*
 * Lists the macro references that do not lead to a built macro, telling a missing macro from one
 * that is not compiled. Names in the initialisation, global and scene lists are resolved by
 * lookUp, while graphics items answer for themselves through checkMacro. The search does not stop
 * at the first error, so an empty result means that no checked reference failed.
 */
#include "macroreferencecheck.h"

#include "language.h"
#include "macrolib.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

enum class Status { Compiled, NotCompiled, Missing };

// The first macro of that exact name decides; an empty name names none.
Status lookUp(const QVector<MacroLib> &macros, const QString &name)
{
    // Tested before the search so that a list entry with an empty name cannot match.
    if (name.isEmpty())
        return Status::Missing;
    for (const MacroLib &lib : macros)
        if (lib.libName == name)
            return lib.isCompiled() ? Status::Compiled : Status::NotCompiled;
    return Status::Missing;
}

} // namespace

QVector<MacroReferenceRow> macroReferenceErrors(const QVector<MacroLib> &macros, const SysParameter *sys,
                                                const QVector<TvnDrawScene *> &scenes)
{
    QVector<MacroReferenceRow> rows;
    const auto listEntry = [&](const QString &name, const char *notCompiled, const char *missing) {
        const Status status = lookUp(macros, name);
        if (status == Status::Compiled)
            return;
        const char *text = status == Status::NotCompiled ? notCompiled : missing;
        // Entries of the project-wide lists belong to no scene: the index 0 here does not point to
        // the first scene.
        rows.append({QString::fromUtf8(text).arg(name), nullptr, 0});
    };
    // Without system parameters both project-wide lists are skipped and the scenes are still
    // checked.
    if (sys) {
        for (const InitMacroInfo &entry : sys->initMacros)
            listEntry(entry.sMacroName, "error:初始化宏引用了未编译通过的宏指令 %1", "error:初始化宏引用的宏指令 %1 不存在");
        for (const GlobalMacroInfo &entry : sys->globalMacros)
            listEntry(entry.sMacroName, "error:全局宏引用了未编译通过的宏指令 %1", "error:全局宏引用的宏指令%1 不存在");
    }
    for (int i = 0; i < scenes.size(); ++i) {
        TvnDrawScene *scene = scenes.at(i);
        // A null scene is skipped but still counted, so sceneIndex remains the position in scenes.
        if (!scene)
            continue;
        for (const ScreenMacroInfo &entry : scene->m_macros) {
            const Status status = lookUp(macros, entry.sMacroName);
            if (status == Status::Compiled)
                continue;
            const char *text = status == Status::NotCompiled ? "error:画面 %1 引用了未编译通过的脚本 %2"
                                                             : "error:画面 %1 引用的脚本 %2 不存在";
            // Both names are filled in by one arg call, so a "%2" inside a scene name is not taken
            // for a placeholder.
            rows.append({QString::fromUtf8(text).arg(scene->m_sName, entry.sMacroName), nullptr, i});
        }
        // The items inside a group the user made are compiled like free ones, so their macros
        // are checked like a free item's.
        QList<QGraphicsItem *> items;
        for (QGraphicsItem *top : scene->TopItems())
            items += TvnDrawScene::throughUserGroup(top);
        for (QGraphicsItem *graphics : items) {
            if (graphics->type() != ItemGroupType)
                continue;
            auto *item = dynamic_cast<QItemGroup *>(graphics);
            if (!item)
                continue;
            QString name;
            // checkMacro fills in name for the message. 1 means nothing to report, 0 a macro that
            // is not compiled, and any other answer is shown as missing.
            const int answer = item->checkMacro(name);
            if (answer == 1)
                continue;
            const QString text = answer == 0
                ? pickText("error:%1-%2引用了未编译通过的脚本%3", "error:%1-%2Quote not compile the script%3")
                : pickText("error:%1-%2引用的脚本“%3”不存在", "error:%1-%2Refer to the script “%3” does not exist");
            rows.append({text.arg(scene->m_sName, item->getItemName(), name), graphics, i});
        }
    }
    return rows;
}
