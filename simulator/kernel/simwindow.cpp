#include "simwindow.h"

#include "debugprintf.h"
#include "gui.h"
#include "lcd.h"
#include "linkports.h"
#include "linktask.h"
#include "os.h"
#include "projectload.h"
#include "startup.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

std::atomic<bool> g_guiThreadDone{false};

// A serial error to show: the reporting thread (a link task or a port's reader) only posts it,
// the window's thread shows the box and reports it closed.
uint32_t g_errorBoxEvent = 0;

void postErrorBox(const char *text)
{
    SDL_Event e{};
    e.type = g_errorBoxEvent;
    e.user.data1 = const_cast<char *>(text);
    if (SDL_PushEvent(&e) != 1)
        Com_ErrorBoxClosed();
}

bool waitGuiThread(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!g_guiThreadDone.load()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Finished drawing operations through the kit. Each is counted after its pixels are written, so
// a copy that starts after reading the count holds everything counted; an operation that is
// still drawing during a copy is counted later and copied again on the next tick.
std::atomic<uint32_t> g_drawCount{0};

void drawn()
{
    g_drawCount.fetch_add(1, std::memory_order_release);
}

void trackedBitmap(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                   const uint8_t *data, int bitOffset, const uint16_t *colorTable)
{
    LCD_Driver()->drawBitmap(x0, y0, xSize, ySize, bitsPerPixel, bytesPerLine, data, bitOffset,
                             colorTable);
    drawn();
}

void trackedHLine(int x0, int y, int x1)
{
    LCD_Driver()->drawHLine(x0, y, x1);
    drawn();
}

void trackedVLine(int x, int y0, int y1)
{
    LCD_Driver()->drawVLine(x, y0, y1);
    drawn();
}

void trackedFillRect(int x0, int y0, int x1, int y1)
{
    LCD_Driver()->fillRect(x0, y0, x1, y1);
    drawn();
}

uint16_t trackedGetPixel(int x, int y)
{
    return LCD_Driver()->getPixelIndex(x, y);
}

void trackedSetPixel(int x, int y, uint16_t index)
{
    LCD_Driver()->setPixelIndex(x, y, index);
    drawn();
}

void trackedXorPixel(int x, int y)
{
    LCD_Driver()->xorPixel(x, y);
    drawn();
}

int trackedInit()
{
    const int result = LCD_Driver()->init();
    drawn();
    return result;
}

const GuiDisplayDriver kTrackedDriver{trackedBitmap,   trackedHLine,    trackedVLine,
                                      trackedFillRect, trackedGetPixel, trackedSetPixel,
                                      trackedXorPixel, trackedInit};

// Wake-ups of a loop that sleeps on its own condition instead of SDL's wait (see waitBlocks).
std::mutex g_wakeMutex;
std::condition_variable g_wakeCv;
bool g_wakePending = false;

// SDL calls its event watches as an event is pushed, just before it enters the queue. Every poll
// pushes a marker of its own, which must not wake the loop again.
int SDLCALL announceEvent(void *, SDL_Event *event)
{
    if (event->type == SDL_POLLSENTINEL)
        return 0;
    {
        std::lock_guard<std::mutex> lk(g_wakeMutex);
        g_wakePending = true;
    }
    g_wakeCv.notify_one();
    return 0;
}

// SDL's own wait blocks on the display connection only with these video drivers; with the others
// (dummy, offscreen, ...) it looks for events every millisecond. There the loop sleeps on its own
// condition, woken by every pushed event and at the next frame, when a poll also reads the
// driver's input. An event pushed in the instant between SDL's announcement and its queueing is
// taken at the next frame.
bool waitBlocks()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    for (const char *blocking : {"x11", "wayland", "windows", "cocoa"})
        if (std::strcmp(driver, blocking) == 0)
            return true;
    return false;
}

using Clock = std::chrono::steady_clock;

// The next event, or false once the deadline has come.
bool nextEvent(bool blocking, Clock::time_point deadline, SDL_Event *event)
{
    for (;;) {
        if (SDL_PollEvent(event))
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        if (blocking) {
            // Whole milliseconds, rounded up, so that the wait never ends just short of the frame.
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
            if (SDL_WaitEventTimeout(event, int(ms)))
                return true;
            continue;
        }
        std::unique_lock<std::mutex> lk(g_wakeMutex);
        g_wakeCv.wait_until(lk, deadline, [] { return g_wakePending; });
        g_wakePending = false;
    }
}

