/*
 * Checks exit detection and arrival placement in a 20 x 15 room drawn straight into the exit
 * layers: mapOut holds the exit direction and mapNum the destination room. DetectMapChange reads
 * the player's box and previous position, then sets changePending, previousMapId, mapId, FadeMode
 * 3, the arrival offset, the map-change sound request and, for some room pairs, a music fade. The
 * tests then redraw the exits as the new room and call PlaceAtArrival, which finds the run leading
 * back to the room left and adds the offset. FadeMode and the exit layers are globals, so they are
 * reset in SetUp and TearDown.
 */
#include "maps/map_change.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_kit_fixture.h"
#include "audio/sound_effects.h"
#include "frame/mode_flags.h"
#include "maps/tile_layers.h"

namespace {

// FindMapNumCell searches only inside this width and height (see
// CellSearchStaysInsideTheRoomInRowOrder).
constexpr int kRoomWidth = 20;
constexpr int kRoomHeight = 15;

void ClearExits() {
    FillTileGrid(TileLayers[kMapOut], -1);
    FillTileGrid(TileLayers[kMapNum], -1);
}

// An exit run of cells toward room `to`, leaving in `direction`.
void MarkExit(int column, int row, int cells, bool horizontal, int direction, int to) {
    // A horizontal run spans columns from `column`, a vertical one spans rows from `row`. Each
    // cell gets the direction in mapOut and the destination in mapNum.
    for (int i = 0; i < cells; ++i) {
        const int c = horizontal ? column + i : column;
        const int r = horizontal ? row : row + i;
        SetCell(TileLayers[kMapOut], r * kGridSize + c, direction);
        SetCell(TileLayers[kMapNum], r * kGridSize + c, to);
    }
}

// A small room drawn straight into the exit layers, without a map file.
class MapChangeTest : public ::testing::Test {
protected:
    // Called again by hand inside the loops that follow, so each case starts from an empty room
    // and a fresh player. FadeMode is reset because a detected change sets it to 3.
    void SetUp() override {
        ClearExits();
        FadeMode = 0;
        mapState = MapState{};
        mapState.width = kRoomWidth;
        mapState.height = kRoomHeight;
        player = Player{};
        player.boxWidth = 32;
        player.boxHeight = 32;
        SetUpSoundRequests(player.sounds);
        bgm = BgmBank{};
    }
    // Leaves the global layers and FadeMode clean for the tests that run after this one.
    void TearDown() override {
        ClearExits();
        FadeMode = 0;
    }

    // The player at (x, y) that was at (prevX, prevY) the frame before.
    void PlacePlayer(int x, int y, int prevX, int prevY) {
        player.x = x;
        player.y = y;
        player.prevX = prevX;
        player.prevY = prevY;
    }

