#include "platform/kit_textures.h"

#include "platform/data_path.h"

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/kit_preparing.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

KitTexture KitTextures[kMaxTextures];

namespace {

// Pictures whose handles are all freed are kept decoded up to this many bytes;
// past it the one released longest ago goes first.
constexpr std::int64_t kKeptBytes = 24 * 1024 * 1024;
std::uint64_t ReleaseClock = 0;

bool SameFile(const KitTexture& texture, const char* path, std::uint32_t key, const CellGrid& grid,
              const struct stat& info) {
    return texture.used && texture.key == key && SameGrid(texture.grid, grid) && texture.fileSize == static_cast<std::int64_t>(info.st_size) &&
           texture.fileTime == static_cast<std::int64_t>(info.st_mtime) && std::strcmp(texture.path, path) == 0;
}

std::int64_t DecodedBytes(const KitTexture& texture) {
    return texture.texture == nullptr ? 0 : static_cast<std::int64_t>(texture.textureWidth) * texture.textureHeight * 4;
}

// The slots whose pictures the preparing thread was given and that are not yet
// textures, in the order they were given.
int PreparingSlots[kMaxPreparedPictures];
int PreparingCount = 0;

void ForgetPreparing(int slot) {
    for (int i = 0; i < PreparingCount; ++i) {
        if (PreparingSlots[i] != slot) continue;
        for (int j = i + 1; j < PreparingCount; ++j) PreparingSlots[j - 1] = PreparingSlots[j];
        --PreparingCount;
        break;
    }
    KitTextures[slot].preparing = -1;
}

// Gives up the slot's preparation, if any; a result still to come is thrown away.
void CancelPreparing(int slot) {
    if (KitTextures[slot].preparing < 0) return;
    CancelPicture(KitTextures[slot].preparing);
    ForgetPreparing(slot);
}

// The thread's result for the slot, waiting for it if under way; false when the
// thread had not begun it.
bool TakePreparedPicture(int slot, DecodedPicture* picture) {
    const bool taken = TakePicture(KitTextures[slot].preparing, picture);
    ForgetPreparing(slot);
    return taken;
}

void DestroyTexture(KitTexture& texture) {
    CancelPreparing(static_cast<int>(&texture - KitTextures));
    if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
    if (texture.mirrored != nullptr) SDL_DestroyTexture(texture.mirrored);
    if (texture.unkeyed != nullptr) SDL_DestroyTexture(texture.unkeyed);
    if (texture.whole != nullptr) SDL_DestroyTexture(texture.whole);
    std::free(texture.cells);
    std::free(texture.pieces);
    if (texture.opaque != nullptr && texture.opaque != texture.texture) SDL_DestroyTexture(texture.opaque);
    std::free(texture.opaqueBits);
    texture = KitTexture{};
}

// A free slot, making room by dropping the kept picture released longest ago.
int FindFreeSlot() {
    int oldestKept = -1;
    for (int i = 0; i < kMaxTextures; ++i) {
        const KitTexture& texture = KitTextures[i];
        if (!texture.used) return i;
        if (texture.handles == 0 &&
            (oldestKept < 0 || texture.releasedAt < KitTextures[oldestKept].releasedAt)) {
            oldestKept = i;
        }
    }
    if (oldestKept >= 0) DestroyTexture(KitTextures[oldestKept]);
    return oldestKept;
}

std::uint32_t ReadBigEndian32(const unsigned char* bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
           (static_cast<std::uint32_t>(bytes[2]) << 8) | bytes[3];
}

std::int32_t ReadLittleEndian32(const unsigned char* bytes) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                     (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                     (static_cast<std::uint32_t>(bytes[3]) << 24));
}

// What a picture's header says.
enum class PictureHeader { kSized, kTooLarge, kNotAPicture };

