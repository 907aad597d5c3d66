#include "platform/kit_sampled_draws.h"

#include "platform/kit_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The largest scaled image, in pixels a side, the kit turns itself.
constexpr int kMaxSide = 4096;

// The sampled image before it is blended: the part of it on the back buffer,
// at most the back buffer's size. The scratch surfaces all show this one
// buffer, each with its own pixel format and kind of modulation, so SDL never
// rebuilds a blitter and blends each draw with the same routine as the
// renderer's own draw would: [opaque picture, straight][tinted + 2 * faded].
std::uint32_t ScratchPixels[kLogicalWidth * kLogicalHeight];
SDL_Surface* Scratches[2][4] = {};
// The same eight kinds, each made to show a part of a picture's own pixels in
// place (its pixels, size and pitch set for each draw): an image drawn
// unturned, unflipped and unscaled, only tinted or faded, is blended straight
// from the picture, without being copied through the scratch buffer first (a
// full-screen fade copied 1.2 MB a frame, and the first one faulted in the
// buffer's fresh pages).
SDL_Surface* Views[2][4] = {};

// The picture's column and row each column and row of the scaled image shows.
int SourceColumns[kMaxSide];
int SourceRows[kMaxSide];

// Nearest sampling of a scaled image: each destination pixel shows the source
// pixel under its centre, in 16.16 fixed point as SDL's stretching counts it,
// so that a scaled image crossing the edge matches one drawn inside it.
void MapScaledPixels(int sourceStart, int sourceSize, int scaledSize, bool flip, int* map) {
    const std::int64_t step = (static_cast<std::int64_t>(sourceSize) << 16) / scaledSize;
    std::int64_t position = step / 2;
    for (int i = 0; i < scaledSize; ++i, position += step) {
        const int index = flip ? scaledSize - 1 - i : i;
        map[index] = sourceStart + static_cast<int>(position >> 16);
    }
}

// Narrows [low, high] to the steps t where start + step * t lies in [from, to).
void NarrowToInside(double start, double step, double from, double to, double* low, double* high) {
    if (std::fabs(step) < 1e-12) {
        if (start < from || start >= to) *high = *low - 1.0;
        return;
    }
    const double first = (from - start) / step;
    const double second = (to - start) / step;
    *low = std::fmax(*low, std::fmin(first, second));
    *high = std::fmin(*high, std::fmax(first, second));
}

int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }

// The locked pixels of the texture drawn.
struct Picture {
    const std::uint8_t* pixels;
    int pitch;
    std::uint32_t forcedAlpha;  // ORed into every pixel: 0xFF000000 where none is transparent

    const std::uint32_t* Row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};

std::uint32_t* ScratchRow(SDL_Surface* scratch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(scratch->pixels) + y * scratch->pitch);
}

// Unturned: the box lies wholly on the scaled image, each row one source row.
void SampleStraight(const Picture& image, const SampledDraw& draw, const SDL_Rect& box, int left, int top,
                    SDL_Surface* scratch) {
    const bool copiesRows = !draw.flipX && static_cast<int>(draw.destination.w) == draw.source.w;
    for (int y = 0; y < box.h; ++y) {
        std::uint32_t* row = ScratchRow(scratch, y);
        const std::uint32_t* sourceRow = image.Row(SourceRows[box.y + y - top]);
        const int* columns = SourceColumns + (box.x - left);
        if (copiesRows && image.forcedAlpha == 0) {
            std::memcpy(row, sourceRow + columns[0], static_cast<std::size_t>(box.w) * 4);
            continue;
        }
        for (int x = 0; x < box.w; ++x) row[x] = sourceRow[columns[x]] | image.forcedAlpha;
    }
}

