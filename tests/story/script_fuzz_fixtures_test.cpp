// Every script-engine input kept under tests/fixtures/fuzz/script_runner/, run
// as the script fuzzer runs it (tools/fuzz/script_run_check.h): the runner's
// rules must hold after every step.
#include <gtest/gtest.h>

#include "fuzz/script_run_check.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// Each file is read whole as bytes. A file that ParseScriptInput rejects is skipped and not
// counted. The script part of a file that parses is written out and run, and RunScriptInput
// returns null when the rules held, or a message naming the broken one.
TEST(ScriptFuzzFixturesTest, EveryKeptInputRunsWithTheRunnersRulesHolding) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/fuzz/script_runner")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ScriptInput input;
        if (!ParseScriptInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &input)) continue;
        ++files;
        // The process id keeps side-by-side test processes from sharing the file; the one path is
        // rewritten and removed for each input.
        const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_velmora_script_fixture.txt";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.script), static_cast<std::streamsize>(input.scriptSize));
        const char* broken = RunScriptInput(input, path.c_str());
        // The message is only built when the check fails, and then broken is not null.
        EXPECT_EQ(broken, nullptr) << broken;
        std::remove(path.c_str());
    }
    // At least one input must parse, so a folder of nothing usable fails rather than passing with
    // no checks.
    EXPECT_GT(files, 0);
}