// The size of a PNG or BMP from its header. A picture larger than any the game
// needs is refused before a byte is decoded: a 1 KB file can claim 30000 x
// 30000 pixels and make the decoder allocate and clear gigabytes.
PictureHeader ReadPictureSize(const char* path, int* width, int* height) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return PictureHeader::kNotAPicture;
    unsigned char header[32] = {};
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::int64_t wide = 0;
    std::int64_t high = 0;
    if (got >= 24 && std::memcmp(header, kPngSignature, 8) == 0 && std::memcmp(header + 12, "IHDR", 4) == 0) {
        wide = ReadBigEndian32(header + 16);
        high = ReadBigEndian32(header + 20);
    } else if (got >= 26 && header[0] == 'B' && header[1] == 'M' && ReadLittleEndian32(header + 14) >= 40) {
        wide = ReadLittleEndian32(header + 18);
        high = ReadLittleEndian32(header + 22);
        if (high < 0) high = -high;  // negative: stored top row first
    } else {
        return PictureHeader::kNotAPicture;
    }
    if (wide <= 0 || high <= 0) return PictureHeader::kNotAPicture;
    *width = static_cast<int>(wide > INT32_MAX ? INT32_MAX : wide);
    *height = static_cast<int>(high > INT32_MAX ? INT32_MAX : high);
    return wide > kLargestPictureSide || high > kLargestPictureSide ? PictureHeader::kTooLarge : PictureHeader::kSized;
}

// The picture as ARGB pixels, with the colour key made transparent when keyed;
// null on failure. *anyKeyed tells whether a pixel had the key's colour. Safe
// on any thread: it reads the file and fills memory, nothing more.
SDL_Surface* Decode(const char* path, std::uint32_t key, int width, int height, bool keyed, bool* anyKeyed) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) return nullptr;
    if (pixels->w != width || pixels->h != height) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    if (!keyed) return pixels;
    bool found = false;
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] & 0x00FFFFFFu) == key) {
                row[x] &= 0x00FFFFFFu;
                found = true;
            }
        }
    }
    if (anyKeyed != nullptr) *anyKeyed = found;
    return pixels;
}

SDL_Surface* Decode(const KitTexture& texture, bool keyed, bool* anyKeyed) {
    return Decode(texture.path, texture.key, texture.width, texture.height, keyed, anyKeyed);
}

// The smallest rectangle of the cell holding every pixel of the picture that is
// not fully transparent: w = 0 when there is none, or the cell is not all on
// the picture.
SDL_Rect VisiblePart(const SDL_Surface* pixels, const SDL_Rect& cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x + cell.w > pixels->w || cell.y + cell.h > pixels->h) return SDL_Rect{};
    int minX = cell.x + cell.w;
    int minY = cell.y + cell.h;
    int maxX = cell.x - 1;
    int maxY = cell.y - 1;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            if (x < minX) minX = x;
            if (x > maxX) maxX = x;
            if (y < minY) minY = y;
            maxY = y;
        }
    }
    if (maxX < minX) return SDL_Rect{};
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The grids the kit packs: beyond this many cells a picture is kept whole.
constexpr int kMaxPackedCells = 256;
// A cell's visible part is cut into n x n pieces, n one of these (a ring's
// middle is left out), where that leaves out more clear pixels than the
// pieces cost: a piece is a draw of its own, counted as this many pixels.
constexpr int kCuts[] = {2, 3, 4, 6, 8, 12};
constexpr int kMostCuts = 12;
constexpr std::int64_t kPieceCost = 8;

std::int64_t Area(const SDL_Rect& rect) { return static_cast<std::int64_t>(rect.w) * rect.h; }

// Piece (column, row) of the visible part cut n x n, cropped to its own visible
// pixels (w = 0 when it has none).
SDL_Rect Piece(const SDL_Surface* pixels, const SDL_Rect& visible, int n, int column, int row) {
    const int left = visible.x + visible.w * column / n;
    const int top = visible.y + visible.h * row / n;
    const SDL_Rect cut{left, top, visible.x + visible.w * (column + 1) / n - left,
                       visible.y + visible.h * (row + 1) / n - top};
    if (cut.w <= 0 || cut.h <= 0) return SDL_Rect{};
    return VisiblePart(pixels, cut);
}

