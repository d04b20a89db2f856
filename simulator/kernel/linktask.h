// The link tasks' request cycle: each turn of a link task either answers a Modbus master, moves a
// pass-through message, waits out the error state, or looks after the request in flight (its
// time-out, its reply, its next frame) and otherwise starts the next request, chosen in a fixed
// order among the link's sources: value writes, data-transmission reads, clock transfers and the
// cyclic read of the current screen's address table.
#pragma once

#include "linkstate.h"

#include <cstdint>

// One turn of the link's task, without the wait that ends it. Returns the ticks the task waits.
int Link_Turn(LinkChannel &link);
// The pass of a link task: the start wait (or the task's end for an unused link) on the first
// pass, then one turn and its wait.
void Link_TaskPass(LinkChannel &link);

void Link_Selection(LinkChannel &link);
void Link_ErrorPause(LinkChannel &link);
void Link_OnTimeout(LinkChannel &link);
void Link_HandleReply(LinkChannel &link);
// Whether a request of the operation reads from the PLC: its frames are read frames, and what
// comes back fills the reply buffer.
bool Link_IsReadOperation(uint8_t operation);
void Link_SendNextFrame(LinkChannel &link);
void Link_SendHandshake(LinkChannel &link);
void Link_WriteQueueStep(LinkChannel &link);
void Link_ReadCycleStep(LinkChannel &link);
void Link_SlaveStep(LinkChannel &link);
// A batch-read reply of a recipe upload into the recipe buffer.
void Link_StoreRecipeReply(LinkChannel &link);
// A momentary bit released with LB3979 set: COM1 reads its whole table from the first entry, then
// the resets go out.
void Com1_StartJogRead();
// Screen loads and rebuilt address tables restart the read cycle.
void Link_RestartReadCycle();

// Fills the start-up's, the project loading's and the workers' link entries.
void Link_InstallHooks();
// The statistics pass: the frames each link sent since the last pass into LW3994 and LW3995.
void Link_CommStatsPass();
