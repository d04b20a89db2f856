#ifndef PROJECTTEXTSEARCH_H
#define PROJECTTEXTSEARCH_H

#include "addrusegroup.h"
#include "itemtexttable.h"

#include <QString>
#include <QVector>

#include <array>

class ProjectSysData;
class QItemGroup;

// One object of the text search: a top-level composite item of a scene, or a text record of
// the project settings (no item), with the texts it holds. The texts are copies: a list
// describes the project as it was when collected.
struct TextUseGroup
{
    QItemGroup *item = nullptr;
    int sceneIndex = 0; // the item's scene; for a recipe the recipe's position, else 0
    ItemTextRecord texts;
};

// Appends one group for every top-level composite item of every scene (also for an item
// without texts), scene by scene in the scene's item order, then the project's own texts.
void collectTextUses(const AddrUseSources &sources, QVector<TextUseGroup> &groups);

// The project's own texts: one group per recipe (one row, its name), then the bit alarms,
// then the condition alarms, always these two, also when their zones are empty.
void listProjectTexts(ProjectSysData *data, QVector<TextUseGroup> &groups);

// The settings texts a replacement can reach: recipe names, bit-alarm messages and the four
// limit messages of each condition alarm, in the project's order.
struct ProjectTexts
{
    QVector<QString> recipeNames;
    QVector<QString> bitMessages;
    QVector<std::array<QString, 4>> condMessages;

    static ProjectTexts capture(const ProjectSysData &data);
    // Puts the texts back into data; false (and nothing changed) when data no longer has the
    // same number of recipes and alarm entries.
    bool apply(ProjectSysData &data) const;
    // Replaces every text that equals found (case-sensitive, the whole text) by replacement,
    // just the texts that the replacement lists (for an empty found text, the empty ones).
    // Returns the number of texts changed.
    int replace(const QString &found, const QString &replacement);
};

// The replacement of ProjectTexts::replace made in the project's recipe names, bit-alarm
// messages and condition-alarm messages.
int replaceProjectTexts(ProjectSysData &data, const QString &found, const QString &replacement);

#endif