// The number of cuts a side (1 or one of kCuts) that keeps the fewest pixels
// of the visible part, counting each piece's cost.
int BestCuts(const SDL_Surface* pixels, const SDL_Rect& visible) {
    int best = 1;
    std::int64_t fewest = Area(visible) + kPieceCost;
    for (const int n : kCuts) {
        std::int64_t kept = 0;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const SDL_Rect piece = Piece(pixels, visible, n, column, row);
                if (piece.w > 0) kept += Area(piece) + kPieceCost;
            }
        }
        if (kept < fewest) {
            fewest = kept;
            best = n;
        }
    }
    return best;
}

// Places the pieces, in the order given, on shelves of the width: the height
// they take, and their places when asked.
int PlaceOnShelves(const SDL_Rect* pieces, const int* order, int count, int width, PackedPiece* placed) {
    int shelfTop = 0;
    int shelfHeight = 0;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& piece = pieces[order[i]];
        if (x + piece.w > width) {
            shelfTop += shelfHeight;
            shelfHeight = 0;
            x = 0;
        }
        if (placed != nullptr) placed[order[i]].packed = SDL_Rect{x, shelfTop, piece.w, piece.h};
        x += piece.w;
        if (piece.h > shelfHeight) shelfHeight = piece.h;
    }
    return shelfTop + shelfHeight;
}

// The cells' visible parts, in pieces, packed on shelves, tallest first, at
// the width (at most the picture's) that takes the fewest pixels, with one
// clear row below them (a clear pixel builds the texture's blitter ahead, see
// BlitOnce): the packed pixels, *cells and *pieces, or null (the picture kept
// whole) when that would not make it at least a tenth smaller.
SDL_Surface* PackCells(const SDL_Surface* pixels, const CellGrid& grid, PackedCell** cells, PackedPiece** pieces) {
    *cells = nullptr;
    *pieces = nullptr;
    if (grid.cells <= 0 || grid.cells > kMaxPackedCells || grid.columns <= 0) return nullptr;
    const std::size_t most = static_cast<std::size_t>(grid.cells) * kMostCuts * kMostCuts;
    auto* packedCells = static_cast<PackedCell*>(std::calloc(static_cast<std::size_t>(grid.cells), sizeof(PackedCell)));
    auto* placed = static_cast<PackedPiece*>(std::calloc(most, sizeof(PackedPiece)));
    auto* boxes = static_cast<SDL_Rect*>(std::calloc(most, sizeof(SDL_Rect)));  // the pieces in the picture
    auto* order = static_cast<int*>(std::calloc(most, sizeof(int)));
    SDL_Surface* packed = nullptr;
    int count = 0;
    if (packedCells != nullptr && placed != nullptr && boxes != nullptr && order != nullptr) {
        int widest = 1;
        for (int i = 0; i < grid.cells; ++i) {
            const SDL_Rect cell{(i % grid.columns) * grid.cellWidth, (i / grid.columns) * grid.cellHeight,
                                grid.cellWidth, grid.cellHeight};
            const SDL_Rect visible = VisiblePart(pixels, cell);
            packedCells[i].first = count;
            if (visible.w == 0) continue;
            const int n = BestCuts(pixels, visible);
            for (int row = 0; row < n; ++row) {
                for (int column = 0; column < n; ++column) {
                    const SDL_Rect piece = n == 1 ? visible : Piece(pixels, visible, n, column, row);
                    if (piece.w == 0) continue;
                    boxes[count] = piece;
                    placed[count].offset = SDL_Point{piece.x - cell.x, piece.y - cell.y};
                    if (piece.w > widest) widest = piece.w;
                    // Tallest first; equal heights keep their order.
                    int at = count;
                    while (at > 0 && boxes[order[at - 1]].h < piece.h) {
                        order[at] = order[at - 1];
                        --at;
                    }
                    order[at] = count;
                    ++count;
                    ++packedCells[i].count;
                }
            }
        }
        int width = pixels->w;
        std::int64_t fewest =
            static_cast<std::int64_t>(width) * (PlaceOnShelves(boxes, order, count, width, nullptr) + 1);
        for (int tried = widest; tried < pixels->w; tried += 8) {
            const std::int64_t area =
                static_cast<std::int64_t>(tried) * (PlaceOnShelves(boxes, order, count, tried, nullptr) + 1);
            if (area < fewest) {
                fewest = area;
                width = tried;
            }
        }
        const int height = PlaceOnShelves(boxes, order, count, width, placed) + 1;
        if (fewest * 10 <= static_cast<std::int64_t>(pixels->w) * pixels->h * 9) {
            packed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        }
        if (packed != nullptr) {
            for (int y = 0; y < height; ++y) {
                std::memset(static_cast<std::uint8_t*>(packed->pixels) + y * packed->pitch, 0, width * 4u);
            }
            for (int i = 0; i < count; ++i) {
                const SDL_Rect& from = boxes[i];
                const SDL_Rect& to = placed[i].packed;
                for (int y = 0; y < from.h; ++y) {
                    std::memcpy(static_cast<std::uint8_t*>(packed->pixels) + (to.y + y) * packed->pitch + to.x * 4,
                                static_cast<const std::uint8_t*>(pixels->pixels) + (from.y + y) * pixels->pitch +
                                    from.x * 4,
                                static_cast<std::size_t>(from.w) * 4);
                }
            }
        }
    }
    std::free(boxes);
    std::free(order);
    if (packed == nullptr) {
        std::free(packedCells);
        std::free(placed);
        return nullptr;
    }
    *cells = packedCells;
    // Only the pieces made are kept.
    auto* kept = static_cast<PackedPiece*>(
        std::realloc(placed, static_cast<std::size_t>(count > 0 ? count : 1) * sizeof(PackedPiece)));
    *pieces = kept != nullptr ? kept : placed;
    return packed;
}

