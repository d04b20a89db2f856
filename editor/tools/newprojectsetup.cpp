// The registry of the new-project dialog's setup: the main window points it at its side while
// it lives, tests at a fake.
#include "newprojectsetup.h"

NewProjectSetup *g_newProjectSetup = nullptr;
