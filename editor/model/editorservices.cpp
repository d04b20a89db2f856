// The registries of the editor's services: the main window points each at its side of the
// interface while it lives, tests at a fake.
#include "compilestate.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "openingclick.h"
#include "outputpane.h"
#include "projectrecords.h"
#include "userfolders.h"

#include <QDialog>

ProjectRecords *g_projectRecords = nullptr;
DialogHost *g_dialogHost = nullptr;
UserFolders *g_userFolders = nullptr;
OutputPane *g_outputPane = nullptr;
CompileState *g_compileState = nullptr;
EditorPanes *g_editorPanes = nullptr;

int DialogHost::runDialog(QDialog *dialog)
{
    return execDialog(dialog);
}

int runModalDialog(QDialog *dialog)
{
    return g_dialogHost ? g_dialogHost->runDialog(dialog) : execDialog(dialog);
}
