// The system message boxes shown in the message window: the communication-error notice that
// names the failing link, its settings and the address it failed at, the version box and the
// result boxes of the alarm export and the recipe import and export, each shown for a fixed wait.
#pragma once

#include <cstdint>

constexpr int UI_REQ_VERSION = 19;
constexpr int COMM_ERROR_TEXT_SIZE = 100;

struct ResultBox {
    int request;
    const char *title;
    const char *text;
    uint16_t waitTicks;
};
// The fixed box of a request; nullptr for a request that has none.
const ResultBox *ResultBox_ForRequest(int request);

// The notice's text for the link named failing (empty when none) into the buffer.
void CommError_Text(char *text, int size);
void CommError_Show();
// Shows the fixed box of the request, waits its ticks and closes it again.
void ResultBox_Show(int request);
// The system-windows task's step for the communication error, the version box and the recipe
// import and export results.
void MessageBoxes_OpenRequested();
