// The state table: every dumped name reads back, and indexed names accept only
// their own indices.
#include <gtest/gtest.h>

#include "frame/state_dump.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct DumpLine {
    std::string name;
    int value;
};

// Writes the dump to a temporary file named with the process id, so test processes running at once
// don't share a file. It then reads whitespace-separated name and value pairs until a read fails,
// and deletes the file.
std::vector<DumpLine> DumpOf(const GameState& game) {
    const std::string path = "/tmp/velmora_dump_" + std::to_string(getpid()) + ".txt";
    EXPECT_EQ(WriteStateDump(game, path.c_str()), 0);
    std::ifstream file(path);
    std::vector<DumpLine> lines;
    DumpLine line;
    while (file >> line.name >> line.value) lines.push_back(line);
    std::remove(path.c_str());
    return lines;
}

}  // namespace

// Each dumped line must be unique, must be accepted by IsStateName, and must read back through
// ReadStateValue with the same value. The five mode names must appear even in a default state.
TEST(StateDumpTest, EveryDumpedNameReadsBackOnceWithItsValue) {
    GameState game{};
    const std::vector<DumpLine> lines = DumpOf(game);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].name, "frame");
    std::set<std::string> seen;
    for (const DumpLine& line : lines) {
        EXPECT_TRUE(seen.insert(line.name).second) << line.name << " is dumped twice";
        int value = 0;
        EXPECT_TRUE(ReadStateValue(game, line.name.c_str(), &value)) << line.name;
        EXPECT_EQ(value, line.value) << line.name;
        EXPECT_TRUE(IsStateName(line.name.c_str())) << line.name;
    }
    for (const char* name : {"mode.game", "mode.fade", "mode.menu", "mode.event", "mode.casting"}) {
        EXPECT_TRUE(seen.count(name)) << name;
    }
}

TEST(StateDumpTest, UnknownNamesAndBadIndicesAreRefused) {
    // Near misses are rejected: empty, a prefix, a trailing dot, a plural, a bare group, an extra
    // segment, wrong case.
    for (const char* name : {"", "fram", "frame.", "frames", "mode", "mode.game.x", "Mode.game"}) {
        EXPECT_FALSE(IsStateName(name)) << name;
    }
    EXPECT_FALSE(IsStateName(nullptr));
    GameState game{};
    // Each indexed name refuses a leading zero, a sign, a letter and an index past its count.
    const std::regex indexed(R"(^(.*\.)(\d+)(\..*|)$)");
    int checked = 0;
    for (const DumpLine& line : DumpOf(game)) {
        std::smatch parts;
        if (!std::regex_match(line.name, parts, indexed)) continue;
        const std::string before = parts[1];
        const std::string after = parts[3];
        // For index "3", the prefixed form becomes "03".
        for (const std::string& index : {"0" + std::string(parts[2]), std::string("-1"), std::string("+1"),
                                         std::string("x"), std::string("99999")}) {
            EXPECT_FALSE(IsStateName((before + index + after).c_str())) << before + index + after;
        }
        ++checked;
    }
    // Skipping rather than passing shows that no name was checked.
    if (checked == 0) GTEST_SKIP() << "no indexed state names yet";
}
