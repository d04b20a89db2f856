/*
 * Keeps a macro's code, compiled flag, digest and variables, whose names addVariable() holds
 * unique.
 */
#include "macrolib.h"

bool MacroVar::operator==(const MacroVar &other) const
{
    return name == other.name && addr == other.addr && dataType == other.dataType
        && rwMode == other.rwMode && length == other.length;
}

bool MacroLib::setCode(const QString &code)
{
    m_code = code;
    return true;
}

void MacroLib::setCompiled(bool compiled)
{
    m_compiled = compiled;
    // The digest goes with the flag, so none is left behind on an uncompiled macro.
    if (!compiled)
        m_md5 = QByteArray();
}

bool MacroLib::addVariable(const MacroVar &var)
{
    for (const MacroVar &v : std::as_const(m_vars))
        if (v.name == var.name)
            return false;
    m_vars.append(var);
    return true;
}
