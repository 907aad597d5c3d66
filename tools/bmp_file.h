// Writes a 24-bit BMP whose pixels come from a function of (x, y) returning a
// colour with r, g and b members: the scratch tile sheets of the room tests and
// of the map benchmark.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

template <typename ColourAt>
bool WriteBmp(const char* path, int width, int height, ColourAt colourAt) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int dataBytes = rowBytes * height;
    std::vector<std::uint8_t> file(54 + dataBytes, 0);
    auto put32 = [&file](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    file[26] = 1;
    file[28] = 24;
    put32(34, static_cast<std::uint32_t>(dataBytes));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &file[54 + (height - 1 - y) * rowBytes];  // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            const auto colour = colourAt(x, y);
            row[x * 3 + 0] = static_cast<std::uint8_t>(colour.b);
            row[x * 3 + 1] = static_cast<std::uint8_t>(colour.g);
            row[x * 3 + 2] = static_cast<std::uint8_t>(colour.r);
        }
    }
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}
