// The system message boxes shown in the message window: the communication-error notice that
// names the failing link, its settings and the address it failed at, the version box and the
// result boxes of the alarm export and the recipe import and export, each shown for a fixed wait.
#pragma once

#include <cstdint>

constexpr int UI_REQ_VERSION = 19;
// The notice's buffer: the four lines of one link.
constexpr int COMM_ERROR_TEXT_SIZE = 100;

// The box a result request (or the version request) shows; nullptr for a request with none.
void (*ResultBox_ForRequest(int request))();

// The notice's text for each link named failing, COM1 first (empty when none), into the buffer.
void CommError_Text(char *text, int size);
void CommError_Show();
// Shows a fixed box, keeps the calling task waiting its ticks (not in an interrupt or with the
// scheduler locked) and closes it again.
void ResultBox_Show(const char *title, const char *text, uint16_t waitTicks);
// The fixed boxes, each with its own title, text and wait.
void Version_Show();
void AlarmExport_ShowFinished();
void AlarmExport_ShowError();
void RecipeImport_ShowFinished();
void RecipeImport_ShowNoDisk();
void RecipeImport_ShowNoCsv();
void RecipeExport_ShowNoDisk();
void RecipeExport_ShowFinished();
void RecipeExport_ShowCreateError();
void RecipeExport_ShowNoRecipe();
// Whether a request for the communication-error notice is dropped unshown: once the upgrade
// window has been opened, while the calibration window, the idle screen or the system settings
// window is up, or while a pop-up is open. (A recipe download's hold-off does not drop it: the
// request waits until the hold-off's passes have run out.)
bool CommError_HeldBack();
// The system task's communication steps: when a link has answered again (or the screen reads no
// PLC), the pending error is withdrawn, the screen rebuilt and the keyboard it closed asked for
// again; for the hold-off's passes after a recovery a request for the notice is dropped.
void CommError_SystemStep();
// The system-windows task's step for the communication error notice (request 10).
void CommError_OpenRequested();
// The system-windows task's last step: the recipe import and export results, in the order
// finished import, no stick, no CSV file, no stick for export, finished export, create error, no
// recipe.
void ResultBox_OpenRequested();
