// Loading a slot through the reset frame: the game rebuilt at its start values,
// the slot applied, the view, the music and the saved room entered.
#include "save_fixture.h"

#include "audio/bgm_bank.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "maps/camera.h"
#include "platform/kit_fixture.h"
#include "saves/save_check.h"
#include "saves/save_game.h"

#include <cstring>
#include <memory>

namespace {

// Derives from HeadlessKitTest and holds the scratch folder as a member, so SetUp and TearDown
// call Make and Remove directly. The game starts from the start-up reset.
class SaveLoadTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        folder.Make();
        game = std::make_unique<GameState>();
        ResetGameState(*game, ResetForm::kStartUp);
    }
    void TearDown() override {
        StopAllMusic(game->bgm);
        // Clearing LoadPending and stopping the music keeps a test that ends early from leaving a
        // pending load or a playing track for the next one.
        LoadPending = 0;
        folder.Remove();
    }

    // The reset frame that the load page asks for.
    void LoadSlot(int slot) {
        // The reset applies the slot from game->saveSlots, so the files are read into memory
        // first. ::LoadSlot names the global, which this member function's name hides.
        ReadSaveSlots(game->saveSlots);
        LoadPending = 1;
        ::LoadSlot = slot;
        ResetGameState(*game, ResetForm::kReset);
    }

    ScratchSaveFolder folder;
    std::unique_ptr<GameState> game;
};

}  // namespace

TEST_F(SaveLoadTest, AHandMadeSlotPutsEveryFieldBack) {
    folder.WriteSlot(2, HandMadeSlot());
    // Music starts at 0, so a 1 afterwards can only come from the slot's byte 8108.
    CurrentMusic = 0;
    LoadSlot(2);

    EXPECT_EQ(LoadPending, 0);
    const Player& player = game->player;
    EXPECT_EQ(player.hp, 77);
    EXPECT_EQ(player.mp, 55);
    EXPECT_EQ(player.x, 320);
    EXPECT_EQ(player.y, 256);
    EXPECT_EQ(player.facing, 8);
    EXPECT_EQ(player.character, 2);
    EXPECT_EQ(game->mapState.mapId, 2);
    int width = 0;
    int height = 0;
    RoomSizeInTiles(2, &width, &height);
    EXPECT_GT(width, 0);
    EXPECT_EQ(game->mapState.width, width) << "the saved room is entered";
    EXPECT_EQ(game->mapState.height, height);
    // The view is placed 304 pixels left of the player and 224 pixels above: 320 - 304 = 16 and
    // 256 - 224 = 32.
    EXPECT_EQ(GameCamera.viewX, 320 - 304);
    EXPECT_EQ(GameCamera.viewY, 256 - 224);
    // Byte 24 + 4 * (9 * 3 + 1) maps to enemies[3][1], with nine entries per map, and the
    // neighbouring entry must stay 0.
    EXPECT_EQ(game->enemies[3][1].removed, 1);
    EXPECT_EQ(game->enemies[3][0].removed, 0);
    EXPECT_EQ(game->events[2].state, 5);
    EXPECT_EQ(game->events[2].done, 1);
    EXPECT_EQ(game->npcs[1].placedByMap, 1);
    EXPECT_EQ(game->npcs[1].room, 6);
    EXPECT_EQ(game->gimmickStates[13].flag, 2);
    EXPECT_EQ(game->gimmickStates[2].done, 1);
    // Gimmick instances take 30 entries per gimmick, so byte 816 + 4 * (30 * 12 + 1) is
    // gimmicks[12][1].
    EXPECT_EQ(game->gimmicks[12][1].imageIndex, 1);
    EXPECT_EQ(game->gimmicks[2][0].shown, 2);
    EXPECT_EQ(game->skills[0].learned, 1);
    EXPECT_EQ(game->skills[1].learned, 0);
    EXPECT_EQ(game->skills[2].learned, 1);
    EXPECT_EQ(game->items[0].count, 4);
    EXPECT_EQ(game->items[0].maxCount, 5);
    EXPECT_EQ(game->items[0].held, 1);
    EXPECT_EQ(game->items[1].count, 1);
    // Bytes 8072 and 8096 bind key 2 to skill code 3 and skill code 3 to key 2; unbound keys stay
    // 0.
    EXPECT_EQ(HotKeySkill[2], 3);
    EXPECT_EQ(SkillHotKey[3], 2);
    EXPECT_EQ(HotKeySkill[1], 0);
    EXPECT_EQ(CurrentMusic, 1);
    EXPECT_EQ(IsSoundPlaying(game->bgm.handle[1]), 1);
}

