// A scratch save folder per test, and slot files written byte by byte to the
// save slot layout (by byte offset, independent of the game's own encoder).
#pragma once

#include <gtest/gtest.h>

#include "saves/save_files.h"
#include "saves/save_slot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using SlotBytes = std::array<std::uint8_t, kSaveSlotBytes>;

// value at byte offset at, least significant byte first.
inline void PutInt(SlotBytes& bytes, int at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    bytes[at] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((bits >> 8) & 0xFF);
    bytes[at + 2] = static_cast<std::uint8_t>((bits >> 16) & 0xFF);
    bytes[at + 3] = static_cast<std::uint8_t>((bits >> 24) & 0xFF);
}

inline std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, int at) {
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A game saved in the dining room (map 2, at least 11 x 9 tiles), made by hand from
// the table: every field that has a place in the game holds a value that is
// not its start value.
inline SlotBytes HandMadeSlot() {
    SlotBytes bytes{};
    PutInt(bytes, 0, 77);      // hp
    PutInt(bytes, 4, 55);      // mp
    PutInt(bytes, 8, 320);     // x
    PutInt(bytes, 12, 256);    // y
    PutInt(bytes, 16, 8);      // facing
    PutInt(bytes, 20, 2);      // character: female
    PutInt(bytes, 24 + 4 * (9 * 3 + 1), 1);  // enemy removed: map 3, slot 1
    PutInt(bytes, 420 + 4 * 2, 5);           // event 2 state
    PutInt(bytes, 484 + 4 * 2, 1);           // event 2 done
    PutInt(bytes, 548 + 4 * 13, 2);          // gimmick 13 flag
    PutInt(bytes, 668 + 4 * 2, 1);           // gimmick 2 done
    PutInt(bytes, 788, 2);                   // mapId
    PutInt(bytes, 792 + 4 * 1, 1);           // character 1 placedByMap
    PutInt(bytes, 804 + 4 * 1, 6);           // character 1 room
    PutInt(bytes, 816 + 4 * (30 * 12 + 1), 1);   // gimmick 12 instance 1 imageIndex
    PutInt(bytes, 4416 + 4 * (30 * 2 + 0), 2);   // gimmick 2 instance 0 shown: hidden for good
    PutInt(bytes, 8016 + 4 * 0, 1);          // skill 0 learned
    PutInt(bytes, 8016 + 4 * 2, 1);          // skill 2 learned
    PutInt(bytes, 8036 + 4 * 0, 4);          // potion count
    PutInt(bytes, 8036 + 4 * 1, 1);          // candle count
    PutInt(bytes, 8048 + 4 * 0, 5);          // potion maxCount
    PutInt(bytes, 8048 + 4 * 1, 1);          // candle maxCount
    PutInt(bytes, 8048 + 4 * 2, 1);          // book maxCount
    PutInt(bytes, 8060, 1);                  // potion held
    PutInt(bytes, 8064 + 4 * 2, 3);          // key S casts skill code 3
    PutInt(bytes, 8084 + 4 * 3, 2);          // skill code 3 is on key S
    PutInt(bytes, 8108, 1);                  // CurrentMusic
    return bytes;
}

// A save root of its own under /tmp, removed at the end.
class ScratchSaveFolder {
public:
    void Make() {
        char pattern[] = "/tmp/velmora-saves-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Readable by others, for the tests that write as another user.
        chmod(root.c_str(), 0755);
        SetSaveRoot(root.c_str());
        FailSaveStep(0);
        LastSavedSlot = 0;
    }
    void Remove() {
        FailSaveStep(0);
        SetSaveRoot(nullptr);
        std::error_code ignored;
        std::filesystem::permissions(SaveFolder(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    std::string SaveFolder() const { return root + "/save"; }
    std::string SlotPath(int slot) const { return SaveFolder() + "/savedata" + std::to_string(slot + 1) + ".dat"; }
    std::string LastSlotPath() const { return SaveFolder() + "/systemdata.dat"; }

    static std::vector<std::uint8_t> FileBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::string& path, const std::uint8_t* bytes, std::size_t size) const {
        std::filesystem::create_directories(SaveFolder());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    void WriteSlot(int slot, const SlotBytes& bytes, std::size_t size = kSaveSlotBytes) const {
        WriteFile(SlotPath(slot), bytes.data(), size);
    }
    // The names in the save folder, for spotting leftovers.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder(), ignored)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root;
};

class SaveFolderTest : public ::testing::Test, public ScratchSaveFolder {
protected:
    void SetUp() override { Make(); }
    void TearDown() override { Remove(); }
};
