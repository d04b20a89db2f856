// Drop-down lists as the tests build them: the dialog's defaults for a new list, rows of given
// values and texts, and a list placed with its drawn look.
#ifndef DROPDOWNFIXTURE_H
#define DROPDOWNFIXTURE_H

#include "dropdownlistitem.h"
#include "switchfake.h"

inline DropDownListPara listPara(const QStringList &values, const QStringList &texts)
{
    DropDownListPara p;
    p.nItemCount = int(values.size());
    for (int i = 0; i < values.size(); ++i) {
        DropDownListEntry e;
        e.nIndex = i;
        e.sValue = values.at(i);
        e.texts = QStringList{texts.value(i), texts.value(i) + QStringLiteral("-second")};
        p.entries.append(e);
    }
    DropDownListStyle style;
    style.nAlign = 2;
    style.nFontSize = 16;
    style.color = QColor(255, 255, 255);
    p.styles = {style};
    p.backColor = QColor(100, 100, 100);
    p.textColor = QColor(255, 255, 255);
    p.nDirection = 0;
    p.nReserved = 5;
    p.monitorAddr = internalAddr(QStringLiteral("LW"), 0);
    return p;
}

inline DropDownListItem *makeList(const DropDownListPara &p)
{
    auto *item = new DropDownListItem;
    item->setPara(p);
    item->buildLook(p.backColor, p.nDirection);
    return item;
}

#endif