// One bit a pixel, row by row, set where the pixel is fully opaque; null when it
// cannot be allocated. *allOpaque tells whether every pixel is, *clearPixel
// which is the first fully transparent one (-1: none).
std::uint8_t* MarkOpaquePixels(const SDL_Surface* pixels, bool* allOpaque, int* clearPixel) {
    const std::size_t bits = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h);
    auto* opaqueBits = static_cast<std::uint8_t*>(std::calloc((bits + 7) / 8, 1));
    *allOpaque = false;
    if (opaqueBits == nullptr) return nullptr;
    bool all = true;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                all = false;
                if ((row[x] >> 24) == 0 && *clearPixel < 0) *clearPixel = y * pixels->w + x;
                continue;
            }
            const std::size_t bit = static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->w) + x;
            opaqueBits[bit / 8] = static_cast<std::uint8_t>(opaqueBits[bit / 8] | (1u << (bit % 8)));
        }
    }
    *allOpaque = all;
    return opaqueBits;
}

// A texture with the given pixels. Streaming, so the kit can read them back
// (the software renderer hands out the texture's own memory) for the draws it
// makes itself.
SDL_Texture* StreamingTexture(const void* pixels, int pitch, Uint32 format, int width, int height,
                              SDL_BlendMode blendMode) {
    SDL_Texture* texture = SDL_CreateTexture(KitRenderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blendMode);
    return texture;
}

// A texture of the ARGB pixels; a picture without transparent pixels is kept in
// the window's own format, so drawing it copies instead of converting. The
// window's format is ARGB with the alpha byte unused: the same pixels.
SDL_Texture* MakeTexture(const SDL_Surface* pixels, bool opaque) {
    return StreamingTexture(pixels->pixels, pixels->pitch, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                            pixels->w, pixels->h, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A copy of a streaming texture in the given format, mirrored left to right if
// asked, made from the texture's own pixels rather than the file.
SDL_Texture* CopyOfTexture(SDL_Texture* source, Uint32 format, bool mirror, SDL_BlendMode blendMode) {
    Uint32 sourceFormat = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(source, &sourceFormat, nullptr, &width, &height) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(KitRenderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (copy == nullptr) return nullptr;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    if (SDL_LockTexture(copy, nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(source);
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Pixels in the window's format carry no alpha: in ARGB they are opaque.
    const std::uint32_t alpha = sourceFormat == SDL_PIXELFORMAT_ARGB8888 ? 0u : 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const auto* fromRow = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from) + y * fromPitch);
        auto* toRow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to) + y * toPitch);
        for (int x = 0; x < width; ++x) toRow[mirror ? width - 1 - x : x] = fromRow[x] | alpha;
    }
    SDL_UnlockTexture(copy);
    SDL_UnlockTexture(source);
    SDL_SetTextureBlendMode(copy, blendMode);
    return copy;
}

