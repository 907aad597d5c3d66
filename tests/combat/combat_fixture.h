// A player, a room of nine enemy slots and both sides' effects, run as the
// world update and the drawing run them (the drawing stores the cells the next
// update reads; with no kit started it draws nothing).
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "combat/effect_draw.h"
#include "combat/enemy_attacks.h"
#include "combat/skill_casts.h"
#include "combat/skills.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"

class CombatTest : public ::testing::Test {
protected:
    static constexpr int kPlayerX = 320;
    static constexpr int kPlayerY = 320;

    void SetUp() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        MenuOpen = EventRunning = PlayerCasting = 0;
        ClearHotKeys();
        for (int& request : CastRequest) request = 0;
        ResetPlayer(player);
        MovePlayerTo(kPlayerX, kPlayerY);
        ResetEffectGroup(effects, EffectSide::kPlayer);
        ResetEffectGroup(enemyEffects, EffectSide::kEnemy);
        for (Enemy& enemy : enemies) ResetEnemySlot(enemy);
    }
    void TearDown() override {
        MenuOpen = EventRunning = PlayerCasting = 0;
        for (int& request : CastRequest) request = 0;
    }

    void MovePlayerTo(int x, int y) {
        player.x = x;
        player.y = y;
        player.drawX = x - 4;  // as DrawPlayer places the 40 x 56 body
        player.drawY = y - 24;
    }
    // An enemy of kind in slot at (x, y), drawn over its box as DrawEnemy would.
    Enemy& PlaceEnemy(int slot, int kind, int x, int y) {
        Enemy& enemy = enemies[slot];
        ResetEnemySlot(enemy);
        InitEnemy(kind, enemy);
        enemy.x = x;
        enemy.y = y;
        enemy.active = 1;
        enemy.drawX = x - (enemy.drawWidth - enemy.boxWidth) / 2;
        enemy.drawY = y + enemy.boxHeight - enemy.drawHeight;
        return enemy;
    }

    // One update of the skill steps with the request of skill code (0: none),
    // then the drawing of every effect.
    void Update(int requestedSkill = 0) {
        for (int& request : CastRequest) request = 0;
        CastRequest[requestedSkill] = requestedSkill == 0 ? 0 : 1;
        RunSkillSteps(player, effects, enemies);
        Draw();
    }
    void Updates(int count) {
        for (int i = 0; i < count; ++i) Update();
    }
    // One update of the slot's enemy attacks, then the drawing.
    void AttackUpdate(int slot) {
        RunEnemyAttacks(enemies[slot], enemyEffects, player);
        Draw();
    }
    void Draw() {
        DrawEffectGroup(effects, sheets, camera);
        DrawEffectGroup(enemyEffects, sheets, camera);
    }

    Player player;
    CurrentEnemies enemies{};
    static inline EffectGroup effects{};
    static inline EffectGroup enemyEffects{};
    static inline SpriteSheet sheets[kEffectSheetCount]{};
    Camera camera{};
};