TEST_F(SaveLoadTest, ASlotWithoutMusicStartsNone) {
    SlotBytes bytes = HandMadeSlot();
    PutInt(bytes, 8108, 0);
    folder.WriteSlot(0, bytes);
    LoadSlot(0);
    EXPECT_EQ(game->player.x, 320);
    // With music 0, no track of a non-MIDI kind may be playing; the check skips MIDI tracks.
    for (int track = 1; track < kMusicTrackCount; ++track) {
        if (game->bgm.kind[track] == kMusicKindMidi) continue;
        EXPECT_NE(IsSoundPlaying(game->bgm.handle[track]), 1) << track;
    }
}

TEST_F(SaveLoadTest, WhatTheGameSavesLoadsBackTheSame) {
    // A game under way in the dining room.
    folder.WriteSlot(2, HandMadeSlot());
    LoadSlot(2);
    game->player.x = 352;
    game->enemies[5][4].removed = 1;
    game->gimmicks[20][0].imageIndex = 2;
    game->events[9].done = 1;
    game->npcs[2].room = 9;
    // Loading slot 4 and saving it again into slot 0 must give the same in-memory slot, so a load
    // neither loses nor changes anything.
    ASSERT_EQ(CaptureSaveSlot(*game, 4), SaveResult::kSaved);
    const SaveSlot saved = game->saveSlots[4];

    LoadSlot(4);
    ASSERT_EQ(CaptureSaveSlot(*game, 0), SaveResult::kSaved);
    EXPECT_EQ(0, std::memcmp(&saved, &game->saveSlots[0], sizeof saved));
    EXPECT_EQ(game->enemies[5][4].removed, 1);
    EXPECT_EQ(game->player.x, 352);
    EXPECT_EQ(game->events[9].done, 1);
    EXPECT_EQ(game->npcs[2].room, 9);
}

TEST_F(SaveLoadTest, ASlotThatFailsItsChecksInMemoryChangesNothing) {
    // Only a slot changed after its read can reach the reset this way.
    const SlotBytes bytes = HandMadeSlot();
    // The slot is decoded from valid bytes and then given mapId 99 in memory, so the reset's own
    // checks must refuse it. The refusal is logged, the game is left at its start values and
    // LoadPending is cleared.
    DecodeSaveSlot(bytes.data(), kSaveSlotBytes, game->saveSlots[1]);
    game->saveSlots[1].values[save_layout::kMapId] = 99;
    LoadPending = 1;
    ::LoadSlot = 1;
    ::testing::internal::CaptureStderr();
    ResetGameState(*game, ResetForm::kReset);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("mapId 99"), std::string::npos);
    EXPECT_EQ(game->mapState.mapId, 0);
    EXPECT_EQ(game->player.hp, game->player.maxHp);
    EXPECT_EQ(LoadPending, 0);
}

TEST_F(SaveLoadTest, AnEmptySlotChangesNothingAndSaysSo) {
    LoadPending = 1;
    ::LoadSlot = 3;  // never saved
    ::testing::internal::CaptureStderr();
    ResetGameState(*game, ResetForm::kReset);
    // Slot 3 was never written, so the reset logs exactly this line and leaves mapId at 0.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "velmora: the save slot cannot be loaded: empty\n");
    EXPECT_EQ(game->mapState.mapId, 0);
    EXPECT_EQ(LoadPending, 0);
}

// Every slot file kept for the fuzzer either shows as empty or loads into a
// game that stands inside its room.
TEST_F(SaveLoadTest, EveryKeptFuzzInputIsRefusedOrLoadsInsideItsRoom) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/fuzz/save_slot")) {
        SCOPED_TRACE(entry.path().string());
        ++files;
        // Each kept file becomes slot 0. One that the read refuses is skipped, and one it accepts
        // must load with the player inside the room's pixel bounds.
        const std::vector<std::uint8_t> bytes = ScratchSaveFolder::FileBytes(entry.path().string());
        folder.WriteFile(folder.SlotPath(0), bytes.data(), bytes.size());
        ReadSaveSlots(game->saveSlots);
        if (SaveSlotIsEmpty(game->saveSlots[0])) continue;
        LoadSlot(0);
        EXPECT_EQ(game->mapState.mapId, game->saveSlots[0].values[save_layout::kMapId]);
        EXPECT_GE(game->player.x, 0);
        EXPECT_LT(game->player.x, game->mapState.width * 32);
        EXPECT_GE(game->player.y, 0);
        EXPECT_LT(game->player.y, game->mapState.height * 32);
    }
    // At least one file must have been read, or the test would pass without checking anything.
    EXPECT_GT(files, 0);
}
