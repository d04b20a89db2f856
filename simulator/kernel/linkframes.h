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
// A chunk of received bytes (the reader thread of the link's port, 1..256 bytes): a PLC reply, a
// Modbus master's frame, a pass-through message or its answer, each taken by its own rules; a
// chunk of exactly 14 bytes completes nothing.
void Link_OnReceive(LinkChannel &link, const uint8_t *bytes, int count);

void Com1_OnReceive(const uint8_t *bytes, int count);
void Com2_OnReceive(const uint8_t *bytes, int count);
