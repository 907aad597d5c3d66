// The story's views in the real frame: the runners are set up at start-up and in
// the reset, the ending roll is part of the world drawing, and the message
// window and the book are drawn in every playing frame, the book last.
#include <gtest/gtest.h>

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/replay.h"
#include "frame/mode_flags.h"
#include "platform/kit_fixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each test starts from a start-up reset followed by a new game after the opening, so the runners
// are set up and the game is in play; TearDown puts FadeMode and GameMode back because those
// globals outlive the GameState and would carry into the next test.
class StoryFrameTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        game = std::make_unique<GameState>();
        // The start-up form must come first: it sets the runners' kinds and faces that the first
        // test checks.
        ResetGameState(*game, ResetForm::kStartUp);
        StartGameAfterOpening(*game, 1);
    }
    void TearDown() override {
        FadeMode = 0;
        GameMode = kGameModeTitle;
    }

    void Frame() {
        const std::uint8_t noKeys[256] = {};
        // Runs one frame with all 256 keys released; an ASSERT failing here returns from Frame
        // only, so the test's later checks still run.
        ASSERT_EQ(RunFrame(*game, noKeys), FrameResult::kContinue);
    }

    std::unique_ptr<GameState> game;
};

TEST_F(StoryFrameTest, StartUpSetsTheKindsAndFacesAndTheResetKeepsTheFaces) {
    EXPECT_EQ(game->messageRunner.kind, kRunnerMessage);
    EXPECT_EQ(game->bookRunner.kind, kRunnerBook);
    EXPECT_EQ(game->endRollRunner.kind, kRunnerEndRoll);
    EXPECT_EQ(game->bookRunner.rowsPerPage, 10);
    // Face slot 0 stays 0, slots 1 and 2 are copied from the player's faces, and slot 3 is loaded
    // at start-up.
    EXPECT_EQ(game->messageRunner.faceImages[0], 0);
    EXPECT_EQ(game->messageRunner.faceImages[1], game->player.faces[1]);
    EXPECT_EQ(game->messageRunner.faceImages[2], game->player.faces[2]);
    EXPECT_GT(game->messageRunner.faceImages[3], 0) << "Carabosse's face loads";
    const int carabosse = game->messageRunner.faceImages[3];
    game->messageRunner.active = 1;
    // The reset form clears the runner's active flag but keeps the face loaded at start-up, so no
    // reload is needed.
    ResetGameState(*game, ResetForm::kReset);
    EXPECT_EQ(game->messageRunner.active, 0);
    EXPECT_EQ(game->messageRunner.faceImages[3], carabosse);
}

TEST_F(StoryFrameTest, TheMessageWindowShowsOverABlackScreenButTheEndingRollDoesNot) {
    game->messageRunner.active = 1;
    std::strcpy(game->endRollRunner.page[0], "WWWW");
    game->endRollRunner.active = 1;
    std::strcpy(game->endRollRunner.speakerName, "null");
    std::strcpy(game->messageRunner.speakerName, "null");
    Frame();
    std::vector<std::uint32_t> pixels(640 * 480);
    ASSERT_EQ(ReadScreenPixels(pixels.data()), 0);
    // Counts pure white pixels in the band x 150..249, y 160..191, where the roll's first row is
    // drawn; the 0xFFFFFF mask drops the top byte.
    int white = 0;
    for (int y = 160; y < 192; ++y) {
        for (int x = 150; x < 250; ++x) white += (pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu) == 0xFFFFFFu;
    }
    EXPECT_GT(white, 0) << "the roll's first row";
    FadeMode = 4;  // black without the world: the ending roll is part of the world
    Frame();
    // The message window is still drawn over the black screen: its outline's left edge is at x 70.
    EXPECT_EQ(PixelAt(70, 390), 0xFFFFFFu) << "the window's outline";
    ASSERT_EQ(ReadScreenPixels(pixels.data()), 0);
    int lit = 0;
    for (int y = 160; y < 192; ++y) {
        for (int x = 150; x < 250; ++x) lit += (pixels[static_cast<std::size_t>(y * 640 + x)] & 0xFFFFFFu) != 0;
    }
    EXPECT_EQ(lit, 0) << "no roll while the world is hidden";
}

TEST_F(StoryFrameTest, AnOpenBookDimsTheMessageWindowUnderIt) {
    game->messageRunner.active = 1;
    game->bookRunner.active = 1;
    FadeMode = 4;
    Frame();
    // The book is drawn after the window and its page covers x 70, so the outline's white is gone
    // until the book closes again.
    EXPECT_NE(PixelAt(70, 390), 0xFFFFFFu) << "the book's page covers the window's outline";
    game->bookRunner.active = 0;
    Frame();
    EXPECT_EQ(PixelAt(70, 390), 0xFFFFFFu);
}

}  // namespace
