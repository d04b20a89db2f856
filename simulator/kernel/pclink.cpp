/*
 * Answers the PC's requests from a worker pass: PcLink_Pass looks at PcLink_State, sends the
 * matching record and sets the next state, then serves a pending recipe upload. Most replies are
 * built zero-padded in the shared g_record and go through reply, which publishes them in
 * PcLink_Reply and hands them to the send hook when one is set. History data is assembled in the
 * picture buffer first, and only its opening record is sent here. PcLink_Install must have run for
 * the worker to call the pass.
 */
#include "pclink.h"

#include "debugprintf.h"
#include "flashblock.h"
#include "messagewindow.h"
#include "os.h"
#include "pictures.h"
#include "projectload.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstring>

uint32_t PcLink_State = 0;
uint32_t PcLink_UploadRequest = 0;
uint8_t PcLink_SenderWaiting = 0;
uint8_t PcLink_PanelType = 0;
uint8_t PcLink_TypeSent = 0;
uint32_t PcLink_HistoryLength = 0;
const uint8_t *PcLink_Reply = nullptr;
int PcLink_ReplyLength = 0;
PcLinkHooks g_pcLinkHooks{};

namespace {

constexpr uint32_t UPLOAD_PASSWORD_FLAG = 1218;
constexpr uint16_t COLLECT_BLOCK = 958;

uint8_t g_record[PCLINK_RECORD_SIZE];
uint8_t g_versionText[PCLINK_VERSION_SIZE];

void sleepTicks(INT16U ticks)
{
    // Delays only when called from a task; elsewhere there is nothing to suspend, and the sequence
    // runs on without waiting.
    if (OS_SelfPrio() >= 0)
        OSTimeDly(ticks);
}

void reply(const uint8_t *record, int length)
{
    // The pointer is kept, not the bytes, so PcLink_Reply shows g_record's new contents as soon as
    // the next reply is built there.
    PcLink_Reply = record;
    PcLink_ReplyLength = length;
    if (g_pcLinkHooks.send)
        g_pcLinkHooks.send(record, length);
}

// The shared record filled with bytes (the rest zero), as the reply.
void replyWith(const void *bytes, int used, int length)
{
    // Clearing first removes the tail of a longer earlier reply. The source must not lie in
    // g_record, since it would be wiped before the copy, and used must not exceed the record's
    // size.
    std::memset(g_record, 0, sizeof g_record);
    std::memcpy(g_record, bytes, size_t(used));
    reply(g_record, length);
}

void replyText(const char *text, int length)
{
    replyWith(text, int(std::strlen(text)), length);
}

void putBig32(uint8_t *p, uint32_t v)
{
    // High byte first whatever the host's order: 0x00000172 is stored as 00 00 01 72.
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (24 - 8 * i));
}

uint8_t sampledPlc(bool subtype)
{
    // Byte 68 of the collection settings selects the port whose PLC is reported; values other than
    // 1 and 2 give 0xFF.
    switch (Collect_Settings[68]) {
    case 1: return subtype ? Com1_Settings.plcSubtype : Com1_Settings.plcType;
    case 2: return subtype ? Com2_Settings.plcSubtype : Com2_Settings.plcType;
    default: return 0xFF;
    }
}

}  // namespace

uint32_t PcLink_BuildHistoryImage(uint8_t *out, uint32_t capacity, uint32_t count,
                                  const uint8_t *records)
{
    const uint32_t words = Collect_Settings[1];
    // Each record takes words + 10 words: with 2 words and 3 records, 12 * 3 * 2 = 72 bytes. The
    // product is 64 bits wide, so a large count cannot wrap and slip past the capacity check.
    const uint64_t length = uint64_t(words + 10) * count * 2;
    // The end mark starts on a multiple of 32, between 33 and 64 bytes after the last record byte.
    const uint64_t end = ((length + PCLINK_HISTORY_DATA) / 32 + 2) * 32;
    const uint64_t total = end + 128;
    // Refuses before writing, so on a return of 0 the buffer is unchanged.
    if (total > capacity || end + 20 > capacity)
        return 0;
    std::memset(out, 0, size_t(end + 20));
    putBig32(out, uint32_t(total));
    putBig32(out + 4, count);
    out[11] = uint8_t(words);
    out[12] = sampledPlc(false);
    putBig32(out + 13, uint32_t(length));
    out[20] = sampledPlc(true);
    Flash_ReadBlock(COLLECT_BLOCK, out + 32, PCLINK_HISTORY_DATA - 32);
    // Without records the area stays zero from the memset, while the header still carries the
    // count.
    if (records && length)
        std::memcpy(out + PCLINK_HISTORY_DATA, records, size_t(length));
    std::memcpy(out + end, "HISTORYDATAFINISH123", 20);
    return uint32_t(total);
}

void SendHMIVersionToPC()
{
    static const uint8_t record[PCLINK_VERSION_SIZE] = {
        0, 0, 0, 0x72, 1, 2, 3, 4, '2', '0', '1', '5', '0', '7', '1', '3', 0, 0, 0, 0x41,
        0, 0, 0, 0};
    replyWith(record, PCLINK_VERSION_SIZE, PCLINK_VERSION_SIZE);
}

void SendVersionTextToPC()
{
    std::memset(g_versionText, 0, sizeof g_versionText);
    std::memcpy(g_versionText, "Version:113-2019.06.11", 22);
    // Uses its own buffer, so later replies built in g_record do not change this text.
    reply(g_versionText, PCLINK_VERSION_SIZE);
}

void SendPasswordToPC()
{
    Debug_Printf("SendPasswordToPC\r\n");
    replyText("TVNPLEASEPASSWORD", PCLINK_RECORD_SIZE);
}