// SDL allocates a little the first time it copies a texture onto the back
// buffer (and again whenever the kind of copy changes; the kit samples scaled
// and turned draws itself, so SDL only ever copies a texture as it is).
// Copying one fully transparent pixel, blended, changes nothing on screen and
// does that now, not in the frame the picture first appears.
void BlitOnce(SDL_Texture* texture, int x, int y) {
    const SDL_Rect source{x, y, 1, 1};
    const SDL_Rect target{0, 0, 1, 1};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(KitRenderer, texture, &source, &target);
    SDL_RenderFlush(KitRenderer);
}

// The same for a picture without transparent pixels, which is copied opaque
// (and faded blended): one pixel each way, the frame's pixel put back after.
void OpaqueBlitOnce(SDL_Texture* texture) {
    if (KitFrame == nullptr || SDL_LockSurface(KitFrame) != 0) return;
    const std::uint32_t kept = *static_cast<const std::uint32_t*>(KitFrame->pixels);
    SDL_UnlockSurface(KitFrame);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 128);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(KitRenderer, texture, &pixel, &pixel);
    SDL_RenderFlush(KitRenderer);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(KitRenderer, texture, &pixel, &pixel);
    SDL_RenderFlush(KitRenderer);
    if (SDL_LockSurface(KitFrame) != 0) return;
    *static_cast<std::uint32_t*>(KitFrame->pixels) = kept;
    SDL_UnlockSurface(KitFrame);
}

// Makes the decoded picture the slot's texture (the main thread's part) and
// frees what is left of it.
void InstallPicture(KitTexture& texture, DecodedPicture* picture) {
    texture.decoded = true;
    texture.keyed = picture->keyed;
    texture.opaqueBits = picture->opaqueBits;
    picture->opaqueBits = nullptr;
    texture.cells = picture->cells;
    picture->cells = nullptr;
    texture.pieces = picture->pieces;
    picture->pieces = nullptr;
    if (picture->pixels != nullptr && (texture.opaqueBits != nullptr || texture.cells != nullptr)) {
        texture.textureWidth = picture->pixels->w;
        texture.textureHeight = picture->pixels->h;
        OfferSpareMemory(&picture->spare, picture->pixels);
        texture.texture = MakeTexture(picture->pixels, picture->allOpaque);
        WithdrawSpareMemory(&picture->spare);
        if (picture->allOpaque) texture.opaque = texture.texture;
        // The copy's blitter is built now too, by one pixel drawn and put back.
        if (texture.opaqueAhead && !picture->allOpaque) {
            OfferSpareMemory(&picture->copySpare, picture->pixels);
            SDL_Texture* copy = OpaqueTexture(static_cast<int>(&texture - KitTextures));
            WithdrawSpareMemory(&picture->copySpare);
            if (copy != texture.texture) OpaqueBlitOnce(copy);
        }
    }
    if (texture.texture == nullptr) ReportBrokenFile(texture.path, "the picture cannot be decoded: drawn as nothing");
    FreeDecodedPicture(picture);
}

}  // namespace

int LoadTexture(const char* path, std::uint32_t key, const CellGrid& grid) {
    char resolved[kMaxKitPath];
    path = ResolveDataPath(path, resolved);
    if (KitRenderer == nullptr || path == nullptr || std::strlen(path) >= sizeof KitTextures[0].path) return -1;
    struct stat info {};
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        ReportBrokenFile(path, "the picture cannot be found: not loaded");
        return -1;
    }
    for (int i = 0; i < kMaxTextures; ++i) {
        if (SameFile(KitTextures[i], path, key, grid, info)) return i;
    }
    int width = 0;
    int height = 0;
    const PictureHeader header = ReadPictureSize(path, &width, &height);
    if (header == PictureHeader::kNotAPicture) {
        ReportBrokenFile(path, "not a PNG or BMP picture: not loaded");
        return -1;
    }
    if (header == PictureHeader::kTooLarge) {
        char reason[160];
        std::snprintf(reason, sizeof reason,
                      "the picture claims %d x %d pixels, more than the %d a side the game allows: not loaded", width,
                      height, kLargestPictureSide);
        ReportBrokenFile(path, reason);
        return -1;
    }
    const int slot = FindFreeSlot();
    if (slot < 0) return -1;
    KitTexture& texture = KitTextures[slot];
    texture = KitTexture{};
    texture.used = true;
    std::snprintf(texture.path, sizeof texture.path, "%s", path);
    texture.key = key;
    texture.grid = grid;
    texture.fileSize = static_cast<std::int64_t>(info.st_size);
    texture.fileTime = static_cast<std::int64_t>(info.st_mtime);
    texture.width = width;
    texture.height = height;
    return slot;
}

