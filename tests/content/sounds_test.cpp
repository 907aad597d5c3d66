// Every sound effect and music track the game loads: each must decode through
// the kit with an audio device open (the dummy driver in tests), and last long
// enough for the way the game plays it.
#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/ogg_length.h"

namespace {

struct SoundCase {
    const char* path;
    int minFrames;  // at 60 frames a second
    int maxFrames;
};

// Effects are short; the three the game cuts off after a fixed time (drink 50
// frames, bottle 60, the evil eye 147) should have died away by then.
const SoundCase kEffects[] = {
    {"data/se/skill_fire.ogg", 6, 180},     {"data/se/skill_flame.ogg", 6, 180},
    {"data/se/skill_storm.ogg", 6, 180},    {"data/se/dog.ogg", 6, 180},
    {"data/se/skill_slasher1.ogg", 6, 180}, {"data/se/skill_ice.ogg", 6, 180},
    {"data/se/slash.ogg", 6, 180},          {"data/se/skill_evileye.ogg", 6, 147},
    {"data/se/skill_sword.ogg", 6, 180},    {"data/se/skill_wrath.ogg", 6, 180},
    {"data/se/skill_red.ogg", 6, 180},      {"data/se/skill_green.ogg", 6, 180},
    {"data/se/cast.ogg", 6, 180},           {"data/se/cast_storm.ogg", 6, 180},
    {"data/se/kick.ogg", 6, 180},           {"data/se/damage3.ogg", 6, 180},
    {"data/se/damage2.ogg", 6, 180},        {"data/se/korobu.ogg", 6, 180},
    {"data/se/seal.ogg", 6, 180},           {"data/se/break.ogg", 6, 180},
    {"data/se/book.ogg", 6, 180},           {"data/se/drink.ogg", 6, 50},
    {"data/se/bottle.ogg", 6, 60},          {"data/se/mapchange.ogg", 6, 180},
    {"data/se/switch.ogg", 6, 180},         {"data/se/glass.ogg", 6, 180},
    {"data/se/warp.ogg", 6, 180},           {"data/se/bubble_enemy.ogg", 6, 180},
    {"data/se/bubble_player.ogg", 6, 180},  {"data/se/candle.ogg", 6, 180},
    {"data/se/rose.ogg", 6, 180},           {"data/se/down.ogg", 6, 180},
    {"data/se/korobu2.ogg", 6, 180},        {"data/se/get.ogg", 6, 180},
    {"data/se/damage.ogg", 6, 180},
};

// Music loops; half a minute to a minute each.
const SoundCase kMusic[] = {
    {"data/sound/n44_cat.ogg", 1800, 3900},     {"data/sound/polon.ogg", 1800, 3900},
    {"data/sound/boss.ogg", 1800, 3900},        {"data/sound/ayatsuri.ogg", 1800, 3900},
    {"data/sound/shinobiashi.ogg", 1800, 3900}, {"data/sound/oneesama.ogg", 1800, 3900},
    {"data/sound/fairy2.ogg", 1800, 3900},      {"data/sound/n29.ogg", 1800, 3900},
    {"data/sound/fairy.ogg", 1800, 3900},
};

constexpr char kMidiTrack[] = "data/sound/Halvern_kushikospost_mi.mid";

// Not headless: with a device open (the dummy driver) the kit decodes each file.
class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetKitOptions(KitOptions{});
        ASSERT_EQ(InitKit(), 0);
    }
    static void TearDownTestSuite() { EndKit(); }
};

void ExpectLoadsWithLength(const SoundCase& sound) {
    SCOPED_TRACE(sound.path);
    EXPECT_NE(LoadSound(sound.path), -1);
    OggLength length;
    ASSERT_TRUE(ReadOggLength(sound.path, &length));
    EXPECT_EQ(length.sampleRate, 44100);
    const int frames = OggLengthInFrames(length);
    EXPECT_GE(frames, sound.minFrames);
    EXPECT_LE(frames, sound.maxFrames);
}

TEST_F(SoundFiles, EveryEffectDecodesAndFitsHowItIsPlayed) {
    for (const SoundCase& effect : kEffects) ExpectLoadsWithLength(effect);
}

TEST_F(SoundFiles, EveryMusicStreamDecodes) {
    for (const SoundCase& track : kMusic) ExpectLoadsWithLength(track);
}

TEST_F(SoundFiles, TheMidiTrackLoadsAndPlays) {
    const int handle = LoadMidi(kMidiTrack);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(PlayMidi(handle, kPlayLoop), 0);
    EXPECT_EQ(IsMidiPlaying(), 1);
    EXPECT_EQ(StopMidi(), 0);
}

}  // namespace
