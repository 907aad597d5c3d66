// The playing frame, step by step in the order the game runs them. Each step
// has its line here; a subsystem's call goes on its line.
#include "frame/frame_loop.h"

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "combat/animator_draw.h"
#include "combat/effect_draw.h"
#include "combat/enemy_attacks.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skill_casts.h"
#include "enemies/enemy_update.h"
#include "frame/gimmick_request.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_draw.h"
#include "gimmicks/gimmick_update.h"
#include "maps/camera.h"
#include "maps/collision.h"
#include "maps/map_change.h"
#include "maps/room_drawing.h"
#include "maps/tile_layers.h"
#include "menus/game_menu.h"
#include "screen/darkness.h"
#include "screen/letterbox.h"
#include "screen/transition.h"
#include "story/book_reader.h"
#include "story/npc_update.h"
#include "story/scene_machine.h"
#include "story/scenes.h"
#include "platform/kit.h"
#include "story/story_views.h"

namespace {

// The nine enemy slots of the room the player is in.
Enemy (&RoomEnemies(GameState& game))[kEnemySlotCount] {
    const int room = game.mapState.mapId >= 0 && game.mapState.mapId < kMapCount ? game.mapState.mapId : 0;
    return game.enemies[room];
}

// The nine enemy slots of the room on screen, which until the fade-out ends is
// the room being left.
Enemy (&ShownEnemies(GameState& game))[kEnemySlotCount] {
    const int room = RoomOnScreen(game.mapState);
    return game.enemies[room >= 0 && room < kMapCount ? room : 0];
}

// The storm skill's hit box and frames left, which end a drag.
StormArea StormOf(const EffectGroup& playerEffects) {
    const Effect& storm = playerEffects.effects[kKindStorm][0];
    return StormArea{static_cast<int>(storm.x), static_cast<int>(storm.y), storm.hitWidth, storm.hitHeight,
                     storm.remaining};
}

// A fade ramp of the screen transition suspends the whole world update.
bool FadeRampRunning(const GameState& game) { return game.transition.ramping == 1; }

void RunCombat(GameState& game) {
    const int room = game.mapState.mapId;
    if (room < 0 || room >= kMapCount) return;
    CurrentEnemies& enemies = game.enemies[room];
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        RunEnemyAttacks(enemies[slot], game.enemyEffects[slot], game.player);
    }
    for (Enemy& enemy : enemies) enemy.previousHp = enemy.hp;
    RunSkillSteps(game.player, game.playerEffects, enemies);
    // The dragon statues arm the trap: their state holds the request and the
    // fire's origin, the plates' state its target.
    GimmickState& dragons = game.gimmickStates[kGimmickDragons];
    const GimmickState& plates = game.gimmickStates[kGimmickFirePlates];
    RunWrathTrap(game.player, game.wrathTrap, game.wrathTrapCircle, game.wrathTrapEffectAnim,
                 game.wrathTrapCastAnim, dragons.result,
                 WrathTrapPoints{dragons.pointX, dragons.pointY, plates.pointX, plates.pointY});
}

void RunEventScenes(GameState& game) {
    CheckEventCells(game.player, game.events);
    SceneWorld world{game.player,        game.npcs,          game.messageRunner, game.eventAnims,
                     game.items,         game.enemies,       game.mapState,      game.gimmickStates,
                     game.gimmicks,      game.bookRunner,    game.endRollRunner, game.interfaceImages,
                     game.bgm,           game.seBank,        game.eventEnemy};
    for (EventScene& event : game.events) StepEventScene(event, world);
}

}  // namespace

// 5a. The world update, only while no fade ramp runs.
void UpdateWorld(GameState& game) {
    if (FadeRampRunning(game)) return;
    // 5a.1 A map change taking place: stop the old room's sound requests and
    //      sounds (all but 23), cut every running effect and cast circle.
    if (game.mapState.changePending == 1) {
        WithdrawSoundRequestsForMapChange(game.player.sounds, game.seBank);
        const int leftRoom = game.mapState.previousMapId;
        if (leftRoom >= 0 && leftRoom < kMapCount) {
            for (Enemy& enemy : game.enemies[leftRoom]) {
                WithdrawSoundRequestsForMapChange(enemy.sounds, game.seBank);
            }
        }
        CutEffectGroup(game.playerEffects);
        for (EffectGroup& group : game.enemyEffects) CutEffectGroup(group);
        if (game.wrathTrap.remaining > 0) game.wrathTrap.remaining = 0;
        if (game.wrathTrapCircle.remaining > 0) game.wrathTrapCircle.remaining = 0;
        // A cast cut short never launches, and only a launch ends the cast pose.
        PlayerCasting = 0;
    }
    // 5a.2 ApplyMapChange.
    ApplyMapChange(game.mapState, game.player, game.bgm, game.enemies, game.npcs, game.gimmicks,
                   game.gimmickStates);
    // 5a.3 In FadeMode 0 or 3 the camera focus becomes the player; UpdateCamera.
    UpdateCamera(GameCamera, game.player.x, game.player.y);
    // 5a.4 UpdatePlayer. A death in it asks for the game-over scene.
    const RoomBlockers blockers{&game.gimmicks, game.npcs};
    const int aliveBefore = game.player.alive;
    UpdatePlayer(game.player, game.items[kPotion], blockers);
    if (aliveBefore == 1 && game.player.alive == 0) game.events[kGameOverScene].state = kSceneRequested;
    // 5a.5 EventRunningPrev = EventRunning.
    EventRunningPrev = EventRunning;
    // 5a.6 UpdateNpcs.
    UpdateNpcs(game.messageRunner, game.gimmickStates, game.npcs, game.player, game.events, game.mapState);
    // 5a.7 UpdateEnemies for the nine enemies of the current map.
    UpdateEnemies(RoomEnemies(game), game.player, StormOf(game.playerEffects), blockers);
    // 5a.8 Unless MenuOpen: the seven enemy attacks per slot, previousHp = hp,
    //      the skill steps, RunWrathTrap.
    if (MenuOpen != 1) RunCombat(game);
    // 5a.9 HandleGimmickRequest.
    HandleGimmickRequest(game.player, game.items, game.gimmickStates, game.gameMenu, game.saveSlots);
    // 5a.10 UpdateGimmicks.
    GimmickWorld world{game.gimmickAnims, game.gimmicks,     game.player,       game.messageRunner,
                       game.gimmickStates, game.playerEffects, game.items,       game.skills,
                       RoomEnemies(game),  game.mapState,    game.bookRunner,   game.eventEnemy,
                       game.enemyEffects, game.events};
    UpdateGimmicks(world);
    // 5a.11 Unless MenuOpen: CheckEventCells, StepEventScene x 16.
    if (MenuOpen != 1) RunEventScenes(game);
    // 5a.12 DetectMapChange.
    DetectMapChange(game.mapState, game.player, game.bgm);
}

