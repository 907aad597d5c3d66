// A script run driven frame by frame from a few lines of script, written to a
// temporary file with CR LF and loaded through the game's own loader.
#pragma once

#include <gtest/gtest.h>

#include "frame/mode_flags.h"
#include "story/script_runner.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

// Shift-JIS pieces the tests type.
inline const std::string kA = "\x82\xA0";          // "あ"
inline const std::string kI = "\x82\xA2";          // "い"
inline const std::string kWideSpace = "\x81\x40";  // "　", second byte "@"

// Test processes run side by side: each writes its own files.
inline std::string ScriptPath(const char* name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

// Writes the lines (each ended with CR LF) to a temporary file; returns its path.
inline std::string WriteScript(const std::vector<std::string>& lines, const char* name = "velmora_script.txt") {
    const std::string path = ScriptPath(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fwrite("\r\n", 1, 2, file);
    }
    std::fclose(file);
    return path;
}

// Sets the keys held this frame; the previous frame's keys become PrevKeyState.
inline void HoldKeys(std::initializer_list<int> keys) {
    std::memcpy(PrevKeyState, KeyState, sizeof PrevKeyState);
    std::memset(KeyState, 0, sizeof KeyState);
    for (int key : keys) KeyState[key] = 1;
}

class ScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        std::memset(&runner, 0, sizeof runner);
    }

    // Loads the lines and positions a runner of the kind on the label, as a caller starts a run.
    void Start(const std::vector<std::string>& lines, const char* label, int kind = kRunnerMessage) {
        InitScriptRunner(runner, kind);
        runner.lineCount = LoadScriptText(WriteScript(lines).c_str());
        FindLabel(runner, label);
    }

    // One frame with these keys held.
    int Step(std::initializer_list<int> keys = {}) {
        HoldKeys(keys);
        return StepScript(runner, resultTarget);
    }

    // Steps with no key held until the run waits, offers a choice or ends.
    // Returns "wait", "choose" or "end" ("stuck" after 5000 steps).
    std::string RunToStop() {
        for (int i = 0; i < 5000; ++i) {
            if (Step() == 1) return "end";
            if (runner.choosing == 1) return "choose";
            if (runner.waiting == 1) return "wait";
        }
        return "stuck";
    }

    // The page rows up to the last one holding text.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < kPageRows; ++i) rows.emplace_back(runner.page[i]);
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }

    ScriptRunner runner{};
    int result = 0;
    int* resultTarget = &result;
};
