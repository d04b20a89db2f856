#ifndef PROJECTADDRESSES_H
#define PROJECTADDRESSES_H

#include <QString>
#include <QVector>

#include "addresschecks.h"
#include "plcaddr.h"

struct AddrUseGroup;
struct MacroUseRow;

// What the address inputs, checks and listings read of the open project: the links and panel
// model the checks take, the default addresses, the kind of the next address input built from
// a record alone, and every place of the project that uses an address or names a macro.
class ProjectAddresses
{
public:
    virtual ~ProjectAddresses() = default;

    // The project's links and the panel model's addrRange (0 for a model the catalogue lacks);
    // nothing without a project.
    virtual AddressCheckContext addressCheckContext() { return AddressCheckContext(); }
    // m_nAddrKind: the address kind (0 bit, 1 word) of the next address input dialog that is
    // built from a record alone; set by its callers just before they build it.
    virtual int addrKind() const { return 0; }
    virtual void setAddrKind(int kind) { (void)kind; }
    // The first bit (LB0) or word (LW0) of the panel's internal memory, and its text by
    // address kind (0 bit, 1 word; empty for any other kind).
    virtual PlcAddr getDefaultAddr(bool bit) { (void)bit; return PlcAddr(); }
    virtual QString getDefaultAddrText(int kind) { (void)kind; return QString(); }
    // Every address use of the project, by owner (m_addrUseGroups); collectAddrUses appends to
    // it, its users empty it first. Null without a main window.
    virtual QVector<AddrUseGroup> *addrUseGroups() { return nullptr; }
    virtual void collectAddrUses() {}
    // Appends every place of the project that names a macro.
    virtual void findMacroReferences(QVector<MacroUseRow> &rows) { (void)rows; }
};

// The project's addresses, or null while there is no main window.
extern ProjectAddresses *g_projectAddresses;

#endif
