// The messages shown while a project download or an upload runs: the passes of the wait-download
// task (without a project) and of the transfer-message task, driven by the transfer state.
#pragma once

#include <cstdint>

// The running transfer's progress: bytes done and bytes in all; cleared when a transfer starts.
extern uint32_t Transfer_Progress[2];

void TransferMessages_Install();
void WaitDownload_Pass();
void TransferMessage_Pass();
// The upload progress box: "UpLoading......." and, for a text ":0...", that text, else "100%".
void UploadHistory_ShowProgress(const char *text);
