#include "platform/kit_glyphs.h"

#include "platform/kit_internal.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kGlyphSlots = 4096;            // a power of two
constexpr int kMostGlyphs = kGlyphSlots / 2;  // the table is emptied beyond this
constexpr int kMaxRunGlyphs = 1024;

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

Glyph Glyphs[kGlyphSlots];
int GlyphCount = 0;
SDL_Texture* Atlas = nullptr;
// Shelf packing: glyphs fill a row left to right, a row as tall as its tallest.
int ShelfX = 0;
int ShelfY = 0;
int ShelfHeight = 0;

struct RunGlyph {
    std::uint32_t codepoint;
    int pen;
};
RunGlyph Run[kMaxRunGlyphs];

void ForgetGlyphs() {
    for (Glyph& glyph : Glyphs) glyph = Glyph{};
    GlyphCount = 0;
    ShelfX = 0;
    ShelfY = 0;
    ShelfHeight = 0;
}

std::uint32_t SlotOf(int font, std::uint32_t rgb, std::uint32_t codepoint) {
    std::uint32_t h = codepoint * 2654435761u ^ static_cast<std::uint32_t>(font) * 40503u ^ rgb * 2246822519u;
    h ^= h >> 15;
    return h & (kGlyphSlots - 1);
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
    return true;
}

// A place in the atlas for a w x h picture; the atlas is emptied when full.
bool PlaceInAtlas(int w, int h, SDL_Rect* place) {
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

// Renders a glyph into the atlas (emptying it first when it is full).
Glyph* RenderGlyph(const GlyphFont& font, std::uint32_t rgb, std::uint32_t codepoint) {
    if (!MakeAtlas()) return nullptr;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font.font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return nullptr;
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font.font, codepoint, colour);
    SDL_Rect ink{0, 0, 0, 0};
    if (surface != nullptr) {
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = converted;
            if (surface == nullptr) return nullptr;
        }
        ink = InkOf(surface);
    }
    if (GlyphCount >= kMostGlyphs) ForgetGlyphs();
    SDL_Rect place{0, 0, 0, 0};
    if (ink.w > 0 && !PlaceInAtlas(ink.w, ink.h, &place)) {
        ForgetGlyphs();
        if (!PlaceInAtlas(ink.w, ink.h, &place)) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
    }
    if (ink.w > 0) {
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
        SDL_UpdateTexture(Atlas, &place, pixels, surface->pitch);
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    Glyph* glyph = FreeSlot(font.id, rgb, codepoint);
    glyph->used = true;
    glyph->font = font.id;
    glyph->rgb = rgb;
    glyph->codepoint = codepoint;
    glyph->atlas = place;
    // A glyph rendered alone starts at its left edge when that lies left of
    // the pen, and moves down by what rises above the ascent.
    glyph->inkX = ink.x + std::min(0, minX);
    glyph->inkY = ink.y - std::max(0, maxY - TTF_FontAscent(font.font));
    glyph->advance = advance;
    glyph->minX = minX;
    glyph->maxY = maxY;
    ++GlyphCount;
    return glyph;
}

Glyph* GlyphOf(const GlyphFont& font, std::uint32_t rgb, std::uint32_t codepoint) {
    if (Glyph* glyph = FindGlyph(font.id, rgb, codepoint)) return glyph;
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

void EndGlyphs() {
    ForgetGlyphs();
    if (Atlas != nullptr) SDL_DestroyTexture(Atlas);
    Atlas = nullptr;
}
