// The kit's store of decoded pictures, shared by the image handles.
//
// A picture is loaded in two steps: LoadTexture reads only the file's header
// (its size), and the pixels are decoded the first time one of its images is
// drawn. So start-up and headless runs that draw nothing decode nothing. A
// picture asked for ahead (PrepareTexture) is decoded on the preparing thread
// instead, and its first draw only makes the texture.
//
// A picture whose last image is freed stays decoded for a while: loading the
// same file under the same colour key again (a room's tile sheets, when the
// player comes back) takes it from the store without decoding.
#pragma once

#include "platform/kit_preparing.h"

#include <SDL.h>

#include <cstdint>

constexpr int kMaxTextures = 8192;
// The largest picture side the kit loads: the game's largest sheet is 2400
// pixels wide. Larger pictures are refused from their header, undecoded.
constexpr int kLargestPictureSide = 4096;

struct KitTexture {
    bool used = false;           // a slot in use, decoded or not
    bool decoded = false;        // pixels decoded (texture set, or decoding failed)
    SDL_Texture* texture = nullptr;
    SDL_Texture* mirrored = nullptr;  // left-right mirror, made on the first mirrored draw
    // The picture in the window's format, for copying its opaque images: the
    // texture itself when it has no transparent pixel, else a copy made on the
    // first such draw.
    SDL_Texture* opaque = nullptr;
    // A picture that had pixels of the colour key: the key is baked into the
    // texture's alpha, which blending would apply, so a blended draw that asks
    // for no transparency uses a copy without the key, made on its first such draw.
    bool keyed = false;
    SDL_Texture* unkeyed = nullptr;
    int width = 0;   // the picture's size
    int height = 0;
    // The texture's size: the picture's, or smaller when its cells are packed.
    int textureWidth = 0;
    int textureHeight = 0;
    // Cells asked to be packed (grid.cells > 0), and once decoded, where each
    // cell's visible part lies in the texture (null: the picture was kept whole,
    // packing would not have made it smaller).
    CellGrid grid;
    PackedCell* cells = nullptr;
    PackedPiece* pieces = nullptr;
    // A packed picture whole, for the draws that show its clear pixels or take
    // the renderer's general path; made from the file on the first such draw.
    SDL_Texture* whole = nullptr;
    int handles = 0;  // live image handles cut from it
    // One bit a pixel, row by row: set where the pixel is fully opaque (none
    // for a picture whose cells are packed).
    std::uint8_t* opaqueBits = nullptr;
    // What it was loaded from, so a later load of the same picture can reuse it.
    char path[256] = "";
    std::uint32_t key = 0;
    std::int64_t fileSize = 0;
    std::int64_t fileTime = 0;
    std::uint64_t releasedAt = 0;  // when its last handle was freed
    // Its copy in the window's format is made when the picture is installed,
    // not on the first draw of an opaque image (PrepareOpaqueImage).
    bool opaqueAhead = false;
    // Its job on the preparing thread (kit_preparing.h) until the picture is a
    // texture, else -1.
    int preparing = -1;
};

extern KitTexture KitTextures[kMaxTextures];

// The slot of a picture (decoded later), or -1 when the file is missing or not a
// picture. key is 0xRRGGBB of the colour that becomes transparent; a grid with
// cells asks for the cells to be packed.
int LoadTexture(const char* path, std::uint32_t key, const CellGrid& grid = CellGrid{});
// Decodes the slot's pixels if that has not been tried yet; false if it failed.
bool DecodeTexture(int slot);
// Has the preparing thread decode the slot's pixels ahead of its first draw,
// which then only makes the texture (or waits for the thread, if it is still at
// it). True when queued, under way or already decoded.
bool PrepareTexture(int slot);
// Makes the texture of a prepared picture the thread has finished, if any (one
// a call); called once a frame has been shown. The thread begins on its queue
// after the first such call, so that start-up has the processor to itself.
void FinishPreparedTextures();
// Pictures given to the preparing thread that are not yet textures.
int TexturesBeingPrepared();
// True when every pixel of the rectangle is fully opaque (the slot is decoded).
bool IsRectOpaque(const KitTexture& texture, const SDL_Rect& rect);
// The mirrored copy of a decoded slot, made on first use; null if it cannot be made.
SDL_Texture* MirroredTexture(int slot);
// The slot's texture in the window's format (see KitTexture::opaque); the
// ordinary texture if it cannot be made. For a packed picture, the whole picture.
SDL_Texture* OpaqueTexture(int slot);
// The copy without the colour key of a decoded slot, made on first use; the
// keyed texture if it cannot be made.
SDL_Texture* UnkeyedTexture(int slot);
// The whole picture of a decoded slot (see KitTexture::whole): the texture
// itself unless its cells are packed; the packed texture if it cannot be made.
SDL_Texture* WholeTexture(int slot);
// Called when the slot's last handle has gone: keeps it for reuse or frees it.
void ReleaseTexture(int slot);
void EndKitTextures();
