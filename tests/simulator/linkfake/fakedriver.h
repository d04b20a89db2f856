// The record the recording driver library keeps of every call, shared by the library and its
// tests.
#pragma once

#include <cstdint>

struct FakeDriverCall {
    uint8_t operation;
    uint8_t area;
    uint8_t station;
    uint8_t frameIndex;
    int32_t address;
    uint16_t count;
    uint8_t writeData0;
    double bitValue;
    const void *request;  // tells the links apart
};
