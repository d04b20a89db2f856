/*
 * Builds the rows of the macro use table from the items on the scenes, the project-wide macro
 * lists and the macro list of each scene. The scene list is walked twice, so that item rows come
 * first and the scenes' own macros last. A helper turns one item into at most one row and hides
 * the differing field names of the item classes behind one lambda. Rows are not merged, so a macro
 * named in two places appears twice.
 */
#include "macroreferences.h"

#include "addrusegroup.h"
#include "datadisplayitem.h"
#include "dropdownlistitem.h"
#include "itemkind.h"
#include "language.h"
#include "mfbtnitem.h"
#include "qdropdownattr.h"
#include "qitemgroup.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <optional>

namespace {

// The reference of an item that runs a macro when it is operated; none for an item that runs
// none or whose flag is set without a name. Every family that can run a macro answers here:
// switches, numeric and text displays, function selections, multi-function buttons and
// drop-down lists.
std::optional<MacroUseRow> itemMacroUse(QItemGroup *item, const QString &sceneName)
{
    auto row = [&sceneName](bool uses, const QString &owner, const QString &macro,
                            const QString &entry) -> std::optional<MacroUseRow> {
        if (!uses || macro.isEmpty())
            return std::nullopt;
        return MacroUseRow{sceneName, owner, macro, entry};
    };
    // Displays are told by class before the kind is looked at, because one class holds two records
    // and nDisplayType picks the one to read. A display of another type ends here and never
    // reaches the switch.
    if (auto *display = dynamic_cast<DataDisplayItem *>(item)) {
        if (display->nDisplayType == DataDisplayItem::Numeric)
            return row(display->m_numeric.bUseMacro, pickText("数值显示", "Value Display"),
                       display->m_numeric.sMacroName, display->m_numeric.sMacroEntry);
        if (display->nDisplayType == DataDisplayItem::Ascii)
            return row(display->m_ascii.bUseMacro, pickText("ASCII显示", "ASCII Display"), display->m_ascii.sMacroName,
                       display->m_ascii.sMacroEntry);
        return std::nullopt;
    }
    switch (item->getItemKind()) {
    case KIND_SWITCH:
        // The kind selects the class to expect and the cast confirms it; if the two disagree, the
        // item gives no row.
        if (auto *sw = dynamic_cast<SwitchItem *>(item))
            return row(sw->m_bUseMacro, pickText("开关", "Switch"), sw->m_sMacroName, sw->m_sMacroFunc);
        break;
    case KIND_FUNC_SELECT:
        if (auto *select = dynamic_cast<QDropdownAttr *>(item))
            return row(select->m_bUseMacro, QString::fromUtf8("多功能开关"), select->m_sMacroName, select->m_sParamB);
        break;
    case KIND_DROPDOWN:
        if (auto *list = dynamic_cast<DropDownListItem *>(item))
            return row(list->para().bUseMacro, pickText("下拉框", "Dropdown List"), list->para().sMacroName, QString());
        break;
    case KIND_MULTI_BUTTON:
        if (auto *button = dynamic_cast<MfBtnItem *>(item))
            return row(button->m_bUseMacro, pickText("多功能按钮", "Multifunction Button"), button->m_sMacroName,
                       button->m_sMacroFunc);
        break;
    default:
        break;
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
        // The place column holds the manager label and the owner column the category. The scene
        // macros below turn this round: the category is the place and the scene's name the owner.
        for (const GlobalMacroInfo &macro : sysParam->globalMacros)
            rows.append({manager, pickText("全局宏", "GlobalMacro"), macro.sMacroName, macro.sFuncName});
        for (const InitMacroInfo &macro : sysParam->initMacros)
            rows.append({manager, pickText("初始化宏", "InitMacro"), macro.sMacroName, macro.sFuncName});
    }

    if (scenes) {
        for (const TvnDrawScene *scene : *scenes) {
            // Scenes of other kinds have no label here and add no macro rows, though their items
            // were already searched above.
            if (!scene || (scene->m_kind != 0 && scene->m_kind != 1))
                continue;
            const QString place = scene->m_kind == 0 ? pickText("画面宏", "ScreenMacro") : pickText("窗口宏", "WindowMacro");
            for (const ScreenMacroInfo &macro : scene->m_macros)
                rows.append({place, scene->m_sName, macro.sMacroName, macro.sFuncName});
        }
    }
}
