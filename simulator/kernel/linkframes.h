// Frames between a link's request record and its serial port: sending frame n of the request
// with its checks, the bookkeeping after each write, and the receive dispatch that collects
// replies, Modbus-slave frames and pass-through messages.
#pragma once

#include "linkstate.h"

// Clears the request's frame bookkeeping and empties the link's data-transmission read queue.
void Link_ResetRequest(LinkChannel &link);
// The next frame of a write-type request: a frame index of 100 or more finishes the request; a
// frame that starts after 4090, is empty or longer than 2048 bytes, or passes the send buffer's
// end resets the request instead of being sent.
void Link_SendCurrentFrame(LinkChannel &link);
// The next frame of a read request (nothing without frames; at most 250 bytes).
void Link_SendReadFrame(LinkChannel &link);
// Frame 0 as the slave's answer, cut to 1000 bytes.
void Link_SendSlaveReply(LinkChannel &link);
// The bytes the other port received go out on this link.
void Link_ForwardFromOther(LinkChannel &link);
// Writes the transmit frame and updates the bookkeeping.
void Link_WriteFrame(LinkChannel &link);
// Bytes as the link's line brings them (the reader thread of its port): a PLC reply is complete
// the moment it has its expected length.
void Link_OnBytes(LinkChannel &link, const uint8_t *bytes, int count);
// The line has been silent for the frame gap: what only a silence ends (a Modbus master's
// frame, a pass-through message, the replies of protocols not known by their length) ends here.
void Link_OnSilence(LinkChannel &link);
// A whole chunk: its bytes, then the silence after them.
void Link_OnReceive(LinkChannel &link, const uint8_t *bytes, int count);

void Com1_OnReceive(const uint8_t *bytes, int count);
void Com2_OnReceive(const uint8_t *bytes, int count);
