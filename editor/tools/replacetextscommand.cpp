/*
 * Replays a recorded list of text changes in either direction. undo and redo differ only in the
 * flag they give write, which sets the item texts, refreshes the items touched, and then applies
 * the matching snapshot of the settings texts.
 */
#include "replacetextscommand.h"

#include "projectsysdata.h"
#include "qvisableitem.h"
#include "undoframe.h"

// Only records; nothing is written before the first redo. data is kept as a bare pointer and not
// owned.
ReplaceTextsCommand::ReplaceTextsCommand(const QVector<ItemTextChange> &changes, ProjectSysData *data,
                                         const ProjectTexts &before, const ProjectTexts &after, int shownLanguage)
    : m_changes(changes), m_data(data), m_before(before), m_after(after), m_language(shownLanguage)
{
}

void ReplaceTextsCommand::undo()
{
    write(false);
}

void ReplaceTextsCommand::redo()
{
    write(true);
}

void ReplaceTextsCommand::write(bool forward)
{
    m_skipped = 0;
    QVector<QItemGroup *> touched;
    // Undo walks back, so that two changes of one text end where they began.
    for (int i = 0; i < m_changes.size(); ++i) {
        // With three changes, redo visits 0, 1, 2 and undo 2, 1, 0.
        const ItemTextChange &change = m_changes[forward ? i : m_changes.size() - 1 - i];
        // Must come before any use of change.item, which may be a dangling pointer.
        if (!QVisableItem::isLive(change.item, change.stamp)) {
            ++m_skipped;
            continue;
        }
        change.item->setLanText(change.language, change.state, forward ? change.newText : change.oldText);
        // An item with several changed texts is refreshed once, after all of them are set.
        if (!touched.contains(change.item))
            touched.append(change.item);
    }
    for (QItemGroup *item : std::as_const(touched))
        item->changeLanguage(m_language);
    if (m_data)
        (forward ? m_after : m_before).apply(*m_data);
    UndoFrame::markModified();
}
