// State shared by the kit's own files; nothing outside src/platform/ sees it.
#pragma once

#include <SDL.h>

#include <cstdint>

struct KitWindowSettings {
    int width = 640;
    int height = 480;
    int windowed = 1;
    char title[128] = "";
    int iconId = 0;
    bool headless = false;
    bool gamepads = false;
    bool headlessSound = false;
};

struct KitDrawState {
    int blendMode = 0;  // kBlendNone or kBlendAlpha
    int blendAlpha = 255;
    int tintR = 255;
    int tintG = 255;
    int tintB = 255;
    int keyR = 255;
    int keyG = 255;
    int keyB = 255;
    // Shortcuts that leave the picture unchanged (skipping draws that change no
    // pixel, copying opaque images, mirroring from a mirrored copy); off, every
    // draw takes the renderer's general path, to compare pictures against.
    bool fastDrawing = true;
    // Headless runs whose frames nobody looks at: every drawing call checks its
    // arguments and answers as usual, and no pixel is produced.
    bool skipPixels = false;
};

constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

extern KitWindowSettings KitWindow;
extern KitDrawState KitDraw;
extern SDL_Renderer* KitRenderer;  // null before InitKit and after EndKit
// The 640 x 480 back buffer the renderer draws into (the window's pixel format).
// Flush the renderer before touching its pixels directly.
extern SDL_Surface* KitFrame;
// Frames presented since InitKit: the clock that sound playing times follow.
extern std::uint64_t KitFramesPresented;
// The random generator's state, for a rewind (TakeKitRewindState).
std::uint64_t& KitRandomState();

// The game's window, null before InitKit and after EndKit (for the tests that
// look at it as the window system sees it).
SDL_Window* KitSdlWindow();

// The reason KitStartError gives, printf-style.
void SetKitStartError(const char* format, ...);

// Start and end of the parts that need the kit's renderer or audio.
void InitKitImages();
void EndKitImages();
bool InitKitFonts();
void EndKitFonts();
// MeasureText's two ways: summed from the glyphs' places measured ahead (-1
// while one is not ready), and shaped whole by SDL_ttf (which allocates). The
// tests hold the two to each other, for every text the log sees measured.
int MeasureTextFromGlyphs(const char* text, int length, int font);
int MeasureTextWhole(const char* text, int length, int font);
void SetMeasuredTextLog(void (*log)(const char* text, int length, int font));
// soundFontSetting: the soundfont named in the settings, or "" (see
// soundfont_lookup.h for where else it is looked for).
void InitKitSound(const char* soundFontSetting);
void EndKitSound();
// Starts decoding the sound effects loaded so far on a thread (once a frame has
// been shown, so that start-up has the processor to itself).
void StartDecodingSounds();
// Joins the sound decoding thread, stopping it after the sound under way: at
// exit, so that no thread is left behind unjoined. Not from the thread itself.
void JoinSoundDecoder();
// Sound effects queued for the decoding thread and not decoded yet.
int SoundsBeingDecoded();
void InitKitGamepads();
void EndKitGamepads();
void HandleGamepadEvent(const SDL_Event& event);
// The folder F12 screenshots go to, with its "/" at the end: the user's
// pictures folder, or the user's own folder when there is none.
bool ScreenshotFolder(char* folder, int size);
// Adds the keys the open game controllers press to a keyboard snapshot.
void AddGamepadsToKeys(std::uint8_t keys[256]);
