#include "platform/kit_glyphs.h"

#include "platform/kit_internal.h"
#include "platform/lasting.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kGlyphSlots = 16384;           // a power of two
constexpr int kMostGlyphs = kGlyphSlots / 2;  // the table is emptied beyond this
constexpr int kMaxRunGlyphs = 1024;
constexpr int kMaxGlyphFonts = 160;           // font ids: twice the kit's font handles, and one
constexpr int kMaxGlyphRequests = 96;
constexpr int kMaxRequestBytes = 2048;
constexpr int kMaxPreparedGlyphs = 8192;
constexpr int kMaxFileBytes = 64 * 1024;
constexpr int kPlaceSlots = 16384;  // a power of two
constexpr int kMaxPreparedPlaces = 8192;
// The key of a glyph's place in a line, told apart from its pictures' keys
// (whose colours have 24 bits).
constexpr std::uint32_t kPlaceKey = 1u << 24;

struct Glyph {
    bool used = false;
    int font = 0;
    std::uint32_t rgb = 0;
    std::uint32_t codepoint = 0;
    // The glyph's ink in the atlas, and where it sits from the pen and the
    // line's top (before the line moves down for glyphs above the ascent).
    SDL_Rect atlas{};
    int inkX = 0;
    int inkY = 0;
    int advance = 0;
    int minX = 0;  // the font's metrics, for where a line starts
    int maxY = 0;
};

// Where a glyph sits in a line of its font, as SDL_ttf lays a line out to
// measure it: the pen moves on by the shaped advance (26.6 fixed point, which
// keeps the Mincho face's fractional advances), and the glyph's box starts
// left pixels right of the pen's whole pixel and is width pixels wide.
struct GlyphPlace {
    bool used = false;
    int font = 0;
    std::uint32_t codepoint = 0;
    int advance64 = 0;
    int left = 0;
    int width = 0;
};

Glyph Glyphs[kGlyphSlots];
int GlyphCount = 0;
SDL_Texture* Atlas = nullptr;
// The atlas's own pixels (the software renderer's streaming textures hand out
// their memory): the glyph thread writes its glyphs there, each into room no
// other glyph has, and the main thread draws only glyphs it has taken.
std::uint8_t* AtlasPixels = nullptr;
int AtlasPitch = 0;
// Shelf packing: glyphs fill a row left to right, a row as tall as its tallest.
// Both threads place glyphs, under the lock.
Lasting<std::mutex> AtlasLockStore;
std::mutex& AtlasLock = AtlasLockStore.value;
int ShelfX = 0;
int ShelfY = 0;
int ShelfHeight = 0;

// The glyph thread's requests, filled by the main thread (under the lock) and
// taken in order by the thread.
struct GlyphFontSource {
    bool known = false;
    bool measured = false;  // its glyphs' places are measured too
    char path[1024] = "";
    int size = 0;
    int style = 0;
    int hinting = 0;
    int outline = 0;
};
struct GlyphRequest {
    int font = 0;
    std::uint32_t rgb = 0;
    bool fromFile = false;
    char text[kMaxRequestBytes] = "";
};
Lasting<std::mutex> RequestLockStore;
Lasting<std::condition_variable> RequestQueuedStore;
std::mutex& RequestLock = RequestLockStore.value;
std::condition_variable& RequestQueued = RequestQueuedStore.value;
GlyphFontSource FontSources[kMaxGlyphFonts];
GlyphRequest Requests[kMaxGlyphRequests];
int RequestCount = 0;
int RequestsDone = 0;  // requests the thread has finished
bool ThreadBegun = false;
bool ThreadStopping = false;
std::atomic<bool> StopAsked{false};  // read between glyphs, so that a stop need not wait for a whole request
SDL_Thread* GlyphThread = nullptr;