// Shows the frame buffer's visible corner when something was drawn since it was last shown (or
// always, when forced). The copy takes no lock: a half-drawn frame is replaced by the next one.
class Screen {
public:
    explicit Screen(const SimWindowView &view) : m_view(view) {}

    void repaint(bool force)
    {
        if (!m_view.renderer || !m_view.texture)
            return;
        const uint32_t count = g_drawCount.load(std::memory_order_acquire);
        if (m_shown && count == m_count && !force)
            return;
        m_shown = true;
        m_count = count;
        // The texture is the frame buffer's square; until the kit has set the frame buffer to
        // it (the GUI thread starts after the window) there is nothing to show.
        int side = 0;
        if (SDL_QueryTexture(m_view.texture, nullptr, nullptr, &side, nullptr) != 0 ||
            side != LCD_GetSide())
            return;
        // The frame buffer is already in the texture's pixel format: one block copy, no
        // conversion.
        const SDL_Rect area{0, 0, std::min(m_view.geometry.clientWidth, side),
                            std::min(m_view.geometry.clientHeight, side)};
        SDL_UpdateTexture(m_view.texture, &area, LCD_FrameBuffer(), LCD_GetSide() * 4);
        SDL_RenderCopy(m_view.renderer, m_view.texture, &area, &area);
        SDL_RenderPresent(m_view.renderer);
    }

private:
    const SimWindowView &m_view;
    bool m_shown = false;
    uint32_t m_count = 0;
};

}  // namespace

SimWindowGeometry Window_Geometry(const SimBuildConfig &config, bool portrait)
{
    const int w = portrait ? config.height : config.width;
    const int h = portrait ? config.width : config.height;
    return SimWindowGeometry{w, h, w + 6, h + 28};
}

void Window_CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                            int *x, int *y)
{
    *x = (screenWidth - windowWidth) / 2;
    *y = (screenHeight - windowHeight) / 2;
}

void Window_MouseDown(int x, int y)
{
    // The window message carries both coordinates as unsigned 16-bit values.
    const GuiTouchState state{int32_t(uint16_t(x)), int32_t(uint16_t(y)), 1};
    Gui_TouchStoreState(&state);
}

void Touch_Release()
{
    const GuiTouchState state{-1, -1, 0};
    Gui_TouchStoreState(&state);
}

void Window_CreateRenderer(SimWindowView *view)
{
    view->renderer = SDL_CreateRenderer(view->window, -1, 0);
    if (!view->renderer)
        view->renderer = SDL_CreateRenderer(view->window, -1, SDL_RENDERER_SOFTWARE);
    // The window is made before the kit sets up the frame buffer, so the texture takes the
    // configuration's side, not the frame buffer's side of that moment.
    const int side = g_simConfig.side;
    view->texture = view->renderer
                        ? SDL_CreateTexture(view->renderer, SDL_PIXELFORMAT_XRGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, side, side)
                        : nullptr;
    if (!view->texture)
        Debug_Printf("no renderer: %s\n", SDL_GetError());
}

void Window_DestroyRenderer(SimWindowView *view)
{
    if (view->texture)
        SDL_DestroyTexture(view->texture);
    if (view->renderer)
        SDL_DestroyRenderer(view->renderer);
    view->texture = nullptr;
    view->renderer = nullptr;
}

const GuiDisplayDriver *Window_Driver()
{
    return &kTrackedDriver;
}

void Window_RunLoop(const SimWindowView &view)
{
    {
        std::lock_guard<std::mutex> lk(g_wakeMutex);
        g_wakePending = false;
    }
    const bool blocking = waitBlocks();
    if (!blocking)
        SDL_AddEventWatch(announceEvent, nullptr);
    Screen screen(view);
    screen.repaint(true);

    const auto period = std::chrono::milliseconds(SIM_REPAINT_MS);
    auto nextFrame = Clock::now() + period;
    bool running = true;
    while (running) {
        SDL_Event event;
        if (!nextEvent(blocking, nextFrame, &event)) {
            screen.repaint(false);
            nextFrame += period;
            const auto now = Clock::now();
            if (nextFrame <= now)
                nextFrame = now + period;
            continue;
        }
        if (g_errorBoxEvent != 0 && event.type == g_errorBoxEvent) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Application Error",
                                     static_cast<const char *>(event.user.data1), view.window);
            Com_ErrorBoxClosed();
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                running = false;
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                screen.repaint(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Window_MouseDown(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Touch_Release();
            break;
        default:
            break;  // mouse moves are not touches: a drag keeps its press point
        }
    }
    if (!blocking)
        SDL_DelEventWatch(announceEvent, nullptr);
}

