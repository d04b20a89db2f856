/*
 * Supplies what adding a macro needs: the limit check, the starting code and the new record.
 * roomForAnotherMacro only answers and informs; it neither changes the list nor builds a record,
 * so the caller does both after a true result.
 */
#include "newmacro.h"

#include "language.h"
#include "macrostream.h"
#include "dialoghost.h"

#include <QMessageBox>

QString NEW_MACRO_TEMPLATE()
{
    return QStringLiteral("/*********************Please don't delete******************************/\r\n"
                          "#include \"macro.h\"\r\n"
                          "#include \"include\\macrolib.h\"\r\n"
                          "#include \"include\\glib.h\"\r\n"
                          "\r\n"
                          "void Macro_Entry( )\r\n"
                          "{\r\n"
                          "// TO DO\r\n"
                          "}\r\n");
}

MacroLib makeNewMacro(const QString &name, bool isMacro)
{
    MacroLib lib;
    lib.libName = name;
    lib.isMacro = isMacro;
    lib.setCompiled(false);
    // A function library skips the template because Macro_Entry is the entry function of a macro.
    if (isMacro)
        lib.setCode(NEW_MACRO_TEMPLATE());
    return lib;
}

bool roomForAnotherMacro(const QVector<MacroLib> &libs, QWidget *parent)
{
    // Strictly below the limit: one free place still passes, a full list does not.
    if (libs.size() < kMaxMacroLibs)
        return true;
    // A refused add is told the way the editor's other refused create commands are.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText(QStringLiteral("工程最多保存%1个宏指令，不能再添加。").arg(kMaxMacroLibs),
                             QStringLiteral("A project keeps at most %1 macros; no more can be added.")
                                 .arg(kMaxMacroLibs)),
                    QMessageBox::NoButton, parent);
    // The box was built with NoButton, so this is its only button and carries the text in the
    // chosen language.
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
    return false;
}
