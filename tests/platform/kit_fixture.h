// The kit started headless once per suite, as the replay tests run it.
#pragma once

#include <gtest/gtest.h>

#include "platform/kit.h"

#include <cstdint>
#include <vector>

class HeadlessKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        KitOptions options;
        options.headless = true;
        SetKitOptions(options);
        ASSERT_EQ(InitKit(), 0);
    }
    static void TearDownTestSuite() { EndKit(); }

    void SetUp() override {
        SetBlendMode(kBlendNone, 255);
        SetDrawTint(255, 255, 255);
        SetColorKey(255, 255, 255);
        ClearScreen();
    }

    // The back buffer's pixel as 0xRRGGBB.
    static std::uint32_t PixelAt(int x, int y) {
        std::vector<std::uint32_t> pixels(640 * 480);
        EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
        return pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu;
    }
};
