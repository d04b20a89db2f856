/*
 * Defines the language flag that pickText reads at each call; Chinese until set.
 */
#include "language.h"

int g_bEnglish = 0;
