// Text drawn glyph by glyph from one atlas texture. A glyph is rendered once per
// font and colour, the first time it is drawn, and kept in fixed tables, so
// text that grows a character a frame (a message typing) or changes every frame
// (a figure) draws without rendering or allocating anything.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

struct GlyphFont {
    TTF_Font* font = nullptr;
    int id = 0;  // tells fonts apart in the tables (the kit's handle, or its edge)
};

// Draws the UTF-8 text at (x, y) as SDL_ttf would place it in one blended line
// of the font (the line's top left at (x, y)), in the colour, tinted and faded
// like any text. False when a glyph cannot be rendered.
bool DrawGlyphRun(const GlyphFont& font, const char* utf8, std::uint32_t rgb, int x, int y, std::uint8_t tintR,
                  std::uint8_t tintG, std::uint8_t tintB, std::uint8_t alpha);

// Forgets every glyph and the atlas (at EndKit).
void EndGlyphs();
