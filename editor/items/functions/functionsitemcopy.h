#ifndef FUNCTIONSITEMCOPY_H
#define FUNCTIONSITEMCOPY_H

class QItemGroup;

// Gives `target` copies of the children of `source` (each copied by its own class, not
// selectable), the vector picture path, the name, the tag and the item id. False when no
// child could be copied; the caller then drops `target`.
bool copyItemParts(QItemGroup *source, QItemGroup *target);

#endif
