// The settings folder of a test program run by hand, outside the suite's runner.
#ifndef TESTCONFIGHOME_H
#define TESTCONFIGHOME_H

// Points XDG_CONFIG_HOME at a folder of the test program's own unless the runner already gave
// the test one inside the build: a test program started by hand (a filter, a repeat, a
// debugger) would otherwise save its recent projects, the file dialog's history and every
// other setting into the settings of the user who runs it. A folder made here is removed when
// the program ends. Call before anything reads a setting (before the QApplication).
void useTestConfigHome();

#endif
