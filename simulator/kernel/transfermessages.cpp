#include "transfermessages.h"

#include "debugprintf.h"
#include "messagewindow.h"
#include "os.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstdio>
#include <cstring>

uint32_t Transfer_Progress[2] = {0, 0};

namespace {

constexpr INT16U UPLOAD_START_DELAY = 80;

void clearProgress()
{
    Transfer_Progress[0] = Transfer_Progress[1] = 0;
}

void showMessage(const char *title, const char *text)
{
    MessageTitle = title;
    MessageText = text;
    SysMessage_Show();
}

void startDownload()
{
    clearProgress();
    g_transferState = 2;
    Task_StopForTransfer();
    showMessage("Usb DownLoad", "DownLoading.......\nPlease Wait......");
}

}  // namespace

void WaitDownload_Pass()
{
    if (g_transferState == 1)
        startDownload();
}

void TransferMessage_Pass()
{
    switch (g_transferState) {
    case 1:
        Task_StopForTransfer();
        Debug_Printf("Download_message\r\n");
        clearProgress();
        g_transferState = 2;
        showMessage("Usb DownLoad", "DownLoading.......\nPlease Wait......");
        break;
    case 10:
        clearProgress();
        OSTimeDly(UPLOAD_START_DELAY);
        g_transferState = 11;
        Task_StopForTransfer();
        showMessage("Upload Data", "UpLoading.......\nPlease Wait......");
        break;
    case 11: UploadHistory_ShowProgress(""); break;
    default: break;
    }
}

void UploadHistory_ShowProgress(const char *text)
{
    static char buffer[100];
    const bool counted = text && text[0] == ':' && text[1] == '0';
    std::snprintf(buffer, sizeof buffer, "UpLoading.......\n%s", counted ? text : "100%");
    showMessage("Upload History", buffer);
}

void TransferMessages_Install()
{
    g_workerPasses.waitDownload = WaitDownload_Pass;
    g_workerPasses.transferMessage = TransferMessage_Pass;
}
