#ifndef SIEMENSS7200LINK_H
#define SIEMENSS7200LINK_H

#include <QString>

// A "VD" register of an S7-200 device holds 32 bits: a 16-bit unsigned, signed or BCD data type
// index (0, 2, 4) chosen for it is raised to its 32-bit counterpart. linkNumber counts the
// project's links from 1; a number naming no link, or internal memory, leaves the index alone.
void isSiemensS7200Link(int unused, int linkNumber, const QString &linkName, const QString &reg, int *dataType);

#endif
