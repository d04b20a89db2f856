// The passes of the data-refresh and idle-screen tasks: the values taken from the panel's own
// memory each turn, and the turn over the data transmissions.
#pragma once

void DataRefresh_Pass();
void IdleScreen_Pass();
// Fills the workers' entries for these passes and the alarm scan, and the start-up's alarm step.
void RuntimePasses_Install();
