// The PC link task's answers to the editor's panel link: the panel's version and type, whether
// an upload needs a password, the logged history and the recipes. Every answer is a reply record
// handed to the PC link sender; nothing in the simulator feeds the task a request, so it rests.
#pragma once

#include <cstdint>

constexpr int PCLINK_RECORD_SIZE = 32;
constexpr int PCLINK_VERSION_SIZE = 24;
constexpr int PCLINK_RECIPE_CHUNKS = 6529;
constexpr uint32_t PCLINK_HISTORY_DATA = 2048;

// The request state: 0 idle, 1 history upload, 2 password query, 3 version, 4 version text,
// 5 answered "no password", 6 upload without password, 7 password needed, 8 panel type, 2000
// answered "password needed".
extern uint32_t PcLink_State;
extern uint32_t PcLink_UploadRequest;  // 1: the recipe upload
extern uint8_t PcLink_SenderWaiting;   // the sender asks the task to wait before the next chunk
extern uint8_t PcLink_PanelType;
extern uint8_t PcLink_TypeSent;
extern uint32_t PcLink_HistoryLength;  // total length of the last history upload image

// The reply descriptor: the record and its length.
extern const uint8_t *PcLink_Reply;
extern int PcLink_ReplyLength;

// What the task asks of the panel link's sender and the history (nullptr: nothing sent, no
// history kept).
struct PcLinkHooks {
    void (*send)(const uint8_t *record, int length);
    // The history kept for an upload: its record count and records; false when none is kept.
    bool (*history)(uint32_t *count, const uint8_t **records);
};
extern PcLinkHooks g_pcLinkHooks;

void PcLink_Pass();
void SendHMIVersionToPC();
void SendVersionTextToPC();
void SendPasswordToPC();
void SendNoPasswordToPC();
void SendHMITypeToPC();
void SendHistoryDataToPC();
void Upload_ShowProgress();
// The history upload image into out (capacity bytes): head, the collection settings file, the
// records and the end tag; the total length, 0 when it does not fit.
uint32_t PcLink_BuildHistoryImage(uint8_t *out, uint32_t capacity, uint32_t count,
                                  const uint8_t *records);
void PcLink_Reset();
void PcLink_Install();
