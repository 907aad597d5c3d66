// The library: six floor buttons that must all be down in the same update to
// break seal 4, the dark tome and the book the dragon wants. Buttons 0, 1 and 3
// spring back when nothing stands on them; 2, 4 and 5 stay down. A button is
// pressed by the player or by a living enemy standing exactly on it; anything
// only partly on an up button half-presses it.
#include "combat/effect.h"
#include "combat/items.h"
#include "combat/player.h"
#include "combat/skills.h"
#include "frame/mode_flags.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "gimmicks/seals.h"
#include "story/script_callers.h"

namespace {

constexpr int kButtonCount = 6;
constexpr int kButtonUp = 0;
constexpr int kButtonPressed = 1;
constexpr int kButtonHalf = 2;
// Carabosse's first library talk sets the buttons' flag to 1; three buttons down
// turn it to 2, and her second talk follows.
constexpr int kHintGiven = 1;
constexpr int kHintThreeDown = 2;

constexpr int kNoContact = 0;
constexpr int kPartly = 1;
constexpr int kExactly = 2;

bool SpringsBack(int button) { return button == 0 || button == 1 || button == 3; }

int PlayerContact(const Player& player, const Gimmick& button) {
    if (player.x == button.x && player.y == button.y) return kExactly;
    return PlayerTouches(player, button) ? kPartly : kNoContact;
}

// The last enemy in slot order that overlaps the button decides.
int EnemyContact(const Enemy (&enemies)[kEnemySlotCount], const Gimmick& button) {
    int contact = kNoContact;
    for (const Enemy& enemy : enemies) {
        const bool overlaps = OverlapOnAxis(enemy.x, enemy.boxWidth, button.x, button.width) &&
                              OverlapOnAxis(enemy.y, enemy.boxHeight, button.y, button.height);
        if (!overlaps) continue;
        const bool exact = enemy.active == 1 && enemy.x == button.x && enemy.y == button.y;
        contact = exact ? kExactly : kPartly;
    }
    return contact;
}

// One button's state for this update; returns 1 when it is down.
int StepButton(Gimmick& button, int index, Player& player, const Enemy (&enemies)[kEnemySlotCount]) {
    const int byPlayer = PlayerContact(player, button);
    const int byEnemy = EnemyContact(enemies, button);
    if (byPlayer == kExactly || byEnemy == kExactly) {
        if (button.imageIndex != kButtonPressed) PlayPuzzleSound(player, kSoundSwitch);
        button.imageIndex = kButtonPressed;
    } else if (byPlayer == kPartly || byEnemy == kPartly) {
        if (button.imageIndex == kButtonUp) button.imageIndex = kButtonHalf;
    } else if (SpringsBack(index)) {
        if (button.imageIndex != kButtonUp) PlayPuzzleSound(player, kSoundSwitch);
        button.imageIndex = kButtonUp;
    }
    return button.imageIndex == kButtonPressed ? 1 : 0;
}

}  // namespace

void UpdateButtonsAndTomes(GimmickWorld& world) {
    if (MenuOpen == 1) return;
    Gimmick (&buttons)[kGimmickInstances] = world.gimmicks[kGimmickButtons];
    Gimmick (&books)[kGimmickInstances] = world.gimmicks[kGimmickBook];
    Gimmick (&tomes)[kGimmickInstances] = world.gimmicks[kGimmickDarkTome];
    GimmickState& buttonState = world.states[kGimmickButtons];
    GimmickState& book = world.states[kGimmickBook];
    GimmickState& tome = world.states[kGimmickDarkTome];
    if (EventRunning != 1) {
        int pressed = 0;
        for (int i = 0; i < kButtonCount; ++i) {
            if (buttons[i].present != 1 || buttonState.done == 1) continue;
            pressed += StepButton(buttons[i], i, world.player, world.enemies);
        }
        if (pressed >= 3 && buttonState.flag == kHintGiven) buttonState.flag = kHintThreeDown;
        GimmickState& seal = world.states[kSealButtons];
        if (pressed == kButtonCount && seal.done != 1 && world.player.hp > 0) {  // all six down at once
            ActivateSeal(seal);
            buttonState.done = 1;
            for (int i = 0; i < kButtonCount; ++i) buttons[i].imageIndex = kButtonPressed;
        }
        if (PlayerCasting != 1) {
            for (int i = 0; i < kGimmickInstances; ++i) {
                if (books[i].talkState == kTalkExamined) {
                    ChooseSection(books[i], world.messageRunner, kSectionBook, &book.result);
                }
                if (tomes[i].talkState == kTalkExamined) {
                    ChooseSection(tomes[i], world.messageRunner, kSectionDark, &tome.result);
                }
            }
        }
    }
    if (book.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        book.result = 0;
        world.items[kTipsBook].count = 1;
        for (Gimmick& instance : books) HideGimmick(instance);
    }
    if (tome.result == 1) {
        PlayPuzzleSound(world.player, kSoundGet);
        tome.result = 0;
        world.skills[kSkillDarkness - 1].learned = 1;
        for (Gimmick& instance : tomes) HideGimmick(instance);
    }
}
