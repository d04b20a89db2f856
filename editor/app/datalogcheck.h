#ifndef DATALOGCHECK_H
#define DATALOGCHECK_H

// The history data display and the history trend show what the project's data-log groups
// log, so their dialogs open only on a project that has one.
class DialogHost;
class ProjectSysData;

// Whether the project's system data holds a data-log group; false without a project.
bool hasDataLog(const ProjectSysData *data);

// False, after saying so in a box the host runs over its main widget, when the project has no
// data-log group.
bool dataLogReady(const ProjectSysData *data, DialogHost &host);

#endif
