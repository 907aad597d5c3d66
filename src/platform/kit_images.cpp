// Images: loading under the colour key, cutting sheets into cells, and every
// draw operation with the tint and blend mode in force.
//
// A handle names a rectangle of a picture in the kit's store (kit_textures.h).
// LoadImageCells makes one handle per cell on one picture.
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/kit_preparing.h"
#include "platform/kit_textures.h"
#include "platform/kit_sampled_draws.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxImages = 32768;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

enum class Opacity : std::uint8_t { kUnknown, kOpaque, kTransparent };

struct Image {
    int texture = -1;  // index into KitTextures, -1 while the handle is free
    SDL_Rect rect{};  // in the picture
    int cell = -1;    // its cell of a picture whose cells are packed (kit_preparing.h)
    Opacity opacity = Opacity::kUnknown;  // found on the first draw
    // The part of rect that is not fully transparent, found on the first draw
    // the kit samples itself.
    bool visibleKnown = false;
    SDL_Rect visible{};
};

Image Images[kMaxImages];
// Freed image slots as a stack, so loads and frees cost no search; past them,
// the slots never used yet, lowest first. Start-up so touches only the slots
// it uses: the whole table is 1.4 MB, some 350 pages to fault in.
int FreeImages[kMaxImages];
int FreeImageCount = 0;
int FirstUnused = 0;
// Pictures cut into cells while on have their cells packed (SetCellPacking).
bool PackingCells = false;

// Handles are 1..kMaxImages: 0 is never a valid image, as callers use it for "none".
Image* ImageOf(int handle) {
    if (KitRenderer == nullptr || handle < 1 || handle > kMaxImages) return nullptr;
    Image& image = Images[handle - 1];
    return image.texture < 0 ? nullptr : &image;
}

std::uint32_t CurrentKey() {
    return (static_cast<std::uint32_t>(KitDraw.keyR) << 16) | (static_cast<std::uint32_t>(KitDraw.keyG) << 8) |
           static_cast<std::uint32_t>(KitDraw.keyB);
}

int NewImage(int textureSlot, const SDL_Rect& rect, int cell = -1) {
    if (FreeImageCount == 0 && FirstUnused == kMaxImages) return -1;
    const int index = FreeImageCount > 0 ? FreeImages[--FreeImageCount] : FirstUnused++;
    Images[index].texture = textureSlot;
    Images[index].rect = rect;
    Images[index].cell = cell;
    Images[index].opacity = Opacity::kUnknown;
    Images[index].visibleKnown = false;
    ++KitTextures[textureSlot].handles;
    return index + 1;
}

// A blended draw at alpha 0 leaves every pixel as it was.
bool DrawChangesNothing() {
    return KitDraw.fastDrawing && KitDraw.blendMode == kBlendAlpha && KitDraw.blendAlpha == 0;
}

// The visible part of a decoded image whose picture has its cells packed, or null.
const PackedCell* PackedCellOf(const Image& image) {
    const KitTexture& picture = KitTextures[image.texture];
    return picture.cells != nullptr && image.cell >= 0 ? &picture.cells[image.cell] : nullptr;
}

bool IsOpaque(Image& image) {
    // A packed cell is always blended: at full alpha its opaque pixels blend to
    // themselves, and its copy in the window's format would be the whole picture's.
    if (PackedCellOf(image) != nullptr) return false;
    if (image.opacity == Opacity::kUnknown) {
        image.opacity = IsRectOpaque(KitTextures[image.texture], image.rect) ? Opacity::kOpaque : Opacity::kTransparent;
    }
    return image.opacity == Opacity::kOpaque;
}

// Whether the draw blends; an image without a transparent pixel, drawn at full
// alpha, blends to itself and is copied instead.
bool DrawBlends(Image& image, int transparent) {
    const bool blended = KitDraw.blendMode == kBlendAlpha;
    // Without the transparent flag an opaque draw shows the keyed pixels too.
    const bool blend = transparent != 0 || blended;
    const int alpha = blended ? KitDraw.blendAlpha : 255;
    return blend && !(alpha == 255 && KitDraw.fastDrawing && IsOpaque(image));
}

