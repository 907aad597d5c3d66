/*
 * Checks NextFadeVolume alone by collecting each volume it returns from a track's full volume down
 * to zero.
 */
#include "audio/bgm_bank.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> FadeVolumes(int trackVolume, int fadeFrames) {
    std::vector<int> volumes;
    int volume = trackVolume;
    // The 1000 cap ends the loop for a fade that never lowers the volume.
    while (volume > 0 && volumes.size() < 1000) {
        volume = NextFadeVolume(volume, trackVolume, fadeFrames);
        volumes.push_back(volume);
    }
    return volumes;
}

TEST(MusicFadeTest, TenFrameFadeOfTheRoomThemeTakesElevenFrames) {
    EXPECT_EQ(FadeVolumes(165, 10),
              std::vector<int>({149, 133, 117, 101, 85, 69, 53, 37, 21, 5, 0}));
}

TEST(MusicFadeTest, FadeLengthIsTheVolumeOverTheStepRoundedUp) {
    struct Case {
        int volume;
        int frames;
        size_t length;
    };
    // For 102 over 60 the step is 102 / 60 = 1, so the fade lasts 102 frames; 165 over 60 steps by
    // 2, giving 83 frames.
    const Case cases[] = {{102, 10, 11}, {102, 60, 102}, {76, 30, 38}, {102, 40, 51}, {165, 60, 83}};
    for (const Case& c : cases) {
        EXPECT_EQ(FadeVolumes(c.volume, c.frames).size(), c.length)
            << c.volume << " over " << c.frames;
    }
}

TEST(MusicFadeTest, FadeLongerThanTheVolumeOrOfNoFramesNeverLowersIt) {
    // 76 / 100 and zero frames both give a step of 0.
    EXPECT_EQ(NextFadeVolume(76, 76, 100), 76);
    EXPECT_EQ(NextFadeVolume(76, 76, 0), 76);
}

}  // namespace
