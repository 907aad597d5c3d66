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

// The width of the UTF-8 text in the font (its id), as TTF_SizeUTF8 measures
// it, summed from its glyphs' places measured ahead on the glyph thread (for
// the characters asked for by QueueGlyphs); -1 when a character's place is not
// ready. The game's faces shape a line without kerning or ligatures, so a
// glyph's place does not depend on its neighbours.
int MeasureGlyphRun(int id, const char* utf8);

// Forgets every glyph and the atlas (at EndKit), stopping the glyph thread.
void EndGlyphs();

// Glyphs prepared ahead, on a thread of the kit's own that begins once a frame
// has been shown: it opens its own copy of each font (FreeType faces are not
// shared between threads), renders the glyphs asked for straight into free
// room of the atlas, and hands each glyph's record back through a fixed table,
// which the main thread takes into its own when a frame is presented. So the
// first sight of a glyph asked for ahead renders and allocates nothing.
//
// How the thread opens its copy of the font with this id (set once, at the
// font's creation, before the thread begins).
void RegisterGlyphFont(int id, const char* path, int size, int style, int hinting, int outline);
// Asks for the glyphs of every character of the text (Shift-JIS, converted by
// the thread), or of the file at that path when fromFile, in the font and
// colour. False when the table of requests is full or the text too long.
bool QueueGlyphs(int id, std::uint32_t rgb, const char* shiftJis, bool fromFile);
// Forgets the requests, while the thread has not begun (a check that the
// first of them alone serve the first frames asks for those again).
void DropGlyphRequests();
// Starts the thread on the requests (once a frame has been shown) and takes the
// glyphs it has finished into the table: called when a frame is presented.
void TakePreparedGlyphs();
// Requests not yet finished, and glyphs finished but not yet taken.
int PendingGlyphs();
// Stops and joins the glyph thread, leaving the rest as it is: what exit()
// does when a library ends the program under a running game.
void StopGlyphThreadAtExit();
