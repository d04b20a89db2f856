// Entry of one simulator program; the build fixes which configuration it runs.
#include "simconfig.h"
#include "simwindow.h"

int main()
{
    const SimBuildConfig *config =
        SimConfig_Find(SIM_ONLINE != 0, SIM_WIDTH, SIM_HEIGHT, SIM_RAW != 0);
    return config ? Sim_Main(*config) : 1;
}
