#include "mfbtnoperation.h"

#include "macrolib.h"
#include "mainwindowservices.h"

int checkMacroReference(bool useMacro, const QString &name)
{
    if (!useMacro)
        return 1;
    const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
    if (libs)
        for (const MacroLib &lib : *libs)
            if (lib.libName == name)
                return lib.isCompiled() ? 1 : 0;
    return -1;
}

QList<PlcAddr> operationAddrs(const QVector<MfBtnOperation> &ops)
{
    QList<PlcAddr> addrs;
    for (const MfBtnOperation &op : ops) {
        if (op.nType == MfBtnOperation::Coil)
            addrs << op.bitAddr;
        else if (op.nType == MfBtnOperation::Word)
            addrs << op.wordAddr;
    }
    return addrs;
}

void setOperationAddrs(QVector<MfBtnOperation> &ops, const QList<PlcAddr> &addrs)
{
    int next = 0;
    for (MfBtnOperation &op : ops) {
        if (next >= addrs.size())
            return;
        if (op.nType == MfBtnOperation::Coil)
            op.bitAddr = addrs.at(next++);
        else if (op.nType == MfBtnOperation::Word)
            op.wordAddr = addrs.at(next++);
    }
}

// Back and close-window lead to no scene of their own.
static bool namesScene(const MfBtnOperation &op)
{
    return op.nType == MfBtnOperation::Screen && (op.nScreenOper == 1 || op.nScreenOper == 3);
}

QStringList operationScreenNames(const QVector<MfBtnOperation> &ops)
{
    QStringList names;
    for (const MfBtnOperation &op : ops)
        if (namesScene(op))
            names << op.sSceneName;
    return names;
}

void setOperationScreenNames(QVector<MfBtnOperation> &ops, const QStringList &names)
{
    int next = 0;
    for (MfBtnOperation &op : ops) {
        if (next >= names.size())
            return;
        if (namesScene(op))
            op.sSceneName = names.at(next++);
    }
}

QVector<AddrUse> operationAddrUses(QVector<MfBtnOperation> &ops, const QVector<AddrUse> &security,
                                   const OperationAddrLabels &labels)
{
    QVector<AddrUse> uses;
    auto add = [&](PlcAddr *addr, const QString &text, quint8 kind, bool written) {
        AddrUse use;
        use.addr = addr;
        use.text = text;
        use.kind = kind;
        use.written = written;
        uses.append(use);
    };
    for (MfBtnOperation &op : ops) {
        if (op.nType == MfBtnOperation::Coil)
            add(&op.bitAddr, labels.bit, 0, true);
        else if (op.nType == MfBtnOperation::Word)
            add(&op.wordAddr, labels.word, 1, true);
    }
    for (const AddrUse &use : security)
        add(use.addr, labels.security, use.kind, false);
    return uses;
}
