#include "macroreferences.h"

#include "addrusegroup.h"
#include "datadisplayitem.h"
#include "language.h"
#include "qitemgroup.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <optional>

namespace {

// The reference of an item that runs a macro when it is operated; none for an item that runs
// none. The item families that run macros (switches, numeric and text displays, function
// selections, multi-function buttons, drop-down lists) answer here by their kind as they join
// the editor; the kinds it holds now run no macro.
std::optional<MacroUseRow> itemMacroUse(QItemGroup *item, const QString &sceneName)
{
    if (auto *display = dynamic_cast<DataDisplayItem *>(item)) {
        if (display->nDisplayType == DataDisplayItem::Numeric && display->m_numeric.bUseMacro
            && !display->m_numeric.sMacroName.isEmpty())
            return MacroUseRow{sceneName, pickText("数值显示", "Value Display"), display->m_numeric.sMacroName,
                               display->m_numeric.sMacroEntry};
        if (display->nDisplayType == DataDisplayItem::Ascii && display->m_ascii.bUseMacro
            && !display->m_ascii.sMacroName.isEmpty())
            return MacroUseRow{sceneName, pickText("ASCII显示", "ASCII Display"), display->m_ascii.sMacroName,
                               display->m_ascii.sMacroEntry};
    }
    return std::nullopt;
}

} // namespace

void findMacroReferences(const QVector<TvnDrawScene *> *scenes, const SysParameter *sysParam,
                         QVector<MacroUseRow> &rows)
{
    if (scenes) {
        for (const TvnDrawScene *scene : *scenes) {
            for (QItemGroup *item : topLevelComposites(scene)) {
                if (const std::optional<MacroUseRow> row = itemMacroUse(item, scene->m_sName))
                    rows.append(*row);
            }
        }
    }

    if (sysParam) {
        const QString manager = pickText("工程管理器", "Project Manager");
        for (const GlobalMacroInfo &macro : sysParam->globalMacros)
            rows.append({manager, pickText("全局宏", "GlobalMacro"), macro.sMacroName, macro.sFuncName});
        for (const InitMacroInfo &macro : sysParam->initMacros)
            rows.append({manager, pickText("初始化宏", "InitMacro"), macro.sMacroName, macro.sFuncName});
    }

    if (scenes) {
        for (const TvnDrawScene *scene : *scenes) {
            if (!scene || (scene->m_kind != 0 && scene->m_kind != 1))
                continue;
            const QString place = scene->m_kind == 0 ? pickText("画面宏", "ScreenMacro") : pickText("窗口宏", "WindowMacro");
            for (const ScreenMacroInfo &macro : scene->m_macros)
                rows.append({place, scene->m_sName, macro.sMacroName, macro.sFuncName});
        }
    }
}
