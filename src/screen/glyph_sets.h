// The glyphs of every text the game can show, rendered by the kit ahead of
// their first sight (PrepareTextGlyphs), so that no frame renders a glyph.
#pragma once

#include "screen/fonts.h"

// Asks the kit for them, those a player can need soonest first: called once
// the fonts are made, at start-up.
void PrepareGameGlyphs(const FontSlot (&fonts)[kFontCount]);

// The first part of PrepareGameGlyphs: what the title, a new game's first
// frames (the status and hot-key panels, the opening scene) and the menu's
// pages draw and measure.
void PrepareSoonGlyphs(const FontSlot (&fonts)[kFontCount]);