// Each texture keeps the blend mode it is drawn with where it can: changing a
// texture's mode or the kind of its modulation makes the renderer rebuild (and
// allocate) its blitter on the next draw.
void ApplyDrawState(SDL_Texture* texture, bool blend) {
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(KitDraw.tintR), static_cast<Uint8>(KitDraw.tintG),
                           static_cast<Uint8>(KitDraw.tintB));
    const bool blended = KitDraw.blendMode == kBlendAlpha;
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(blended ? KitDraw.blendAlpha : 255));
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// A blended draw of a packed cell, piece by piece: each piece shows the pixels
// of its part of the cell (each pixel drawn shows one pixel of the cell, and
// the rest of the cell is clear, leaving the frame as it was). False, with
// nothing drawn, when the kit cannot sample the draw.
bool DrawPieces(SampledDraw& draw, const PackedPiece* pieces, int count) {
    const bool sampled = NeedsSampledDraw(draw);
    if (!sampled) ApplyDrawState(draw.texture, true);
    for (int i = 0; i < count; ++i) {
        const PackedPiece& piece = pieces[i];
        const SDL_Rect part{draw.source.x + piece.offset.x, draw.source.y + piece.offset.y, piece.packed.w,
                            piece.packed.h};
        if (sampled) {
            draw.visible = part;
            draw.shift = SDL_Point{piece.packed.x - part.x, piece.packed.y - part.y};
            // A draw the kit cannot sample fails on its first piece.
            if (!DrawSampled(draw) && i == 0) return false;
            continue;
        }
        // Unturned and unscaled: the piece moved by its offset from where the
        // renderer puts the cell (its top left truncated).
        const SDL_FRect at{static_cast<float>(static_cast<int>(draw.destination.x) + piece.offset.x),
                           static_cast<float>(static_cast<int>(draw.destination.y) + piece.offset.y),
                           static_cast<float>(piece.packed.w), static_cast<float>(piece.packed.h)};
        SDL_RenderCopyF(KitRenderer, draw.texture, &piece.packed, &at);
    }
    return true;
}

int DrawImageRect(int handle, const SDL_FRect& target, double angle, const SDL_FPoint* centre,
                  int transparent, int mirror) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    if (KitDraw.skipPixels || DrawChangesNothing()) return 0;
    if (!DecodeTexture(image->texture)) return -1;
    // A blended draw without transparency shows the keyed pixels too.
    const bool unkeyed = transparent == 0 && KitDraw.blendMode == kBlendAlpha && KitTextures[image->texture].keyed;
    const bool blend = unkeyed || DrawBlends(*image, transparent);
    SDL_Texture* texture = KitTextures[image->texture].texture;
    SDL_Rect source = image->rect;
    // A packed cell: a blended draw reads its visible part where it was packed
    // (the rest of the cell is clear, and leaves the frame as it was); the
    // draws that show clear pixels, and the renderer's general path, read the
    // whole picture, as the copies below are.
    const PackedCell* cell = PackedCellOf(*image);
    const bool packed = cell != nullptr && blend && !unkeyed && KitDraw.fastDrawing;
    if (cell != nullptr && !KitDraw.fastDrawing) texture = WholeTexture(image->texture);
    if (unkeyed) {
        texture = UnkeyedTexture(image->texture);
    } else if (!blend && KitDraw.fastDrawing) {
        texture = OpaqueTexture(image->texture);
    }
    SDL_FRect destination = target;
    int flip = mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // A rectangle given right to left or bottom to top draws the image reversed.
    if (destination.w < 0) {
        destination.x += destination.w;
        destination.w = -destination.w;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (destination.h < 0) {
        destination.y += destination.h;
        destination.h = -destination.h;
        flip ^= SDL_FLIP_VERTICAL;
    }
    // A mirror without turning or scaling is a plain copy from a mirrored copy of
    // the picture; the general path would build and free surfaces on every draw.
    if (KitDraw.fastDrawing && cell == nullptr && !unkeyed && blend && flip == SDL_FLIP_HORIZONTAL && angle == 0.0 &&
        destination.w == static_cast<float>(source.w) && destination.h == static_cast<float>(source.h)) {
        if (SDL_Texture* mirrored = MirroredTexture(image->texture)) {
            texture = mirrored;
            source.x = KitTextures[image->texture].width - source.x - source.w;
            flip = SDL_FLIP_NONE;
        }
    }
    const double degrees = angle * kDegreesPerRadian;
    if (KitDraw.fastDrawing) {
        SampledDraw sampled;
        sampled.texture = texture;
        sampled.source = source;
        sampled.destination = destination;
        sampled.centre = centre != nullptr ? *centre : SDL_FPoint{destination.w / 2.0f, destination.h / 2.0f};
        sampled.degrees = degrees;
        sampled.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
        sampled.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
        sampled.blend = blend;
        sampled.tintR = static_cast<Uint8>(KitDraw.tintR);
        sampled.tintG = static_cast<Uint8>(KitDraw.tintG);
        sampled.tintB = static_cast<Uint8>(KitDraw.tintB);
        sampled.alpha = static_cast<Uint8>(KitDraw.blendMode == kBlendAlpha ? KitDraw.blendAlpha : 255);
        if (packed) {
            if (DrawPieces(sampled, KitTextures[image->texture].pieces + cell->first, cell->count)) return 0;
            // What the kit cannot sample, the renderer draws from the whole picture.
            texture = WholeTexture(image->texture);
        } else if (NeedsSampledDraw(sampled)) {
            sampled.visible = source;
            if (texture == KitTextures[image->texture].texture) {
                if (!image->visibleKnown) image->visible = VisibleBounds(texture, image->rect);
                image->visibleKnown = true;
                sampled.visible = image->visible;
            }
            if (DrawSampled(sampled)) return 0;
        }
    }
    ApplyDrawState(texture, blend);
    // Unturned and unflipped, the plain copy: the turning path makes temporary surfaces.
    const int result = degrees == 0.0 && flip == SDL_FLIP_NONE
                           ? SDL_RenderCopyF(KitRenderer, texture, &source, &destination)
                           : SDL_RenderCopyExF(KitRenderer, texture, &source, &destination, degrees, centre,
                                               static_cast<SDL_RendererFlip>(flip));
    return result == 0 ? 0 : -1;
}

