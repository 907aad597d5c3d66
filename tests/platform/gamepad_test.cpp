// A virtual game controller drives the real frame loop: the south button starts
// the game, the d-pad and the stick walk the player, east and start reach the
// snapshot as Tab (the menu key), and pads come and go while the game runs.
#include <gtest/gtest.h>

#include "frame/frame_loop.h"
#include "frame/replay.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "platform/gamepad_keys.h"
#include "platform/key_codes.h"
#include "platform/kit.h"

#include <cstring>
#include <memory>

namespace {

class GamepadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        KitOptions options;
        options.headless = true;
        options.gamepads = true;
        SetKitOptions(options);
        ASSERT_EQ(InitKit(), 0);
    }
    static void TearDownTestSuite() {
        EndKit();
        SetKitOptions(KitOptions{});
    }

    void SetUp() override {
        game = std::make_unique<GameState>();
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        ResetGameState(*game, ResetForm::kStartUp);
        ResetRequest = 0;
        LoadPending = 0;
        pad = AttachVirtualGamepad();
        ASSERT_GE(pad, 0);
    }
    void TearDown() override { DetachVirtualGamepad(pad); }

    // Frames with the keys from the kit, as the game reads them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(RunFrame(*game, nullptr), FrameResult::kContinue);
    }

    // The south button pressed and released on the title: NewGame.
    void StartGame() {
        Frames(1);  // the pad is opened as it would be when plugged in
        ASSERT_EQ(SetVirtualGamepadButton(pad, kPadSouth, 1), 0);
        Frames(1);
        ASSERT_EQ(GameMode, kGameModePlaying);
        StartGameAfterOpening(*game, 1);  // the opening scene is not what these tests are about
        SetVirtualGamepadButton(pad, kPadSouth, 0);
        Frames(1);
    }

    std::unique_ptr<GameState> game;
    int pad = -1;
};

}  // namespace

TEST_F(GamepadTest, TheDpadAndTheStickWalkThePlayer) {
    StartGame();
    // Any opening scene aside, the player stands still with nothing held.
    Frames(30);
    const int x = game->player.x;
    const int y = game->player.y;

    SetVirtualGamepadButton(pad, kPadRight, 1);
    Frames(8);
    SetVirtualGamepadButton(pad, kPadRight, 0);
    Frames(8);
    EXPECT_EQ(game->player.x, x + 32) << "one tile right with the d-pad";
    EXPECT_EQ(game->player.y, y);

    SetVirtualGamepadAxis(pad, kPadLeftX, -32768);
    Frames(8);
    SetVirtualGamepadAxis(pad, kPadLeftX, 0);
    Frames(8);
    EXPECT_EQ(game->player.x, x) << "one tile back left with the stick";

    SetVirtualGamepadAxis(pad, kPadLeftY, -32768);
    Frames(8);
    SetVirtualGamepadAxis(pad, kPadLeftY, 0);
    Frames(8);
    EXPECT_EQ(game->player.y, y - 32) << "one tile up with the stick";
}

TEST_F(GamepadTest, EastAndStartAskForTheMenuWithTab) {
    StartGame();
    for (const GamepadButton button : {kPadEast, kPadStart}) {
        SCOPED_TRACE(button);
        SetVirtualGamepadButton(pad, button, 1);
        Frames(1);
        EXPECT_EQ(KeyState[kKeyTab], 1);
        EXPECT_EQ(PrevKeyState[kKeyTab], 1) << "the frame saw Tab pressed and copied it";
        SetVirtualGamepadButton(pad, button, 0);
        Frames(1);
        EXPECT_EQ(KeyState[kKeyTab], 0);
    }
    SetVirtualGamepadAxis(pad, kPadRightTrigger, 32767);
    Frames(1);
    EXPECT_EQ(KeyState[kKeyG], 1) << "the right trigger drinks the potion";
}

TEST_F(GamepadTest, APadPluggedInLaterWorksAndOnePulledOutReleasesItsKeys) {
    Frames(1);
    const int second = AttachVirtualGamepad();
    ASSERT_GE(second, 0);
    SetVirtualGamepadButton(second, kPadWest, 1);
    Frames(1);
    EXPECT_EQ(KeyState[kKeyA], 1) << "a pad plugged in while the game runs";

    SetVirtualGamepadButton(pad, kPadNorth, 1);
    Frames(1);
    EXPECT_EQ(KeyState[kKeyA], 1);
    EXPECT_EQ(KeyState[kKeyS], 1) << "two pads at once add up";

    ASSERT_EQ(DetachVirtualGamepad(second), 0);
    Frames(1);
    EXPECT_EQ(KeyState[kKeyA], 0) << "a pad pulled out holds no key";
    EXPECT_EQ(KeyState[kKeyS], 1);
}
