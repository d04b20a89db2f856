#ifndef REPLACETEXTSCOMMAND_H
#define REPLACETEXTSCOMMAND_H

#include "projectfind.h"
#include "projecttextsearch.h"

#include <QUndoCommand>
#include <QVector>

class ProjectSysData;

// One text replacement of the find command as one undo step: the item texts it changed and
// the settings texts before and after. Its first redo, the one the push runs, makes the
// change. An item deleted since (freed, or another item at its address) is passed over, so
// the command never writes into memory that is not its item.
class ReplaceTextsCommand : public QUndoCommand
{
public:
    ReplaceTextsCommand(const QVector<ItemTextChange> &changes, ProjectSysData *data, const ProjectTexts &before,
                        const ProjectTexts &after, int shownLanguage);

    void undo() override;
    void redo() override;

    // Of the item changes, how many the last undo or redo could not make.
    int skippedItems() const { return m_skipped; }

private:
    void write(bool forward);

    QVector<ItemTextChange> m_changes;
    ProjectSysData *m_data;
    ProjectTexts m_before;
    ProjectTexts m_after;
    int m_language;
    int m_skipped = 0;
};

#endif
