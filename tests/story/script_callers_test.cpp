/*
 * Checks the table of script callers against the sections the game asks for. FormatTalkSection
 * must build a room-dash-character section name, or return -1 with an empty string for rooms where
 * nobody talks. CalledLabels gathers the distinct labels that callers ask of one script file, and
 * these are matched against the scene labels, the talk sections and fixed sets. Every run contract
 * must also require only values it allows.
 */
#include "story/script_callers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Keeps only the calls on the given file and formats each label into a 256-byte buffer; the set
// merges repeated labels, so the counts below are of distinct sections, not of calls.
std::set<std::string> CalledLabels(int file) {
    std::set<std::string> labels;
    for (int i = 0; i < kScriptCallCount; ++i) {
        if (kScriptCalls[i].file != file) continue;
        char label[256];
        ScriptCallLabel(kScriptCalls[i], label, sizeof label);
        labels.insert(label);
    }
    return labels;
}

TEST(ScriptCallers, TalkSectionsAreRoomDashCharacter) {
    struct Case {
        int mapId;
        const char* character;
        int result;
        const char* section;
    } cases[] = {
        {6, kTalkGaugau2, 0, "gaugau-gaugau2"},
        {5, kTalkCarabosse2, 0, "sweet-carabosse2"},
        {2, kTalkCarabosse, 0, "dining-carabosse"},
        {1, kTalkCarabosse, -1, ""},   // nobody talks in the great hall
        {9, kTalkGaugau, -1, ""},      // nor in the princess's room
        {11, kTalkKanabun, -1, ""},    // no such room
        {-1, kTalkKanabun, -1, ""},
    };
    for (const Case& c : cases) {
        // Filling the buffer with "stale" first shows that a failing call writes an empty string
        // over old text rather than leaving it.
        char out[64] = "stale";
        EXPECT_EQ(FormatTalkSection(out, sizeof out, c.mapId, c.character), c.result) << c.mapId;
        EXPECT_STREQ(out, c.section) << c.mapId;
    }
    // Eight bytes hold seven characters and the terminator, so "garden-carabosse2" is cut to
    // "garden-".
    char small[8];
    FormatTalkSection(small, sizeof small, 7, kTalkCarabosse2);
    EXPECT_STREQ(small, "garden-");  // cut, still terminated
}

// Every section some caller can ask for has its entry, so the checker sees it.
TEST(ScriptCallers, EveryCallerSectionHasAContract) {
    const std::set<std::string> events = CalledLabels(kScriptEvent);
    // A scene whose label is null needs no caller and is skipped.
    for (int scene = 0; scene < kSceneCount; ++scene) {
        if (kSceneLabels[scene] != nullptr) { EXPECT_TRUE(events.count(kSceneLabels[scene])) << scene; }
    }
    const std::set<std::string> talks = CalledLabels(kScriptNpc);
    for (const char* section : {"dining-carabosse", "chess-carabosse", "library-carabosse", "library-carabosse2",
                                "sweet-carabosse", "sweet-carabosse2", "gaugau-carabosse", "gaugau-gaugau",
                                "gaugau-gaugau2", "gaugau-gaugau3", "garden-carabosse", "garden-carabosse2",
                                "garden-kanabun"}) {
        EXPECT_TRUE(talks.count(section)) << section;
    }
    // The gimmick file is checked only by its number of distinct labels, 23.
    EXPECT_EQ(CalledLabels(kScriptGimmick).size(), 23u);
    EXPECT_EQ(CalledLabels(kScriptBook), (std::set<std::string>{kBookLetter, kBookDiary, kBookBoard}));
    // The ending roll is asked for with an empty label, so its set holds one empty string.
    EXPECT_EQ(CalledLabels(kScriptEndRoll), (std::set<std::string>{""}));
}

// A run's required values must be values it is allowed to write, or no text could satisfy it.
TEST(ScriptCallers, RequiredResultsAreAllowed) {
    for (int i = 0; i < kScriptCallCount; ++i) {
        const ScriptCall& call = kScriptCalls[i];
        // These are ASSERTs so that a bad runCount stops the test before runs[r] is read beyond
        // the array.
        ASSERT_GE(call.runCount, 1);
        ASSERT_LE(call.runCount, kMaxRunsPerSection);
        for (int r = 0; r < call.runCount; ++r) {
            const ScriptRunContract& run = call.runs[r];
            // A run that writes no variable may neither allow nor require any value.
            if (run.variable == nullptr) {
                EXPECT_EQ(run.allowed.count + run.required.count, 0) << call.caller;
                continue;
            }
            for (int v = 0; v < run.required.count; ++v) {
                bool allowed = false;
                // A required value passes if it equals any of the allowed values; for example,
                // required {2} against allowed {1, 2} passes.
                for (int a = 0; a < run.allowed.count; ++a) allowed |= run.allowed.values[a] == run.required.values[v];
                EXPECT_TRUE(allowed) << call.caller << " run " << r;
            }
        }
    }
}

}  // namespace