namespace {

// Set once Sim_Main has stopped the kernel's tasks and is on its way out through its own return.
std::atomic<bool> g_leavingThroughMain{false};

// The X library ends the program with exit() when the server reports an error it was not asked
// to handle (the window destroyed under it by another client, say). exit() runs the static
// destructors while the kernel's tasks still wait on their condition variables, and destroying
// a waited-on condition variable blocks for ever. Any way out but Sim_Main's own return leaves
// at once, with its output flushed.
void leaveWithoutTeardown()
{
    if (g_leavingThroughMain.load())
        return;
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

bool Window_Open(SimWindowView *view)
{
    const SimWindowGeometry geometry = Window_Geometry(g_simConfig, Sim_Portrait());
    int x = 0, y = 0;
    SDL_Rect screen{0, 0, geometry.outerWidth, geometry.outerHeight};
    SDL_GetDisplayBounds(0, &screen);
    Window_CentredPosition(screen.w, screen.h, geometry.outerWidth, geometry.outerHeight, &x, &y);
    // Made hidden and shown only once its renderer exists: a renderer that needs a window of
    // another kind (OpenGL's) replaces the window with a new one. A window shown before that is
    // destroyed under the user, and a close asked of it in that moment would be lost.
    SDL_Window *window = SDL_CreateWindow(g_simConfig.title, screen.x + x, screen.y + y,
                                          geometry.clientWidth, geometry.clientHeight,
                                          SDL_WINDOW_HIDDEN);
    if (!window) {
        Debug_Printf("SDL_CreateWindow: %s\n", SDL_GetError());
        *view = SimWindowView{};
        return false;
    }
    *view = SimWindowView{window, nullptr, nullptr, geometry};
    Window_CreateRenderer(view);
    SDL_ShowWindow(window);
    return true;
}

void Window_Close(SimWindowView *view)
{
    Window_DestroyRenderer(view);
    if (view->window)
        SDL_DestroyWindow(view->window);
    view->window = nullptr;
}

int Sim_Main(const SimBuildConfig &config)
{
    SimConfig_Set(config);
    Sim_InstallHooks();
    const int orientation = g_startupHooks.sysParaLoad ? g_startupHooks.sysParaLoad() : 0;
    Sim_SetPortrait(Sim_IsPortrait(orientation));

    // Set before SDL starts, so that SDL's own handler passes the errors on to it and puts it back
    // when SDL ends: the window's destruction on the way out meets the same errors.
    Window_CloseOnXErrors([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        Debug_Printf("SDL_Init: %s\n", SDL_GetError());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
        return 0;
    }
    // Registered after every static of the program is built, so it runs before their destructors.
    std::atexit(leaveWithoutTeardown);
    g_errorBoxEvent = SDL_RegisterEvents(1);
    if (g_errorBoxEvent != uint32_t(-1))
        Com_ErrorBoxPoster = postErrorBox;
    else
        g_errorBoxEvent = 0;
    SimWindowView view{};
    if (!Window_Open(&view)) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
        SDL_Quit();
        return 0;
    }
    Window_WatchOnXServer(view.window);

    g_guiThreadDone = false;
    std::thread([] {
        GUI_Thead();
        g_guiThreadDone = true;
    }).detach();

    Window_RunLoop(view);
    Debug_Printf("WM_DESTROY\r\n");

    // Stop the kernel's tasks before the program's statics go away. The GUI thread may still be
    // starting the kernel, so stop again until it has come back.
    bool stopped = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!stopped && std::chrono::steady_clock::now() < end)
        stopped = OS_Shutdown(500) && waitGuiThread(100);
    g_leavingThroughMain = true;
    Com_ErrorBoxPoster = nullptr;
    if (!stopped) {
        // A task the kernel could not stop may hold what the window's teardown needs (the frame
        // buffer, the display connection): the program ends without it, as the system would
        // end it, rather than wait on that task for ever.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    Link_ClosePorts();
    if (!Window_StillOnXServer(view.window)) {
        // Another client destroyed the window. SDL's teardown of it waits on the server for an
        // event about a window that no longer exists, for ever: the program ends here, its ports
        // closed, with the status a close by its own box gives.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    Window_Close(&view);
    SDL_Quit();
    return 0;
}
