// The window, the renderer and the frame: start-up and shut-down of the kit,
// presentation with 60-frames-a-second pacing, window messages, screenshots.
//
// The game draws into a 640 x 480 surface the kit owns, the back buffer (so the
// kit can also draw into it itself); presenting copies it into the window
// scaled by the largest whole factor that fits, centred on black, with sharp
// pixels. The window is resizable, Alt+Enter and F11 toggle
// fullscreen, F12 saves a screenshot; the window's scale and the
// fullscreen choice are kept in settings.txt in the user's folder.
#include "platform/data_path.h"
#include "platform/frame_pacing.h"
#include "platform/kit.h"
#include "platform/kit_exit.h"
#include "platform/kit_glyphs.h"
#include "platform/kit_internal.h"
#include "platform/kit_preparing.h"
#include "platform/kit_textures.h"
#include "platform/presentation.h"
#include "platform/screenshot_names.h"
#include "platform/start_heap.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include <unistd.h>

KitWindowSettings KitWindow;
KitDrawState KitDraw;
SDL_Renderer* KitRenderer = nullptr;
SDL_Surface* KitFrame = nullptr;
std::uint64_t KitFramesPresented = 0;

namespace {

// The desktop entry's name without ".desktop" (dist/).
constexpr char kApplicationId[] = "io.github.velmora.Velmora";

SDL_Window* Window = nullptr;
bool WindowClosed = false;
FrameSchedule Schedule;
DisplaySettings Settings;
bool Fullscreen = false;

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

bool IsInvisibleVideoDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether SDL's video driver was named from outside (SDL_VIDEODRIVER).
bool VideoDriverChosen() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen != nullptr && chosen[0] != '\0';
}

// What to add to a failure to open the window when no display is named.
const char* NoDisplayHint() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool named = (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
    return named ? "" : " (neither DISPLAY nor WAYLAND_DISPLAY is set: start the game from a desktop session)";
}

// Sleeps until the schedule's time for the next frame: no busy waiting.
void PaceFrame() {
    using Clock = std::chrono::steady_clock;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
    const std::int64_t due = NextPresentTime(Schedule, now.count());
    if (due > now.count()) std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(due)));
}

void LoadDisplaySettings() {
    Settings = DisplaySettings{};
    char path[kMaxKitPath];
    if (UserFilePath("settings.txt", path, sizeof path) != 0) return;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return;
    char text[2048];
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = '\0';
    ParseDisplaySettings(text, &Settings);
}

void SaveDisplaySettings() {
    char path[kMaxKitPath];
    char text[1024];
    const int length = FormatDisplaySettings(Settings, text, sizeof text);
    if (length < 0 || UserFilePath("settings.txt", path, sizeof path) != 0) return;
    if (std::FILE* file = std::fopen(path, "wb")) {
        std::fwrite(text, 1, static_cast<std::size_t>(length), file);
        std::fclose(file);
    }
}

// The scale of the window as it stands (windowed), for the next start.
void RememberWindowScale() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Window, &width, &height);
    Settings.scale = WholeScaleFactor(width, height, kLogicalWidth, kLogicalHeight);
}

// The factor the window opens at: the remembered one while it still fits the
// desktop, else the largest that fits.
int StartingScale() {
    SDL_Rect desktop{0, 0, kLogicalWidth, kLogicalHeight};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) desktop = SDL_Rect{0, 0, mode.w, mode.h};
    }
    const int largest = WholeScaleFactor(desktop.w, desktop.h, KitWindow.width, KitWindow.height);
    return Settings.scale >= 1 && Settings.scale <= largest ? Settings.scale : largest;
}

// Fullscreen is the window system's own (SDL's desktop fullscreen): the window
// manager covers the display with it and, on leaving, puts the window back
// where it was; a window placed by hand drifts by the manager's frame on every
// return. The picture keeps its whole-factor scale either way (ShowFrame).
void EnterFullscreen() {
    if (SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) Fullscreen = true;
}

void LeaveFullscreen() {
    if (SDL_SetWindowFullscreen(Window, 0) == 0) Fullscreen = false;
}

void ToggleFullscreen() {
    if (Fullscreen) {
        LeaveFullscreen();
    } else {
        RememberWindowScale();
        EnterFullscreen();
    }
    Settings.fullscreen = Fullscreen ? 1 : 0;
    SaveDisplaySettings();
}

// F12: the frame just presented, as a PNG named by the date and time.
void SaveUserScreenshot() {
    char folder[kMaxKitPath];
    if (!ScreenshotFolder(folder, sizeof folder)) {
        std::fprintf(stderr, "velmora: no folder to save a screenshot in\n");
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char path[kMaxKitPath];
    for (int attempt = 1; attempt < 100; ++attempt) {
        char name[64];
        if (ScreenshotFileName(local, attempt, name, sizeof name) < 0) return;
        const int written = std::snprintf(path, sizeof path, "%s%s", folder, name);
        if (written <= 0 || written >= static_cast<int>(sizeof path)) return;
        if (access(path, F_OK) != 0) break;
    }
    if (SaveScreenshot(path) == 0) {
        std::printf("velmora: screenshot saved as %s\n", path);
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "velmora: could not save the screenshot %s\n", path);
    }
}

void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0 || KitWindow.headless) return;
    const SDL_Scancode code = key.keysym.scancode;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
        ToggleFullscreen();
    }
    if (code == SDL_SCANCODE_F12) SaveUserScreenshot();
}

