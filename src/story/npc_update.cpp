#include "story/npc_update.h"

#include "combat/player.h"
#include "frame/mode_flags.h"
#include "maps/map_state.h"
#include "platform/key_codes.h"
#include "story/script_callers.h"
#include "story/script_start.h"

namespace {

constexpr int kTalkSectionBytes = 64;

// What one talk runs: the character's part of the section name and the
// variable its [exp] lines write (null for none).
struct TalkChoice {
    const char* character;
    int* result;
};

TalkChoice CarabosseTalk(int room, GimmickStateTable& gimmickStates, EventScene (&events)[kSceneCount]) {
    switch (room) {
        case 4:  // the library: her second hint once three buttons were down
            if (gimmickStates[kGimmickButtons].flag == 2) return {kTalkCarabosse2, nullptr};
            return {kTalkCarabosse, &gimmickStates[kGimmickButtons].flag};
        case 5:  // the suite: once the dragon has asked for a book
            if (gimmickStates[kGimmickDragons].flag != 0) return {kTalkCarabosse2, nullptr};
            return {kTalkCarabosse, nullptr};
        case 6:  // Gaugau's room: her talk sends her on to the garden (scene 2)
            return {kTalkCarabosse, &events[2].state};
        case 7:  // the garden: she turns into the butterfly, or calls Kanabun once it is solved
            if (gimmickStates[kGimmickFlowers].done == 1) return {kTalkCarabosse2, &events[8].result};
            return {kTalkCarabosse, &events[6].state};
        default:
            return {kTalkCarabosse, nullptr};
    }
}

TalkChoice GaugauTalk(GimmickStateTable& gimmickStates, EventScene (&events)[kSceneCount]) {
    if (events[2].done != 0 && events[3].done == 0) return {kTalkGaugau2, &events[3].state};
    if (gimmickStates[6].done == 1) return {kTalkGaugau3, nullptr};
    return {kTalkGaugau, nullptr};
}

// Carabosse in the great hall and in the princess's room starts a scene.
const TalkScene* CarabosseTalkScene(int room) {
    for (int i = 0; i < kCarabosseTalkSceneCount; ++i) {
        if (kCarabosseTalkScenes[i].room == room) return &kCarabosseTalkScenes[i];
    }
    return nullptr;
}

}  // namespace

int StartNpcTalk(Npc& npc, ScriptRunner& messageRunner, GimmickStateTable& gimmickStates, const Player& player,
                 EventScene (&events)[kSceneCount], const MapState& mapState) {
    if (npc.present == 0 || (!KeyPressed(kKeySpace) && !KeyPressed(kKeyEnter))) return 0;
    if (FacePlayer(player, npc) == 0 || npc.talking == 1) return 0;
    const int room = mapState.mapId;
    if (npc.kind == kNpcCarabosse) {
        const TalkScene* talkScene = CarabosseTalkScene(room);
        if (talkScene != nullptr) {
            // Not before the story has brought her here (she first stands in
            // the great hall at the opening), and a scene already under way or
            // over is not started again.
            EventScene& scene = events[talkScene->scene];
            if (events[talkScene->after].done == 0 || scene.state != kSceneIdle) return 0;
            scene.state = kSceneRequested;
            return 1;
        }
    }
    TalkChoice talk{kTalkKanabun, nullptr};
    if (npc.kind == kNpcCarabosse) talk = CarabosseTalk(room, gimmickStates, events);
    if (npc.kind == kNpcGaugau) talk = GaugauTalk(gimmickStates, events);
    char section[kTalkSectionBytes];
    // Rooms without a name (the entrance hall, the fairy's room, the road) hold no talk.
    if (FormatTalkSection(section, kTalkSectionBytes, room, talk.character) != 0) return 0;
    StartScriptRun(messageRunner, kNpcScriptPath, section);
    messageRunner.resultTarget = talk.result;
    npc.talking = 1;
    EventRunning = 1;
    return 1;
}

void MoveCarabosseOn(Npc& carabosse, const GimmickStateTable& gimmickStates) {
    for (int i = 0; i < kCarabosseMoveCount; ++i) {
        const CarabosseMove& move = kCarabosseMoves[i];
        if (carabosse.room == move.room && gimmickStates[move.seal].done == 1) {
            carabosse.room = move.nextRoom;
            return;
        }
    }
}

void UpdateNpcs(ScriptRunner& messageRunner, GimmickStateTable& gimmickStates, Npc (&npcs)[kNpcCount],
                const Player& player, EventScene (&events)[kSceneCount], const MapState& mapState) {
    for (Npc& npc : npcs) {
        if (MenuOpen != 1 && PlayerCasting != 1) {
            if (EventRunning != 1) {
                StartNpcTalk(npc, messageRunner, gimmickStates, player, events, mapState);
            } else if (npc.present != 0 && npc.talking == 1) {
                if (StepScript(messageRunner, messageRunner.resultTarget) == 1) {
                    npc.talking = 0;
                    EventRunning = 0;
                }
            }
        }
        AnimateNpc(npc);
    }
    MoveCarabosseOn(npcs[kNpcCarabosse], gimmickStates);
}
