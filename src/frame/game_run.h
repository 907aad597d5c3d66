// The whole run of the program: start-up, the frame loop, shut-down.
#pragma once

#include "frame/launch_options.h"

// 0 after a normal end, -1 when the data folder cannot be found or the kit
// cannot start, 1 when a replay's expect
// failed, 2 when a replay script or a recording file is refused.
int RunGame(const LaunchOptions& options);
