// A text's width summed from its glyphs' places, measured ahead on the glyph
// thread, is the width SDL_ttf gives the text shaped whole, to the pixel: for
// every text the game measures while it runs (captions, menu entries, the rows
// the wrap code measures, choices, headings, the status panel's figures), and
// for every line of the scripts and each of its beginnings, every pair of
// printable ASCII characters and the numbers up to 999, in every font the game
// makes. The places cover all of them, so no text is left to be shaped whole.
#include <gtest/gtest.h>

#include "in_process_replay.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/shift_jis.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace {

std::set<std::pair<int, std::string>> Measured;  // font handle, Shift-JIS text

void Record(const char* text, int length, int font) { Measured.emplace(font, std::string(text, length)); }

void WaitForPreparedGlyphs() {
    PresentFrame();  // the glyph thread begins once a frame has been shown
    while (GlyphsBeingPrepared() > 0 || ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs the replay in the kit as it is, with every frame drawn.
int RunReplay(const char* path) {
    ReplaySession replay;
    if (!StartInProcessReplay(path, replay)) return 1;
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    while (PrepareReplayFrame(replay, *game)) RunFrame(*game, replay.keys);
    FinishReplay(replay, *game);
    return replay.failures;
}

// Each line of the script, and each of its beginnings one character longer
// than the last (any row a line can be cut into starts one of them).
std::set<std::string> ScriptTexts(const char* path) {
    std::set<std::string> texts;
    const int file = OpenFile(path);
    char line[1024];
    while (file != 0 && IsEndOfFile(file) == 0) {
        if (ReadLine(line, sizeof line, file) <= 0) continue;
        for (int length = 1; line[length - 1] != '\0'; ++length) {
            if (IsShiftJisLeadByte(static_cast<unsigned char>(line[length - 1])) && line[length] != '\0') ++length;
            texts.emplace(line, length);
        }
    }
    CloseFile(file);
    return texts;
}

// "font n: text (summed, whole)" for each text whose two widths differ or
// whose places were not ready, the first few.
struct Comparison {
    int texts = 0;
    int differing = 0;
    int unready = 0;
    std::string report;
};

void Compare(int fontNumber, int handle, const std::string& text, Comparison& comparison) {
    const int length = static_cast<int>(text.size());
    const int summed = MeasureTextFromGlyphs(text.c_str(), length, handle);
    const int whole = MeasureTextWhole(text.c_str(), length, handle);
    ++comparison.texts;
    if (summed == whole) return;
    ++(summed < 0 ? comparison.unready : comparison.differing);
    if (comparison.report.size() < 1500) {
        comparison.report += "font " + std::to_string(fontNumber) + ": \"" + text + "\" summed " +
                             std::to_string(summed) + ", whole " + std::to_string(whole) + "\n";
    }
}

}  // namespace

TEST(TextWidthsTest, EveryTextSummedFromItsGlyphsPlacesIsAsWideAsShapedWhole) {
    // The fonts are made in the same order in every kit, so a handle names the
    // same font in each.
    const char* const replays[] = {
        "tests/replays/title_words.txt",      "tests/replays/menu_pages.txt",
        "tests/replays/menu_skill_binding.txt", "tests/replays/save_page_held_open.txt",
        "tests/replays/scene_opening_male.txt", "tests/replays/scene_opening_female.txt",
        "tests/replays/talk_rooms.txt",       "tests/replays/book_pages.txt",
        "tests/replays/skills_in_the_dining_room.txt", "tests/replays/scene_ending.txt",
    };
    for (const char* replay : replays) {
        // A kit for each replay: a start-up loads the game's sounds anew.
        ASSERT_EQ(StartKit(true), 0);
        SetMeasuredTextLog(Record);
        EXPECT_EQ(RunReplay(replay), 0) << replay << " went astray";
        SetMeasuredTextLog(nullptr);
        EndKit();
    }
    ASSERT_EQ(StartKit(true), 0);
    // The hot keys outlive a game in the process; a fresh process starts with none.
    ClearHotKeys();
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    WaitForPreparedGlyphs();

    Comparison comparison;
    int fontsSeen[kFontCount] = {};
    for (const auto& [handle, text] : Measured) {
        for (int n = 0; n < kFontCount; ++n) {
            if (game->fonts[n].handle != handle) continue;
            ++fontsSeen[n];
            Compare(n, handle, text, comparison);
        }
    }
    const int inPlay = comparison.texts;
    // The scripts in the fonts that show them: messages and choices, names
    // and the ending's rows, the ending's headings.
    const std::pair<const char*, int> scripts[] = {
        {"data/text/event.txt", 6},   {"data/text/event.txt", 7},   {"data/text/npc.txt", 6},
        {"data/text/npc.txt", 7},     {"data/text/gimmick.txt", 6}, {"data/text/gimmick.txt", 7},
        {"data/text/book.txt", 6},    {"data/text/endroll.txt", 7}, {"data/text/endroll.txt", 10},
    };
    for (const auto& [script, n] : scripts) {
        for (const std::string& text : ScriptTexts(script)) Compare(n, game->fonts[n].handle, text, comparison);
    }
    for (int n = 0; n < kFontCount; ++n) {
        for (char a = 0x20; a < 0x7F; ++a) {
            for (char b = 0x20; b < 0x7F; ++b) Compare(n, game->fonts[n].handle, std::string{a, b}, comparison);
        }
        for (int number = 0; number < 1000; ++number) Compare(n, game->fonts[n].handle, std::to_string(number), comparison);
    }
    // The status panel's labels, with the full-width space the sans face lacks.
    Compare(8, game->fonts[8].handle, "HP\x81\x40", comparison);
    Compare(8, game->fonts[8].handle, "MP\x81\x40", comparison);
    EndKit();

    // The replays measured texts in the fonts of the item counts, the menus,
    // the title, the wrapped names and descriptions, the choices, the status
    // panel and the book's hint.
    for (const int n : {0, 2, 3, 5, 6, 8, 9}) EXPECT_GT(fontsSeen[n], 0) << "font " << n << " measured in play";
    EXPECT_GT(inPlay, 40);
    EXPECT_GT(comparison.texts, 100000);
    EXPECT_EQ(comparison.differing, 0) << comparison.report;
    EXPECT_EQ(comparison.unready, 0) << comparison.report;
}
