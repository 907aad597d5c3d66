// The multimedia kit: window, drawing, images, fonts, sound, keyboard, random
// numbers and text files. This is the only interface the game uses to reach the
// machine; everything behind it lives in src/platform/ and is the only code that
// includes SDL.
//
// Handles are small integers. A failed load gives -1 (a text file: 0), and every
// operation given a bad handle does nothing and returns -1. Texts are Shift-JIS
// bytes; lengths are counted in bytes.
#pragma once

#include <cstdint>

using KitColor = std::uint32_t;

// Set-up, before InitKit.
int SetWindowSize(int width, int height);
int ChangeWindowMode(int windowed);
int SetWindowTitle(const char* title);
int SetLogOutput(int enabled);
int SetWindowIconId(int iconId);

// Options of our own build, also before InitKit. Headless: no visible window, no
// audio device, no frame pacing (frames run as fast as the machine allows).
struct KitOptions {
    bool headless = false;
    // Read game controllers into the keyboard snapshot. Always on with a
    // window; headless only when asked (the tests' virtual pads).
    bool gamepads = false;
    // Headless only: open the audio device all the same (the dummy one), so the
    // mixer and the music thread run as with a window (the allocation tests).
    bool headlessSound = false;
};
void SetKitOptions(const KitOptions& options);

// Finds the folder that holds the game's data/ with the files it cannot start
// without (kRequiredDataFiles in data_path.h): beside the executable (a build
// keeps a link to the source tree's data/ there), then share/velmora/ beside
// the executable's bin/ folder, then the share folder the build installs into.
// 0 when found: from then on every "data/..." path the game opens is read
// there, whatever the current directory. -1 when none has it; searched then
// lists the folders looked in, one a line. Without this call "data/..." paths
// are read from the current directory.
int FindDataFolder(char* searched, int searchedSize);

// The path of a file in the user's own folder, where saves and settings live:
// VELMORA_USER_DIR when that is set (tests point it at a scratch folder), else
// SDL's preference path (~/.local/share/velmora/ on Linux). The folder itself is
// made if missing, the file's subfolders are not. 0, or -1 when there is no
// such folder or the path does not fit in size bytes.
int UserFilePath(const char* name, char* path, int size);

// Our own: writes "velmora: PATH: REASON" to the log (the standard error
// stream) the first time a file is reported; later reports of the same file
// are dropped. The loaders call it for a file that is missing or broken: the
// game goes on without it, and the player learns why something is not there.
void ReportBrokenFile(const char* path, const char* reason);

int InitKit();  // 0, or -1 on failure; KitStartError then says why
// Our own: why the last InitKit failed, in words a player can act on.
const char* KitStartError();
// Our own: says why the game cannot start: on the standard error stream as
// "velmora: TEXT", and, for a windowed game when a display exists, in a message
// box that waits for the player to close it.
void ShowStartError(const char* text, bool windowed);
int EndKit();

constexpr int kBackBuffer = -2;
int SelectDrawTarget(int target);
int PresentFrame();   // shows the frame and paces the loop at 60 frames a second
int PumpMessages();   // non-zero once the window has been closed
int ClearScreen();    // black
int ReadAllKeys(std::uint8_t keys[256]);  // keys[scan code] = 1 while held

// Drawing state.
KitColor MakeColor(int r, int g, int b);
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;
int SetBlendMode(int mode, int alpha);
int SetDrawTint(int r, int g, int b);
int SetColorKey(int r, int g, int b);  // transparent colour of later loads
// Our own: 0 turns off the drawing shortcuts that leave the picture unchanged
// (for comparing pictures); 1, the start value, turns them on.
int SetFastDrawing(int enabled);
// Our own: while 1, drawing calls (images, rectangles, text, clearing) check
// their arguments and answer as usual but produce no pixel. For headless runs;
// a frame that will be read (SaveScreenshot, ReadScreenPixels) must be drawn
// with 0, from its ClearScreen on.
int SetPixelsSkipped(int skipped);

// Images.
int LoadImage(const char* path);  // BMP or PNG; -1 on failure
int LoadImageCells(const char* path, int total, int columns, int rows, int cellWidth,
                   int cellHeight, int* handles);  // 0, or -1 (handles then all -1)
// Our own: while 1 (0 at start), pictures cut into cells keep only each
// cell's visible part (pixels not fully transparent), packed into a smaller
// texture; every draw shows the same pixels as from the whole picture.
int SetCellPacking(int packed);
int FreeImage(int handle);
int GetImageSize(int handle, int* width, int* height);
int DrawImage(int x, int y, int handle, int transparent);
int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent);
int DrawImagePivoted(int x, int y, int pivotX, int pivotY, double scale, double angle,
                     int handle, int transparent, int mirror);
int DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent,
                     int mirror);