// Glyphs the thread has finished, in order; the main thread takes them up to
// PreparedCount (release and acquire order the records and their pixels).
Glyph Prepared[kMaxPreparedGlyphs];
std::atomic<int> PreparedCount{0};
int TakenCount = 0;

// Glyphs' places, measured on the thread and taken by the main thread the same way.
GlyphPlace Places[kPlaceSlots];
int PlaceCount = 0;
GlyphPlace PreparedPlaces[kMaxPreparedPlaces];
std::atomic<int> PreparedPlaceCount{0};
int TakenPlaceCount = 0;

struct RunGlyph {
    std::uint32_t codepoint;
    int pen;
};
RunGlyph Run[kMaxRunGlyphs];

void StopGlyphThread() {
    if (GlyphThread == nullptr) return;
    {
        std::lock_guard<std::mutex> hold(RequestLock);
        ThreadStopping = true;
    }
    StopAsked.store(true);
    RequestQueued.notify_all();
    SDL_WaitThread(GlyphThread, nullptr);
    GlyphThread = nullptr;
    StopAsked.store(false);
}

// Empties the table and the atlas. The thread is stopped first (its glyphs
// not yet taken are dropped): what it renders next would go into room that is
// given out again. The glyphs still asked for are then rendered on their first sight.
void ForgetGlyphs() {
    StopGlyphThread();
    for (Glyph& glyph : Glyphs) glyph = Glyph{};
    GlyphCount = 0;
    TakenCount = PreparedCount.load(std::memory_order_acquire);
    std::lock_guard<std::mutex> hold(AtlasLock);
    ShelfX = 0;
    ShelfY = 0;
    ShelfHeight = 0;
}

std::uint32_t KeyHash(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    std::uint32_t h = codepoint * 2654435761u ^ static_cast<std::uint32_t>(font) * 40503u ^ rgb * 2246822519u;
    return h ^ (h >> 15);
}

std::uint32_t SlotOf(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    return KeyHash(font, rgb, codepoint) & (kGlyphSlots - 1);
}

Glyph* FindGlyph(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    for (std::uint32_t slot = SlotOf(font, rgb, codepoint);; slot = (slot + 1) & (kGlyphSlots - 1)) {
        Glyph& glyph = Glyphs[slot];
        if (!glyph.used) return nullptr;
        if (glyph.font == font && glyph.rgb == rgb && glyph.codepoint == codepoint) return &glyph;
    }
}

Glyph* FreeSlot(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    for (std::uint32_t slot = SlotOf(font, rgb, codepoint);; slot = (slot + 1) & (kGlyphSlots - 1)) {
        if (!Glyphs[slot].used) return &Glyphs[slot];
    }
}

bool MakeAtlas() {
    if (Atlas != nullptr) return true;
    Atlas = SDL_CreateTexture(KitRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kAtlasSize,
                              kAtlasSize);
    if (Atlas == nullptr) return false;
    SDL_SetTextureBlendMode(Atlas, SDL_BLENDMODE_BLEND);
    void* pixels = nullptr;
    if (SDL_LockTexture(Atlas, nullptr, &pixels, &AtlasPitch) == 0) {
        AtlasPixels = static_cast<std::uint8_t*>(pixels);
        SDL_UnlockTexture(Atlas);
    }
    // SDL builds a texture's blitter on its first draw, with an allocation:
    // one clear pixel of the new atlas builds it now.
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderCopy(KitRenderer, Atlas, &pixel, &pixel);
    SDL_RenderFlush(KitRenderer);
    return true;
}

// A place in the atlas for a w x h picture; false when it is full.
bool PlaceInAtlas(int w, int h, SDL_Rect* place) {
    std::lock_guard<std::mutex> hold(AtlasLock);
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (ShelfX + w > kAtlasSize) {
        ShelfY += ShelfHeight;
        ShelfX = 0;
        ShelfHeight = 0;
    }
    if (ShelfY + h > kAtlasSize) return false;
    *place = SDL_Rect{ShelfX, ShelfY, w, h};
    ShelfX += w;
    ShelfHeight = std::max(ShelfHeight, h);
    return true;
}

