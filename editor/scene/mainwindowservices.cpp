/*
 * Defines the shared services pointer, null until it is set.
 */
#include "mainwindowservices.h"

MainWindowServices *g_mainServices = nullptr;
