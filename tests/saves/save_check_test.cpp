// Reading slots that the game did not write: one made by hand to the layout is
// read as it stands; a damaged or foreign one shows as empty, so it can never
// be loaded.
#include "save_fixture.h"

#include "saves/save_check.h"
#include "saves/save_game.h"

#include <random>

namespace {

// Each test gets a scratch save folder from SaveFolderTest, and ReadSaveSlots fills slots with one
// entry per slot file.
class SaveCheckTest : public SaveFolderTest {
protected:
    SaveSlot slots[kSaveSlotCount];
};

}  // namespace

TEST_F(SaveCheckTest, AHandMadeSlotIsReadFieldByField) {
    WriteSlot(3, HandMadeSlot());
    const std::uint8_t last[] = {3, 0, 0, 0};
    WriteFile(LastSlotPath(), last, sizeof last);
    // The last-slot file holds 3 as a little-endian int, and ReadSaveSlots returns that index.
    EXPECT_EQ(ReadSaveSlots(slots), 3);
    const SaveSlot& slot = slots[3];
    ASSERT_FALSE(SaveSlotIsEmpty(slot));
    EXPECT_EQ(slot.values[0], 77);
    EXPECT_EQ(slot.values[2], 320);
    EXPECT_EQ(slot.values[3], 256);
    EXPECT_EQ(slot.values[197], 2);
    // values holds one int per 4 bytes of the file, so an index is the byte offset / 4: the enemy
    // word at 24 + 4 * 28 is values[6 + 28], mapId at 788 is values[197] and the music at 8108 is
    // values[2027].
    EXPECT_EQ(slot.values[6 + 28], 1);
    EXPECT_EQ(slot.values[2027], 1);
    // Slots with no file read as empty.
    for (int n : {0, 1, 2, 4}) EXPECT_TRUE(SaveSlotIsEmpty(slots[n])) << n;
}

TEST_F(SaveCheckTest, AFieldOutsideItsRangeMakesTheSlotEmpty) {
    struct Case {
        const char* what;
        int at;  // byte offset
        std::int32_t value;
    };
    int width = 0;
    int height = 0;
    RoomSizeInTiles(2, &width, &height);
    // The x and y cases below are built from this room size, which must also hold the hand-made
    // position (320, 256), tile (10, 8).
    ASSERT_GT(width, 10);
    ASSERT_GT(height, 8);
    const Case cases[] = {
        {"mapId 99", 788, 99},
        {"mapId below 0", 788, -1},
        {"health above its maximum", 0, 101},
        {"negative magic", 4, -5},
        {"x past the room's right edge", 8, width * 32},
        {"y past the room's bottom", 12, height * 32 - 31},
        {"y above the room", 12, -32},
        {"a facing that is no direction", 16, 6},
        {"a facing past the last", 16, 32},
        {"a third character", 20, 3},
        {"an enemy removed twice", 24 + 4 * 98, 2},
        {"event state 6", 420 + 4 * 15, 6},
        {"event done 2", 484, 2},
        {"a wild gimmick flag", 548 + 4 * 29, 100000},
        {"gimmick done 2", 668 + 4 * 29, 2},
        {"character placedByMap 2", 792 + 4 * 2, 2},
        {"character in room 11", 804, 11},
        {"imageIndex 3", 816 + 4 * 899, 3},
        {"shown 3", 4416 + 4 * 450, 3},
        {"skill learned 2", 8016 + 4 * 4, 2},
        {"more potions than their maximum", 8036, 6},
        {"a negative candle count", 8036 + 4, -1},
        {"potion held 2", 8060, 2},
        {"hot key bound to skill code 6", 8064 + 4 * 4, 6},
        {"skill bound to key 5", 8084 + 4 * 5, 5},
        {"music 11", 8108, 11},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid slot and changes one 4-byte field, so only that
        // field can make the slot fail.
        SlotBytes bytes = HandMadeSlot();
        PutInt(bytes, c.at, c.value);
        WriteSlot(1, bytes);
        ::testing::internal::CaptureStderr();
        ReadSaveSlots(slots);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(SaveSlotIsEmpty(slots[1])) << c.what;
        // The log counts slots from 1, so slot index 1 shows as save slot 2.
        EXPECT_NE(log.find("save slot 2 is damaged"), std::string::npos) << c.what << ": " << log;
    }
}

TEST_F(SaveCheckTest, AShortFileFillsTheSlotsBeginningAndShowsAsEmpty) {
    const SlotBytes bytes = HandMadeSlot();
    // Only the first 420 bytes are written. values[0] and values[34] (byte 136) come from the
    // file, but values[107] (byte 428, event 2 state, 5 in a full slot) stays 0, and the short
    // slot reads as empty.
    WriteSlot(0, bytes, 420);
    ReadSaveSlots(slots);
    EXPECT_TRUE(SaveSlotIsEmpty(slots[0]));
    EXPECT_EQ(slots[0].values[0], 77);
    EXPECT_EQ(slots[0].values[6 + 28], 1);
    EXPECT_EQ(slots[0].values[105 + 2], 0);

    // Bytes beyond the slot are ignored.
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    longer.resize(9000, 0xFF);
    WriteFile(SlotPath(2), longer.data(), longer.size());
    ReadSaveSlots(slots);
    EXPECT_EQ(slots[2].values[197], 2);
}

TEST_F(SaveCheckTest, RandomBytesShowAsEmpty) {
    // A fixed seed makes the 20 rounds the same on every run.
    std::mt19937 random(20);
    for (int round = 0; round < 20; ++round) {
        SlotBytes bytes;
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        WriteSlot(4, bytes);
        ReadSaveSlots(slots);
        EXPECT_TRUE(SaveSlotIsEmpty(slots[4])) << round;
    }
}

// The value 5, the value -1 and a 2-byte file all make ReadSaveSlots return 0.
TEST_F(SaveCheckTest, ALastSlotFileOutsideZeroToFourMarksSlotZero) {
    for (const std::vector<std::uint8_t>& last :
         {std::vector<std::uint8_t>{5, 0, 0, 0}, std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF},
          std::vector<std::uint8_t>{4, 0}}) {
        WriteFile(LastSlotPath(), last.data(), last.size());
        EXPECT_EQ(ReadSaveSlots(slots), 0);
    }
}
