// Fonts and text. Faces are found through fontconfig; the game's two faces,
// which Linux does not have, stand in as a proportional Mincho and a clean sans.
// Texts arrive as Shift-JIS (code page 932) and are converted for rendering.
// Text is drawn from glyphs rendered once each (kit_glyphs.cpp), so a text that
// changes every frame renders nothing new.
#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/kit_glyphs.h"
#include "platform/kit_internal.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxFonts = 64;
constexpr int kTextCacheSize = 128;
constexpr int kMaxCachedText = 512;
constexpr int kMaxTextBytes = 4096;
constexpr int kDefaultFontSize = 16;

// "ＭＳ Ｐ明朝" in Shift-JIS: full-width M, S, space, P, then the two kanji.
constexpr char kMinchoFace[] = "\x82\x6C\x82\x72\x81\x40\x82\x6F\x96\xBE\x92\xA9";
constexpr char kMinchoStandIn[] = "IPAPMincho";
constexpr char kSansFace[] = "Verdana";
constexpr char kSansStandIn[] = "DejaVu Sans";

struct Font {
    TTF_Font* font = nullptr;
    TTF_Font* edgeFont = nullptr;  // the same face with an outline, for type 19
    int edge = 0;                  // outline width in pixels, 0 without an edge
    // What it was made from, so that the same font asked for again is shared.
    char face[64] = {};
    int size = 0;
    int type = 0;
    int italic = 0;
};

// A width measured whole, so that a text measured every frame before its
// glyphs' places are ready (centred captions, highlights the width of a menu
// entry) is shaped once: shaping allocates.
struct MeasuredText {
    int font = 0;
    int length = 0;
    int width = 0;
    std::uint64_t lastUsed = 0;
    char text[kMaxCachedText] = {};
};

Font Fonts[kMaxFonts];
MeasuredText MeasureCache[kTextCacheSize];
std::uint64_t TextUseClock = 0;
void (*MeasuredTextLog)(const char* text, int length, int font) = nullptr;
iconv_t ShiftJisToUtf8 = reinterpret_cast<iconv_t>(-1);
char Utf8Buffer[kMaxTextBytes * 3 + 1];

Font* FontOf(int handle) {
    if (handle < 1 || handle > kMaxFonts || Fonts[handle - 1].font == nullptr) return nullptr;
    return &Fonts[handle - 1];
}

// Converts up to length bytes (stopping at a zero byte) into Utf8Buffer. A byte
// that is not valid Shift-JIS is shown as "?" rather than dropping the rest.
const char* ToUtf8(const char* text, int length) {
    Utf8Buffer[0] = '\0';
    if (text == nullptr || length <= 0) return Utf8Buffer;
    if (length > kMaxTextBytes) length = kMaxTextBytes;
    const auto actual = static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
    char* in = const_cast<char*>(text);
    std::size_t inLeft = static_cast<std::size_t>(actual);
    char* out = Utf8Buffer;
    std::size_t outLeft = sizeof Utf8Buffer - 1;
    if (ShiftJisToUtf8 == reinterpret_cast<iconv_t>(-1)) {
        std::memcpy(out, in, inLeft);
        out += inLeft;
    } else {
        iconv(ShiftJisToUtf8, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0 && outLeft > 0) {
            if (iconv(ShiftJisToUtf8, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) break;
            if (outLeft == 0) break;
            *out++ = '?';
            --outLeft;
            ++in;
            --inLeft;
        }
    }
    *out = '\0';
    return Utf8Buffer;
}

// The file of the face fontconfig finds best for the pattern, or false.
bool MatchFontFile(const char* family, char* path, int pathSize) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (pattern == nullptr) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            std::snprintf(path, static_cast<std::size_t>(pathSize), "%s", reinterpret_cast<const char*>(file));
            found = true;
        }
        FcPatternDestroy(match);
    }
    return found;
}

const char* StandInFamily(const char* face) {
    if (std::strcmp(face, kMinchoFace) == 0) return kMinchoStandIn;
    if (std::strcmp(face, kSansFace) == 0) return kSansStandIn;
    static char converted[256];
    std::snprintf(converted, sizeof converted, "%s", ToUtf8(face, static_cast<int>(std::strlen(face))));
    return converted;
}

}  // namespace