    MapState mapState{};
    Player player{};
    BgmBank bgm{};
};

// The player at x 288 and y 28 has a box spanning y 28..59, which reaches row 0 at column 9, the
// run's second cell. That gives an offset of 32 along the run and -32 (one tile up) across it.
TEST_F(MapChangeTest, WalkingUpIntoTheRightCellOfAWideExitKeepsTheOffset) {
    mapState.mapId = 2;
    MarkExit(8, 0, 2, true, kExitUp, 0);
    // Mid-step up under the right exit cell (column 9): the box reaches row 0.
    PlacePlayer(9 * 32, 28, 9 * 32, 32);
    DetectMapChange(mapState, player, bgm);

    EXPECT_EQ(mapState.changePending, 1);
    EXPECT_EQ(mapState.previousMapId, 2);
    EXPECT_EQ(mapState.mapId, 0);
    EXPECT_EQ(FadeMode, 3);
    EXPECT_EQ(mapState.arrivalOffsetX, 32);
    EXPECT_EQ(mapState.arrivalOffsetY, -32);
    // A newly taken exit requests the sound once, with length and countdown both 0.
    const SoundRequest& sound = player.sounds[kSoundMapChange];
    EXPECT_EQ(sound.active, 1);
    EXPECT_EQ(sound.mode, kSoundModeOnce);
    EXPECT_EQ(sound.length, 0);
    EXPECT_EQ(sound.countdown, 0);

    // In room 0, the arrival run toward room 2 is two cells wide on row 14:
    // the player stands one tile above its right cell.
    ClearExits();
    // The arrival run's mapNum names room 2, the room just left. The player lands at the run's
    // first cell plus the offset: x 4 * 32 + 32 = 160 and y 14 * 32 - 32 = 416.
    MarkExit(4, 14, 2, true, kExitDown, 2);
    PlaceAtArrival(mapState, player);
    EXPECT_EQ(player.x, 5 * 32);
    EXPECT_EQ(player.y, 13 * 32);
    EXPECT_EQ(player.prevX, player.x);
    EXPECT_EQ(player.prevY, player.y);
}

// Across the run the offset is one tile outward (-32 for up and left, +32 for down and right).
// Along the run it is 32, because the player enters the second cell.
TEST_F(MapChangeTest, EachDirectionPlacesTheArrivalOneTileBeyondTheCell) {
    struct Case {
        int direction;
        int exitColumn, exitRow;  // first cell of a two-cell exit run
        bool horizontalRun;
        int x, y, prevX, prevY;   // the player entering the run's second cell
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {kExitUp, 3, 0, true, 4 * 32, 28, 4 * 32, 32, 32, -32},
        {kExitDown, 3, 14, true, 4 * 32, 13 * 32 + 4, 4 * 32, 13 * 32, 32, 32},
        {kExitLeft, 0, 6, false, 28, 7 * 32, 32, 7 * 32, -32, 32},
        {kExitRight, 19, 6, false, 18 * 32 + 4, 7 * 32, 18 * 32, 7 * 32, 32, 32},
    };
    for (const Case& c : cases) {
        SetUp();
        mapState.mapId = 3;
        MarkExit(c.exitColumn, c.exitRow, 2, c.horizontalRun, c.direction, 4);
        PlacePlayer(c.x, c.y, c.prevX, c.prevY);
        DetectMapChange(mapState, player, bgm);
        EXPECT_EQ(mapState.mapId, 4) << c.direction;
        EXPECT_EQ(mapState.arrivalOffsetX, c.offsetX) << c.direction;
        EXPECT_EQ(mapState.arrivalOffsetY, c.offsetY) << c.direction;

        ClearExits();
        // The run is named 3, the room just left, so the arrival is found at cell (10, 10), that
        // is pixel (320, 320).
        MarkExit(10, 10, 2, c.horizontalRun, c.direction, 3);
        PlaceAtArrival(mapState, player);
        EXPECT_EQ(player.x, 320 + c.offsetX) << c.direction;
        EXPECT_EQ(player.y, 320 + c.offsetY) << c.direction;
    }
}

// In the first part the player stands a tile below the exit without moving. In the second a
// pending change blocks detection, even with the player on the exit cell.
TEST_F(MapChangeTest, NoExitOrAChangeAlreadyPendingChangesNothing) {
    mapState.mapId = 1;
    MarkExit(5, 0, 1, true, kExitUp, 2);
    PlacePlayer(5 * 32, 64, 5 * 32, 64);  // one tile short of the exit
    DetectMapChange(mapState, player, bgm);
    EXPECT_EQ(mapState.changePending, 0);
    EXPECT_EQ(FadeMode, 0);

    mapState.changePending = 1;
    mapState.mapId = 7;
    mapState.previousMapId = 1;
    PlacePlayer(5 * 32, 0, 5 * 32, 0);
    DetectMapChange(mapState, player, bgm);
    EXPECT_EQ(mapState.mapId, 7);
    EXPECT_EQ(mapState.previousMapId, 1);
    EXPECT_EQ(player.sounds[kSoundMapChange].active, 0);
}

// The cases expect destinations 11, 40 and 5999 to be refused, leaving every field as SetUp put
// it, including previousMapId at 0.
TEST_F(MapChangeTest, AnExitNamingNoRoomIsNotTaken) {
    for (int destination : {11, 40, 5999}) {
        SetUp();
        mapState.mapId = 1;
        MarkExit(5, 0, 1, true, kExitUp, destination);
        PlacePlayer(5 * 32, 0, 5 * 32, 32);
        DetectMapChange(mapState, player, bgm);
        EXPECT_EQ(mapState.changePending, 0) << destination;
        EXPECT_EQ(mapState.mapId, 1);
        EXPECT_EQ(mapState.previousMapId, 0);
        EXPECT_EQ(FadeMode, 0);
        EXPECT_EQ(player.sounds[kSoundMapChange].active, 0);
    }
}

// Only mapOut is written, so the mapNum cell stays -1 from ClearExits; the exit is still taken,
// toward room 0.
TEST_F(MapChangeTest, AnExitWithoutARoomNumberLeadsToRoomZero) {
    mapState.mapId = 4;
    SetCell(TileLayers[kMapOut], 0 * kGridSize + 5, kExitUp);
    PlacePlayer(5 * 32, 0, 5 * 32, 32);
    DetectMapChange(mapState, player, bgm);
    EXPECT_EQ(mapState.changePending, 1);
    EXPECT_EQ(mapState.mapId, 0);
    EXPECT_EQ(mapState.arrivalOffsetX, 0);  // no mapNum cell names room 0
    EXPECT_EQ(mapState.arrivalOffsetY, 0);
}

TEST_F(MapChangeTest, ARunningMapChangeSoundIsLeftAlone) {
    SoundRequest& sound = player.sounds[kSoundMapChange];
    // An active looping request with countdown 17 is already in place; the checks below show that
    // DetectMapChange does not overwrite it.
    sound = SoundRequest{kSoundMapChange, 114, 1, kSoundModeLoop, 40, 17};
    mapState.mapId = 1;
    MarkExit(5, 0, 1, true, kExitUp, 2);
    PlacePlayer(5 * 32, 0, 5 * 32, 32);
    DetectMapChange(mapState, player, bgm);
    EXPECT_EQ(mapState.changePending, 1);
    EXPECT_EQ(sound.mode, kSoundModeLoop);
    EXPECT_EQ(sound.countdown, 17);
}

// ClearExits in SetUp leaves no run to find. The position and prevX stay as they were, and the
// stored offset is not applied.
TEST_F(MapChangeTest, ArrivalWithoutACellKeepsThePlayersCoordinates) {
    mapState.previousMapId = 6;
    mapState.arrivalOffsetX = 32;
    PlacePlayer(100, 200, 96, 200);
    PlaceAtArrival(mapState, player);
    EXPECT_EQ(player.x, 100);
    EXPECT_EQ(player.y, 200);
    EXPECT_EQ(player.prevX, 96);
}

// The search goes row by row, then column by column. Row 2's cell at column 20 lies past the
// 20-column width and is skipped, so row 3 column 2 comes before row 3 column 7.
TEST_F(MapChangeTest, CellSearchStaysInsideTheRoomInRowOrder) {
    SetCell(TileLayers[kMapNum], 3 * kGridSize + 7, 5);
    SetCell(TileLayers[kMapNum], 3 * kGridSize + 2, 5);
    SetCell(TileLayers[kMapNum], 2 * kGridSize + kRoomWidth, 5);  // beyond the room's width
    int column = -1;
    int row = -1;
    ASSERT_TRUE(FindMapNumCell(mapState, 5, column, row));
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 3);
    EXPECT_FALSE(FindMapNumCell(mapState, 6, column, row));
}

