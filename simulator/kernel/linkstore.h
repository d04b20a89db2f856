// Storing a good read reply where its users read it: macro variables, the clock-setting values,
// the PLC-control entries, the trends' samples, the clock trigger bits, and the address records
// of the items on the current screen. The stores of data transmissions, history samples, recipes
// and alarm sources belong to those parts of the runtime, which fill in their entries.
#pragma once

#include "linkstate.h"

struct LinkStoreHooks {
    void (*dataTransRead)(LinkChannel &link);   // the request holds a data-transmission read
    bool (*historySample)(LinkChannel &link);   // true: the reply was the history sample
    void (*recipeRead)(LinkChannel &link);      // operation 6
    void (*alarmBits)(LinkChannel &link);       // operation 10
    void (*alarmWords)(LinkChannel &link);      // operation 12
    void (*trendValues)(LinkChannel &link);     // operation 11, after the trends' samples
    void (*bitTriggers)(LinkChannel &link);     // history, data transmission, data group triggers
};
extern LinkStoreHooks g_linkStoreHooks;

void Link_StoreReply(LinkChannel &link);
void Com1_StoreReply();
void Com2_StoreReply();
// The screen items' address records that the reply covers.
void Link_StoreItems(LinkChannel &link);
// Operation 11: the current sample of each channel of the trends that read this request.
void Link_StoreTrendValues(const LinkChannel &link);
// Operation 13: the enabled PLC-control entries of this link with the request's area.
void Link_StorePlcControl(const LinkChannel &link);
