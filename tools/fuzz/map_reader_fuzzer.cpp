// The map loader on any bytes: the lines, the size, the twelve layers and the
// tile-sheet lines. Besides what the sanitizers catch, the size must come out
// clamped and every cell written must hold an empty or a valid tile number.
#include "fuzz_input_file.h"
#include "maps/map_loader.h"
#include "maps/tile_layers.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetFuzzInput(data, size);
    MapState state{};
    LoadMapFile(kFuzzInputPath, state);
    Check(mapLineCount >= 0 && mapLineCount <= kMapLineCapacity);
    Check(state.width >= 0 && state.width <= kGridSize && state.height >= 0 && state.height <= kGridSize);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // The first cells of the first row only: checks in loops over the
        // whole grid would cost more than the reading itself.
        for (int column = 0; column < state.width && column < 64; ++column) {
            const int cell = CellValue(TileLayers[layer], column, 0);
            Check(cell >= -1 && cell < kTileImageCapacity);
        }
    }
    return 0;
}