bool DecodePicture(const char* path, std::uint32_t key, int width, int height, const CellGrid& grid,
                   DecodedPicture* picture) {
    *picture = DecodedPicture{};
    picture->pixels = Decode(path, key, width, height, true, &picture->keyed);
    if (picture->pixels == nullptr) return false;
    if (SDL_Surface* packed = PackCells(picture->pixels, grid, &picture->cells, &picture->pieces)) {
        SDL_FreeSurface(picture->pixels);
        picture->pixels = packed;
        // A packed picture is always blended (kit_images.cpp): it needs no
        // opaque-pixel marks, and its last row is clear.
        picture->clearPixel = (packed->h - 1) * packed->w;
        return true;
    }
    picture->opaqueBits = MarkOpaquePixels(picture->pixels, &picture->allOpaque, &picture->clearPixel);
    return true;
}

void FreeDecodedPicture(DecodedPicture* picture) {
    if (picture->spare != nullptr) SDL_free(picture->spare);
    if (picture->copySpare != nullptr) SDL_free(picture->copySpare);
    if (picture->pixels != nullptr) SDL_FreeSurface(picture->pixels);
    std::free(picture->opaqueBits);
    std::free(picture->cells);
    std::free(picture->pieces);
    *picture = DecodedPicture{};
}

bool DecodeTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (texture.decoded) return texture.texture != nullptr;
    texture.decoded = true;
    DecodedPicture picture;
    // Prepared: take what the thread decoded, waiting for it if it is under way;
    // one it has not begun is decoded here.
    const bool prepared = texture.preparing >= 0 && TakePreparedPicture(slot, &picture);
    if (!prepared) DecodePicture(texture.path, texture.key, texture.width, texture.height, texture.grid, &picture);
    InstallPicture(texture, &picture);
    return texture.texture != nullptr;
}

bool PrepareTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (!texture.used) return false;
    if (texture.decoded || texture.preparing >= 0) return true;
    if (PreparingCount >= kMaxPreparedPictures) return false;
    const int job = QueuePicture(texture.path, texture.key, texture.width, texture.height, texture.grid,
                                 texture.opaqueAhead);
    if (job < 0) return false;
    texture.preparing = job;
    PreparingSlots[PreparingCount++] = slot;
    return true;
}

void FinishPreparedTextures() {
    if (PreparingCount == 0) return;
    BeginPreparing();
    // The oldest first, and about a screen's worth of pixels a frame: making a
    // large texture costs a millisecond or two, a small one (an icon, a face)
    // a few microseconds, so the small ones go many a frame.
    constexpr long kPixelsAFrame = 640L * 480L;
    long installed = 0;
    for (int i = 0; i < PreparingCount && installed < kPixelsAFrame;) {
        const int slot = PreparingSlots[i];
        KitTexture& texture = KitTextures[slot];
        if (!PictureReady(texture.preparing)) {
            ++i;
            continue;
        }
        DecodedPicture picture;
        TakePreparedPicture(slot, &picture);
        const int clearPixel = picture.clearPixel;
        const bool allOpaque = picture.allOpaque;
        const bool copied = picture.copySpare != nullptr;
        InstallPicture(texture, &picture);
        if (texture.texture != nullptr && clearPixel >= 0) {
            BlitOnce(texture.texture, clearPixel % texture.textureWidth, clearPixel / texture.textureWidth);
        } else if (texture.texture != nullptr && allOpaque) {
            OpaqueBlitOnce(texture.texture);
        }
        // Its copy in the window's format, if made, counts as much again.
        installed += static_cast<long>(texture.textureWidth) * texture.textureHeight * (copied ? 2 : 1);
    }
}

