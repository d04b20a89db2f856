// Macros and their variables: the macro table loaded with the project, the scheduling that
// decides when a macro runs (the initial list once at start, the periodic list, items and macro
// timer items), and the transfers of a macro's variables: read before a run (internal memory at
// once, PLC addresses through the link's macro variable read list), written back after it. The
// runtime has no interpreter for the macro code; the compiled macro blocks answer with zeros, so
// the macro count is 0 and none of this finds work in a loaded project.
#pragma once

#include "linkstate.h"

#include <cstdint>

constexpr int MACRO_VARIABLES = 25;
constexpr int MACRO_WORK_BYTES = 1024;
constexpr int MACRO_NONE_COMPLETED = 888;

#pragma pack(push, 1)
struct MacroVarEntry {
    uint8_t link;      // 0 internal memory, 1 COM1, 2 COM2
    uint8_t area;
    uint8_t station;
    uint8_t count;
    uint8_t unused4;
    uint8_t access;    // 0 read, 1 write always, 2 read, and write when changed
    uint8_t dataType;  // 0 bit, 1 s16, 2 u16, 3 s32, 4 u32, 5 BCD16, 6 BCD32, 7 float
    uint8_t unused7;
    int32_t address;
    double value;
    uint8_t unused20[16];
};
static_assert(sizeof(MacroVarEntry) == 36, "macro variable");

struct MacroVarRecord {
    uint8_t readsDone;
    uint8_t outstanding;
    uint8_t variableCount;
    uint8_t unused3;
    MacroVarEntry variables[MACRO_VARIABLES];
};
static_assert(sizeof(MacroVarRecord) == 904, "macro variable record");

struct MacroRunHead {
    uint8_t count;
    uint8_t cursor;
    uint8_t states[100];
    uint16_t codeLength[100];
};
static_assert(sizeof(MacroRunHead) == 302, "macro head");
#pragma pack(pop)

extern MacroRunHead Macro_Head;
extern MacroVarRecord Macro_Variables[100];
extern uint32_t MacroValue_Slots[MACRO_VARIABLES];
extern double MacroValue_Copies[MACRO_VARIABLES];
extern uint8_t Macro_WorkMemory[100][MACRO_WORK_BYTES];
extern uint8_t Macro_InitialPhaseOver;
extern uint8_t MacroVar_RefreshRequest;  // a write reply failed: re-read the variables

void Macros_Load();
void Macros_InitialStep();
void Macros_PeriodicStep();
void MacroTriggers_FromInternal();
void Macros_StartReads();
// One round of the macro task; false when the task has nothing to run and ends.
bool Macros_Round();
int MacroReadList_Contains(const MacroVarEntry &v, int macro);

int MacroVar_RefreshReads(int macro, int variableCount);
void MacroVar_ReadInternal(int macro, int variableCount);
int32_t MacroVar_AlignBitAddress(const MacroVarEntry &v);
int MacroVar_NextCompleted();
void MacroVar_FillValueBuffer(int macro);
void MacroVar_WriteAll(int macro);
// Decodes slot `slot` of the value buffer into the variable and queues its write on COM1
// (COM2); 1 when a write was queued.
int MacroVar_WriteCom1(MacroVarEntry &v, int slot);
int MacroVar_WriteCom2(MacroVarEntry &v, int slot);
// A reply on COM1 (COM2) while the link's macro variable read list is not empty.
void Com1_StoreMacroVarReply();
void Com2_StoreMacroVarReply();

void Macros_Reset();
