// The project's recipe table: named groups of equally many values, one of them shown and edited
// through a buffer in the retentive word area, and the transfers of that buffer to a PLC or the
// panel's own words (download) and back (upload).
#pragma once

#include "../../drivers/common/plccontract.h"

#include <cstdint>

// Retentive registers of the recipes.
constexpr uint32_t RWI_RECIPE_COUNT = 2981;
constexpr uint32_t RWI_RECIPE_NEW_NAME = 2990;  // the name a group added gets
constexpr uint32_t RWI_RECIPE_NAME = 3000;      // the selected group's name
constexpr int RECIPE_NAME_BYTES = 20;
constexpr uint32_t RECIPE_GROUP_DATA = 4104;
constexpr uint32_t RECIPE_NAME_TABLE = 104;

// What the recipes ask of the links and the writes (nullptr: nothing of that kind).
struct RecipeHooks {
    BatchRequest *(*batch)();        // the batch request both links share
    void (*writeSelect)(int group);  // the selected group to the recipe select address
};
extern RecipeHooks g_recipeHooks;
extern uint8_t Recipe_SaveMark;  // an upload asked with saving
// Set running (1) when a download's batch write goes out; each pass of the system-windows task
// counts it on, and it stops after this many passes. While it runs, the communication-error
// notice waits; a notice asked for meanwhile comes once it has stopped, if the link still fails.
extern uint8_t Recipe_DownloadHoldOff;
constexpr uint8_t RECIPE_DOWNLOAD_HOLD_OFF = 15;

bool Recipe_InUse();
int Recipe_GroupCount();
int Recipe_WordsPerGroup();
bool Recipe_Is16Bit();
uint32_t Recipe_BufferStart();  // RWI1 for 16-bit types, RWI2 for 32-bit ones
// Words of the buffer: a group's words, held to the registers before the group count.
int Recipe_BufferWords();

void Recipe_CopyGroupToBuffer();
void Recipe_SaveBufferToGroup();
bool Recipe_AddGroup();
void Recipe_DeleteGroup();
void Recipe_SelectPrevious();
void Recipe_SelectNext();
void Recipe_SelectByValue(int record);
void Recipe_LoadStart();
void Recipe_RequestUpload();
void Recipe_TransferStep();
// The batch request of a download: count, link, area, station, address and the buffer's values
// in the byte order of the download link's PLC; the data bytes written, -1 when refused.
int Recipe_FillBatch(BatchRequest &batch);
// The same for `count` words of the buffer from word `first` on, to the address that far on.
int Recipe_FillBatchPart(BatchRequest &batch, int first, int count);
// 16-bit values on an area of 32-bit registers (the N registers of the Modbus driver of types 27
// and 28) take a register each: a batch carries two words a value, the value first.
bool Recipe_OneRegisterAValue(int plcType, char area);
// The words a batch of `bufferWords` of the buffer carries on the link.
int Recipe_LinkWords(int plcType, char area, int bufferWords);
// An upload from a PLC: begun, its frames are stored into a copy of the buffer, which becomes the
// buffer (and, when asked, the selected group) when it is committed, and is dropped with the save
// request when it is abandoned.
void Recipe_BeginUpload();
void Recipe_CommitUpload();
void Recipe_AbandonUpload();
// One frame of an upload reply: `count` elements at `frameAddress` into the buffer (or its copy
// while an upload is begun), by the replying link's PLC type, subtype and the request's area
// letter.
void Recipe_StoreReplyFrame(int plcType, int subtype, char area, uint32_t frameAddress,
                            int count, const uint8_t *reply);
// After an upload's last frame: the buffer saved into the selected group when it was asked.
void Recipe_FinishUpload();

// The system task's recipe registers of the PLC-control records: record 1 selects a group by its
// value, record 2 starts a download when it changes to 1.
void PlcControl_RecipeRecords();
// The data-refresh step: a changed selection loads its group and is written to the select
// address.
void Recipe_FollowSelection();
void Recipes_Install();
void Recipes_Reset();