int TexturesBeingPrepared() { return PreparingCount; }

bool IsRectOpaque(const KitTexture& texture, const SDL_Rect& rect) {
    if (texture.opaqueBits == nullptr) return false;
    // A picture without a transparent pixel is its own opaque copy: nothing to look at.
    if (texture.texture != nullptr && texture.opaque == texture.texture) return true;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.textureWidth);
        std::size_t bit = rowStart + static_cast<std::size_t>(rect.x);
        const std::size_t end = bit + static_cast<std::size_t>(rect.w);
        // Bit by bit up to a whole byte, then eight pixels a byte.
        for (; bit < end && bit % 8 != 0; ++bit) {
            if ((texture.opaqueBits[bit / 8] & (1u << (bit % 8))) == 0) return false;
        }
        for (; bit + 8 <= end; bit += 8) {
            if (texture.opaqueBits[bit / 8] != 0xFF) return false;
        }
        for (; bit < end; ++bit) {
            if ((texture.opaqueBits[bit / 8] & (1u << (bit % 8))) == 0) return false;
        }
    }
    return true;
}

SDL_Texture* MirroredTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (texture.mirrored != nullptr || texture.texture == nullptr) return texture.mirrored;
    texture.mirrored = CopyOfTexture(texture.texture, SDL_PIXELFORMAT_ARGB8888, true, SDL_BLENDMODE_BLEND);
    return texture.mirrored;
}

SDL_Texture* OpaqueTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (texture.opaque == nullptr && texture.texture != nullptr) {
        texture.opaque = CopyOfTexture(WholeTexture(slot), SDL_PIXELFORMAT_RGB888, false, SDL_BLENDMODE_NONE);
    }
    return texture.opaque != nullptr ? texture.opaque : texture.texture;
}

SDL_Texture* WholeTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (texture.cells == nullptr || texture.texture == nullptr) return texture.texture;
    if (texture.whole == nullptr) {
        if (SDL_Surface* pixels = Decode(texture, true, nullptr)) {
            texture.whole = MakeTexture(pixels, false);
            SDL_FreeSurface(pixels);
        }
    }
    return texture.whole != nullptr ? texture.whole : texture.texture;
}

SDL_Texture* UnkeyedTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (texture.unkeyed != nullptr || texture.texture == nullptr) {
        return texture.unkeyed != nullptr ? texture.unkeyed : texture.texture;
    }
    if (SDL_Surface* pixels = Decode(texture, false, nullptr)) {
        texture.unkeyed = MakeTexture(pixels, false);
        SDL_FreeSurface(pixels);
    }
    // A file gone since the load: show what the keyed texture can.
    if (texture.unkeyed == nullptr) texture.keyed = false;
    return texture.unkeyed != nullptr ? texture.unkeyed : texture.texture;
}

void ReleaseTexture(int slot) {
    KitTexture& texture = KitTextures[slot];
    if (!texture.used || texture.handles > 0) return;
    // No image shows it any more: what is being prepared for it is not wanted.
    CancelPreparing(slot);
    texture.releasedAt = ++ReleaseClock;
    std::int64_t kept = 0;
    for (const KitTexture& other : KitTextures) {
        if (other.used && other.handles == 0) kept += DecodedBytes(other);
    }
    while (kept > kKeptBytes) {
        int oldest = -1;
        for (int i = 0; i < kMaxTextures; ++i) {
            const KitTexture& other = KitTextures[i];
            if (other.used && other.handles == 0 && (oldest < 0 || other.releasedAt < KitTextures[oldest].releasedAt)) {
                oldest = i;
            }
        }
        if (oldest < 0) break;
        kept -= DecodedBytes(KitTextures[oldest]);
        DestroyTexture(KitTextures[oldest]);
    }
}

void EndKitTextures() {
    StopPreparing();
    for (KitTexture& texture : KitTextures) {
        if (texture.used) DestroyTexture(texture);
    }
}
