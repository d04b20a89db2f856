#ifndef PROJECTFIND_H
#define PROJECTFIND_H

#include "addrusegroup.h"
#include "projecttextsearch.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QItemGroup;

// One search of the find command: 0 finds addresses, 1 finds texts, 2 replaces texts that
// equal the find text exactly (the two check boxes do not apply to it).
struct FindRequest
{
    QString findText;
    bool caseSensitive = false;
    bool wholeMatch = false;
    int findType = 0;
    QString replaceText;
};

// A result row and where it leads: the item and its scene, no item for the project settings.
struct FindHit
{
    QString line;
    QItemGroup *item = nullptr;
    int sceneIndex = 0;
};

// One text of an item that a replacement changes.
struct ItemTextChange
{
    QItemGroup *item = nullptr;
    int language = 0;
    int state = 0;
    QString newText;
};

// What a search found and, for a replacement, what it would change. Nothing in the project is
// changed by the search itself.
struct FindOutcome
{
    QString firstLine;
    QVector<FindHit> hits;
    QString lastLine;
    QVector<ItemTextChange> itemChanges;
    // Set when a hit lies in the project settings' texts: the replacement then reaches every
    // settings text that equals the find text, the ones listed (the empty ones for an empty
    // find text).
    bool replacesSettings = false;
};

// Whether text is a hit for the request (see FindRequest for the replace type).
bool findMatches(const FindRequest &request, const QString &text);

// Searches the collected lists. addrGroups is read in the address find, textGroups in the
// text modes; sceneNames gives the place of an item's scene and languageNames the name of a
// text's language (an index outside them is written as its number).
FindOutcome findInProject(const FindRequest &request, const QVector<AddrUseGroup> &addrGroups,
                          const QVector<TextUseGroup> &textGroups, const QStringList &sceneNames,
                          const QVector<QString> &languageNames);

#endif
