// Pictures decoded ahead of their first draw, on a thread of their own.
//
// The thread only reads files and fills memory: it decodes a queued picture
// into pixels (DecodePicture) and hands them back through a small job record
// under a lock. It never touches the kit's store (KitTextures) nor the
// renderer; the main thread turns the pixels into a texture, either at the
// picture's first draw or when a frame is presented.
//
// The queue is a fixed table, so queuing and taking a picture allocate nothing
// on the main thread. The thread keeps at most two finished pictures waiting to
// be taken, so that it does not run far ahead of the textures made of them.
//
// Making a texture once frames run asks the heap for nothing either: its pixels
// go into blocks the thread allocated and paged in (the spare blocks below),
// and SDL's small records for it (the texture, its surface, its blit map) come
// from a fixed store of blocks set aside for the main thread (the record store).
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kMaxPreparedPictures = 128;

// A picture cut into a grid of cells (LoadImageCells) whose cells are packed:
// only each cell's visible part (pixels not fully transparent) is kept, the
// parts side by side in a smaller texture.
struct CellGrid {
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 0;
    int cells = 0;  // the cells cut, row by row from the top left
};

inline bool SameGrid(const CellGrid& a, const CellGrid& b) {
    return a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight && a.columns == b.columns && a.cells == b.cells;
}

// A packed cell's visible part is kept in pieces (one, or more where cutting
// it leaves out clear pixels, as inside a ring): each piece's rectangle in the
// packed texture and its top left within the cell.
struct PackedPiece {
    SDL_Rect packed{};
    SDL_Point offset{};
};

// A packed cell's pieces: pieces[first] on, count of them (none when the cell
// has no visible pixel).
struct PackedCell {
    int first = 0;
    int count = 0;
};

// A picture decoded but not yet a texture: all of it work for the processor
// alone, which any thread may do.
struct DecodedPicture {
    SDL_Surface* pixels = nullptr;         // ARGB, the colour key made transparent
    std::uint8_t* opaqueBits = nullptr;    // see KitTexture::opaqueBits
    bool keyed = false;                    // a pixel had the colour key
    bool allOpaque = false;                // no pixel is transparent at all
    int clearPixel = -1;                   // the first fully transparent pixel, row by row
    // Memory for the texture's pixels, already paged in by the preparing thread
    // (see OfferSpareMemory); null from a picture decoded on the main thread.
    void* spare = nullptr;
    // The same for its copy in the window's format, when that copy is made as
    // the picture is installed (a tile sheet's, see KitTexture::opaqueAhead).
    void* copySpare = nullptr;
    // Packed (see CellGrid): one record a cell and their pieces, and pixels
    // holds the packed texture; null when the picture is kept whole.
    PackedCell* cells = nullptr;
    PackedPiece* pieces = nullptr;
};

// Fresh memory is slow to touch the first time (each page faults in), and
// making a large texture touches megabytes. While offered, a spare block (one
// of the picture's, for its pixels) goes to the first allocation of the
// pixels' size that SDL makes on this thread; withdrawing frees it if nothing
// took it. The block is the caller's no longer once offered (*block is null).
void OfferSpareMemory(void** block, const SDL_Surface* pixels);
void WithdrawSpareMemory(void** block);
// Puts the kit in front of SDL's allocation functions (forwarding to them), so
// that it can offer spare blocks and keep the record store; first of all,
// before any other SDL call, on the main thread.
void InitKitPreparing();
// From the first frame presented on, SDL's small allocations on the main
// thread come from the record store (the heap only once it is all in use).
void UseRecordStore();
// Blocks of the record store in use.
int RecordsInUse();

// Decodes the file (kit_textures.cpp); false when it cannot be read or its size
// is not width x height. With a grid (cells > 0) the cells are packed, when
// that makes the picture smaller. Safe on any thread.
bool DecodePicture(const char* path, std::uint32_t key, int width, int height, const CellGrid& grid,
                   DecodedPicture* picture);
void FreeDecodedPicture(DecodedPicture* picture);

// Queues a picture for the thread, starting it on first use: the job's number,
// or -1 when the queue is full or the thread cannot start. With copy, the
// thread also pages in a block for the picture's copy in the window's format.
int QueuePicture(const char* path, std::uint32_t key, int width, int height, const CellGrid& grid, bool copy);
// Takes a job's result. True: the thread decoded it (waiting for it if it was
// under way) and *picture holds the result, no pixels if decoding failed.
// False: the thread had not begun it; the job is dropped and the caller decodes.
// Either way the job number is no longer the caller's.
bool TakePicture(int job, DecodedPicture* picture);
// True when the thread has finished the job (TakePicture would not wait).
bool PictureReady(int job);
// Gives a job up: a result is thrown away, now or when the thread finishes it.
void CancelPicture(int job);
// Jobs queued or under way.
int PicturesInQueue();
// Lets the thread begin on its queue (called when a frame has been shown; until
// then a queued picture waits, and one drawn is decoded by its draw).
void BeginPreparing();
// Stops and joins the thread, dropping every job still queued and every result.
void StopPreparing();
// Only stops and joins the thread, leaving the jobs as they are: what exit()
// does when a library ends the program under a running game.
void StopPreparingThread();
