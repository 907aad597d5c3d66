/*
 * Loads each interface image under the colour key paired with it in a file table, then sets the
 * key back to white so later loads start from white.
 */
#include "screen/interface_images.h"

#include "platform/kit.h"

namespace {

struct InterfaceImageFile {
    const char* path;
    int keyRed;
    int keyGreen;
    int keyBlue;
};

const InterfaceImageFile kInterfaceImageFiles[kInterfaceImageCount] = {
    {"data/graph/letter.bmp", 254, 0, 255},
    {"data/graph/book.bmp", 138, 35, 68},
    {"data/graph/screen.png", 255, 255, 255},
    {"data/graph/movie.png", 255, 255, 255},
    {"data/graph/end_font.png", 255, 255, 255},
    {"data/graph/gameover_font.png", 255, 255, 255},
};

}  // namespace

void LoadInterfaceImage(int n, int& handle) {
    // An index outside 0..5 returns at once and leaves handle as it was.
    if (n < 0 || n >= kInterfaceImageCount) return;
    const InterfaceImageFile& file = kInterfaceImageFiles[n];
    SetColorKey(file.keyRed, file.keyGreen, file.keyBlue);
    handle = LoadImage(file.path);
    SetColorKey(255, 255, 255);
}