TEST(MapChangeMusicTest, RoomsThatFadeTheMusicOut) {
    struct Case {
        int from;
        int to;
        bool fades;
    };
    const Case cases[] = {{0, 7, true}, {0, 2, false}, {5, 6, true},  {7, 8, true},
                          {8, 9, true}, {6, 5, true},  {4, 5, false}, {8, 1, true},
                          {9, 1, true}, {2, 1, false}, {9, 10, false}, {1, 0, false}};
    for (const Case& c : cases) {
        // The destination comes first in the call, the room left second.
        EXPECT_EQ(MapChangeFadesMusic(c.to, c.from), c.fades) << c.from << " -> " << c.to;
    }
}

// Taking an exit with the room music playing: the music fades out over 10
// frames exactly when the destination, seen from the room left, asks for it.
class ExitMusicFadeTest : public AudioKitTest {
protected:
    // The music is loaded once for the whole suite; each case copies the bank it was loaded into.
    static void SetUpTestSuite() {
        AudioKitTest::SetUpTestSuite();
        LoadTestMusic(loadedMusic);
    }
    void TearDown() override {
        StopEverything(loadedMusic);
        ClearExits();
        FadeMode = 0;
    }
    static BgmBank loadedMusic;
};

BgmBank ExitMusicFadeTest::loadedMusic{};

TEST_F(ExitMusicFadeTest, ExitsIntoTheFarRoomsFadeTheMusicOut) {
    struct Case {
        int from;
        int to;
        bool fades;
    };
    const Case cases[] = {{0, 7, true}, {0, 2, false}, {6, 5, true}, {4, 5, false},
                          {9, 1, true}, {2, 1, false}, {5, 6, true}, {9, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Working on a copy keeps one case's fade state out of the next case.
        BgmBank bgm = loadedMusic;
        PlayMusic(bgm, kTrackRoomTheme);
        ClearExits();
        FadeMode = 0;
        MarkExit(5, 0, 1, true, kExitUp, c.to);
        MapState mapState{};
        mapState.mapId = c.from;
        mapState.width = kRoomWidth;
        mapState.height = kRoomHeight;
        Player player{};
        player.boxWidth = 32;
        player.boxHeight = 32;
        player.x = 5 * 32;
        player.prevX = 5 * 32;
        player.prevY = 32;
        SetUpSoundRequests(player.sounds);

        // The player's prevY of 32 and y of 0 make an upward step into the exit cell at column 5,
        // row 0.
        DetectMapChange(mapState, player, bgm);
        ASSERT_EQ(mapState.changePending, 1);
        EXPECT_EQ(bgm.fadeActive, c.fades ? 1 : 0);
        if (c.fades) {
            EXPECT_EQ(bgm.fadeTrack, kTrackRoomTheme);
            EXPECT_EQ(bgm.fadeFrames, 10);
        }
        // Stops the copy's music so that the next case starts from silence.
        StopAllMusic(bgm);
    }
}

}  // namespace