bool InitKitFonts() {
    if (TTF_Init() != 0) return false;
    if (FcInit() == FcFalse) {
        TTF_Quit();
        return false;
    }
    ShiftJisToUtf8 = iconv_open("UTF-8", "CP932");
    if (ShiftJisToUtf8 == reinterpret_cast<iconv_t>(-1)) ShiftJisToUtf8 = iconv_open("UTF-8", "SHIFT_JIS");
    return true;
}

void EndKitFonts() {
    EndGlyphs();
    for (MeasuredText& entry : MeasureCache) entry = MeasuredText{};
    for (Font& font : Fonts) {
        if (font.font != nullptr) TTF_CloseFont(font.font);
        if (font.edgeFont != nullptr) TTF_CloseFont(font.edgeFont);
        font = Font{};
    }
    if (ShiftJisToUtf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(ShiftJisToUtf8);
    ShiftJisToUtf8 = reinterpret_cast<iconv_t>(-1);
    FcFini();
    TTF_Quit();
}

// charSet and thickness are accepted and not used: the stand-in faces have one
// weight and cover Japanese and Latin text alike. An edge size of -1 means 1 pixel.
// A font is never released before EndKit, so the same font asked for again
// (each start-up of the game in one kit, as tests make) is the handle made
// first: its renderings stay cached and the table does not fill up.
int CreateFontToHandle(const char* face, int size, int thickness, int type, int charSet, int edgeSize,
                       int italic, int handle) {
    if (KitRenderer == nullptr || face == nullptr) return -1;
    const int pixelSize = size > 0 ? size : kDefaultFontSize;
    const int edge = type == kFontAntialiasedEdge ? (edgeSize > 0 ? edgeSize : 1) : 0;
    for (int made = 0; made < kMaxFonts; ++made) {
        const Font& font = Fonts[made];
        if (font.font != nullptr && std::strncmp(font.face, face, sizeof font.face) == 0 && font.size == pixelSize &&
            font.type == type && font.edge == edge && font.italic == italic) {
            return made + 1;
        }
    }
    int slot = 0;
    while (slot < kMaxFonts && Fonts[slot].font != nullptr) ++slot;
    if (slot == kMaxFonts) return -1;
    char path[1024];
    if (!MatchFontFile(StandInFamily(face), path, sizeof path)) return -1;
    Font font;
    std::snprintf(font.face, sizeof font.face, "%s", face);
    font.size = pixelSize;
    font.type = type;
    font.italic = italic;
    font.font = TTF_OpenFont(path, pixelSize);
    if (font.font == nullptr) return -1;
    if (italic != 0) TTF_SetFontStyle(font.font, TTF_STYLE_ITALIC);
    // The Mincho stand-in's full hinting thins the middle of horizontal
    // strokes at message sizes ("ー" reads as two dashes); light hinting keeps them whole.
    const int hinting = std::strcmp(face, kMinchoFace) == 0 ? TTF_HINTING_LIGHT : TTF_HINTING_NORMAL;
    TTF_SetFontHinting(font.font, hinting);
    if (type == kFontAntialiasedEdge) {
        font.edge = edge;
        font.edgeFont = TTF_OpenFont(path, pixelSize);
        if (font.edgeFont == nullptr) {
            TTF_CloseFont(font.font);
            return -1;
        }
        if (italic != 0) TTF_SetFontStyle(font.edgeFont, TTF_STYLE_ITALIC);
        TTF_SetFontHinting(font.edgeFont, hinting);
        TTF_SetFontOutline(font.edgeFont, font.edge);
    }
    Fonts[slot] = font;
    const int style = italic != 0 ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    RegisterGlyphFont((slot + 1) * 2, path, pixelSize, style, hinting, 0);
    if (font.edgeFont != nullptr) RegisterGlyphFont((slot + 1) * 2 + 1, path, pixelSize, style, hinting, font.edge);
    return slot + 1;
}

int MeasureText(const char* text, int length, int font) {
    Font* entry = FontOf(font);
    if (entry == nullptr || text == nullptr) return -1;
    if (length <= 0) return 0;
    const auto actual =
        static_cast<int>(strnlen(text, static_cast<std::size_t>(length < kMaxTextBytes ? length : kMaxTextBytes)));
    if (MeasuredTextLog != nullptr) MeasuredTextLog(text, actual, font);
    // Summed from its glyphs' places when the glyph thread has measured them
    // all (kit_glyphs.cpp); otherwise shaped whole, which allocates.
    const int summed = MeasureTextFromGlyphs(text, actual, font);
    return summed >= 0 ? summed : MeasureTextWhole(text, actual, font);
}

int MeasureTextFromGlyphs(const char* text, int length, int font) {
    if (FontOf(font) == nullptr || text == nullptr) return -1;
    const char* utf8 = ToUtf8(text, length);
    return utf8[0] == '\0' ? 0 : MeasureGlyphRun(font * 2, utf8);
}

void SetMeasuredTextLog(void (*log)(const char* text, int length, int font)) { MeasuredTextLog = log; }

int MeasureTextWhole(const char* text, int length, int font) {
    Font* entry = FontOf(font);
    if (entry == nullptr || text == nullptr) return -1;
    if (length <= 0) return 0;
    const auto actual =
        static_cast<int>(strnlen(text, static_cast<std::size_t>(length < kMaxTextBytes ? length : kMaxTextBytes)));
    MeasuredText* oldest = nullptr;
    if (actual < kMaxCachedText) {
        oldest = &MeasureCache[0];
        for (MeasuredText& measured : MeasureCache) {
            if (measured.font == font && measured.length == actual &&
                std::memcmp(measured.text, text, static_cast<std::size_t>(actual)) == 0) {
                measured.lastUsed = ++TextUseClock;
                return measured.width;
            }
            if (measured.lastUsed < oldest->lastUsed) oldest = &measured;
        }
    }
    const char* utf8 = ToUtf8(text, actual);
    int width = 0;
    if (utf8[0] != '\0' && TTF_SizeUTF8(entry->font, utf8, &width, nullptr) != 0) return -1;
    if (oldest != nullptr) {
        oldest->font = font;
        oldest->length = actual;
        oldest->width = width;
        oldest->lastUsed = ++TextUseClock;
        std::memcpy(oldest->text, text, static_cast<std::size_t>(actual));
    }
    return width;
}

namespace {

int QueueTextGlyphs(const char* text, KitColor color, int font, KitColor edgeColor, bool fromFile) {
    const Font* entry = FontOf(font);
    if (entry == nullptr || text == nullptr) return -1;
    if (KitDraw.skipPixels) return 0;
    char resolved[kMaxKitPath];
    if (fromFile && (text = ResolveDataPath(text, resolved)) == nullptr) return -1;
    // The ids DrawText gives the text and its edge.
    if (entry->edgeFont != nullptr && !QueueGlyphs(font * 2 + 1, edgeColor & 0xFFFFFF, text, fromFile)) return -1;
    return QueueGlyphs(font * 2, color & 0xFFFFFF, text, fromFile) ? 0 : -1;
}

}  // namespace

int PrepareTextGlyphs(const char* text, KitColor color, int font, KitColor edgeColor) {
    return QueueTextGlyphs(text, color, font, edgeColor, false);
}

int PrepareFileGlyphs(const char* path, KitColor color, int font, KitColor edgeColor) {
    return QueueTextGlyphs(path, color, font, edgeColor, true);
}

int GlyphsBeingPrepared() { return KitRenderer == nullptr ? 0 : PendingGlyphs(); }

int DrawText(int x, int y, const char* text, KitColor color, int font, KitColor edgeColor) {
    Font* entry = FontOf(font);
    if (entry == nullptr || text == nullptr || KitRenderer == nullptr) return -1;
    const auto length = static_cast<int>(strnlen(text, kMaxTextBytes));
    if (length == 0) return 0;
    if (KitDraw.skipPixels) return 0;
    if (KitDraw.fastDrawing && KitDraw.blendMode == kBlendAlpha && KitDraw.blendAlpha == 0) return 0;
    const auto tintR = static_cast<std::uint8_t>(KitDraw.tintR);
    const auto tintG = static_cast<std::uint8_t>(KitDraw.tintG);
    const auto tintB = static_cast<std::uint8_t>(KitDraw.tintB);
    const auto alpha = static_cast<std::uint8_t>(KitDraw.blendMode == kBlendAlpha ? KitDraw.blendAlpha : 255);
    const char* utf8 = ToUtf8(text, length);
    // The edge is drawn first, its line the edge's width up and left, and the
    // text over it.
    if (entry->edgeFont != nullptr &&
        !DrawGlyphRun(GlyphFont{entry->edgeFont, font * 2 + 1}, utf8, edgeColor & 0xFFFFFF, x - entry->edge,
                      y - entry->edge, tintR, tintG, tintB, alpha)) {
        return -1;
    }
    return DrawGlyphRun(GlyphFont{entry->font, font * 2}, utf8, color & 0xFFFFFF, x, y, tintR, tintG, tintB, alpha)
               ? 0
               : -1;
}
