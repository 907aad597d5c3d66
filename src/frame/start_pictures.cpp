#include "frame/start_pictures.h"

#include "combat/effect_sheets.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick_init.h"
#include "maps/tile_sheets.h"
#include "platform/kit.h"

namespace {

// The picture behind a handle is prepared once, whichever handle or cell names it.
void Prepare(int handle) {
    if (handle > 0) PrepareImage(handle);
}

}  // namespace

void PrepareStartPictures(GameState& game) {
    // The screen picture first: the first fade of a session draws it.
    Prepare(game.interfaceImages[kScreenImage]);
    for (const int handle : game.interfaceImages) Prepare(handle);
    for (int character = 0; character < kPlayerCharacterCount; ++character) {
        Prepare(game.player.cellImages[character][0]);
        Prepare(game.player.faces[character]);
    }
    for (const int handle : game.messageRunner.faceImages) Prepare(handle);
    for (const Skill& skill : game.skills) Prepare(skill.icon);
    for (const Item& item : game.items) {
        for (const int handle : item.images) Prepare(handle);
    }
    // What the first rooms draw before the effects, which wait for a cast:
    // under load the sheets take seconds, and the first room change must not
    // find its tiles still to come.
    PrepareTileSheets(game.tileSheets);
    PrepareEnemyImages(game.characterSheets);
    PrepareGimmickPictures(game.gimmickPictures);
    PrepareEffectSheets(game.effectSheets);
}
