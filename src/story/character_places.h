// Where the three characters live as the story goes on. A character stands on
// its mapNpc cell of the room named here whenever that room is entered and it
// is placed by the map; the scenes and the solved puzzles move it on.
//
// kStoryPhases lists the stretches of free play between two turns of the story:
// who lives where, which objects are gone or newly shown, which scenes are over,
// and where the player stands when the stretch begins. tools/check_content walks
// the castle phase by phase to prove that everything the story needs next can
// be reached, and that no scene's cells can be walked around.
#pragma once

constexpr int kNpcCount = 3;  // Carabosse, Gaugau, Kanabun

struct NpcStart {
    int room;
    int placedByMap;
};

// InitNpc's room and placement of each character.
extern const NpcStart kNpcStarts[kNpcCount];

// Carabosse moves on to the next room when the seal of her room breaks.
struct CarabosseMove {
    int room;
    int seal;  // the gimmick number whose done flag moves her
    int nextRoom;
};
extern const CarabosseMove kCarabosseMoves[];
extern const int kCarabosseMoveCount;

// Talking to Carabosse in these rooms starts a scene instead of a talk, once
// the story has reached it: the scene that brings her there has finished.
struct TalkScene {
    int room;
    int scene;
    int after;  // the scene whose done flag opens the talk
};
extern const TalkScene kCarabosseTalkScenes[];
extern const int kCarabosseTalkSceneCount;

// The name of the room in a talk section ("dining-carabosse"), or nullptr for a
// room where nobody talks.
const char* TalkRoomName(int mapId);

struct StoryPhase {
    const char* name;
    int room;  // where the player stands when the phase begins
    int x;
    int y;
    int npcRoom[kNpcCount];
    int npcPlaced[kNpcCount];
    unsigned gone;      // bit n: every instance of gimmick n is hidden for good
    unsigned shown;     // bit n: the instances of gimmick n that started hidden are shown
    unsigned scenesDone;  // bit k: scene k has finished
};

extern const StoryPhase kStoryPhases[];
extern const int kStoryPhaseCount;
