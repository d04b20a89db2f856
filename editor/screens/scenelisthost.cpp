// The registry of the scene list's host: the main window points it at its side while it lives,
// tests at a fake.
#include "scenelisthost.h"

SceneListHost *g_sceneListHost = nullptr;
