#ifndef PACKEDPICTURES_H
#define PACKEDPICTURES_H

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

// One picture file that an item shows, as a packed project carries it: while the project is
// packed, the item's reference names the copy inside the package, and afterwards it is given
// back.
struct PackedPicture
{
    QString *path;      // the item's own reference
    QSizeF box;         // the size the picture is shown at
    bool keepLibrary;   // a picture of the shipped library ("Extern" in its path) stays as it is
};

namespace PackedPictures {

// Makes the copy of a picture for a box: its path in the working folder's "resource", empty
// when no copy could be made.
using Copier = std::function<QString(const QString &path, const QSizeF &box)>;

// The pictures of an item's states that name a file: those whose kind is 0 (a raster picture)
// or 1 (a vector picture), shown in the item's box; a shipped library picture stays.
template <typename State>
QVector<PackedPicture> ofStates(QVector<State> &states, QString State::*path, int State::*kind, const QSizeF &box)
{
    QVector<PackedPicture> pictures;
    for (State &state : states)
        if (state.*kind == 0 || state.*kind == 1)
            pictures.append({&(state.*path), box, true});
    return pictures;
}

// The name a copy is packed under: "Picture/<project file>/<copy's file name>".
QString packedName(const QString &projectFileName, const QString &copy);

// Copies each picture, points its reference at the packed name and records the packed name
// with the former reference in packedNames (the first one stays when several lead to one
// copy). A reference that is empty, or whose copy could not be made, stays as it was.
void collect(const QVector<PackedPicture> &pictures, QMap<QString, QString> &packedNames,
             const QString &projectFileName, const Copier &copy);

// Gives every reference that is a packed name of packedNames its former reference back.
void restore(const QVector<PackedPicture> &pictures, const QMap<QString, QString> &packedNames);

} // namespace PackedPictures

#endif