// 5b. The world drawing, only while FadeMode is not 4.
void DrawWorld(GameState& game) {
    // 5b.1 DrawLayer mapFloor, mapObs, mapUnder.
    DrawLayer(TileLayers[kMapFloor], GameCamera);
    DrawLayer(TileLayers[kMapObs], GameCamera);
    DrawLayer(TileLayers[kMapUnder], GameCamera);
    // 5b.2 The gimmick instances (and their touch points).
    DrawGimmicks(game.gimmicks, GameCamera);
    // 5b.3 DrawPlayer.
    DrawPlayer(game.player);
    // 5b.4 DrawNpc x 3.
    for (Npc& npc : game.npcs) DrawNpc(npc, game.characterSheets, kCharacterSheetCount);
    // 5b.5 DrawEnemy x 9, then eventEnemy.
    for (Enemy& enemy : ShownEnemies(game)) DrawEnemy(enemy, game.characterSheets);
    DrawEnemy(game.eventEnemy, game.characterSheets);
    // 5b.6 DrawLayer mapTop.
    DrawLayer(TileLayers[kMapTop], GameCamera);
    // 5b.7 DrawEffect for the player effects.
    DrawEffectGroup(game.playerEffects, game.effectSheets, GameCamera);
    // 5b.8 DrawEffect for the enemy effects.
    for (EffectGroup& group : game.enemyEffects) DrawEffectGroup(group, game.effectSheets, GameCamera);
    // 5b.9 DrawAnimatorOnce for the death animations: the enemies', eventEnemy's,
    //      then the player's.
    for (Enemy& enemy : ShownEnemies(game)) DrawAnimatorOnce(enemy.deathAnim, game.effectSheets, GameCamera);
    DrawAnimatorOnce(game.eventEnemy.deathAnim, game.effectSheets, GameCamera);
    DrawAnimatorOnce(game.player.deathAnim, game.effectSheets, GameCamera);
    // 5b.10 DrawEffect for the wrath trap.
    DrawEffect(game.wrathTrapCircle, game.wrathTrap, game.wrathTrapEffectAnim, game.wrathTrapCastAnim,
               game.effectSheets, GameCamera);
    // 5b.11 DrawAnimatorOnce for gimmickAnims, then eventAnims.
    for (Animator& anim : game.gimmickAnims) DrawAnimatorOnce(anim, game.effectSheets, GameCamera);
    for (Animator& anim : game.eventAnims) DrawAnimatorOnce(anim, game.effectSheets, GameCamera);
    // 5b.12 The darkness veil.
    StepDarknessVeil(game.darkness, game.interfaceImages[kScreenImage]);
    // 5b.13 In FadeMode 1, the letterbox bars.
    DrawLetterbox(game.interfaceImages[kMovieImage]);
    // 5b.14 DrawEndRoll.
    DrawEndRoll(game.endRollRunner, game.fonts);
    if (EndCaptionShown == 1) DrawImage(267, 211, game.interfaceImages[kEndCaptionImage], 1);
    // 5b.15 GameMenuStep.
    GameMenuStep(game);
    // 5b.16 Unless MenuOpen or EventRunning: StatusPanel, HotKeyPanel.
    DrawPlayingPanels(game);
}

// 5c. In every playing frame.
void RunAlwaysSteps(GameState& game) {
    // 5c.1 StepScreenTransition.
    StepScreenTransition(game.transition, game.interfaceImages[kScreenImage]);
    // 5c.2 DrawMessageWindow.
    DrawMessageWindow(game.messageRunner, game.player, game.fonts);
    // 5c.3 StepMusicFade.
    StepMusicFade(game.bgm);
    // 5c.4 DrawBook.
    DrawBook(game.interfaceImages, game.fonts, game.bookRunner);
    // 5c.5 ProcessSoundRequests: the player, eventEnemy, then the nine enemies
    //      of the current map.
    SoundRequest* soundOwners[2 + kEnemySlotCount] = {game.player.sounds, game.eventEnemy.sounds};
    int ownerCount = 2;
    if (game.mapState.mapId >= 0 && game.mapState.mapId < kMapCount) {
        for (Enemy& enemy : game.enemies[game.mapState.mapId]) soundOwners[ownerCount++] = enemy.sounds;
    }
    ProcessSoundRequests(game.seBank, soundOwners, ownerCount);
    // 5c.6 The player's prevX, prevY.
    game.player.prevX = game.player.x;
    game.player.prevY = game.player.y;
    // 5c.7 The CurrentMusic scan.
    ScanCurrentMusic(game.bgm);
}
