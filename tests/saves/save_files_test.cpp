// Writing and reading the save files: the slot's bytes on disk, the last-slot
// file, and what a failing disk or folder leaves behind.
#include "save_fixture.h"

#include "saves/save_game.h"

#include <sys/fsuid.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Each test gets a scratch save folder and a heap-allocated GameState with the player placed in
// map 2.
class SaveFilesTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        game = std::make_unique<GameState>();
        PlaceInDiningRoom(320, 256);
    }

    // Sets only the fields the tests read back: map 2, the position, hp 90, facing 12 and
    // character 1.
    void PlaceInDiningRoom(int x, int y) {
        game->mapState.mapId = 2;
        game->player.x = x;
        game->player.y = y;
        game->player.hp = 90;
        game->player.facing = 12;
        game->player.character = 1;
    }

    std::unique_ptr<GameState> game;
};

}  // namespace

TEST_F(SaveFilesTest, AMissingFolderListsEmptySlotsAndIsMadeByTheFirstSave) {
    EXPECT_EQ(ReadSaveSlots(game->saveSlots), 0);
    for (const SaveSlot& slot : game->saveSlots) EXPECT_TRUE(SaveSlotIsEmpty(slot));
    // Reading the slots does not make the save folder; the save on the next line does.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));

    ASSERT_EQ(CaptureSaveSlot(*game, 2), SaveResult::kSaved);
    EXPECT_EQ(LastSavedSlot, 2);
    const std::vector<std::uint8_t> bytes = FileBytes(SlotPath(2));
    // The 8112 bytes end with the 4-byte field at offset 8108. Slot 2 goes to savedata3.dat
    // because file numbers count from 1.
    ASSERT_EQ(bytes.size(), 8112u);
    EXPECT_EQ(IntAt(bytes, 0), 90);
    EXPECT_EQ(IntAt(bytes, 8), 320);
    EXPECT_EQ(IntAt(bytes, 12), 256);
    EXPECT_EQ(IntAt(bytes, 16), 12);
    EXPECT_EQ(IntAt(bytes, 788), 2);
    EXPECT_EQ(FileBytes(LastSlotPath()), (std::vector<std::uint8_t>{2, 0, 0, 0}));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedata3.dat", "systemdata.dat"}));

    // The next page that opens finds it, marked as the last one saved.
    SaveSlot saved = game->saveSlots[2];
    for (SaveSlot& slot : game->saveSlots) ClearSaveSlot(slot);
    LastSavedSlot = 0;
    // Clearing the slots and LastSavedSlot first shows that the reread brings back the slot and
    // the last-slot mark, not leftover memory.
    EXPECT_EQ(ReadSaveSlots(game->saveSlots), 2);
    EXPECT_EQ(0, std::memcmp(&saved, &game->saveSlots[2], sizeof saved));
    EXPECT_TRUE(SaveSlotIsEmpty(game->saveSlots[1]));
}

TEST_F(SaveFilesTest, AFailureAtAnyStepLeavesTheOldSlotOrTheNewOneAndIsReported) {
    // Slot 1 holds an old game; slot 3 was saved last.
    ASSERT_EQ(CaptureSaveSlot(*game, 1), SaveResult::kSaved);
    ASSERT_EQ(CaptureSaveSlot(*game, 3), SaveResult::kSaved);
    const std::vector<std::uint8_t> oldBytes = FileBytes(SlotPath(1));
    const SaveSlot oldSlot = game->saveSlots[1];
    PlaceInDiningRoom(96, 64);

    int failedSteps = 0;
    for (int step = 1; step < 100; ++step) {
        // FailSaveStep(step) arms a failure for that step number, and SaveStepFailed tells whether
        // it fired. The loop raises step until a save runs with none firing, and it disarms with 0
        // before the files are read back.
        FailSaveStep(step);
        const SaveResult result = CaptureSaveSlot(*game, 1);
        const bool failed = SaveStepFailed();
        FailSaveStep(0);
        const std::vector<std::uint8_t> bytes = FileBytes(SlotPath(1));
        ASSERT_EQ(bytes.size(), 8112u) << "step " << step;
        // A failure that fires can still end in kSaved. Either way the slot file is whole, holding
        // either the old bytes or the new position.
        if (result == SaveResult::kFailed) {
            EXPECT_TRUE(failed);
            EXPECT_EQ(bytes, oldBytes) << "step " << step;
            EXPECT_EQ(0, std::memcmp(&oldSlot, &game->saveSlots[1], sizeof oldSlot)) << "step " << step;
            EXPECT_EQ(LastSavedSlot, 3) << "step " << step;
        } else {
            EXPECT_EQ(IntAt(bytes, 8), 96) << "step " << step;
            EXPECT_EQ(IntAt(bytes, 12), 64) << "step " << step;
            EXPECT_EQ(LastSavedSlot, 1) << "step " << step;
        }
        // The last-slot file is whole, old or new.
        const std::vector<std::uint8_t> last = FileBytes(LastSlotPath());
        EXPECT_TRUE(last == (std::vector<std::uint8_t>{3, 0, 0, 0}) || last == (std::vector<std::uint8_t>{1, 0, 0, 0}))
            << "step " << step;
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedata2.dat", "savedata4.dat", "systemdata.dat"}))
            << "no temporary file is left behind, step " << step;
        if (!failed) break;
        ++failedSteps;
        // Back to the old state for the next step.
        PlaceInDiningRoom(320, 256);
        ASSERT_EQ(CaptureSaveSlot(*game, 1), SaveResult::kSaved);
        ASSERT_EQ(CaptureSaveSlot(*game, 3), SaveResult::kSaved);
        PlaceInDiningRoom(96, 64);
    }
    // Open, write, flush, close, rename and the folder's flush, for two files.
    EXPECT_GE(failedSteps, 12);
}

