// The image operations the map loader calls, without a renderer: every cell
// asked for gets a handle, so the loader's bookkeeping runs as in the game and
// the sanitizers see every write into the handle array.
#include "platform/kit.h"

int SetColorKey(int r, int g, int b) { return 0; }

int LoadImageCells(const char* path, int total, int columns, int rows, int cellWidth, int cellHeight,
                   int* handles) {
    if (path == nullptr || handles == nullptr || total <= 0 || columns <= 0 || rows <= 0 || cellWidth <= 0 ||
        cellHeight <= 0 || total > columns * rows) {
        return -1;
    }
    for (int i = 0; i < total; ++i) handles[i] = i + 1;
    return 0;
}

int FreeImage(int handle) { return handle >= 1 ? 0 : -1; }
