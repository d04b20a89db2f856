/*
 * Keeps a macro's source, variables and build outcome, and checks the compiled class file against
 * the digest stored with them. Clearing the compiled flag drops that digest, so a new one has to
 * be set after the flag is cleared, not before.
 */
#include "macrolib.h"

#include "devicemd5.h"
#include "streamlists.h"

#include <QDebug>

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
    if (!compiled)
        m_md5 = QByteArray();
}

// The name is checked only on this way in; setVariables takes its list as it is.
bool MacroLib::addVariable(const MacroVar &var)
{
    for (const MacroVar &v : std::as_const(m_vars))
        if (v.name == var.name)
            return false;
    m_vars.append(var);
    return true;
}

bool MacroLib::isUpToDate() const
{
    if (m_md5.isEmpty())
        return false;
    const QString folder = isMacro ? QStringLiteral("sdmacro/ml/class/jml/") : QStringLiteral("sdmacro/ml/class/jrl/");
    const QByteArray now = getFileMd5(folder + libName + QStringLiteral(".class"));
    qDebug().noquote() << "new md5 :" << QLatin1Char('"') + QString::fromLatin1(now.toHex()) + QLatin1Char('"');
    // An empty digest means the class file could not be opened or read whole, which counts as not
    // up to date.
    return !now.isEmpty() && now == m_md5;
}

void MacroLib::save(QDataStream &out) const
{
    // load reads these fields back in exactly this order, so both have to change together.
    out << m_code << funcNames << m_compiled << libName << isMacro << m_md5;
    out << qint32(m_vars.size());
    for (const MacroVar &v : m_vars)
        out << v.addr << v.dataType << v.rwMode << v.name << v.length;
}

bool MacroLib::load(QDataStream &in)
{
    in >> m_code;
    readTextList(in, funcNames);
    in >> m_compiled >> libName >> isMacro >> m_md5;
    readCountedList(in, m_vars, [](QDataStream &s, MacroVar &v) {
        s >> v.addr >> v.dataType >> v.rwMode >> v.name >> v.length;
    });
    return in.status() == QDataStream::Ok;
}
