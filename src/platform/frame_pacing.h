// The 60-frames-a-second schedule of PresentFrame. Each frame is due at an
// absolute time counted from the start of the schedule, so rounding never adds
// up and the pace does not follow the display's refresh rate.
#pragma once

#include <cstdint>

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
constexpr std::int64_t kPacedFramesPerSecond = 60;

struct FrameSchedule {
    bool started = false;
    std::int64_t startTime = 0;  // nanoseconds; when frame 0 of the schedule was shown
    std::int64_t frame = 0;      // the frame last given a time
};

// The time the next frame is to be shown, given the time now; never earlier
// than the schedule says. A frame more than two frames late (a stall, a window
// being dragged) starts a fresh schedule now instead of a burst of catch-up frames.
std::int64_t NextPresentTime(FrameSchedule& schedule, std::int64_t now);
