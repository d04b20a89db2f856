/*
 * Searches addresses or texts that were gathered beforehand and builds the lines of the answer.
 * findInProject picks the address or the text groups by findType, asks findMatches about each
 * entry and records a hit with its item and scene. For a replacement it only lists the changes to
 * make in the outcome; it writes to no item or setting itself.
 */
#include "projectfind.h"

#include "plcaddr.h"

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// An index outside the list gives an empty name, so the hit is still listed.
QString sceneName(const QStringList &names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// A language without a name is shown by its number: index 5 with three names gives "5".
QString languageName(const QVector<QString> &names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString::number(index);
}

} // namespace

// A replacement takes only whole, case-exact matches, whatever the request's options say:
// searching "Stop" then hits neither "stop" nor "Stop all". A plain search without whole match
// finds it inside "Stop all".
bool findMatches(const FindRequest &request, const QString &text)
{
    const bool replacing = request.findType == 2;
    const Qt::CaseSensitivity cs = replacing || request.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (replacing || request.wholeMatch)
        return text.compare(request.findText, cs) == 0;
    return text.contains(request.findText, cs);
}

FindOutcome findInProject(const FindRequest &request, const QVector<AddrUseGroup> &addrGroups,
                          const QVector<TextUseGroup> &textGroups, const QStringList &sceneNames,
                          const QVector<QString> &languageNames)
{
    FindOutcome outcome;
    outcome.firstLine = u("正在查找 '") + request.findText + u("'...");
    const QString settingsPlace = u("工程管理器 ");

    if (request.findType == 0) {
        for (const AddrUseGroup &group : addrGroups) {
            for (const AddrUse &use : group.uses) {
                // A use without an address is matched as an empty text.
                const QString address = use.addr ? use.addr->sText : QString();
                if (!findMatches(request, address))
                    continue;
                // A group without an item belongs to the project settings, so its scene index is
                // not used.
                const QString place = group.item ? sceneName(sceneNames, group.sceneIndex) : settingsPlace;
                outcome.hits.append({u("位置: ") + place + u("-") + use.text + address, group.item, group.sceneIndex});
            }
        }
    } else {
        const bool replacing = request.findType == 2;
        const QString head = replacing ? u("替换: ") : u("位置: ");
        for (const TextUseGroup &group : textGroups) {
            const ItemTextRecord &table = group.texts;
            for (int k = 0; k < table.texts.size(); ++k) {
                const QString &text = table.texts[k];
                if (!findMatches(request, text))
                    continue;
                // The texts set the number of rows; where a parallel list is shorter, language and
                // state fall back to 0 and the label to empty.
                const int language = k < table.languages.size() ? table.languages[k] : 0;
                const int state = k < table.states.size() ? table.states[k] : 0;
                const QString label = k < table.stateLabels.size() ? table.stateLabels[k] : QString();
                QString line = head;
                if (group.item)
                    line += sceneName(sceneNames, group.sceneIndex) + u("-") + table.name + u("-语言:") +
                            languageName(languageNames, language) + u("-") + label;
                else
                    line += settingsPlace + u("-") + table.name + u("-语言:") + languageName(languageNames, language);
                line += u("-文本内容:") + text;
                if (replacing) {
                    line += u("->") + request.replaceText;
                    // A change in an item is listed with its language and state so that the exact
                    // text can be found again. For the settings only a flag is raised.
                    if (group.item)
                        outcome.itemChanges.append({group.item, language, state, request.replaceText});
                    else
                        outcome.replacesSettings = true;
                }
                outcome.hits.append({line, group.item, group.sceneIndex});
            }
        }
    }

    // Counts matching entries, not items: one item with three matching texts adds three.
    const int count = outcome.hits.size();
    if (count == 0)
        outcome.lastLine = (request.findType == 0 ? u("没有找到地址 ") : u("没有找到文本 ")) + u("'") +
                           request.findText + u("'.");
    else
        outcome.lastLine = QString::number(count) + (request.findType == 2 ? u(" 个结果被替换") : u(" 个结果被找到"));
    return outcome;
}