// The back buffer into the window: black all round, the picture scaled by
// whole factors in the middle.
void ShowFrame() {
    SDL_RenderFlush(KitRenderer);
    SDL_Surface* screen = SDL_GetWindowSurface(Window);
    if (screen == nullptr) return;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    const PresentRect place = CentredPicture(screen->w, screen->h, kLogicalWidth, kLogicalHeight);
    SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_BlitScaled(KitFrame, nullptr, screen, &target);
    SDL_UpdateWindowSurface(Window);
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

void SetKitOptions(const KitOptions& options) {
    KitWindow.headless = options.headless;
    KitWindow.gamepads = options.gamepads;
    KitWindow.headlessSound = options.headlessSound;
}

int InitKit() {
    if (KitRenderer != nullptr) return 0;
    // SDL's memory functions are set before any other SDL call, as SDL asks.
    InitKitPreparing();
    InstallExitPaths();
    // Until the first frame is shown, from a heap paged in on another thread.
    BeginStartUpHeap();
    if (KitWindow.headless) {
        // Keep an offscreen driver chosen from outside; otherwise no window at all.
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        if (chosen == nullptr || std::strcmp(chosen, "offscreen") != 0) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // The window's class (X11) and app id (Wayland) name the desktop entry, so
    // the desktop shows the entry's name and icon for the window.
    if (!KitWindow.headless) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", kApplicationId, 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kApplicationId, 0);
    }
    // The software renderer is the fastest here; skip its extra copy through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SetKitStartError("%s", "");
    // From here on SDL talks to the display: a display lost during the rest of
    // the start-up (the X library calls exit() then) is told as it is later. A
    // start that fails below says why itself.
    NoteKitRunning(true);
    struct StartFailure {
        bool started = false;
        ~StartFailure() {
            if (started) return;
            NoteKitRunning(false);
            EndStartUpHeap();
        }
    } startFailure;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        SetKitStartError("the game's window cannot be opened: %s%s", SDL_GetError(), NoDisplayHint());
        return -1;
    }
    // With no display SDL falls back on a driver that shows nothing: a windowed
    // game would run unseen until killed. Only a driver asked for by name
    // (the tests' dummy one) or --headless runs without a display.
    if (!KitWindow.headless && IsInvisibleVideoDriver(SDL_GetCurrentVideoDriver()) && !VideoDriverChosen()) {
        SetKitStartError("there is no display to open the game's window on%s", NoDisplayHint());
        SDL_Quit();
        return -1;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SetKitStartError("SDL_image cannot read PNG pictures: %s", IMG_GetError());
        SDL_Quit();
        return -1;
    }
    // Headless: a hidden window at 1x, and no settings read or written.
    int scale = 1;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!KitWindow.headless) {
        LoadDisplaySettings();
        scale = StartingScale();
        flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    }
    Window = SDL_CreateWindow(KitWindow.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              KitWindow.width * scale, KitWindow.height * scale, flags);
    if (Window == nullptr) {
        SetKitStartError("the game's window cannot be opened: %s", SDL_GetError());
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
    Fullscreen = false;
    if (!KitWindow.headless) {
        SDL_SetWindowMinimumSize(Window, kLogicalWidth, kLogicalHeight);
        if (KitWindow.windowed == 0 || Settings.fullscreen == 1) EnterFullscreen();
    }
    // In the window's own format, so opaque images copy onto it without converting.
    KitFrame = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (KitFrame != nullptr) KitRenderer = SDL_CreateSoftwareRenderer(KitFrame);
    if (KitRenderer == nullptr || !InitKitFonts()) {
        if (KitRenderer == nullptr) {
            SetKitStartError("the game's drawing surface cannot be made: %s", SDL_GetError());
        } else {
            SetKitStartError("the font system (SDL_ttf and fontconfig) cannot start: %s", SDL_GetError());
        }
        if (KitRenderer != nullptr) SDL_DestroyRenderer(KitRenderer);
        KitRenderer = nullptr;
        SDL_FreeSurface(KitFrame);
        KitFrame = nullptr;
        SDL_DestroyWindow(Window);
        Window = nullptr;
        IMG_Quit();
        SDL_Quit();
        return -1;
    }
    InitKitImages();
    InitKitSound(Settings.soundFont);
    if (!KitWindow.headless || KitWindow.gamepads) InitKitGamepads();
    KitDraw = KitDrawState{};
    WindowClosed = false;
    Schedule = FrameSchedule{};
    KitFramesPresented = 0;
    ClearScreen();
    startFailure.started = true;
    return 0;
}

int EndKit() {
    if (KitRenderer == nullptr) return -1;
    NoteKitRunning(false);
    EndStartUpHeap();
    if (!KitWindow.headless) {
        if (!Fullscreen) RememberWindowScale();
        SaveDisplaySettings();
    }
    EndKitGamepads();
    EndKitSound();
    EndKitFonts();
    EndKitImages();
    SDL_DestroyRenderer(KitRenderer);
    KitRenderer = nullptr;
    SDL_FreeSurface(KitFrame);
    KitFrame = nullptr;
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
    // evenly spaced however long each took to draw. Headless nothing is shown,
    // but the renderer's queued draws still run into the back buffer.
    if (!KitWindow.headless) {
        PaceFrame();
        if (!KitDraw.skipPixels) ShowFrame();
    } else if (!KitDraw.skipPixels) {
        SDL_RenderFlush(KitRenderer);
    }
    ++KitFramesPresented;
    EndStartUpHeap();
    // Frames run: what SDL records for textures made from now on comes from the store.
    UseRecordStore();
    FinishPreparedTextures();
    TakePreparedGlyphs();
    StartDecodingSounds();
    return 0;
}

int PumpMessages() {
    if (KitRenderer == nullptr) return -1;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) WindowClosed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) WindowClosed = true;
        if (event.type == SDL_KEYDOWN) HandleKeyDown(event.key);
        HandleGamepadEvent(event);
    }
    if (QuitSignalled()) WindowClosed = true;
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

SDL_Window* KitSdlWindow() { return Window; }
