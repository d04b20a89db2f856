/*
 * Connects each link channel to a serial port index, 0 for COM1's link and 1 for COM2's. Opening
 * turns the link settings into a line and registers a receive callback that hands incoming chunks
 * to the channel's dispatch. Open and write failures go through Com_ShowError, which prints the
 * text and offers it to the box poster. The box state under g_boxLock links postBox with
 * Com_ErrorBoxClosed: until a closing is reported, no further box is posted.
 */
#include "linkports.h"

#include "debugprintf.h"
#include "linkframes.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

void (*Com_ErrorBoxPoster)(const char *text) = nullptr;

namespace {

constexpr int kBaudRates[10] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400};
// A failing port repeats its error with every frame; the box comes back at most this often.
constexpr auto kBoxPause = std::chrono::seconds(10);

std::mutex g_boxLock;
bool g_boxOpen = false;
std::chrono::steady_clock::time_point g_boxClosedAt{};
// Static because the poster gets a pointer to it; while g_boxOpen is set the text is not
// rewritten.
char g_boxText[512];

void receive(int port, const uint8_t *bytes, int count)
{
    Link_OnReceive(port == 0 ? Com1_Link : Com2_Link, bytes, count);
}

void postBox(const char *text)
{
    void (*poster)(const char *) = Com_ErrorBoxPoster;
    // Leaves before g_boxOpen is set, since without a poster nothing would clear the flag again.
    if (!poster)
        return;
    {
        std::lock_guard<std::mutex> lk(g_boxLock);
        const auto now = std::chrono::steady_clock::now();
        // A zero closing time means no box has been closed yet. After a closing at 100 s, an error
        // at 105 s is dropped and one at 110 s is shown.
        if (g_boxOpen || (g_boxClosedAt.time_since_epoch().count() != 0 &&
                          now - g_boxClosedAt < kBoxPause))
            return;
        g_boxOpen = true;
        std::snprintf(g_boxText, sizeof g_boxText, "%s", text);
    }
    // Called after the lock is released: a poster that closes its box at once enters
    // Com_ErrorBoxClosed, which takes the same non-recursive mutex.
    poster(g_boxText);
}

}  // namespace

int Link_BaudRate(int baudIndex)
{
    return baudIndex >= 0 && baudIndex <= 9 ? kBaudRates[baudIndex] : 9600;
}

bool Link_LineFromSettings(const LinkSettings &s, SerialLine *line)
{
    // Refused before the output is touched. Codes 0, 1 and 1 for data bits, stop bits and parity
    // give 7 bits, 2 stop bits, even.
    if (s.dataBits > 1)
        return false;
    line->baud = Link_BaudRate(s.baudIndex);
    line->dataBits = s.dataBits == 0 ? 7 : 8;
    line->stopBits = s.stopBits == 1 ? 2 : 1;
    line->parity = s.parity == 1 ? 'E' : s.parity == 2 ? 'O' : 'N';
    return true;
}

void Com_ShowError(const char *call, int port)
{
    char text[512];
    std::snprintf(text, sizeof text, "WARNING: %s Failed with the following error: \n%s\nPort: %d\n",
                  call, std::strerror(errno), port);
    Debug_Printf("%s", text);
    postBox(text);
}

void Com_ErrorBoxClosed()
{
    std::lock_guard<std::mutex> lk(g_boxLock);
    g_boxOpen = false;
    g_boxClosedAt = std::chrono::steady_clock::now();
}

void Com_ErrorBoxReset()
{
    std::lock_guard<std::mutex> lk(g_boxLock);
    g_boxOpen = false;
    g_boxClosedAt = {};
}

int Link_PortNumber(const LinkChannel &link)
{
    return (link.number == 1 ? Com1_Stations : Com2_Stations).portNumber + 1;
}

void Link_OpenPort(LinkChannel &link)
{
    const int port = link.number == 1 ? 0 : 1;
    const int com = Link_PortNumber(link);
    char path[512];
    SerialPort_Path(com, path, sizeof path);
    Debug_Printf(link.number == 1 ? "===open port%d\r\n" : "===open2 port%d\r\n", com);
    // The user is told of a failure by the panel's own names of the two steps: reading the
    // port's line (which fails for a port that could not be opened) and setting it.
    const char *getState = link.number == 1 ? "GetCommState()" : "GetComm2State()";
    const char *setState = link.number == 1 ? "SetCommState()" : "SetComm2State()";
    SerialLine line{};
    const bool lineTaken = Link_LineFromSettings(Link_Settings(link), &line);
    if (!lineTaken) {
        // The line is refused as a whole; an open port keeps what it had.
        if (SerialPort_IsOpen(port)) {
            // No system call has failed here, so errno is set by hand to give Com_ShowError its
            // reason text.
            errno = EINVAL;
            Com_ShowError(setState, com);
            return;
        }
        line = SerialLine{9600, 8, 1, 'N'};
    }
    const char *failed = nullptr;
    if (!SerialPort_Open(port, path, line, receive, &failed)) {
        // Only a failure named tcsetattr() counts as the setting step; another name, or none, is
        // reported as the reading step.
        const bool lineFailed = failed && std::strcmp(failed, "tcsetattr()") == 0;
        Com_ShowError(lineFailed ? setState : getState, com);
        return;
    }
    Debug_Printf(link.number == 1 ? "===open comport success\r\n" : "===open2 comport success\r\n");
    if (!lineTaken) {
        // The port is open and read on the line it was opened with.
        errno = EINVAL;
        Com_ShowError(setState, com);
        return;
    }
    Debug_Printf(link.number == 1 ? "===setupDCB success\r\n" : "===setupDCB2 success\r\n");
}

void Com1_Open()
{
    Link_OpenPort(Com1_Link);
}

void Com2_Open()
{
    Link_OpenPort(Com2_Link);
}

void Link_ClosePorts()
{
    SerialPort_Close(0);
    SerialPort_Close(1);
}

void Link_PortWrite(LinkChannel &link, const uint8_t *bytes, int count)
{
    const int port = link.number == 1 ? 0 : 1;
    const int sent = SerialPort_Write(port, bytes, count);
    if (sent < 0) {
        Com_ShowError("WriteFile()", Link_PortNumber(link));
        return;
    }
    // A short write is only printed and raises no box, as errno need not describe it.
    if (sent < count)
        std::printf("WARNING: WriteFile() error.. Bytes Sent: %d; Message Length: %d\n", sent, count);
}