// The renderer keeps its queued draws in a pool that grows, by an allocation a
// draw, whenever a frame queues more than any frame before it. Queuing more
// draws than a frame makes, once at start-up, keeps playing frames from allocating.
void WarmUpDrawQueue() {
    constexpr int kQueuedDraws = 4096;
    SDL_Texture* clear = SDL_CreateTexture(KitRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (clear == nullptr) return;
    const std::uint32_t transparent = 0;
    SDL_UpdateTexture(clear, nullptr, &transparent, 4);
    SDL_SetTextureBlendMode(clear, SDL_BLENDMODE_BLEND);
    const SDL_Rect target{0, 0, 1, 1};
    for (int i = 0; i < kQueuedDraws; ++i) SDL_RenderCopy(KitRenderer, clear, nullptr, &target);
    SDL_RenderFlush(KitRenderer);
    SDL_DestroyTexture(clear);
}

}  // namespace

void InitKitImages() {
    for (int i = 0; i < FirstUnused; ++i) Images[i].texture = -1;
    FreeImageCount = 0;
    FirstUnused = 0;
    WarmUpDrawQueue();
    InitSampledDraws();
}

void EndKitImages() {
    EndSampledDraws();
    EndKitTextures();
    for (int i = 0; i < FirstUnused; ++i) Images[i].texture = -1;
    FreeImageCount = 0;
    FirstUnused = 0;
}

KitColor MakeColor(int r, int g, int b) {
    return (static_cast<KitColor>(r & 0xFF) << 16) | (static_cast<KitColor>(g & 0xFF) << 8) |
           static_cast<KitColor>(b & 0xFF);
}

int SetFastDrawing(int enabled) {
    KitDraw.fastDrawing = enabled != 0;
    return 0;
}

int SetCellPacking(int packed) {
    PackingCells = packed != 0;
    return 0;
}

int SetPixelsSkipped(int skipped) {
    KitDraw.skipPixels = skipped != 0;
    return 0;
}

int SetBlendMode(int mode, int alpha) {
    if (mode != kBlendNone && mode != kBlendAlpha) return -1;
    KitDraw.blendMode = mode;
    KitDraw.blendAlpha = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    KitDraw.tintR = r < 0 ? 0 : (r > 255 ? 255 : r);
    KitDraw.tintG = g < 0 ? 0 : (g > 255 ? 255 : g);
    KitDraw.tintB = b < 0 ? 0 : (b > 255 ? 255 : b);
    return 0;
}

int SetColorKey(int r, int g, int b) {
    KitDraw.keyR = r & 0xFF;
    KitDraw.keyG = g & 0xFF;
    KitDraw.keyB = b & 0xFF;
    return 0;
}

int LoadImage(const char* path) {
    const int slot = LoadTexture(path, CurrentKey());
    if (slot < 0) return -1;
    const SDL_Rect rect{0, 0, KitTextures[slot].width, KitTextures[slot].height};
    const int handle = NewImage(slot, rect);
    ReleaseTexture(slot);
    return handle;
}

