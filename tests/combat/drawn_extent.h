// The box of non-black pixels on the back buffer, for tests that check where a
// sprite landed and how big it came out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/kit.h"

struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
    std::uint32_t colour = 0;  // 0xRRGGBB of the last drawn pixel met
};

inline Extent DrawnExtent() {
    std::vector<std::uint32_t> pixels(640 * 480);
    EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
    Extent extent;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const std::uint32_t colour = pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu;
            if (colour == 0) continue;
            extent.left = std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.top = std::min(extent.top, y);
            extent.bottom = std::max(extent.bottom, y);
            extent.colour = colour;
            ++extent.count;
        }
    }
    return extent;
}