// The smallest box holding every pixel that is not fully transparent.
SDL_Rect InkOf(const SDL_Surface* surface) {
    int left = surface->w;
    int right = -1;
    int top = surface->h;
    int bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// A glyph rendered alone, its ink found: the part either thread does. Null
// surface for a glyph without ink (a space). False when it cannot be rendered.
struct RenderedGlyph {
    SDL_Surface* surface = nullptr;  // ARGB8888
    SDL_Rect ink{0, 0, 0, 0};
    Glyph record;  // all but the atlas place
};

bool RenderAlone(TTF_Font* font, int id, std::uint32_t rgb, std::uint32_t codepoint, RenderedGlyph* out) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, colour);
    SDL_Rect ink{0, 0, 0, 0};
    if (surface != nullptr) {
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = converted;
            if (surface == nullptr) return false;
        }
        ink = InkOf(surface);
    }
    out->surface = surface;
    out->ink = ink;
    Glyph& glyph = out->record;
    glyph.used = true;
    glyph.font = id;
    glyph.rgb = rgb;
    glyph.codepoint = codepoint;
    // A glyph rendered alone starts at its left edge when that lies left of
    // the pen, and moves down by what rises above the ascent.
    glyph.inkX = ink.x + std::min(0, minX);
    glyph.inkY = ink.y - std::max(0, maxY - TTF_FontAscent(font));
    glyph.advance = advance;
    glyph.minX = minX;
    glyph.maxY = maxY;
    return true;
}

void InsertGlyph(const Glyph& record) {
    *FreeSlot(record.font, record.rgb, record.codepoint) = record;
    ++GlyphCount;
}

// Renders a glyph into the atlas (emptying it first when it is full).
Glyph* RenderGlyph(const GlyphFont& font, std::uint32_t rgb, std::uint32_t codepoint) {
    if (!MakeAtlas()) return nullptr;
    RenderedGlyph rendered;
    if (!RenderAlone(font.font, font.id, rgb, codepoint, &rendered)) return nullptr;
    const SDL_Rect& ink = rendered.ink;
    if (GlyphCount >= kMostGlyphs) ForgetGlyphs();
    SDL_Rect place{0, 0, 0, 0};
    if (ink.w > 0 && !PlaceInAtlas(ink.w, ink.h, &place)) {
        ForgetGlyphs();
        if (!PlaceInAtlas(ink.w, ink.h, &place)) {
            SDL_FreeSurface(rendered.surface);
            return nullptr;
        }
    }
    if (ink.w > 0) {
        const SDL_Surface* surface = rendered.surface;
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
        SDL_UpdateTexture(Atlas, &place, pixels, surface->pitch);
    }
    if (rendered.surface != nullptr) SDL_FreeSurface(rendered.surface);
    rendered.record.atlas = place;
    InsertGlyph(rendered.record);
    return FindGlyph(font.id, rgb, codepoint);
}

// The glyph thread's side.

// What the thread has rendered, so that a character met again is skipped.
constexpr int kDoneSlots = 32768;  // a power of two, above the glyphs and places the thread can hand over
std::uint64_t DoneKeys[kDoneSlots];

// True the first time the key is seen (0 is never a key: ids start at 2).
bool FirstTime(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    const std::uint64_t key = (static_cast<std::uint64_t>(font) << 56) ^ (static_cast<std::uint64_t>(rgb) << 24) ^ codepoint;
    for (std::uint32_t slot = KeyHash(font, rgb, codepoint) & (kDoneSlots - 1);; slot = (slot + 1) & (kDoneSlots - 1)) {
        if (DoneKeys[slot] == key) return false;
        if (DoneKeys[slot] == 0) {
            DoneKeys[slot] = key;
            return true;
        }
    }
}

