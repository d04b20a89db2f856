#ifndef PROJECTADDRESSCHECK_H
#define PROJECTADDRESSCHECK_H

#include "addresschecks.h"
#include "addrusegroup.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One refused address of the project as the output pane lists it: the row's text and what a
// double click on the row leads to (the group's item, none for the project settings, and the
// group's scene index).
struct AddressErrorRow
{
    QString text;
    QItemGroup *item = nullptr;
    int sceneIndex = 0;
};

// Judges every stored address of the groups, in list order, with the address text check and
// the address's own stored kind (a setting's use: the kind its field takes); one row per
// refused address, none when all pass. Reads the
// addresses only: a check never changes what it checks. sceneNames are the names of the scene
// list in order; modelName and context.addrRange are the panel model's name and limit.
QVector<AddressErrorRow> projectAddressErrors(const QVector<AddrUseGroup> &groups,
                                              const AddressCheckContext &context, const QString &modelName,
                                              const QStringList &sceneNames);

#endif
