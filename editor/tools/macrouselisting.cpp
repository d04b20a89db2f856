#include "macrouselisting.h"

#include "addrusegroup.h"
#include "datadisplayitem.h"
#include "itemkind.h"
#include "language.h"
#include "mfbtnitem.h"
#include "qdropdownattr.h"
#include "qitemgroup.h"
#include "switchitem.h"
#include "sysparameter.h"

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The type name of an item kind that can run a macro, empty for any other kind. The English
// interface has its own words only for the switch.
QString typeName(int kind)
{
    switch (kind) {
    case KIND_SWITCH:
        return pickText(" 开关", "switch");
    case KIND_NUMERIC:
        return u("数值显示器");
    case KIND_ASCII:
        return u("ASCII显示器");
    case KIND_FUNC_SELECT:
        return u("多功能选择按钮");
    case KIND_MULTI_BUTTON:
        return u("多功能开关");
    default:
        return QString();
    }
}

// The macro an item runs when it is operated, empty when it runs none: a name is kept with the
// item while its macro switch is off, and a display runs its macro only on input.
QString macroRun(QItemGroup *item)
{
    if (auto *i = dynamic_cast<SwitchItem *>(item))
        return i->m_bUseMacro ? i->m_sMacroName : QString();
    if (auto *i = dynamic_cast<MfBtnItem *>(item))
        return i->m_bUseMacro ? i->m_sMacroName : QString();
    if (auto *i = dynamic_cast<QDropdownAttr *>(item))
        return i->m_bUseMacro ? i->m_sMacroName : QString();
    if (auto *i = dynamic_cast<DataDisplayItem *>(item)) {
        if (i->nDisplayType == DataDisplayItem::Numeric)
            return i->m_numeric.bAllowInput && i->m_numeric.bUseMacro ? i->m_numeric.sMacroName : QString();
        if (i->nDisplayType == DataDisplayItem::Ascii)
            return i->m_ascii.bAllowInput && i->m_ascii.bUseMacro ? i->m_ascii.sMacroName : QString();
    }
    return QString();
}

} // namespace

void searchScreenItems(const QVector<TvnDrawScene *> &scenes, const SysParameter *sys, const QString &macroName,
                       bool anyMacro, QStringList &lines)
{
    auto matches = [&](const QString &name) { return anyMacro || name == macroName; };
    const int count = scenes.size();
    for (int i = 0; i < count; ++i) {
        for (QItemGroup *item : topLevelComposites(scenes[i])) {
            const int kind = item->getItemKind();
            const QString type = typeName(kind);
            if (type.isEmpty())
                continue;
            const QString runs = macroRun(item);
            if (runs.isEmpty() || !matches(runs))
                continue;
            const QString screen = kind == KIND_SWITCH ? pickText("画面", "Screen") : u("画面");
            lines << screen + QString::number(i) + type;
        }
    }
    if (!sys)
        return;
    for (int k = 0; k < sys->globalMacros.size(); ++k) {
        if (matches(sys->globalMacros[k].sMacroName))
            lines << u("第") + QString::number(k + 1) + u("个全局宏");
    }
    for (int k = 0; k < sys->initMacros.size(); ++k) {
        if (matches(sys->initMacros[k].sMacroName))
            lines << u("第") + QString::number(k + 1) + u("个初始化宏");
    }
}