int DrawRect(int x1, int y1, int x2, int y2, KitColor color, int filled);
// Our own: decodes the picture the image is cut from on a thread of its own,
// so that its first draw does not wait for the file (large sheets take a tenth
// of a second). The thread begins once a frame has been presented; the picture
// becomes ready to draw during a later PresentFrame, or at its first draw,
// which waits only if the thread is still at it (and decodes the picture
// itself if the thread has not begun it). Nothing
// is done while pixels are skipped. 0, or -1 for a bad handle or a full queue
// (the picture is then decoded at its first draw, as any other).
int PrepareImage(int handle);
// Our own: as PrepareImage, for a picture whose opaque images are drawn
// opaque (a room's tile sheets): the copy of the picture those draws read is
// made when the picture becomes ready, not by the first such draw.
int PrepareOpaqueImage(int handle);
// Our own: pictures asked for by PrepareImage that are not yet ready to draw.
int ImagesBeingPrepared();

// Fonts. Type 18 is anti-aliased, 19 anti-aliased with an edge in the edge colour.
constexpr int kFontAntialiased = 18;
constexpr int kFontAntialiasedEdge = 19;
int CreateFontToHandle(const char* face, int size, int thickness, int type, int charSet,
                       int edgeSize, int italic, int handle);
int MeasureText(const char* text, int length, int font);
int DrawText(int x, int y, const char* text, KitColor color, int font, KitColor edgeColor);
// Our own: renders the glyphs of every character of the text (Shift-JIS), as
// DrawText would draw them in the colours and font, on a thread of the kit's
// own that begins once a frame has been presented; a glyph becomes ready to
// draw during a later PresentFrame (a text drawn before that renders its own).
// PrepareFileGlyphs does the same for every character of a text file under
// data/ (its line ends aside). Nothing is done while pixels are skipped. 0, or
// -1 for a bad font, a text too long or a full table of requests.
int PrepareTextGlyphs(const char* text, KitColor color, int font, KitColor edgeColor);
int PrepareFileGlyphs(const char* path, KitColor color, int font, KitColor edgeColor);
// Our own: glyph requests not yet rendered and ready to draw.
int GlyphsBeingPrepared();

// Sound effects and music streams (Ogg Vorbis).
constexpr int kPlayOnce = 1;
constexpr int kPlayLoop = 3;
int LoadSound(const char* path);
int PlaySound(int handle, int playType, int fromStart);
int IsSoundPlaying(int handle);  // 1, 0, or -1 for a bad handle
int StopSound(int handle);
int SetSoundVolume(int volume, int handle);  // 0..255

// The one MIDI track.
int LoadMidi(const char* path);
int PlayMidi(int handle, int playType);
int StopMidi();
int IsMidiPlaying();

// Random numbers: uniform in 0..max.
int RandomInt(int max);
void SeedRandom(std::uint32_t seed);

// The kit's part of a rewind of the game (the replay search and its test): the
// random generator, the frame clock and which sounds play. Headless only: what
// the mixer itself plays is not rewound.
constexpr int kKitRewindVoices = 256 * 3;
struct KitRewindState {
    std::uint64_t random;
    std::uint64_t framesPresented;
    int playingMidi;
    int musicOwner;
    struct Voice {
        bool active;
        bool looping;
        std::uint64_t startFrame;
    } voices[kKitRewindVoices];
};
void TakeKitRewindState(KitRewindState* state);
void PutKitRewindState(const KitRewindState& state);

// Text files, read line by line. Only CR LF ends a line; a line longer than the
// buffer comes back in pieces, never splitting a double-byte character.
int OpenFile(const char* path);  // handle, or 0 on failure
int IsEndOfFile(int handle);     // 1 at the end
int ReadLine(char* buffer, int size, int handle);
int CloseFile(int handle);
// Our own: reads one of the game's own files (named "data/...") now and keeps
// it, so that opening it later in play reads nothing; 0, or -1 when it cannot.
int KeepFile(const char* path);

// The frame in the back buffer as a 640 x 480 PNG (for replays and bug reports).
// Between two frames this is the finished frame that the next PresentFrame shows.
int SaveScreenshot(const char* path);
// The same frame as 640 x 480 pixels 0xAARRGGBB, row by row (for tests).
int ReadScreenPixels(std::uint32_t* pixels);

// For tests: a virtual game controller that SDL reports as plugged in (it is
// opened by the next PumpMessages, as a real one would be). Buttons and axes
// are those of platform/gamepad_keys.h; a trigger takes 0..32767. A pad
// number, or -1; the setters and the detach return 0 or -1.
int AttachVirtualGamepad();
int SetVirtualGamepadButton(int pad, int button, int held);
int SetVirtualGamepadAxis(int pad, int axis, int value);
int DetachVirtualGamepad(int pad);