int LoadImageCells(const char* path, int total, int columns, int rows, int cellWidth, int cellHeight,
                   int* handles) {
    if (handles == nullptr || total <= 0) return -1;
    for (int i = 0; i < total; ++i) handles[i] = -1;
    if (columns <= 0 || rows <= 0 || cellWidth <= 0 || cellHeight <= 0) return -1;
    CellGrid grid;
    if (PackingCells) grid = CellGrid{cellWidth, cellHeight, columns, total < columns * rows ? total : columns * rows};
    const int slot = LoadTexture(path, CurrentKey(), grid);
    if (slot < 0) return -1;
    const int width = KitTextures[slot].width;
    const int height = KitTextures[slot].height;
    // A sheet may ask for more cells than its grid or its picture holds (the freeze
    // sheet asks for 60 cells of a 5 x 6 grid): the cells that exist are cut, the
    // rest stay -1 and draw nothing.
    const int cut = total < columns * rows ? total : columns * rows;
    for (int i = 0; i < cut; ++i) {
        const SDL_Rect rect{(i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight};
        if (rect.x + rect.w > width || rect.y + rect.h > height) continue;
        handles[i] = NewImage(slot, rect, i);
    }
    ReleaseTexture(slot);
    return 0;
}

int FreeImage(int handle) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    const int slot = image->texture;
    image->texture = -1;
    FreeImages[FreeImageCount++] = handle - 1;
    --KitTextures[slot].handles;
    ReleaseTexture(slot);
    return 0;
}

int PrepareImage(int handle) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    if (KitDraw.skipPixels) return 0;
    return PrepareTexture(image->texture) ? 0 : -1;
}

int PrepareOpaqueImage(int handle) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    if (KitDraw.skipPixels) return 0;
    KitTexture& picture = KitTextures[image->texture];
    picture.opaqueAhead = true;
    if (picture.texture != nullptr) OpaqueTexture(image->texture);  // ready already: made now
    return PrepareTexture(image->texture) ? 0 : -1;
}

int ImagesBeingPrepared() { return KitRenderer == nullptr ? 0 : TexturesBeingPrepared(); }

int GetImageSize(int handle, int* width, int* height) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    if (width != nullptr) *width = image->rect.w;
    if (height != nullptr) *height = image->rect.h;
    return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    const SDL_FRect target{static_cast<float>(x), static_cast<float>(y), static_cast<float>(image->rect.w),
                           static_cast<float>(image->rect.h)};
    return DrawImageRect(handle, target, 0.0, nullptr, transparent, 0);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    const SDL_FRect target{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                           static_cast<float>(y2 - y1)};
    return DrawImageRect(handle, target, 0.0, nullptr, transparent, 0);
}

int DrawImagePivoted(int x, int y, int pivotX, int pivotY, double scale, double angle, int handle,
                     int transparent, int mirror) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    const auto s = static_cast<float>(scale);
    const SDL_FPoint centre{static_cast<float>(pivotX) * s, static_cast<float>(pivotY) * s};
    const SDL_FRect target{static_cast<float>(x) - centre.x, static_cast<float>(y) - centre.y,
                           static_cast<float>(image->rect.w) * s, static_cast<float>(image->rect.h) * s};
    return DrawImageRect(handle, target, angle, &centre, transparent, mirror);
}

int DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror) {
    Image* image = ImageOf(handle);
    if (image == nullptr) return -1;
    const auto s = static_cast<float>(scale);
    const float width = static_cast<float>(image->rect.w) * s;
    const float height = static_cast<float>(image->rect.h) * s;
    const SDL_FPoint centre{width / 2.0f, height / 2.0f};
    const SDL_FRect target{static_cast<float>(x) - centre.x, static_cast<float>(y) - centre.y, width, height};
    return DrawImageRect(handle, target, angle, &centre, transparent, mirror);
}

int DrawRect(int x1, int y1, int x2, int y2, KitColor color, int filled) {
    if (KitRenderer == nullptr) return -1;
    if (KitDraw.skipPixels || DrawChangesNothing()) return 0;
    const int r = static_cast<int>((color >> 16) & 0xFF) * KitDraw.tintR / 255;
    const int g = static_cast<int>((color >> 8) & 0xFF) * KitDraw.tintG / 255;
    const int b = static_cast<int>(color & 0xFF) * KitDraw.tintB / 255;
    const bool blended = KitDraw.blendMode == kBlendAlpha;
    SDL_SetRenderDrawBlendMode(KitRenderer, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(KitRenderer, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                           static_cast<Uint8>(blended ? KitDraw.blendAlpha : 255));
    // The right and bottom edges are exclusive: (0, 0, 640, 480) covers the screen.
    const SDL_Rect rect{x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, std::abs(x2 - x1), std::abs(y2 - y1)};
    const int result = filled != 0 ? SDL_RenderFillRect(KitRenderer, &rect) : SDL_RenderDrawRect(KitRenderer, &rect);
    return result == 0 ? 0 : -1;
}