// Where a turned draw takes its pixels: for each back-buffer pixel, the
// scaled image's column and row in 16.16 fixed point, stepping along a row.
//
// SDL's renderer turns an image by quarter turns exactly; at any other angle it
// steps through the turned image's bounds (found from its pixel centres) in
// whole 16.16 steps cut from the sine and cosine, starting each row from the
// bounds' left edge. The kit takes the same steps from the same starts, so the
// two pictures are the same pixel for pixel, ties and all.
struct Turning {
    int left = 0;  // the destination's top left, in whole pixels
    int top = 0;
    double cosine = 0.0;
    double sine = 0.0;
    SDL_FPoint centre{};  // from the destination's top left
    bool quarter = false;
    // Off the quarter turns: the renderer's steps and bounds.
    int stepColumn = 0;  // a pixel to the right moves the column this much...
    int stepRow = 0;     // ...and the row this much (16.16)
    SDL_Rect bounds{};   // from the destination's top left

    // The fixed-point column and row of back-buffer pixel (x, y).
    void At(int x, int y, std::int64_t* column, std::int64_t* row) const {
        if (quarter) {
            // The pixel whose centre is nearest, as for quarter turns the renderer
            // moves whole pixels.
            const double dx = x + 0.5 - (left + centre.x);
            const double dy = y + 0.5 - (top + centre.y);
            *column = std::llround((centre.x + cosine * dx + sine * dy - 0.5) * 65536.0);
            *row = std::llround((centre.y - sine * dx + cosine * dy - 0.5) * 65536.0);
            return;
        }
        const double fromX = bounds.x + 0.5 - centre.x;
        const double fromY = (y - top) + 0.5 - centre.y;
        const auto centreColumn = static_cast<int>(centre.x * 65536.0);
        const auto centreRow = static_cast<int>(centre.y * 65536.0);
        constexpr int kHalf = 1 << 15;
        const auto rowColumn = static_cast<int>((stepColumn * fromX - stepRow * fromY) + centreColumn - kHalf);
        const auto rowRow = static_cast<int>((stepRow * fromX + stepColumn * fromY) + centreRow - kHalf);
        const std::int64_t steps = x - (left + bounds.x);
        *column = rowColumn + steps * stepColumn;
        *row = rowRow + steps * stepRow;
    }
    std::int64_t StepColumn() const { return quarter ? std::llround(cosine * 65536.0) : stepColumn; }
    std::int64_t StepRow() const { return quarter ? std::llround(-sine * 65536.0) : stepRow; }
};

// The whole-pixel bounds, from the destination's top left, of the rectangle
// [left, right) x [top, bottom) of the scaled image turned about the centre.
SDL_Rect TurnedBounds(double cosine, double sine, SDL_FPoint centre, double left, double top, double right,
                      double bottom) {
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const double x : {left, right}) {
        for (const double y : {top, bottom}) {
            const double dx = x - centre.x;
            const double dy = y - centre.y;
            const double turnedX = cosine * dx - sine * dy + centre.x;
            const double turnedY = sine * dx + cosine * dy + centre.y;
            minX = std::fmin(minX, turnedX);
            maxX = std::fmax(maxX, turnedX);
            minY = std::fmin(minY, turnedY);
            maxY = std::fmax(maxY, turnedY);
        }
    }
    const int boundsLeft = FloorToInt(minX);
    const int boundsTop = FloorToInt(minY);
    return SDL_Rect{boundsLeft, boundsTop, static_cast<int>(std::ceil(maxX)) - boundsLeft,
                    static_cast<int>(std::ceil(maxY)) - boundsTop};
}

Turning MakeTurning(double degrees, int left, int top, int width, int height, SDL_FPoint centre) {
    Turning turning;
    const double radians = degrees * (3.14159265358979323846 / 180.0);
    turning.left = left;
    turning.top = top;
    turning.cosine = std::cos(radians);
    turning.sine = std::sin(radians);
    turning.centre = centre;
    turning.quarter = static_cast<double>(static_cast<int>(degrees / 90.0)) == degrees / 90.0;
    turning.stepColumn = static_cast<int>(turning.cosine * 65536.0);
    turning.stepRow = static_cast<int>(-turning.sine * 65536.0);
    // The bounds of the turned pixel centres.
    turning.bounds = TurnedBounds(turning.cosine, turning.sine, centre, 0.5, 0.5, width - 0.5, height - 0.5);
    return turning;
}

