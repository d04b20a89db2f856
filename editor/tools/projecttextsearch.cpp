#include "projecttextsearch.h"

#include "language.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "tvndrawscene.h"

void collectTextUses(const AddrUseSources &sources, QVector<TextUseGroup> &groups)
{
    if (sources.scenes) {
        for (int i = 0; i < sources.scenes->size(); ++i) {
            for (QItemGroup *item : topLevelComposites(sources.scenes->at(i))) {
                TextUseGroup group;
                group.item = item;
                group.sceneIndex = i;
                group.texts = item->getLanTexts();
                groups.append(group);
            }
        }
    }
    listProjectTexts(sources.projectData, groups);
}

void listProjectTexts(ProjectSysData *data, QVector<TextUseGroup> &groups)
{
    if (!data)
        return;
    for (int r = 0; r < data->recipes.size(); ++r) {
        // A recipe is found by its name only, one row; its texts take no part in the search.
        TextUseGroup group;
        group.sceneIndex = r;
        group.texts.name = QString::fromUtf8("配方:") + data->recipes[r].sRecipeName;
        group.texts.languages.append(0);
        group.texts.states.append(0);
        group.texts.stateLabels.append(group.texts.name);
        group.texts.texts.append(data->recipes[r].sRecipeName);
        groups.append(group);
    }

    TextUseGroup bits;
    bits.texts.name = pickText("数位地址报警:", "digit addr alarm:");
    const QString bitLabel = pickText("数位地址报警:", "digit addr alarm:");
    for (int a = 0; a < data->bitAlarm.messages.size(); ++a) {
        bits.texts.languages.append(0);
        bits.texts.states.append(a);
        bits.texts.stateLabels.append(bitLabel + QString::number(a));
        bits.texts.texts.append(data->bitAlarm.messages[a].sMessage);
    }
    groups.append(bits);

    TextUseGroup conditions;
    conditions.texts.name = pickText("条件报警:", "condition alarm:");
    // The English state label is spelt apart from the list's name; no output line shows it.
    const QString condLabel = pickText("条件报警:", "xondition alarm:");
    for (int c = 0; c < data->condAlarm.limits.size(); ++c) {
        for (int t = 0; t < WordAlarmLimits::kLimits; ++t) {
            // The row's language slot carries the limit's index.
            conditions.texts.languages.append(t);
            conditions.texts.states.append(c);
            conditions.texts.stateLabels.append(condLabel + QString::number(c));
            conditions.texts.texts.append(data->condAlarm.limits[c].limit[t].sMessage);
        }
    }
    groups.append(conditions);
}

ProjectTexts ProjectTexts::capture(const ProjectSysData &data)
{
    ProjectTexts texts;
    for (const RecipeInfo &recipe : data.recipes)
        texts.recipeNames.append(recipe.sRecipeName);
    for (const BitAlarmMessage &message : data.bitAlarm.messages)
        texts.bitMessages.append(message.sMessage);
    for (const WordAlarmLimits &limits : data.condAlarm.limits) {
        std::array<QString, 4> messages;
        for (int t = 0; t < WordAlarmLimits::kLimits; ++t)
            messages[size_t(t)] = limits.limit[t].sMessage;
        texts.condMessages.append(messages);
    }
    return texts;
}

bool ProjectTexts::apply(ProjectSysData &data) const
{
    if (recipeNames.size() != data.recipes.size() || bitMessages.size() != data.bitAlarm.messages.size() ||
        condMessages.size() != data.condAlarm.limits.size())
        return false;
    for (int i = 0; i < recipeNames.size(); ++i)
        data.recipes[i].sRecipeName = recipeNames[i];
    for (int i = 0; i < bitMessages.size(); ++i)
        data.bitAlarm.messages[i].sMessage = bitMessages[i];
    for (int i = 0; i < condMessages.size(); ++i) {
        for (int t = 0; t < WordAlarmLimits::kLimits; ++t)
            data.condAlarm.limits[i].limit[t].sMessage = condMessages[i][size_t(t)];
    }
    return true;
}

int ProjectTexts::replace(const QString &found, const QString &replacement)
{
    int changed = 0;
    // The same rule as the replacement's listing: a text that equals the found text, in every
    // character and case, becomes the replacement; a text that only holds it is not listed and
    // so is not touched. An empty found text thus reaches the empty texts alone.
    auto replaceIn = [&](QString &text) {
        if (text == found) {
            text = replacement;
            ++changed;
        }
    };
    for (QString &name : recipeNames)
        replaceIn(name);
    for (QString &message : bitMessages)
        replaceIn(message);
    for (std::array<QString, 4> &messages : condMessages) {
        for (QString &message : messages)
            replaceIn(message);
    }
    return changed;
}

int replaceProjectTexts(ProjectSysData &data, const QString &found, const QString &replacement)
{
    ProjectTexts texts = ProjectTexts::capture(data);
    const int changed = texts.replace(found, replacement);
    if (changed)
        texts.apply(data);
    return changed;
}
