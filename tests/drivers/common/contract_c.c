/* The contract header must stay plain C: the host side may be built as C. */
#include "plccontract.h"

size_t contractSizeFromC(void)
{
    return sizeof(PlcRequest);
}

size_t contractOffsetFromC(int field)
{
    switch (field) {
    case 0: return offsetof(PlcRequest, frameAddress);
    case 1: return offsetof(PlcRequest, bitValue);
    case 2: return offsetof(PlcRequest, linkUnpackMode);
    default: return offsetof(BatchRequest, batchData);
    }
}
