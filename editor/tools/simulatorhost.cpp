// The registry of the launcher's host: the main window points it at its side while it lives,
// tests at a fake.
#include "simulatorhost.h"

SimulatorHost *g_simulatorHost = nullptr;
