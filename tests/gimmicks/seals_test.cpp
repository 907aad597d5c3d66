#include "gimmicks/seals.h"

#include <gtest/gtest.h>

#include "combat/effect.h"
#include "combat/player.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "platform/key_codes.h"

namespace {

constexpr int kSound = 18;       // seal.ogg
constexpr int kBreakSound = 19;  // break.ogg

class SealTest : public ::testing::Test {
protected:
    void SetUp() override {
        MenuOpen = EventRunning = PlayerCasting = FadeMode = 0;
        for (auto& key : KeyState) key = 0;
        for (auto& key : PrevKeyState) key = 0;
        ResetPlayer(player);
        player.x = 96;
        player.y = 96;
        GameCamera = Camera{};
        GameCamera.focusX = player.x;
        GameCamera.focusY = player.y;
        for (int i = 0; i < kGimmickInstances; ++i) {
            Gimmick& g = seal[i];
            g = Gimmick{};
            g.number = kSealButtons;
            g.width = g.height = 32;
            g.present = g.shown = g.solid = i < 3 ? 1 : 0;
            g.x = 96 + 32 * i;
            g.y = 64;
        }
        ClearAnimator(anim);
        state = GimmickState{};
        state.number = kSealButtons;
    }
    Player player{};
    Gimmick seal[kGimmickInstances]{};
    Animator anim{};
    GimmickState state{};
};

TEST_F(SealTest, ActivateStartsOnlyAnIntactIdleSeal) {
    struct Case {
        int flag, done, expectFreeze;
    } cases[] = {{0, 0, 70}, {1, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        state = GimmickState{};
        state.flag = c.flag;
        state.done = c.done;
        ActivateSeal(state);
        EXPECT_EQ(state.freezeFrames, c.expectFreeze) << c.flag << c.done;
        EXPECT_EQ(state.flag, c.flag == 1 || c.done != 1 ? 1 : 0);
    }
}

TEST_F(SealTest, BreakRunsFreezeBarsPanBreakWaitFadeRefocusInOrder) {
    ActivateSeal(state);
    const SealSpot spot = kSealSpots[kSealButtons];  // (96, 80): 16 pixels below the player's focus row
    int updates = 0;
    int lettered = 0, faded = 0, panned = 0;
    while (state.flag == 1 && updates < 1000) {
        const int focusY = GameCamera.focusY;
        StepSealBreak(seal, anim, state, player);
        ++updates;
        EXPECT_EQ(EventRunning, state.done == 1 ? 0 : 1) << "update " << updates;
        if (FadeMode == 1) ++lettered;
        if (FadeMode == 2) ++faded;
        if (GameCamera.focusY != focusY && updates < 150) ++panned;
        if (updates == 71) EXPECT_EQ(anim.sheet, kSealButtons + 6);
    }
    // Pan: 16 pixels at 8 per update, the second arriving. The break animation
    // (10 cells at 0.2) adds its 49 frames to the 70 of the wait.
    EXPECT_EQ(panned, 2);
    EXPECT_EQ(updates, 70 + 30 + 2 + 1 + 70 + 49 + 60 + 1 + 1);
    EXPECT_EQ(lettered, 30 + 2 + 1 + 70 + 49);  // the bars stay until the fade
    EXPECT_EQ(faded, 60 + 1);                  // held while the camera comes back
    EXPECT_EQ(state.done, 1);
    EXPECT_EQ(FadeMode, 0);
    EXPECT_EQ(GameCamera.focusX, player.x);
    EXPECT_EQ(GameCamera.focusY, player.y);
    EXPECT_EQ(anim.anchorX, spot.x);
    EXPECT_EQ(anim.anchorY, spot.y);
    EXPECT_EQ(player.sounds[kBreakSound].active, 1);
    for (const Gimmick& g : seal) EXPECT_EQ(g.shown, kHiddenForGood);
    // Broken for good: activating it again does nothing.
    ActivateSeal(state);
    EXPECT_EQ(state.flag, 0);
}

TEST_F(SealTest, TheDoorsPictureGoesWhenTheBreakFliesApartNotAtTheFade) {
    for (Gimmick& g : seal) g.images[0] = 7;
    ActivateSeal(state);
    int updates = 0, breakAt = 0, goneAt = 0, fadeAt = 0;
    while (state.flag == 1 && updates < 1000) {
        StepSealBreak(seal, anim, state, player);
        ++updates;
        if (breakAt == 0 && state.breakPending == 0) breakAt = updates;
        if (goneAt == 0 && seal[0].images[0] == 0) goneAt = updates;
        if (fadeAt == 0 && FadeMode == 2) fadeAt = updates;
        if (state.flag == 1) {
            EXPECT_EQ(seal[0].present, 1) << "update " << updates;  // the door stays closed
        }
        if (anim.remaining > 0) anim.remaining -= 1;  // the frame loop draws it
    }
    // The break's 49 frames: the picture goes once 25 of them have been drawn,
    // long before the wait ends and the fade begins.
    EXPECT_EQ(breakAt, 70 + 30 + 2 + 1);
    EXPECT_EQ(goneAt, breakAt + 25);
    EXPECT_EQ(fadeAt, breakAt + 70 + 49 + 1);
    for (const Gimmick& g : seal) EXPECT_EQ(g.images[0], 0);
}

TEST_F(SealTest, BreakPausesWhileAMenuIsOpenOrThePlayerCasts) {
    ActivateSeal(state);
    for (int i = 0; i < 10; ++i) StepSealBreak(seal, anim, state, player);
    EXPECT_EQ(state.freezeFrames, 60);
    for (int* flag : {&MenuOpen, &PlayerCasting}) {
        *flag = 1;
        for (int i = 0; i < 10; ++i) StepSealBreak(seal, anim, state, player);
        EXPECT_EQ(state.freezeFrames, 60);
        *flag = 0;
    }
    StepSealBreak(seal, anim, state, player);
    EXPECT_EQ(state.freezeFrames, 59);
}

TEST_F(SealTest, TouchPlaysAtTheSpotAndATouchDuringItPlaysItLonger) {
    // The player below instance 0, facing up, presses Space.
    player.facing = 12;
    KeyState[kKeySpace] = 1;
    TouchSeal(anim, player, seal[0]);
    EXPECT_EQ(anim.sheet, kSealButtons - 1);
    EXPECT_EQ(anim.x, 96 + (32 - 120) / 2);
    EXPECT_EQ(anim.y, 80 + (32 - 120) / 2);
    EXPECT_EQ(anim.total, 49);
    EXPECT_EQ(anim.remaining, 49);
    EXPECT_EQ(player.sounds[kSound].active, 1);
    anim.remaining = 20;  // partway through
    TouchSeal(anim, player, seal[0]);
    EXPECT_EQ(anim.remaining, 49);
    // Facing away, or with a menu open, nothing starts.
    anim.remaining = 20;
    player.facing = 0;
    TouchSeal(anim, player, seal[0]);
    EXPECT_EQ(anim.remaining, 20);
}

TEST_F(SealTest, TheFlameBurnsTheGreenSealOnlyOnceItHasGoneOut) {
    EffectGroup effects{};
    for (Gimmick& g : seal) g.number = kSealGreen, g.images[0] = 7;
    state.number = kSealGreen;
    Effect& flame = effects.effects[1][0];
    flame.hitWidth = flame.hitHeight = 100;
    // A flame that misses does nothing.
    flame.x = 400;
    flame.y = 400;
    flame.remaining = 5;
    BurnGreenSeal(anim, effects, state, seal, player);
    EXPECT_EQ(state.result, 0);
    // One that touches the arch marks it; the burn waits for the flame to end.
    flame.x = 60;
    flame.y = 20;
    BurnGreenSeal(anim, effects, state, seal, player);
    EXPECT_EQ(state.result, 1);
    EXPECT_EQ(anim.remaining, 0);
    flame.remaining = 0;
    BurnGreenSeal(anim, effects, state, seal, player);
    EXPECT_EQ(state.result, 2);
    EXPECT_EQ(anim.sheet, 38);
    EXPECT_EQ(anim.width, 240);
    EXPECT_EQ(anim.x, 184);
    EXPECT_EQ(anim.total, 39);
    // The frame loop draws and counts the animation down; halfway the seal's
    // picture goes, and at the end the seal starts to break.
    int updates = 0;
    while (state.result == 2 && updates < 100) {
        anim.remaining -= 1;
        BurnGreenSeal(anim, effects, state, seal, player);
        ++updates;
        if (anim.remaining > 19) EXPECT_EQ(seal[0].images[0], 7);
        if (anim.remaining == 19) EXPECT_EQ(seal[0].images[0], 0);
    }
    EXPECT_EQ(updates, 39);
    EXPECT_EQ(state.flag, 1);
    EXPECT_EQ(seal[0].present, 1);  // still closing the arch until the break ends
}

}  // namespace