void SendNoPasswordToPC()
{
    Debug_Printf("SendNoPasswordToPC\r\n");
    replyText("TVNNOPASSWORDKiss", PCLINK_RECORD_SIZE);
}

void SendHMITypeToPC()
{
    Debug_Printf("SendHMITypeToPC %d\r\n", int(PcLink_PanelType));
    // Built anew at each call because its first byte is the current panel type.
    const uint8_t record[PCLINK_VERSION_SIZE] = {
        PcLink_PanelType, 1, 3, 0, 1, 2, 3, 4, '2', '0', '1', '5', '0', '7', '1', '3', 0, 0, 0,
        0x41, 0, 0, 0, 0};
    replyWith(record, PCLINK_VERSION_SIZE, PCLINK_VERSION_SIZE);
    PcLink_TypeSent = 1;
}

void SendHistoryDataToPC()
{
    uint32_t count = 0;
    const uint8_t *records = nullptr;
    // The hook supplies both the count and the records; with no hook, or when it declines, the PC
    // is told there is no history.
    if (!g_pcLinkHooks.history || !g_pcLinkHooks.history(&count, &records)) {
        replyText("NOHISTORYDATA", 13);
        return;
    }
    // The image is built where the compressed pictures are read; it is only sent from there.
    const uint32_t total =
        PcLink_BuildHistoryImage(Picture_CompressedBuffer, PICTURE_COMPRESSED_SIZE, count, records);
    if (total == 0) {
        replyText("NOHISTORYDATA", 13);
        return;
    }
    // Set only once the image exists, so a failed build leaves the transfer state alone.
    g_transferState = 10;
    PcLink_HistoryLength = total;
    // Sends the first record of the image; the total length is left in PcLink_HistoryLength.
    replyWith(Picture_CompressedBuffer, PCLINK_RECORD_SIZE, PCLINK_RECORD_SIZE);
}

void Upload_ShowProgress()
{
    // Without a recipe there is no upload: the transfer state stays, so the transfer-message
    // task stops no worker and puts up no upload message over a panel that goes on running.
    if (Recipe_Image[0] == 0) {
        replyText("NORECIPEYDATA", 13);
        return;
    }
    g_transferState = 10;
    // The workers are stopped before the first record goes out, and only if the scheduler is
    // running.
    if (OS_IsRunning())
        Task_StopForTransfer();
    const uint8_t head[8] = {0, 3, 0x30, 8, Com1_Settings.plcType, Com1_Settings.plcSubtype,
                             Com2_Settings.plcType, Com2_Settings.plcSubtype};
    replyWith(head, 8, 8);
    for (uint32_t chunk = 0; chunk < PCLINK_RECIPE_CHUNKS; ++chunk) {
        if (PcLink_SenderWaiting) {
            // Cleared before the pause, so a wait asked for during it is still seen ahead of the
            // next chunk.
            PcLink_SenderWaiting = 0;
            sleepTicks(1000);
        }
        // The last chunk holds what is left of the image; the rest of its record is zero.
        const uint32_t at = chunk * PCLINK_RECORD_SIZE;
        // Unsigned, so the chunk count must keep at within the image; beyond its end this would
        // wrap and a full record would be copied.
        const uint32_t left = RECIPE_IMAGE_SIZE - at;
        replyWith(Recipe_Image + at, int(left < PCLINK_RECORD_SIZE ? left : PCLINK_RECORD_SIZE),
                  PCLINK_RECORD_SIZE);
    }
    replyText("RECIPEDATAFINISH1234", 20);
    MessageTitle = "Upload Data";
    MessageText = "UpLoading Finish!!!";
    SysMessage_Show();
    sleepTicks(1000);
}

void PcLink_Pass()
{
    switch (PcLink_State) {
    case 1:
        // Cleared before the delay: a command stored while this pass sleeps is kept for the next
        // pass.
        PcLink_State = 0;
        sleepTicks(300);
        SendHistoryDataToPC();
        break;
    case 2:
        // Neither 2000 nor 5 has a case here, so later passes send nothing until another state is
        // set.
        PcLink_State = 2000;
        if (g_retentiveSettings[UPLOAD_PASSWORD_FLAG] == 0) {
            SendNoPasswordToPC();
            PcLink_State = 5;
            sleepTicks(100);
        } else {
            SendPasswordToPC();
        }
        break;
    case 3:
        PcLink_State = 0;
        SendHMIVersionToPC();
        break;
    case 4:
        PcLink_State = 0;
        SendVersionTextToPC();
        break;
    case 6:
        if (OS_IsRunning())
            Task_StopForTransfer();
        SendNoPasswordToPC();
        PcLink_State = 5;
        break;
    case 7:
        SendPasswordToPC();
        PcLink_State = 2000;
        break;
    case 8:
        PcLink_State = 0;
        sleepTicks(300);
        SendHMITypeToPC();
        break;
    default: break;
    }
    // Tested after the switch, so one pass can answer a command and then run an upload.
    if (PcLink_UploadRequest == 1) {
        PcLink_UploadRequest = 0;
        sleepTicks(300);
        Upload_ShowProgress();
    }
}

void PcLink_Reset()
{
    // PcLink_PanelType and the installed hooks keep their values through a reset.
    PcLink_State = PcLink_UploadRequest = 0;
    PcLink_SenderWaiting = PcLink_TypeSent = 0;
    PcLink_HistoryLength = 0;
    PcLink_Reply = nullptr;
    PcLink_ReplyLength = 0;
}

void PcLink_Install()
{
    g_workerPasses.pcLink = PcLink_Pass;
}