// Turned: each back-buffer pixel shows the scaled image's pixel the turning
// finds for it; pixels that fall outside the part drawn stay transparent.
void SampleTurned(const Picture& image, const SDL_Rect& box, const Turning& turning, const SDL_Rect& part,
                  SDL_Surface* scratch) {
    const std::int64_t stepColumn = turning.StepColumn();
    const std::int64_t stepRow = turning.StepRow();
    const double columnStep = stepColumn / 65536.0;
    const double rowStep = stepRow / 65536.0;
    for (int y = 0; y < box.h; ++y) {
        std::uint32_t* row = ScratchRow(scratch, y);
        std::int64_t startColumn = 0;
        std::int64_t startRow = 0;
        turning.At(box.x, box.y + y, &startColumn, &startRow);
        double low = 0.0;
        double high = box.w - 1.0;
        NarrowToInside(startColumn / 65536.0, columnStep, part.x, part.x + part.w, &low, &high);
        NarrowToInside(startRow / 65536.0, rowStep, part.y, part.y + part.h, &low, &high);
        // Two pixels of margin each side: the fixed-point steps decide the edge pixels.
        const int first = low > high ? box.w : std::max(FloorToInt(low) - 2, 0);
        const int last = low > high ? box.w : std::min(FloorToInt(high) + 3, box.w);
        std::memset(row, 0, static_cast<std::size_t>(first) * 4);
        std::int64_t fixedColumn = startColumn + first * stepColumn;
        std::int64_t fixedRow = startRow + first * stepRow;
        for (int x = first; x < last; ++x, fixedColumn += stepColumn, fixedRow += stepRow) {
            const auto column = static_cast<std::int64_t>(fixedColumn >> 16);
            const auto line = static_cast<std::int64_t>(fixedRow >> 16);
            const bool inside =
                column >= part.x && column < part.x + part.w && line >= part.y && line < part.y + part.h;
            row[x] = inside ? image.Row(SourceRows[line])[SourceColumns[column]] | image.forcedAlpha : 0;
        }
        if (last < box.w) std::memset(row + last, 0, static_cast<std::size_t>(box.w - last) * 4);
    }
}

// The columns (or rows) of the scaled image that show source pixels in
// [from, from + size): their first index and count; count 0 when none do.
void ScaledSpan(const int* map, int scaledSize, int from, int size, int* first, int* count) {
    int low = scaledSize;
    int high = -1;
    for (int i = 0; i < scaledSize; ++i) {
        if (map[i] < from || map[i] >= from + size) continue;
        low = std::min(low, i);
        high = i;
    }
    *first = low;
    *count = high < low ? 0 : high - low + 1;
}

