// Draws the kit makes itself instead of SDL's renderer: turned, flipped,
// scaled, tinted or faded images.
//
// SDL's software renderer builds and frees temporary surfaces for every turned
// or flipped draw, and for a scaled one that crosses the frame's edge; and each
// time a texture is drawn in another way than the last (tinted or not, faded or
// not, scaled or not) it rebuilds that texture's blitter, which allocates. The
// kit samples such draws itself into one of four scratch surfaces made at
// start-up, one for each kind of modulation, so their blitters never change,
// and lets SDL blend the scratch onto the back buffer: the blending (tint,
// alpha, rounding) stays SDL's own. The renderer keeps the plain draws.
#pragma once

#include <SDL.h>

struct SampledDraw {
    SDL_Texture* texture = nullptr;  // a streaming texture, so its pixels can be read
    SDL_Rect source{};               // the image's rectangle in the texture
    // The part of source with a pixel that is not fully transparent: a blended
    // draw leaves the rest of the frame as it was, so only this part is sampled.
    SDL_Rect visible{};
    // Where the visible part's pixels lie in the texture, from their place in
    // source: a packed picture keeps only each cell's visible part (the rest of
    // source is clear, and a blended draw reads none of it).
    SDL_Point shift{};
    SDL_FRect destination{};         // where the unturned image would go; w and h positive
    SDL_FPoint centre{};             // the point turned about, from the destination's top left
    double degrees = 0.0;            // clockwise
    bool flipX = false;
    bool flipY = false;
    bool blend = true;  // false: the image's pixels are copied, transparency ignored
    Uint8 tintR = 255;
    Uint8 tintG = 255;
    Uint8 tintB = 255;
    Uint8 alpha = 255;
};

// The smallest rectangle of source holding every pixel of the streaming
// texture that is not fully transparent; empty (w = 0) when there is none, and
// source itself for a texture without alpha.
SDL_Rect VisibleBounds(SDL_Texture* texture, const SDL_Rect& source);

bool InitSampledDraws();
void EndSampledDraws();

// True for every draw but a plain copy: unturned, unflipped, unscaled, untinted
// and at full alpha.
bool NeedsSampledDraw(const SampledDraw& draw);

// Draws into the back buffer (KitFrame). False when the kit cannot (its tables
// are too small for the size, or the texture cannot be read): the caller then
// leaves the draw to the renderer.
bool DrawSampled(const SampledDraw& draw);
