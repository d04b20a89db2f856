/*
 * Holds the two link channels, the shared batch record and the communication error, and picks the
 * settings, stations and registers that belong to a channel. The choice rests on the channel's
 * number alone, 1 for COM1 and otherwise COM2. A finished reply passes from reader thread to link
 * task through the replyComplete flag, whose release store pairs with an acquire load.
 */
#include "linkstate.h"

#include "memoryareas.h"

#include <cstring>
#include <initializer_list>

LinkChannel Com1_Link{1, {}, {}, {}, {}, 0, 0, {}};
LinkChannel Com2_Link{2, {}, {}, {}, {}, 0, 0, {}};
BatchRequest Link_Batch;
uint8_t CommError_Pending = 0;
uint8_t CommError_Link = 0;
uint8_t CommError_Recovered = 0;
int32_t CommError_HoldOff = 0;
int32_t CommError_Address[2] = {0, 0};

LinkChannel &Link_Channel(int number)
{
    return number == 1 ? Com1_Link : Com2_Link;
}

LinkChannel &Link_Other(const LinkChannel &link)
{
    return link.number == 1 ? Com2_Link : Com1_Link;
}

LinkSettings &Link_Settings(const LinkChannel &link)
{
    return link.number == 1 ? Com1_Settings : Com2_Settings;
}

const StationBlock &Link_Stations(const LinkChannel &link)
{
    return link.number == 1 ? Com1_Stations : Com2_Stations;
}

uint16_t Link_StationBase(const LinkChannel &link)
{
    return link.number == 1 ? 256 : 512;
}

uint32_t Link_SkippedRegister(const LinkChannel &link)
{
    return link.number == 1 ? LW_COM1_SKIPPED_STATIONS : LW_COM2_SKIPPED_STATIONS;
}

uint32_t Link_FailedRegister(const LinkChannel &link)
{
    return link.number == 1 ? LW_COM1_FAILED_STATIONS : LW_COM2_FAILED_STATIONS;
}

int Link_StationIndex(const LinkChannel &link, uint8_t station)
{
    return Station_FindOnLink(link.number, station);
}

// A frame kind still set keeps the link busy even when neither reply flag is.
bool Link_IsIdle(const LinkChannel &link)
{
    return link.request.writeReplyAwaited == 0 && link.request.readReplyAwaited == 0 &&
           link.state.frameKind == 0;
}

bool Com1_IsIdle()
{
    return Link_IsIdle(Com1_Link);
}

bool Com2_IsIdle()
{
    return Link_IsIdle(Com2_Link);
}

// Call it last, after the reply bytes and lengths are written; data written later is not covered
// by the hand-over.
void Link_MarkReplyComplete(LinkChannel &link)
{
    // Everything the reader wrote before is visible to the task that sees the flag.
    __atomic_store_n(&link.request.replyComplete, uint8_t(1), __ATOMIC_RELEASE);
}

bool Link_ReplyComplete(const LinkChannel &link)
{
    return __atomic_load_n(&link.request.replyComplete, __ATOMIC_ACQUIRE) != 0;
}

// Clears the channels field by field because the number must survive: a zeroed number would make
// COM1's channel select COM2's settings. The transmit bytes stay, but their length becomes 0.
void Link_ResetAll()
{
    for (LinkChannel *l : {&Com1_Link, &Com2_Link}) {
        std::memset(&l->request, 0, sizeof l->request);
        std::memset(l->sendBuffer, 0, sizeof l->sendBuffer);
        std::memset(l->replyBuffer, 0, sizeof l->replyBuffer);
        l->transmitLength = 0;
        l->slaveCount = 0;
        l->state = LinkState{};
    }
    std::memset(&Link_Batch, 0, sizeof Link_Batch);
    CommError_Pending = 0;
    CommError_Link = 0;
    CommError_Recovered = 0;
    CommError_HoldOff = 0;
    CommError_Address[0] = CommError_Address[1] = 0;
}
