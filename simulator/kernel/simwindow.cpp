#include "simwindow.h"

#include "debugprintf.h"
#include "gui.h"
#include "lcd.h"
#include "os.h"
#include "projectload.h"
#include "startup.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> g_guiThreadDone{false};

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

void repaint(SDL_Renderer *renderer, SDL_Texture *texture, const SimWindowGeometry &g)
{
    if (!renderer || !texture)
        return;
    // The frame buffer is already in the texture's pixel format: one block copy, no conversion.
    // No lock is taken; a half-drawn frame is replaced by the next one.
    const SDL_Rect area{0, 0, g.clientWidth, g.clientHeight};
    SDL_UpdateTexture(texture, &area, LCD_FrameBuffer(), LCD_GetSide() * 4);
    SDL_RenderCopy(renderer, texture, &area, &area);
    SDL_RenderPresent(renderer);
}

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

int Sim_Main(const SimBuildConfig &config)
{
    SimConfig_Set(config);
    ProjectLoad_InstallStartupHooks();
    const int orientation = g_startupHooks.sysParaLoad ? g_startupHooks.sysParaLoad() : 0;
    Sim_SetPortrait(Sim_IsPortrait(orientation));
    const SimWindowGeometry geometry = Window_Geometry(g_simConfig, Sim_Portrait());

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        Debug_Printf("SDL_Init: %s\n", SDL_GetError());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
        return 0;
    }
    int x = 0, y = 0;
    SDL_Rect screen{0, 0, geometry.outerWidth, geometry.outerHeight};
    SDL_GetDisplayBounds(0, &screen);
    Window_CentredPosition(screen.w, screen.h, geometry.outerWidth, geometry.outerHeight, &x, &y);
    SDL_Window *window = SDL_CreateWindow(g_simConfig.title, screen.x + x, screen.y + y,
                                          geometry.clientWidth, geometry.clientHeight,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        Debug_Printf("SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
        SDL_Quit();
        return 0;
    }
    SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture *texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING,
                                                        LCD_GetSide(), LCD_GetSide())
                                    : nullptr;
    if (!texture)
        Debug_Printf("no renderer: %s\n", SDL_GetError());

    g_guiThreadDone = false;
    std::thread([] {
        GUI_Thead();
        g_guiThreadDone = true;
    }).detach();

    bool running = true;
    auto nextPaint = std::chrono::steady_clock::now();
    while (running) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextPaint) {
            repaint(renderer, texture, geometry);
            nextPaint += std::chrono::milliseconds(SIM_REPAINT_MS);
            if (nextPaint < now)
                nextPaint = now + std::chrono::milliseconds(SIM_REPAINT_MS);
        }
        const int wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 nextPaint - std::chrono::steady_clock::now())
                                 .count());
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, wait > 0 ? wait : 1))
            continue;
        do {
            switch (event.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                    running = false;
                else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    repaint(renderer, texture, geometry);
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
        } while (running && SDL_PollEvent(&event));
    }
    Debug_Printf("WM_DESTROY\r\n");

    // Stop the kernel's tasks before the program's statics go away. The GUI thread may still be
    // starting the kernel, so stop again until it has come back.
    bool stopped = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!stopped && std::chrono::steady_clock::now() < end)
        stopped = OS_Shutdown(500) && waitGuiThread(100);
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (!stopped) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
