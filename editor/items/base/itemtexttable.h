#ifndef ITEMTEXTTABLE_H
#define ITEMTEXTTABLE_H

#include <QString>
#include <QVector>

// The editable texts of an item for the project's text list: one row per text, rows ordered
// by language and then by state; the four vectors always have the same length.
struct ItemTextRecord {
    QString name;
    QVector<int> languages;
    QVector<int> states;
    QVector<QString> stateLabels;
    QVector<QString> texts;
};

#endif
