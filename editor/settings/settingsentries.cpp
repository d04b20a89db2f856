#include "settingsentries.h"

#include "clockpropertydialog.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "systempropertydialog.h"
#include "tvn_mullanguagedlg.h"

bool openSettingsEntry(MainWindow *window, QTreeWidgetItem *entry)
{
    if (!window || !entry || !window->project_data)
        return false;
    ProjectSysData *data = window->project_data;
    if (entry == window->tree_sys_param) {
        SystemPropertyDialog dialog(window, data);
        window->runDialog(&dialog);
    } else if (entry == window->tree_clock) {
        ClockPropertyDialog dialog(window, &data->clock);
        window->runDialog(&dialog);
    } else if (entry == window->tree_languages) {
        Tvn_MulLanguageDlg dialog(window, &data->languages);
        window->runDialog(&dialog);
    } else {
        return false;
    }
    window->setModified();
    return true;
}