// Renders one glyph into the atlas and hands its record over; false once the
// atlas or the table of finished glyphs is full.
bool PrepareOne(TTF_Font* font, int id, std::uint32_t rgb, std::uint32_t codepoint) {
    if (PreparedCount.load(std::memory_order_relaxed) >= kMaxPreparedGlyphs) return false;
    if (!FirstTime(id, rgb, codepoint)) return true;
    RenderedGlyph rendered;
    if (!RenderAlone(font, id, rgb, codepoint, &rendered)) return true;  // drawn as on the main thread: not at all
    const SDL_Rect& ink = rendered.ink;
    SDL_Rect place{0, 0, 0, 0};
    const bool placed = ink.w == 0 || PlaceInAtlas(ink.w, ink.h, &place);
    if (placed && ink.w > 0) {
        const SDL_Surface* surface = rendered.surface;
        for (int y = 0; y < ink.h; ++y) {
            std::memcpy(AtlasPixels + static_cast<std::ptrdiff_t>(place.y + y) * AtlasPitch + place.x * 4,
                        static_cast<const std::uint8_t*>(surface->pixels) + (ink.y + y) * surface->pitch + ink.x * 4,
                        static_cast<std::size_t>(ink.w) * 4);
        }
    }
    if (rendered.surface != nullptr) SDL_FreeSurface(rendered.surface);
    if (!placed) return false;
    const int at = PreparedCount.load(std::memory_order_relaxed);
    Prepared[at] = rendered.record;
    Prepared[at].atlas = place;
    PreparedCount.store(at + 1, std::memory_order_release);
    return true;
}

// The thread's own Shift-JIS reading and copies of the fonts: one open font a
// file, set to each request's size, hinting, style and edge in turn (a face
// a font would take several megabytes the session keeps no use for). A font
// whose places are measured has beside it the file's FreeType face and a
// HarfBuzz font on it, set up as SDL_ttf sets up its own to shape a line.
constexpr int kMaxThreadFiles = 8;
struct ThreadFile {
    const char* path = nullptr;
    TTF_Font* font = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};
struct ThreadState {
    iconv_t convert = reinterpret_cast<iconv_t>(-1);
    FT_Library freetype = nullptr;
    hb_buffer_t* line = nullptr;
    ThreadFile files[kMaxThreadFiles];
    char file[kMaxFileBytes + 1];
    char utf8[kMaxFileBytes * 3 + 1];
};

void CloseThreadFonts(ThreadState& state) {
    for (ThreadFile& file : state.files) {
        if (file.font != nullptr) TTF_CloseFont(file.font);
        if (file.shaper != nullptr) hb_font_destroy(file.shaper);
        if (file.face != nullptr) FT_Done_Face(file.face);
        file = ThreadFile{};
    }
}

ThreadFile* ThreadFont(ThreadState& state, int id) {
    if (id < 0 || id >= kMaxGlyphFonts || !FontSources[id].known) return nullptr;
    const GlyphFontSource& source = FontSources[id];
    int at = 0;
    while (at < kMaxThreadFiles && state.files[at].path != nullptr && std::strcmp(state.files[at].path, source.path) != 0) {
        ++at;
    }
    if (at == kMaxThreadFiles) return nullptr;
    ThreadFile& file = state.files[at];
    if (file.font == nullptr) {
        file.font = TTF_OpenFont(source.path, source.size);
        if (file.font == nullptr) return nullptr;
        file.path = source.path;
    }
    // Each setter empties the font's own glyph cache only when it changes something.
    TTF_SetFontSize(file.font, source.size);
    if (TTF_GetFontStyle(file.font) != source.style) TTF_SetFontStyle(file.font, source.style);
    if (TTF_GetFontHinting(file.font) != source.hinting) TTF_SetFontHinting(file.font, source.hinting);
    if (TTF_GetFontOutline(file.font) != source.outline) TTF_SetFontOutline(file.font, source.outline);
    if (!source.measured || state.freetype == nullptr) return &file;
    if (file.face == nullptr && FT_New_Face(state.freetype, source.path, 0, &file.face) != 0) {
        file.face = nullptr;
        return &file;
    }
    // The size as SDL_ttf sets it (points at 72 dots an inch: pixels), and
    // the hinting's load flags, which decide the advances the shaper sees.
    if (FT_Set_Char_Size(file.face, 0, source.size * 64, 0, 0) != 0) return &file;
    if (file.shaper == nullptr) file.shaper = hb_ft_font_create_referenced(file.face);
    hb_ft_font_changed(file.shaper);
    hb_ft_font_set_load_flags(file.shaper, FT_LOAD_DEFAULT | (source.hinting == TTF_HINTING_LIGHT
                                                                   ? FT_LOAD_TARGET_LIGHT
                                                                   : FT_LOAD_TARGET_NORMAL));
    return &file;
}

