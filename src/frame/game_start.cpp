#include "frame/game_start.h"

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "combat/effect.h"
#include "combat/effect_sheets.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "enemies/enemy.h"
#include "frame/game_files.h"
#include "frame/mode_flags.h"
#include "frame/start_pictures.h"
#include "gimmicks/gimmick_init.h"
#include "maps/camera.h"
#include "maps/map_change.h"
#include "maps/map_loader.h"
#include "maps/tile_sheets.h"
#include "platform/kit.h"
#include "saves/save_game.h"
#include "screen/glyph_sets.h"
#include "story/event_scene.h"
#include "story/npc.h"
#include "story/story_views.h"

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kProgramIconId = 101;

}  // namespace

int StartKit(bool headless) {
    SetWindowSize(kWindowWidth, kWindowHeight);
    ChangeWindowMode(1);
    SetWindowTitle("Velmora ver1.03");
    SetLogOutput(0);
    SetWindowIconId(kProgramIconId);
    KitOptions options;
    options.headless = headless;
    SetKitOptions(options);
    return InitKit();
}

// Each numbered step has its place here even before its subsystem exists, so
// the order of the reset stays the order of the game.
void ResetGameState(GameState& game, ResetForm form) {
    const bool startUp = form == ResetForm::kStartUp;

    // 1. Reset form: hot-key tables to 0, free the map's tile images, stop the
    //    playing sound effects of seBank, StopAllMusic, FadeMode = 0.
    if (!startUp) {
        ClearHotKeys();
        FreeTileImages(game.mapState);
        StopAllSoundEffects(game.seBank);
        StopAllMusic(game.bgm);
        FadeMode = 0;
    }
    // 2. Start-up form: bgm fade state 0, LoadMusic, LoadEffectSheets, ClearSaveSlot x 5
    //    (and the maps and scripts read, for the rooms and scenes ahead).
    if (startUp) {
        KeepGameFiles();
        ClearMusicFade(game.bgm);
        LoadMusic(game.bgm);
        LoadEffectSheets(game.effectSheets);
        for (SaveSlot& slot : game.saveSlots) ClearSaveSlot(slot);
    }
    // 3. ResetPlayer; start-up form: LoadPlayerImages.
    ResetPlayer(game.player);
    if (startUp) LoadPlayerImages(game.player);
    // 4. The player effects, their cast circles and animators.
    //    A cast cut short by the reset never launches, and only a launch ends the
    //    cast pose: end it here so the player is not left frozen.
    ResetEffectGroup(game.playerEffects, EffectSide::kPlayer);
    PlayerCasting = 0;
    // 5. The enemy effects, their cast circles and animators.
    for (EffectGroup& group : game.enemyEffects) ResetEffectGroup(group, EffectSide::kEnemy);
    // 6. InitMenu (gameMenu).
    InitMenu(game.gameMenu);
    // 7. SetUpSkill for the five skills. Their icons are loaded once, at start-up.
    if (startUp) LoadSkillIcons(game.skills);
    for (int id = 0; id < kSkillCount; ++id) SetUpSkill(game.skills, game.playerEffects, id);
    // 8. CastRequest entries to 0.
    for (int& request : CastRequest) request = 0;
    // 9. SetUpItem for the three items. Their pictures are loaded once, at
    //    start-up, so that resets do not load them again and again.
    if (startUp) LoadItemImages(game.items);
    for (int id = 0; id < kItemCount; ++id) SetUpItem(id, game.items[id]);
    // 10. Start-up form: the twelve fonts.
    if (startUp) {
        for (int n = 0; n < kFontCount; ++n) CreateGameFont(n, game.fonts[n]);
        PrepareGameGlyphs(game.fonts);
    }
    // 11. mapState: all fields 0.
    game.mapState = MapState{};
    // 12. InitNpc for the three characters.
    for (int kind = 0; kind < kNpcCount; ++kind) InitNpc(game.npcs[kind], kind);
    // 13. The gimmicks, gimmickStates and gimmickAnims. Their own pictures are
    //     loaded once, at start-up, so that resets do not load them again.
    if (startUp) LoadGimmickPictures(game.gimmickPictures);
    ResetGimmicks(game.gimmicks, game.gimmickStates, game.gimmickAnims, game.gimmickPictures);
    // 14. The wrath trap, its circle and animators.
    SetUpEffect(game.wrathTrap, kWrathTrapKind, EffectSide::kPlayer);
    ClearCastCircle(game.wrathTrapCircle, kCastCircleSize);
    ClearAnimator(game.wrathTrapCastAnim);
    ClearAnimator(game.wrathTrapEffectAnim);
    // 15. eventEnemy: the butterfly's start values, away and inactive.
    ResetEnemySlot(game.eventEnemy);
    InitEnemy(kKindButterfly, game.eventEnemy);
    game.eventEnemy.x = 0;
    game.eventEnemy.y = 0;
    game.eventEnemy.active = 0;
    // 16. ResetEnemySlot for the 99 enemies, map 0 slot 0 first.
    for (auto& room : game.enemies) {
        for (Enemy& enemy : room) ResetEnemySlot(enemy);
    }
    // 17. Start-up form: LoadEnemyImages, under the white key in force.
    if (startUp) LoadEnemyImages(game.characterSheets);
    // 18. The three script runners; start-up form: the message runner's face images.
    InitScriptRunner(game.messageRunner, kRunnerMessage);
    if (startUp) LoadMessageFaces(game.messageRunner, game.player);
    InitScriptRunner(game.bookRunner, kRunnerBook);
    InitScriptRunner(game.endRollRunner, kRunnerEndRoll);
    // 19. The 16 events and eventAnims.
    ResetEventScenes(game.events);
    for (Animator& anim : game.eventAnims) ClearAnimator(anim);
    // 20. darkness and transition. The darkness globals are left alone, so a
    //     change in progress goes on from the last target asked for.
    game.darkness = DarknessOverlay{0, DarknessTarget, 0};
    game.transition = ScreenTransition{};
    // 21. InitMenu (titleMenu).
    InitMenu(game.titleMenu);
    // 22. Reset form: bgm fade state 0.
    if (!startUp) ClearMusicFade(game.bgm);
    // 23. Start-up form: the game starts on the title.
    if (startUp) {
        GameMode = kGameModeTitle;
    }
    // 24. Reset form: apply the save slot being loaded (ApplySaveSlot, the camera
    //     view from the loaded player position, PlayMusic of CurrentMusic).
    if (!startUp && LoadPending == 1) {
        if (LoadSlot >= 0 && LoadSlot < kSaveSlotCount) ApplySaveSlot(game.saveSlots[LoadSlot], game);
        SetCameraView(GameCamera, game.player.x, game.player.y);
        LoadPending = 0;
        if (CurrentMusic != 0) PlayMusic(game.bgm, CurrentMusic);
    }
    // 25. EnterMap (mapId of mapState).
    EnterMap(game.mapState, game.enemies, game.npcs, game.gimmicks);
    // 26. Start-up form: the six interface images, then the 35 sound effects.
    if (startUp) {
        for (int n = 0; n < kInterfaceImageCount; ++n) LoadInterfaceImage(n, game.interfaceImages[n]);
        for (int n = 0; n < kSoundEffectCount; ++n) {
            LoadSoundEffect(n, game.seBank.handle[n], game.player.sounds[n].volume);
        }
        // Then every picture loaded above goes to the preparing thread.
        PrepareStartPictures(game);
    }
}
