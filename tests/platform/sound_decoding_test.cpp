// Sound effects with an audio device (the dummy driver): they are decoded after
// start-up on a thread of their own, or by their first play, and heard either way.
#include <gtest/gtest.h>

#include "platform/kit.h"

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

namespace {

constexpr char kTone[] = "tests/fixtures/audio/tone_half_second.ogg";

void StartWithDevice() {
    KitOptions options;
    options.headless = false;
    SetKitOptions(options);
    ASSERT_EQ(InitKit(), 0);
}

}  // namespace

// Played before a frame was shown (decoded by the play), after the thread has
// had time for them (decoded there), and ended while the thread is under way.
TEST(SoundDecodingTest, ASoundIsHeardWhetherThePlayOrTheThreadDecodedIt) {
    enum class When { kBeforeAnyFrame, kAfterTheThread, kEndAtOnce };
    for (const When when : {When::kBeforeAnyFrame, When::kAfterTheThread, When::kEndAtOnce}) {
        SCOPED_TRACE(static_cast<int>(when));
        StartWithDevice();
        int sounds[24] = {};
        for (int& sound : sounds) {
            sound = LoadSound(kTone);
            ASSERT_GT(sound, 0);
        }
        if (when == When::kEndAtOnce) {
            PresentFrame();  // the thread begins; ending joins it mid-way
            EXPECT_EQ(EndKit(), 0);
            continue;
        }
        if (when == When::kAfterTheThread) {
            PresentFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_EQ(PlaySound(sounds[0], kPlayOnce, 1), 0);
        EXPECT_EQ(PlaySound(sounds[23], kPlayLoop, 1), 0);
        EXPECT_EQ(Mix_Playing(-1), 2) << "both heard through the mixer";
        EXPECT_EQ(EndKit(), 0);
    }
}