// Measures where one character's glyph sits in a line of the font and hands
// the place over. The character is shaped alone, as SDL_ttf shapes a line
// (left to right, script unknown, kerning on); its box is SDL_ttf's own for
// the glyph the shaper chose, which is the character's, or the space's where
// the shaper stands a space in for a space character the face lacks (U+3000
// in the sans face). False once the table of finished places is full.
bool MeasurePlace(ThreadState& state, const ThreadFile& file, int id, std::uint32_t codepoint) {
    if (PreparedPlaceCount.load(std::memory_order_relaxed) >= kMaxPreparedPlaces) return false;
    if (file.shaper == nullptr || !FirstTime(id, kPlaceKey, codepoint)) return true;
    hb_buffer_clear_contents(state.line);
    hb_buffer_set_direction(state.line, HB_DIRECTION_LTR);
    hb_buffer_set_script(state.line, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_codepoints(state.line, &codepoint, 1, 0, 1);
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(file.shaper, state.line, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(state.line, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(state.line, &count);
    if (count != 1 || positions[0].x_offset != 0 || positions[0].y_offset != 0) return true;
    std::uint32_t boxOf = codepoint;
    if (glyphs[0].codepoint != FT_Get_Char_Index(file.face, codepoint)) {
        if (glyphs[0].codepoint != FT_Get_Char_Index(file.face, ' ')) return true;  // measured whole instead
        boxOf = ' ';
    }
    int minX = 0;
    int maxX = 0;
    if (TTF_GlyphMetrics32(file.font, boxOf, &minX, &maxX, nullptr, nullptr, nullptr) != 0) return true;
    const int at = PreparedPlaceCount.load(std::memory_order_relaxed);
    PreparedPlaces[at] = GlyphPlace{true, id, codepoint, positions[0].x_advance, minX, maxX - minX};
    PreparedPlaceCount.store(at + 1, std::memory_order_release);
    return true;
}

// The request's text in UTF-8 (a byte that is not Shift-JIS is skipped).
const char* RequestText(ThreadState& state, const GlyphRequest& request) {
    const char* text = request.text;
    std::size_t length = std::strlen(text);
    if (request.fromFile) {
        std::FILE* file = std::fopen(request.text, "rb");
        if (file == nullptr) return "";
        length = std::fread(state.file, 1, kMaxFileBytes, file);
        std::fclose(file);
        state.file[length] = '\0';
        text = state.file;
    }
    char* in = const_cast<char*>(text);
    std::size_t inLeft = length;
    char* out = state.utf8;
    std::size_t outLeft = sizeof state.utf8 - 1;
    if (state.convert == reinterpret_cast<iconv_t>(-1)) {
        std::memcpy(out, in, std::min(inLeft, outLeft));
        out += std::min(inLeft, outLeft);
    } else {
        while (inLeft > 0 && outLeft > 0) {
            if (iconv(state.convert, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
            if (outLeft == 0) break;
            ++in;
            --inLeft;
        }
    }
    *out = '\0';
    return state.utf8;
}

std::uint32_t NextCodepoint(const char*& text);

int GlyphWork(void*) {
    static ThreadState state;  // large: not on the thread's stack
    state.convert = iconv_open("UTF-8", "CP932");
    if (state.convert == reinterpret_cast<iconv_t>(-1)) state.convert = iconv_open("UTF-8", "SHIFT_JIS");
    if (FT_Init_FreeType(&state.freetype) != 0) state.freetype = nullptr;
    state.line = hb_buffer_create();
    bool full = false;
    bool placesFull = false;
    for (;;) {
        GlyphRequest request;
        {
            std::unique_lock<std::mutex> hold(RequestLock);
            while (!ThreadStopping && (!ThreadBegun || RequestsDone == RequestCount)) RequestQueued.wait(hold);
            if (ThreadStopping) break;
            request = Requests[RequestsDone];
        }
        const ThreadFile* file = full ? nullptr : ThreadFont(state, request.font);
        if (file != nullptr) {
            for (const char* at = RequestText(state, request); *at != '\0' && !full && !StopAsked.load();) {
                const std::uint32_t codepoint = NextCodepoint(at);
                if (codepoint < 0x20) continue;  // line ends
                full = !PrepareOne(file->font, request.font, request.rgb, codepoint);
                if (!placesFull) placesFull = !MeasurePlace(state, *file, request.font, codepoint);
            }
        }
        std::lock_guard<std::mutex> hold(RequestLock);
        ++RequestsDone;
        // Nothing more asked for: the fonts' memory goes back until more is.
        if (RequestsDone == RequestCount) CloseThreadFonts(state);
    }
    CloseThreadFonts(state);
    if (state.line != nullptr) hb_buffer_destroy(state.line);
    state.line = nullptr;
    if (state.freetype != nullptr) FT_Done_FreeType(state.freetype);
    state.freetype = nullptr;
    if (state.convert != reinterpret_cast<iconv_t>(-1)) iconv_close(state.convert);
    state.convert = reinterpret_cast<iconv_t>(-1);
    return 0;
}

void TakeFinishedGlyphs() {
    const int finished = PreparedCount.load(std::memory_order_acquire);
    for (; TakenCount < finished; ++TakenCount) {
        const Glyph& record = Prepared[TakenCount];
        if (FindGlyph(record.font, record.rgb, record.codepoint) != nullptr) continue;
        if (GlyphCount >= kMostGlyphs) {
            ForgetGlyphs();
            return;
        }
        InsertGlyph(record);
    }
}

GlyphPlace* FindPlace(int font, std::uint32_t codepoint) {
    for (std::uint32_t slot = KeyHash(font, kPlaceKey, codepoint) & (kPlaceSlots - 1);; slot = (slot + 1) & (kPlaceSlots - 1)) {
        GlyphPlace& place = Places[slot];
        if (!place.used) return nullptr;
        if (place.font == font && place.codepoint == codepoint) return &place;
    }
}

// The places the thread has finished, while the table has room (half full at
// most, so that a search always ends); a place left out is measured whole.
void TakeFinishedPlaces() {
    const int finished = PreparedPlaceCount.load(std::memory_order_acquire);
    for (; TakenPlaceCount < finished && PlaceCount < kPlaceSlots / 2; ++TakenPlaceCount) {
        const GlyphPlace& record = PreparedPlaces[TakenPlaceCount];
        if (FindPlace(record.font, record.codepoint) != nullptr) continue;
        std::uint32_t slot = KeyHash(record.font, kPlaceKey, record.codepoint) & (kPlaceSlots - 1);
        while (Places[slot].used) slot = (slot + 1) & (kPlaceSlots - 1);
        Places[slot] = record;
        ++PlaceCount;
    }
}

const GlyphPlace* PlaceOf(int font, std::uint32_t codepoint) {
    if (const GlyphPlace* place = FindPlace(font, codepoint)) return place;
    if (TakenPlaceCount == PreparedPlaceCount.load(std::memory_order_acquire)) return nullptr;
    TakeFinishedPlaces();
    return FindPlace(font, codepoint);
}

Glyph* GlyphOf(const GlyphFont& font, std::uint32_t rgb, std::uint32_t codepoint) {
    if (Glyph* glyph = FindGlyph(font.id, rgb, codepoint)) return glyph;
    // Perhaps finished since the last frame was presented.
    if (TakenCount < PreparedCount.load(std::memory_order_acquire)) {
        TakeFinishedGlyphs();
        if (Glyph* glyph = FindGlyph(font.id, rgb, codepoint)) return glyph;
    }
    return RenderGlyph(font, rgb, codepoint);
}

// The next character of UTF-8 text; a broken sequence reads as one "?".
std::uint32_t NextCodepoint(const char*& text) {
    const auto lead = static_cast<unsigned char>(*text++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return '?';
    std::uint32_t codepoint = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        const auto next = static_cast<unsigned char>(*text);
        if ((next & 0xC0) != 0x80) return '?';
        codepoint = codepoint << 6 | (next & 0x3F);
        ++text;
    }
    return codepoint;
}

}  // namespace

bool DrawGlyphRun(const GlyphFont& font, const char* utf8, std::uint32_t rgb, int x, int y, std::uint8_t tintR,
                  std::uint8_t tintG, std::uint8_t tintB, std::uint8_t alpha) {
    // First the pens and how far the line's picture reaches left of the first
    // pen and above the ascent, as a line rendered whole is laid out.
    int count = 0;
    int pen = 0;
    int leftMost = 0;
    int highest = 0;
    const int ascent = TTF_FontAscent(font.font);
    for (const char* at = utf8; *at != '\0' && count < kMaxRunGlyphs;) {
        const std::uint32_t codepoint = NextCodepoint(at);
        const Glyph* glyph = GlyphOf(font, rgb, codepoint);
        if (glyph == nullptr) return false;
        Run[count++] = RunGlyph{codepoint, pen};
        leftMost = std::min(leftMost, pen + glyph->minX);
        highest = std::max(highest, glyph->maxY - ascent);
        pen += glyph->advance;
    }
    const int startX = x - leftMost;
    const int startY = y + highest;
    if (!MakeAtlas()) return false;
    SDL_SetTextureColorMod(Atlas, tintR, tintG, tintB);
    SDL_SetTextureAlphaMod(Atlas, alpha);
    for (int i = 0; i < count; ++i) {
        // Found again: a glyph rendered after it may have emptied the atlas.
        const Glyph* glyph = GlyphOf(font, rgb, Run[i].codepoint);
        if (glyph == nullptr) return false;
        if (glyph->atlas.w == 0) continue;
        const SDL_Rect target{startX + Run[i].pen + glyph->inkX, startY + glyph->inkY, glyph->atlas.w,
                              glyph->atlas.h};
        SDL_RenderCopy(KitRenderer, Atlas, &glyph->atlas, &target);
    }
    return true;
}

int MeasureGlyphRun(int id, const char* utf8) {
    // As SDL_ttf measures a line: the union of the glyphs' boxes, each from
    // its pen's whole pixel, and of the pen's last whole pixel (a line of
    // spaces has their width).
    int pen64 = 0;
    int left = 0;
    int right = 0;
    for (const char* at = utf8; *at != '\0';) {
        const GlyphPlace* place = PlaceOf(id, NextCodepoint(at));
        if (place == nullptr) return -1;
        const int boxLeft = (pen64 >> 6) + place->left;
        left = std::min(left, boxLeft);
        right = std::max(right, boxLeft + place->width);
        pen64 += place->advance64;
    }
    right = std::max(right, pen64 >> 6);
    return right - left;
}

void EndGlyphs() {
    ForgetGlyphs();
    if (Atlas != nullptr) SDL_DestroyTexture(Atlas);
    Atlas = nullptr;
    AtlasPixels = nullptr;
    std::lock_guard<std::mutex> hold(RequestLock);
    for (GlyphFontSource& source : FontSources) source = GlyphFontSource{};
    RequestCount = 0;
    RequestsDone = 0;
    ThreadBegun = false;
    ThreadStopping = false;
    PreparedCount.store(0);
    TakenCount = 0;
    for (GlyphPlace& place : Places) place = GlyphPlace{};
    PlaceCount = 0;
    PreparedPlaceCount.store(0);
    TakenPlaceCount = 0;
    for (std::uint64_t& key : DoneKeys) key = 0;
}

void RegisterGlyphFont(int id, const char* path, int size, int style, int hinting, int outline) {
    if (id < 0 || id >= kMaxGlyphFonts || path == nullptr) return;
    std::lock_guard<std::mutex> hold(RequestLock);
    if (ThreadBegun) return;  // the thread may be reading the table
    GlyphFontSource& source = FontSources[id];
    source.known = std::snprintf(source.path, sizeof source.path, "%s", path) < static_cast<int>(sizeof source.path);
    source.size = size;
    source.style = style;
    source.hinting = hinting;
    source.outline = outline;
    // The fonts whose lines are measured from their glyphs' places: plain
    // ones, hinted as the game's fonts are (the tests check every text the
    // game measures in them against SDL_ttf's own measure).
    source.measured = outline == 0 && style == TTF_STYLE_NORMAL &&
                      (hinting == TTF_HINTING_NORMAL || hinting == TTF_HINTING_LIGHT);
}

bool QueueGlyphs(int id, std::uint32_t rgb, const char* shiftJis, bool fromFile) {
    if (shiftJis == nullptr || std::strlen(shiftJis) >= static_cast<std::size_t>(kMaxRequestBytes)) return false;
    {
        std::lock_guard<std::mutex> hold(RequestLock);
        if (RequestCount == kMaxGlyphRequests) return false;
        GlyphRequest& request = Requests[RequestCount];
        request.font = id;
        request.rgb = rgb;
        request.fromFile = fromFile;
        std::snprintf(request.text, sizeof request.text, "%s", shiftJis);
        ++RequestCount;
    }
    RequestQueued.notify_all();
    return true;
}

void DropGlyphRequests() {
    std::lock_guard<std::mutex> hold(RequestLock);
    if (!ThreadBegun) RequestCount = 0;
}

void TakePreparedGlyphs() {
    TakeFinishedGlyphs();
    TakeFinishedPlaces();
    if (GlyphThread != nullptr || KitRenderer == nullptr) return;
    {
        std::lock_guard<std::mutex> hold(RequestLock);
        if (RequestCount == 0 || ThreadBegun) return;
    }
    // The atlas (and where its pixels are) before the thread writes into it.
    if (!MakeAtlas() || AtlasPixels == nullptr) return;
    {
        std::lock_guard<std::mutex> hold(RequestLock);
        ThreadBegun = true;
    }
    GlyphThread = SDL_CreateThread(GlyphWork, "velmora-glyphs", nullptr);
}

void StopGlyphThreadAtExit() {
    // Never from the thread itself (a library could call exit() from it).
    if (GlyphThread == nullptr || SDL_ThreadID() == SDL_GetThreadID(GlyphThread)) return;
    StopGlyphThread();
}

int PendingGlyphs() {
    std::lock_guard<std::mutex> hold(RequestLock);
    if (GlyphThread == nullptr && ThreadBegun) return 0;  // stopped: nothing more comes
    return RequestCount - RequestsDone + (PreparedCount.load(std::memory_order_acquire) - TakenCount) +
           (PreparedPlaceCount.load(std::memory_order_acquire) - TakenPlaceCount);
}
