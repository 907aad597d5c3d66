// The window, the renderer and the frame: start-up and shut-down of the kit,
// presentation with 60-frames-a-second pacing, window messages, screenshots.
#include "platform/kit.h"
#include "platform/frame_pacing.h"
#include "platform/kit_internal.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

KitWindowSettings KitWindow;
KitDrawState KitDraw;
SDL_Renderer* KitRenderer = nullptr;
std::uint64_t KitFramesPresented = 0;

namespace {

SDL_Window* Window = nullptr;
bool WindowClosed = false;
FrameSchedule Schedule;

// A small violet gem on a dark ground, drawn in code so the icon needs no file.
SDL_Surface* MakeIcon() {
    constexpr int kSize = 32;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(icon->pixels);
    const int pitch = icon->pitch / 4;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = x >= 16 ? x - 16 : 15 - x;
            const int dy = y >= 16 ? y - 16 : 15 - y;
            std::uint32_t colour = 0xFF1A1026u;  // the dark ground
            if (dx + dy <= 13) {
                const bool upperLeft = x < 16 && y < 16;
                colour = upperLeft ? 0xFFD9B8FFu : (x >= 16 && y >= 16 ? 0xFF5A2A8Cu : 0xFF8E4FD0u);
            }
            if (dx + dy == 14) colour = 0xFFF2E6FFu;
            pixels[y * pitch + x] = colour;
        }
    }
    return icon;
}

// Sleeps until the schedule's time for the next frame: no busy waiting.
void PaceFrame() {
    using Clock = std::chrono::steady_clock;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
    const std::int64_t due = NextPresentTime(Schedule, now.count());
    if (due > now.count()) std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(due)));
}

}  // namespace

int SetWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return -1;
    KitWindow.width = width;
    KitWindow.height = height;
    return 0;
}

int ChangeWindowMode(int windowed) {
    KitWindow.windowed = windowed;
    return 0;
}

int SetWindowTitle(const char* title) {
    if (title == nullptr) return -1;
    std::snprintf(KitWindow.title, sizeof KitWindow.title, "%s", title);
    if (Window != nullptr) SDL_SetWindowTitle(Window, KitWindow.title);
    return 0;
}

int SetLogOutput(int enabled) { return 0; }  // the kit never writes a log file

int SetWindowIconId(int iconId) {
    KitWindow.iconId = iconId;
    return 0;
}

void SetKitOptions(const KitOptions& options) { KitWindow.headless = options.headless; }

int InitKit() {
    if (KitRenderer != nullptr) return 0;
    if (KitWindow.headless) {
        // Keep an offscreen driver chosen from outside; otherwise no window at all.
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        if (chosen == nullptr || std::strcmp(chosen, "offscreen") != 0) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // The software renderer is the fastest here; skip its extra copy through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return -1;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        return -1;
    }
    Uint32 flags = KitWindow.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (KitWindow.windowed == 0 && !KitWindow.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    Window = SDL_CreateWindow(KitWindow.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              KitWindow.width, KitWindow.height, flags);
    if (Window == nullptr) {
        IMG_Quit();
        SDL_Quit();
        return -1;
    }
    if (KitWindow.iconId != 0) {
        if (SDL_Surface* icon = MakeIcon()) {
            SDL_SetWindowIcon(Window, icon);
            SDL_FreeSurface(icon);
        }
    }
    KitRenderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    if (KitRenderer == nullptr || SDL_RenderSetLogicalSize(KitRenderer, kLogicalWidth, kLogicalHeight) != 0 ||
        !InitKitFonts()) {
        if (KitRenderer != nullptr) SDL_DestroyRenderer(KitRenderer);
        KitRenderer = nullptr;
        SDL_DestroyWindow(Window);
        Window = nullptr;
        IMG_Quit();
        SDL_Quit();
        return -1;
    }
    InitKitImages();
    InitKitSound();
    KitDraw = KitDrawState{};
    WindowClosed = false;
    Schedule = FrameSchedule{};
    KitFramesPresented = 0;
    ClearScreen();
    return 0;
}

int EndKit() {
    if (KitRenderer == nullptr) return -1;
    EndKitSound();
    EndKitFonts();
    EndKitImages();
    SDL_DestroyRenderer(KitRenderer);
    KitRenderer = nullptr;
    SDL_DestroyWindow(Window);
    Window = nullptr;
    IMG_Quit();
    SDL_Quit();
    return 0;
}

int SelectDrawTarget(int target) {
    if (KitRenderer == nullptr || target != kBackBuffer) return -1;
    return SDL_SetRenderTarget(KitRenderer, nullptr) == 0 ? 0 : -1;
}

int PresentFrame() {
    if (KitRenderer == nullptr) return -1;
    // Waiting before showing the frame, not after, keeps the frames on screen
    // evenly spaced however long each took to draw.
    if (!KitWindow.headless) PaceFrame();
    if (!KitDraw.skipPixels) SDL_RenderPresent(KitRenderer);
    ++KitFramesPresented;
    return 0;
}

int PumpMessages() {
    if (KitRenderer == nullptr) return -1;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) WindowClosed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) WindowClosed = true;
    }
    return WindowClosed ? 1 : 0;
}

int ClearScreen() {
    if (KitRenderer == nullptr) return -1;
    if (KitDraw.skipPixels) return 0;
    SDL_SetRenderDrawBlendMode(KitRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(KitRenderer, 0, 0, 0, 255);
    return SDL_RenderClear(KitRenderer) == 0 ? 0 : -1;
}

int ReadScreenPixels(std::uint32_t* pixels) {
    if (KitRenderer == nullptr || pixels == nullptr) return -1;
    return SDL_RenderReadPixels(KitRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels,
                                kLogicalWidth * 4) == 0 ? 0 : -1;
}

int SaveScreenshot(const char* path) {
    if (KitRenderer == nullptr || path == nullptr) return -1;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) return -1;
    int result = -1;
    if (SDL_RenderReadPixels(KitRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
        // The back buffer's alpha is not meaningful; the picture is opaque.
        auto* pixels = static_cast<std::uint32_t*>(shot->pixels);
        for (int i = 0; i < kLogicalWidth * kLogicalHeight; ++i) pixels[i] |= 0xFF000000u;
        result = IMG_SavePNG(shot, path) == 0 ? 0 : -1;
    }
    SDL_FreeSurface(shot);
    return result;
}