TEST_F(SaveFilesTest, AFolderThatCannotBeWrittenFailsTheSaveAndChangesNothing) {
    ASSERT_EQ(CaptureSaveSlot(*game, 0), SaveResult::kSaved);
    const std::vector<std::uint8_t> oldBytes = FileBytes(SlotPath(0));
    const SaveSlot oldSlot = game->saveSlots[0];
    // Mode 0555 leaves the folder readable but not writable, so both overwriting slot 0 and making
    // slot 4 must fail.
    ASSERT_EQ(chmod(SaveFolder().c_str(), 0555), 0);
    PlaceInDiningRoom(64, 64);

    // Root writes anywhere: write as another user, as a player would.
    const bool root = geteuid() == 0;
    // setfsuid makes file permission checks use user 65534 instead of root, which would pass them.
    // It is set back to 0 before any assertion.
    if (root) setfsuid(65534);
    const SaveResult intoOld = CaptureSaveSlot(*game, 0);
    const SaveResult intoNew = CaptureSaveSlot(*game, 4);
    if (root) setfsuid(0);

    EXPECT_EQ(intoOld, SaveResult::kFailed);
    EXPECT_EQ(intoNew, SaveResult::kFailed);
    EXPECT_EQ(LastSavedSlot, 0);
    EXPECT_EQ(0, std::memcmp(&oldSlot, &game->saveSlots[0], sizeof oldSlot));
    EXPECT_TRUE(SaveSlotIsEmpty(game->saveSlots[4]));
    EXPECT_EQ(FileBytes(SlotPath(0)), oldBytes);
    // Only the old slot file and the last-slot file remain: there is no file for slot 4 and no
    // leftover temporary file.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedata1.dat", "systemdata.dat"}));
}

TEST_F(SaveFilesTest, ASaveFolderThatIsAFileListsEmptySlotsAndFailsTheSave) {
    {
        // A regular file at the folder's path makes both reading and saving fail, and the save
        // must not replace it.
        std::ofstream file(SaveFolder());
        file << "not a folder";
    }
    EXPECT_EQ(ReadSaveSlots(game->saveSlots), 0);
    for (const SaveSlot& slot : game->saveSlots) EXPECT_TRUE(SaveSlotIsEmpty(slot));
    EXPECT_EQ(CaptureSaveSlot(*game, 1), SaveResult::kFailed);
    EXPECT_TRUE(SaveSlotIsEmpty(game->saveSlots[1]));
    EXPECT_EQ(LastSavedSlot, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFolder()));
}

TEST_F(SaveFilesTest, TheSlotFileIsLittleEndianWhateverTheValue) {
    game->player.hp = 0x01020304;  // out of range on purpose: the writer writes what it is given
    game->player.mp = -2;
    ASSERT_EQ(CaptureSaveSlot(*game, 0), SaveResult::kSaved);
    const std::vector<std::uint8_t> bytes = FileBytes(SlotPath(0));
    // 0x01020304 is written low byte first as 04 03 02 01, and -2 as its two's-complement bytes FE
    // FF FF FF.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8)),
              (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF}));
}
