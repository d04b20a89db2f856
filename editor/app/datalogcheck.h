#ifndef DATALOGCHECK_H
#define DATALOGCHECK_H

// The history data display and the history trend show what the project's data-log groups
// log, so their dialogs open only on a project that has one.
class MainWindow;

bool hasDataLog(const MainWindow *window);

// False, after saying so in a box, when the project has no data-log group.
bool dataLogReady(MainWindow *window);

#endif
