// Replays with every frame drawn, walks through the rooms and fights with every
// skill and attack, the title and the menu's pages: once a room or a page has
// settled (no room change, no fade, no page opened, and a few calm frames after
// them), a frame makes no heap allocation at all, in the game, the kit or SDL.
//
// Each replay runs twice in one kit, and only the second run is counted: the
// first shows each picture for the first time (decoding it, making its
// texture, SDL building its blitter), which allocates once a picture, as a
// player's first sight of a room or an effect does.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "in_process_replay.h"
#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "maps/tile_layers.h"
#include "menus/menu_state.h"
#include "platform/kit.h"
#include "platform/kit_music.h"
#include "screen/glyph_sets.h"
#include "audio/bgm_bank.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <thread>
#include <vector>

// From the kit's own parts (platform/kit_internal.h, which brings SDL's
// allocation declarations with it).
int SoundsBeingDecoded();
int RecordsInUse();  // platform/kit_preparing.h
void DropGlyphRequests();  // platform/kit_glyphs.h

namespace {

constexpr int kCalmBeforeSteady = 3;

bool Calm(const GameState& game) {
    if (GameMode == kGameModeTitle) return true;
    // Black held (a scene's black screen) is calm; a fade's ramp is not.
    return GameMode == kGameModePlaying && game.mapState.changePending == 0 && game.transition.ramping == 0;
}

// The mode and the title's or the menu's page on screen.
struct Screen {
    int mode;
    int titlePage;
    int menuPage;
    bool operator==(const Screen&) const = default;
};

Screen ScreenShown(const GameState& game) {
    return Screen{GameMode, game.titleMenu.currentPage, FirstOpenMenuPage()};
}

bool AnEffectRuns(const GameState& game) {
    const auto runs = [](const EffectGroup& group) {
        for (const auto& kind : group.effects) {
            for (const Effect& effect : kind) {
                if (effect.remaining > 0) return true;
            }
        }
        return false;
    };
    if (runs(game.playerEffects)) return true;
    for (const EffectGroup& group : game.enemyEffects) {
        if (runs(group)) return true;
    }
    return false;
}

bool AnEnemyIsAbout(const GameState& game) {
    for (const Enemy& enemy : game.enemies[game.mapState.mapId]) {
        if (enemy.active == 1) return true;
    }
    return game.eventEnemy.active == 1;
}

// What a steady frame shows besides the room: a message typing or waiting, its
// choice, the book reader, the save page.
struct Shown {
    bool message;
    bool choice;
    bool book;
    bool savePage;
};

Shown WhatIsShown(const GameState& game) {
    return Shown{game.messageRunner.active == 1 && game.messageRunner.choosing == 0,
                 game.messageRunner.active == 1 && game.messageRunner.choosing == 1, game.bookRunner.active == 1,
                 MenuPageOpen[kSavePage] == 1};
}

struct CountedRun {
    int failures = 0;
    int steadyFrames = 0;
    int framesWithEffects = 0;
    int framesWithEnemies = 0;
    int framesWithMessages = 0;
    int framesWithChoices = 0;
    int framesWithTheBook = 0;
    int framesWithTheSavePage = 0;
    int roomChanges = 0;
    int musicChanges = 0;
    std::string allocating;  // the steady frames that allocated
};

// Which frames count: the steady ones, by all threads' allocations; or every
// frame, room changes and music starts included, by the main thread's own.
enum class Counted { kSteadyFrames, kEveryFrameOnTheMainThread };
// Which glyphs the kit prepares: all that start-up asks for, or only the
// first of them (PrepareSoonGlyphs), as a loaded machine has them when a
// player starts at once.
enum class Glyphs { kAll, kSoonOnly };

CountedRun RunReplay(const char* path, Counted counted = Counted::kSteadyFrames, Glyphs glyphs = Glyphs::kAll) {
    CountedRun run;
    ReplaySession replay;
    if (!StartInProcessReplay(path, replay)) return run;
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    if (glyphs == Glyphs::kSoonOnly) {
        DropGlyphRequests();
        PrepareSoonGlyphs(game->fonts);
    }
    SelectDrawTarget(kBackBuffer);
    // Start-up hands the effect sheets to the kit's preparing thread and the
    // sound effects to its decoding thread: their work, and the textures made
    // of the sheets as frames are presented, are not the replay's (a player's
    // first door is seconds away, a replay's a blink). The window's and the
    // sound device's first events, queued at start-up, are taken with them.
    PumpMessages();
    while (ImagesBeingPrepared() > 0 || SoundsBeingDecoded() > 0 || GlyphsBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int calmFrames = 0;
    while (PrepareReplayFrame(replay, *game)) {
        const bool calmBefore = Calm(*game);
        const int roomBefore = game->mapState.mapId;
        const Screen screenBefore = ScreenShown(*game);
        const int musicBefore = CurrentMusic;
        const std::uint64_t before = HeapAllocations.load();
        const std::uint64_t ownBefore = ThisThreadAllocations;
        RunFrame(*game, replay.keys);
        const std::uint64_t made = HeapAllocations.load() - before;
        if (counted == Counted::kEveryFrameOnTheMainThread) {
            const std::uint64_t own = ThisThreadAllocations - ownBefore;
            run.roomChanges += game->mapState.mapId != roomBefore ? 1 : 0;
            run.musicChanges += CurrentMusic != musicBefore ? 1 : 0;
            if (own > 0 && run.allocating.size() < 400) {
                run.allocating += "frame " + std::to_string(FrameCount) + " in room " +
                                  std::to_string(game->mapState.mapId) + ": " + std::to_string(own) + "\n";
            }
            continue;
        }
        // A frame that opens a page (which may read the save files) has not settled.
        const bool calm = calmBefore && Calm(*game) && game->mapState.mapId == roomBefore &&
                          ScreenShown(*game) == screenBefore;
        calmFrames = calm ? calmFrames + 1 : 0;
        if (calmFrames <= kCalmBeforeSteady) continue;
        ++run.steadyFrames;
        run.framesWithEffects += AnEffectRuns(*game) ? 1 : 0;
        run.framesWithEnemies += AnEnemyIsAbout(*game) ? 1 : 0;
        const Shown shown = WhatIsShown(*game);
        run.framesWithMessages += shown.message ? 1 : 0;
        run.framesWithChoices += shown.choice ? 1 : 0;
        run.framesWithTheBook += shown.book ? 1 : 0;
        run.framesWithTheSavePage += shown.savePage ? 1 : 0;
        if (made > 0 && run.allocating.size() < 400) {
            run.allocating += "frame " + std::to_string(FrameCount) + " in room " +
                              std::to_string(game->mapState.mapId) + ": " + std::to_string(made) + "\n";
        }
    }
    FinishReplay(replay, *game);
    run.failures = replay.failures;
    return run;
}

}  // namespace

TEST(SteadyAllocationsTest, ASteadyFrameAllocatesNothingInWalksAndFights) {
    // The counter sees allocations at all.
    const std::uint64_t counted = HeapAllocations.load();
    delete new volatile int(3);
    ASSERT_GT(HeapAllocations.load(), counted);

    struct Case {
        const char* replay;
        bool effects;  // skills or attacks run in its steady frames
        bool enemies;  // enemies are about in its steady frames
    };
    const Case cases[] = {
        {"tests/replays/castle_walk.txt", false, false},
        {"tests/replays/skills_in_the_dining_room.txt", true, true},
        {"tests/replays/queen_red_burst.txt", true, true},
        {"tests/replays/enemies_chess_wakes.txt", false, true},
        {"tests/replays/enemies_contact_damage.txt", false, true},
        // The title running, the menu open on each of its pages, and the status
        // and hot-key panels of the playing screen in all the replays above.
        {"tests/replays/title_words.txt", false, false},
        {"tests/replays/menu_pages.txt", false, false},
    };
    for (const Case& test : cases) {
        // A kit for each replay: a start-up loads the game's sounds anew.
        ASSERT_EQ(StartKit(true), 0);
        RunReplay(test.replay);  // every picture shown once
        const CountedRun run = RunReplay(test.replay);
        EndKit();
        EXPECT_EQ(run.failures, 0) << test.replay << " went astray";
        EXPECT_GT(run.steadyFrames, 100) << test.replay;
        if (test.effects) {
            EXPECT_GT(run.framesWithEffects, 50) << test.replay;
        }
        if (test.enemies) {
            EXPECT_GT(run.framesWithEnemies, 50) << test.replay;
        }
        EXPECT_EQ(run.allocating, "") << test.replay << ": steady frames that allocated";
    }
}

// The effect sheets are prepared from start-up on: once the kit has them all
// ready, the frame in which every sheet first appears allocates nothing (no
// picture decoded, no texture made, no blitter built in the middle of play).
TEST(SteadyAllocationsTest, TheFirstFrameToDrawEveryPreparedEffectSheetAllocatesNothing) {
    ASSERT_EQ(StartKit(true), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    EXPECT_GT(ImagesBeingPrepared(), 0);
    while (ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string allocating;
    const std::uint64_t before = HeapAllocations.load();
    ClearScreen();
    for (int sheet = 0; sheet < kEffectSheetCount; ++sheet) {
        // As the game draws effects: stretched to their size on screen, turned,
        // and as they are, faded or not, with transparency.
        const SpriteSheet& cells = game->effectSheets[sheet];
        const int image = cells.cells[0];
        const std::uint64_t sheetBefore = HeapAllocations.load();
        const int size = cells.cellWidth * 2 / 3;
        EXPECT_EQ(DrawImageStretched(10, 10, 10 + size, 10 + size, image, 1), 0) << cells.path;
        SetBlendMode(kBlendAlpha, 160);
        EXPECT_EQ(DrawImageRotated(320, 240, 1.0, 0.7, image, 1, 0), 0) << cells.path;
        SetBlendMode(kBlendNone, 0);
        EXPECT_EQ(DrawImage(100, 100, image, 1), 0) << cells.path;
        PresentFrame();
        const std::uint64_t made = HeapAllocations.load() - sheetBefore;
        if (made > 0) allocating += std::string(cells.path) + ": " + std::to_string(made) + "\n";
    }
    const std::uint64_t made = HeapAllocations.load() - before;
    EndKit();
    EXPECT_EQ(allocating, "") << "sheets whose first draws allocated";
    EXPECT_EQ(made, 0u);
}

// From the first frame on, the pictures loaded at start-up become textures a
// few a frame as the preparing thread finishes them, the tile sheets with
// their copies in the window's format. The title's frames meanwhile allocate
// nothing on the main thread: the textures' pixels go into memory the thread
// paged in, and SDL's records for them come from the kit's record store.
TEST(SteadyAllocationsTest, TitleFramesAllocateNothingWhileTheStartUpPicturesBecomeTextures) {
    ASSERT_EQ(StartKit(false), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    const std::uint8_t keys[256] = {};
    RunFrame(*game, keys);  // start-up's own first frame
    EXPECT_GT(ImagesBeingPrepared(), 0);
    std::string allocating;
    int frames = 0;
    for (; ImagesBeingPrepared() > 0 && frames < 3000; ++frames) {
        const std::uint64_t before = ThisThreadAllocations;
        RunFrame(*game, keys);
        const std::uint64_t made = ThisThreadAllocations - before;
        if (made > 0) allocating += "frame " + std::to_string(frames + 1) + ": " + std::to_string(made) + "\n";
    }
    const int mode = GameMode;
    const int pending = ImagesBeingPrepared();
    EXPECT_GT(RecordsInUse(), 0);
    EndKit();
    // Every record is given back when the kit ends.
    EXPECT_EQ(RecordsInUse(), 0);
    EXPECT_EQ(mode, kGameModeTitle);
    EXPECT_EQ(pending, 0) << "still being prepared after " << frames << " frames";
    EXPECT_EQ(allocating, "") << "title frames that allocated on the main thread";
}

// Every picture loaded at start-up is prepared: once the kit has them ready,
// their first draws, the way the game draws them, allocate nothing. The screen
// picture is drawn as a fade draws it (blended, then opaque at the end).
TEST(SteadyAllocationsTest, TheFirstDrawOfEveryInterfacePlayerIconAndItemPictureAllocatesNothing) {
    ASSERT_EQ(StartKit(false), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    while (ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct Named {
        std::string name;
        int handle;
    };
    std::vector<Named> pictures;
    for (int n = 0; n < kInterfaceImageCount; ++n) pictures.push_back({"interface " + std::to_string(n), game->interfaceImages[n]});
    for (int c = 1; c < kPlayerCharacterCount; ++c) {
        pictures.push_back({"player sheet " + std::to_string(c), game->player.cellImages[c][0]});
        pictures.push_back({"player face " + std::to_string(c), game->player.faces[c]});
    }
    for (int s = 0; s < kSkillCount; ++s) pictures.push_back({"skill icon " + std::to_string(s), game->skills[s].icon});
    for (int i = 0; i < kItemCount; ++i) pictures.push_back({"item " + std::to_string(i), game->items[i].images[0]});
    std::string allocating;
    ClearScreen();
    {
        const int screen = game->interfaceImages[kScreenImage];
        const std::uint64_t before = HeapAllocations.load();
        SetBlendMode(kBlendAlpha, 128);
        DrawImage(0, 0, screen, 0);
        SetBlendMode(kBlendNone, 0);
        DrawImage(0, 0, screen, 0);
        PresentFrame();
        const std::uint64_t made = HeapAllocations.load() - before;
        if (made > 0) allocating += "the fade: " + std::to_string(made) + "\n";
    }
    for (const Named& picture : pictures) {
        if (picture.handle <= 0) continue;
        const std::uint64_t before = HeapAllocations.load();
        EXPECT_EQ(DrawImage(10, 10, picture.handle, 1), 0) << picture.name;
        PresentFrame();
        const std::uint64_t made = HeapAllocations.load() - before;
        if (made > 0) allocating += picture.name + ": " + std::to_string(made) + "\n";
    }
    // The first room's tiles, as its layers draw them: the opaque ones copied
    // from the sheets' copies in the window's format, made when they were prepared.
    EXPECT_GT(game->mapState.tileImageCount, 10);
    for (int tile = 0; tile < game->mapState.tileImageCount; ++tile) {
        if (TileImages[tile] <= 0) continue;
        const std::uint64_t before = HeapAllocations.load();
        EXPECT_EQ(DrawImageStretched(10, 10, 42, 42, TileImages[tile], 1), 0);
        const std::uint64_t made = HeapAllocations.load() - before;
        if (made > 0) allocating += "tile " + std::to_string(tile) + ": " + std::to_string(made) + "\n";
    }
    PresentFrame();
    EndKit();
    EXPECT_EQ(allocating, "") << "pictures whose first draws allocated";
}

// Scenes typing their messages, a choice, the book reader, the save page at the
// dining room's cask and the rooms' objects (candles, the library's buttons and
// tomes, the dragons' fire): text that grows a character a frame draws from
// glyphs rendered once, so these frames allocate nothing either.
TEST(SteadyAllocationsTest, ASteadyFrameAllocatesNothingInScenesPagesAndRoomObjects) {
    struct Case {
        const char* replay;
        int messages;  // at least this many steady frames show each
        int choices;
        int book;
        int savePage;
    };
    const Case cases[] = {
        {"tests/replays/scene_opening_male.txt", 100, 10, 10, 0},
        {"tests/replays/scene_great_hall.txt", 100, 0, 0, 0},
        {"tests/replays/save_page_held_open.txt", 10, 10, 0, 100},
        {"tests/replays/puzzle_candles.txt", 100, 10, 0, 0},
        {"tests/replays/puzzle_library.txt", 0, 0, 0, 0},
        {"tests/replays/puzzle_dragons.txt", 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        ASSERT_EQ(StartKit(true), 0);
        RunReplay(test.replay);  // every picture and glyph shown once
        const CountedRun run = RunReplay(test.replay);
        EndKit();
        EXPECT_EQ(run.failures, 0) << test.replay << " went astray";
        EXPECT_GT(run.steadyFrames, 100) << test.replay;
        EXPECT_GE(run.framesWithMessages, test.messages) << test.replay;
        EXPECT_GE(run.framesWithChoices, test.choices) << test.replay;
        EXPECT_GE(run.framesWithTheBook, test.book) << test.replay;
        EXPECT_GE(run.framesWithTheSavePage, test.savePage) << test.replay;
        EXPECT_EQ(run.allocating, "") << test.replay << ": steady frames that allocated";
    }
}

// Room changes with their music and a track fading out, with a sound device
// (the dummy one), so that the mixer really opens and starts every stream: that
// is done on the kit's music thread, and the main thread's frames allocate
// nothing, the frames that change rooms and start or stop the music included,
// at each room's first visit (its map was read at start-up) and after.
TEST(SteadyAllocationsTest, RoomChangesWithTheirMusicAllocateNothingOnTheMainThread) {
    const char* const replays[] = {"tests/replays/map_change_room_music.txt", "tests/replays/castle_walk.txt"};
    for (const char* replay : replays) {
        KitOptions options;
        options.headless = true;
        options.headlessSound = true;
        SetKitOptions(options);
        SetLogOutput(0);
        ASSERT_EQ(InitKit(), 0);
        const CountedRun first = RunReplay(replay, Counted::kEveryFrameOnTheMainThread);
        EXPECT_EQ(first.allocating, "") << replay << ": frames that allocated on the main thread, first visits";
        WaitForMusicQueue();
        const int playsBefore = MusicPlaysCarriedOut();
        const CountedRun run = RunReplay(replay, Counted::kEveryFrameOnTheMainThread);
        WaitForMusicQueue();
        const int plays = MusicPlaysCarriedOut() - playsBefore;
        EndKit();
        EXPECT_EQ(run.failures, 0) << replay << " went astray";
        EXPECT_GE(run.roomChanges, 2) << replay;
        EXPECT_GE(run.musicChanges, 2) << replay;
        EXPECT_GE(plays, 1) << replay << ": the mixer started no stream";
        EXPECT_EQ(run.allocating, "") << replay << ": frames that allocated on the main thread";
    }
}

// The glyph thread serves what a player can need soonest first: with only
// that prepared, the title, a new game's first frame (the status and hot-key
// panels), the opening scene (its pages, choice and letter) and the menu's
// pages draw and measure their texts without rendering or shaping any, so
// without allocating, whatever the thread has yet to do.
TEST(SteadyAllocationsTest, TheFirstMinuteOfAGameAllocatesNothingWithOnlyTheSoonestGlyphsPrepared) {
    ASSERT_EQ(StartKit(false), 0);
    const char* replay = "tests/fixtures/text/opening_and_menu.txt";
    const CountedRun run = RunReplay(replay, Counted::kEveryFrameOnTheMainThread, Glyphs::kSoonOnly);
    EndKit();
    EXPECT_EQ(run.failures, 0) << replay << " went astray";
    EXPECT_EQ(run.allocating, "") << replay << ": frames that allocated on the main thread";
}

// Every text the game can show has its glyphs rendered ahead, from start-up
// on: once the kit has them ready, drawing each line of the five scripts in
// the fonts that show them (messages, names, the ending's headings) and the
// interface's texts for the first time renders no glyph and allocates nothing.
TEST(SteadyAllocationsTest, TheFirstDrawOfEveryScriptLineAllocatesNothingOnceItsGlyphsArePrepared) {
    ASSERT_EQ(StartKit(false), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    EXPECT_GT(GlyphsBeingPrepared(), 0);
    PresentFrame();  // the glyph thread begins once a frame has been shown
    while (GlyphsBeingPrepared() > 0 || ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct Shown {
        const char* script;
        int font;
    };
    const Shown shown[] = {
        {"data/text/event.txt", 6},   {"data/text/event.txt", 7},   {"data/text/npc.txt", 6},
        {"data/text/npc.txt", 7},     {"data/text/gimmick.txt", 6}, {"data/text/book.txt", 6},
        {"data/text/endroll.txt", 7}, {"data/text/endroll.txt", 10},
    };
    std::string allocating;
    int lines = 0;
    for (const Shown& text : shown) {
        const int file = OpenFile(text.script);
        ASSERT_NE(file, 0) << text.script;
        char line[512];
        while (IsEndOfFile(file) == 0) {
            ReadLine(line, sizeof line, file);
            const std::uint64_t before = HeapAllocations.load();
            ClearScreen();
            EXPECT_EQ(DrawText(10, 10, line, MakeColor(255, 255, 255), game->fonts[text.font].handle, 0), 0);
            const std::uint64_t made = HeapAllocations.load() - before;
            ++lines;
            if (made > 0 && allocating.size() < 400) {
                allocating += std::string(text.script) + " in font " + std::to_string(text.font) + ": " +
                              std::to_string(made) + "\n";
            }
        }
        CloseFile(file);
    }
    // The status panel's figures and the menu's words, with their edges.
    const char* const interface[] = {"HP 120/120", "MP 80/100", "Status", "HotKey", "NEW", "NO DATA"};
    for (const char* text : interface) {
        for (int font = 0; font < kFontCount; ++font) {
            const std::uint64_t before = HeapAllocations.load();
            DrawText(10, 10, text, MakeColor(255, 255, 255), game->fonts[font].handle, MakeColor(0, 0, 0));
            const std::uint64_t made = HeapAllocations.load() - before;
            if (made > 0 && allocating.size() < 400) {
                allocating += std::string(text) + " in font " + std::to_string(font) + ": " + std::to_string(made) + "\n";
            }
        }
    }
    EndKit();
    EXPECT_GT(lines, 300);
    EXPECT_EQ(allocating, "") << "texts whose first draw allocated";
}

// Every text the game measures is summed from its glyphs' places, measured
// ahead with the glyphs (tests/frame/text_widths_test.cpp holds the sums to
// SDL_ttf's widths): once the kit has them ready, the first measurement of
// each script line in the fonts that show it, of the status panel's figures
// and labels and of the interface's words allocates nothing.
TEST(SteadyAllocationsTest, TheFirstMeasurementOfEveryTextAllocatesNothingOnceItsGlyphsArePrepared) {
    ASSERT_EQ(StartKit(false), 0);
    auto game = std::make_unique<GameState>();
    ResetGameState(*game, ResetForm::kStartUp);
    SelectDrawTarget(kBackBuffer);
    PresentFrame();  // the glyph thread begins once a frame has been shown
    while (GlyphsBeingPrepared() > 0 || ImagesBeingPrepared() > 0) {
        PresentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string allocating;
    int texts = 0;
    const auto measure = [&](const char* text, int font) {
        const std::uint64_t before = HeapAllocations.load();
        EXPECT_GE(MeasureText(text, static_cast<int>(std::strlen(text)), game->fonts[font].handle), 0) << text;
        const std::uint64_t made = HeapAllocations.load() - before;
        ++texts;
        if (made > 0 && allocating.size() < 400) {
            allocating += "\"" + std::string(text) + "\" in font " + std::to_string(font) + ": " + std::to_string(made) + "\n";
        }
    };
    const std::pair<const char*, int> scripts[] = {
        {"data/text/event.txt", 6}, {"data/text/event.txt", 7}, {"data/text/npc.txt", 6},
        {"data/text/npc.txt", 7},   {"data/text/gimmick.txt", 6}, {"data/text/book.txt", 6},
        {"data/text/endroll.txt", 7}, {"data/text/endroll.txt", 10},
    };
    char line[512];
    for (const auto& [script, font] : scripts) {
        const int file = OpenFile(script);
        ASSERT_NE(file, 0) << script;
        while (IsEndOfFile(file) == 0) {
            ReadLine(line, sizeof line, file);
            measure(line, font);
        }
        CloseFile(file);
    }
    // The status panel's labels and figures, the item counts, a few words of the menus.
    for (const char* label : {"HP\x81\x40", "MP\x81\x40"}) measure(label, 8);
    for (int number = 0; number < 1000; ++number) {
        measure(std::to_string(number).c_str(), 0);
        measure(std::to_string(number).c_str(), 8);
    }
    for (const char* word : {"Status", "HotKey", "NEW", "NO DATA"}) {
        for (int font = 0; font < kFontCount; ++font) measure(word, font);
    }
    EndKit();
    EXPECT_GT(texts, 2300);
    EXPECT_EQ(allocating, "") << "texts whose first measurement allocated";
}
