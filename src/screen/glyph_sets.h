// The glyphs of every text the game can show, rendered by the kit ahead of
// their first sight (PrepareTextGlyphs), so that no frame renders a glyph.
#pragma once

#include "screen/fonts.h"

// Asks the kit for them: called once the fonts are made, at start-up.
void PrepareGameGlyphs(const FontSlot (&fonts)[kFontCount]);
