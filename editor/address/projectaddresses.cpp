/*
 * Holds the shared pointer to the project's addresses, initially null.
 */
#include "projectaddresses.h"

ProjectAddresses *g_projectAddresses = nullptr;
