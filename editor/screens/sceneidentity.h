#ifndef SCENEIDENTITY_H
#define SCENEIDENTITY_H

#include <QList>
#include <QSize>
#include <QString>

class QTreeWidgetItem;
class SysParameter;

// The identity of a screen or window as its project-tree entry shows it: "number:name", the
// number in three digits. Screens and windows share one name space and one number space.
namespace SceneIdentity {

// The name part of an entry label: the text after the first ":" up to the next one.
QString labelName(const QString &label);
// The number part: the text before the first ":" as a decimal number, 0 when it is none.
int labelNumber(const QString &label);
// The number in three digits: 7 gives "007".
QString numberText(int number);
// The label of a scene entry.
QString label(const QString &numberText, const QString &name);
// The label of the start screen's entry in the interface language: the same whether the entry
// was made with the start screen or rebuilt when the project was opened. The start scene itself
// keeps its own name.
QString startUpLabel(bool english);

// True when an entry of the branches is named name (exact, case-sensitive).
bool nameUsed(const QList<QTreeWidgetItem *> &branches, const QString &name);
// prefix + k for the largest k from (entries + 1) down to 1 whose name is free.
QString freeName(const QList<QTreeWidgetItem *> &branches, const QString &prefix);
// The smallest number from 0 to 999 that no entry uses (numbers taken modulo 1000); 0 when
// every one is taken.
int freeNumber(const QList<QTreeWidgetItem *> &branches);

// The largest window size and the panel extent a window position is bounded by: the design
// size as stored, already in the chosen orientation, whatever the rotation code.
QSize panelExtent(const SysParameter &sys);

} // namespace SceneIdentity

#endif
