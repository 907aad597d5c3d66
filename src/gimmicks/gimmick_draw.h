// Drawing the room objects, between the room's lower layers and the player.
#pragma once

#include "gimmicks/gimmick.h"
#include "maps/camera.h"

// Every present instance, number 0 instance 0 first: its current picture, if
// it has one, stretched over its 32 x 32 box, transparent. Each present
// instance's touch box is moved to one pixel before its box, picture or not.
void DrawGimmicks(GimmickTable& gimmicks, const Camera& camera);

// The picture a present instance shows now, or 0 when it shows none.
int GimmickPicture(const Gimmick& gimmick);