// The eight kinds of surface over the scratch buffer, their blitters built.
bool MakeKinds(SDL_Surface* (&surfaces)[2][4]) {
    for (int opaque = 0; opaque < 2; ++opaque) {
        for (int kind = 0; kind < 4; ++kind) {
            SDL_Surface*& scratch = surfaces[opaque][kind];
            scratch = SDL_CreateRGBSurfaceWithFormatFrom(ScratchPixels, kLogicalWidth, kLogicalHeight, 32,
                                                         kLogicalWidth * 4,
                                                         opaque != 0 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
            if (scratch == nullptr) return false;
            const bool tinted = (kind & 1) != 0;
            const bool faded = (kind & 2) != 0;
            // An opaque picture at full alpha is copied, as the renderer copies it.
            const bool blend = opaque == 0 || faded;
            SDL_SetSurfaceBlendMode(scratch, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            if (tinted) SDL_SetSurfaceColorMod(scratch, 254, 254, 254);
            if (faded) SDL_SetSurfaceAlphaMod(scratch, 254);
            // SDL builds a blitter on a surface's first blit, with an allocation:
            // one clear pixel onto the (still black) frame builds it now.
            ScratchPixels[0] = 0;
            SDL_Rect pixel{0, 0, 1, 1};
            SDL_Rect target{0, 0, 1, 1};
            SDL_BlitSurface(scratch, &pixel, KitFrame, &target);
        }
    }
    return true;
}

void FreeKinds(SDL_Surface* (&surfaces)[2][4]) {
    for (auto& kinds : surfaces) {
        for (SDL_Surface*& surface : kinds) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
}

}  // namespace

bool InitSampledDraws() { return MakeKinds(Scratches) && MakeKinds(Views); }

void EndSampledDraws() {
    FreeKinds(Scratches);
    FreeKinds(Views);
}

bool NeedsSampledDraw(const SampledDraw& draw) {
    const bool tinted = draw.tintR != 255 || draw.tintG != 255 || draw.tintB != 255;
    const bool scaled = static_cast<int>(draw.destination.w) != draw.source.w ||
                        static_cast<int>(draw.destination.h) != draw.source.h;
    return draw.degrees != 0.0 || draw.flipX || draw.flipY || scaled || tinted || draw.alpha != 255;
}

SDL_Rect VisibleBounds(SDL_Texture* texture, const SDL_Rect& source) {
    Uint32 format = 0;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) {
        return source;
    }
    const Picture image{static_cast<const std::uint8_t*>(locked), pitch, 0};
    int minX = source.x + source.w;
    int minY = source.y + source.h;
    int maxX = source.x - 1;
    int maxY = source.y - 1;
    for (int y = source.y; y < source.y + source.h; ++y) {
        const std::uint32_t* row = image.Row(y);
        for (int x = source.x; x < source.x + source.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockTexture(texture);
    if (maxX < minX) return SDL_Rect{source.x, source.y, 0, 0};
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

bool DrawSampled(const SampledDraw& draw) {
    if (KitFrame == nullptr || draw.texture == nullptr) return false;
    // The destination in whole pixels, as the renderer takes it.
    const int left = static_cast<int>(draw.destination.x);
    const int top = static_cast<int>(draw.destination.y);
    const int width = static_cast<int>(draw.destination.w);
    const int height = static_cast<int>(draw.destination.h);
    if (width <= 0 || height <= 0 || draw.source.w <= 0 || draw.source.h <= 0) return true;
    if (width > kMaxSide || height > kMaxSide) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(draw.texture, &format, nullptr, nullptr, nullptr) != 0) return false;
    // A picture kept in the window's format has no alpha: every pixel is opaque,
    // as is every pixel of a copy that ignores transparency.
    const bool opaquePicture = format != SDL_PIXELFORMAT_ARGB8888;
    const bool allShown = opaquePicture || !draw.blend;

    MapScaledPixels(draw.source.x, draw.source.w, width, draw.flipX, SourceColumns);
    MapScaledPixels(draw.source.y, draw.source.h, height, draw.flipY, SourceRows);
    // The part of the scaled image that can change the frame.
    SDL_Rect part{0, 0, width, height};
    if (!allShown) {
        ScaledSpan(SourceColumns, width, draw.visible.x, draw.visible.w, &part.x, &part.w);
        ScaledSpan(SourceRows, height, draw.visible.y, draw.visible.h, &part.y, &part.h);
        if (part.w == 0 || part.h == 0) return true;
    }
    // Only the part's columns and rows are read.
    if (draw.shift.x != 0 || draw.shift.y != 0) {
        for (int i = 0; i < width; ++i) SourceColumns[i] += draw.shift.x;
        for (int i = 0; i < height; ++i) SourceRows[i] += draw.shift.y;
    }

    const Turning turning = MakeTurning(draw.degrees, left, top, width, height, draw.centre);
    // The turned part's bounds (a pixel of margin each side, the turning's own
    // steps decide the edge pixels), clipped to the back buffer and, off the
    // quarter turns, to the renderer's bounds of the turned image.
    SDL_Rect drawn{left + part.x, top + part.y, part.w, part.h};
    if (draw.degrees != 0.0) {
        const SDL_Rect turned = TurnedBounds(turning.cosine, turning.sine, draw.centre, part.x, part.y,
                                             part.x + part.w, part.y + part.h);
        drawn = SDL_Rect{left + turned.x - 1, top + turned.y - 1, turned.w + 2, turned.h + 2};
        if (!turning.quarter) {
            const SDL_Rect renderers{left + turning.bounds.x, top + turning.bounds.y, turning.bounds.w,
                                     turning.bounds.h};
            const SDL_Rect both = drawn;
            if (SDL_IntersectRect(&both, &renderers, &drawn) == SDL_FALSE) return true;
        }
    }
    const SDL_Rect frame{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_Rect box{};
    if (SDL_IntersectRect(&drawn, &frame, &box) == SDL_FALSE) return true;

    void* locked = nullptr;
    int lockedPitch = 0;
    if (SDL_LockTexture(draw.texture, nullptr, &locked, &lockedPitch) != 0) return false;
    // Drawn straight, an opaque picture goes through a scratch in its own
    // format; turned, the corners around it must stay transparent.
    const bool opaqueScratch = opaquePicture && draw.degrees == 0.0;
    const bool tinted = draw.tintR != 255 || draw.tintG != 255 || draw.tintB != 255;
    SDL_Surface* scratch = Scratches[opaqueScratch ? 1 : 0][(tinted ? 1 : 0) + (draw.alpha != 255 ? 2 : 0)];
    const std::uint32_t forcedAlpha = allShown ? 0xFF000000u : 0u;
    if (scratch == nullptr) {
        SDL_UnlockTexture(draw.texture);
        return false;
    }

    const Picture image{static_cast<const std::uint8_t*>(locked), lockedPitch, forcedAlpha};
    // Unturned, unflipped and unscaled: the picture's own pixels are what the
    // scratch would hold (a picture in the window's format has no alpha for the
    // forced alpha to change), so the blit reads them in place.
    const bool inPlace = draw.degrees == 0.0 && !draw.flipX && !draw.flipY && width == draw.source.w &&
                         height == draw.source.h && (opaqueScratch || (!opaquePicture && forcedAlpha == 0));
    if (inPlace) {
        SDL_Surface* view = Views[opaqueScratch ? 1 : 0][(tinted ? 1 : 0) + (draw.alpha != 255 ? 2 : 0)];
        if (view == nullptr) {
            SDL_UnlockTexture(draw.texture);
            return false;
        }
        view->pixels = const_cast<std::uint32_t*>(image.Row(SourceRows[box.y - top]) + SourceColumns[box.x - left]);
        view->w = box.w;
        view->h = box.h;
        view->pitch = lockedPitch;
        SDL_SetSurfaceColorMod(view, draw.tintR, draw.tintG, draw.tintB);
        SDL_SetSurfaceAlphaMod(view, draw.alpha);
        SDL_Rect from{0, 0, box.w, box.h};
        SDL_Rect to = box;
        SDL_RenderFlush(KitRenderer);
        const bool blitted = SDL_BlitSurface(view, &from, KitFrame, &to) == 0;
        SDL_UnlockTexture(draw.texture);
        return blitted;
    }
    if (draw.degrees == 0.0) {
        SampleStraight(image, draw, box, left, top, scratch);
    } else {
        SampleTurned(image, box, turning, part, scratch);
    }
    SDL_UnlockTexture(draw.texture);

    SDL_SetSurfaceColorMod(scratch, draw.tintR, draw.tintG, draw.tintB);
    SDL_SetSurfaceAlphaMod(scratch, draw.alpha);
    SDL_Rect from{0, 0, box.w, box.h};
    SDL_Rect to = box;
    // The renderer's queued draws go first, so the layers stay in order.
    SDL_RenderFlush(KitRenderer);
    return SDL_BlitSurface(scratch, &from, KitFrame, &to) == 0;
}
