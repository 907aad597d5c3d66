/*
 * Gives each frame an absolute due time from the schedule's start. A frame that falls too far
 * behind resets the schedule to the current time.
 */
#include "platform/frame_pacing.h"

namespace {

constexpr std::int64_t kLateFramesBeforeRestart = 2;

std::int64_t DueTime(const FrameSchedule& schedule, std::int64_t frame) {
    // Multiplying before dividing keeps the result exact. Frame 3 is due at startTime + 50,000,000
    // ns.
    return schedule.startTime + frame * kNanosecondsPerSecond / kPacedFramesPerSecond;
}

}  // namespace

std::int64_t NextPresentTime(FrameSchedule& schedule, std::int64_t now) {
    if (schedule.started) {
        const std::int64_t due = DueTime(schedule, schedule.frame + 1);
        const std::int64_t latest = DueTime(schedule, schedule.frame + 1 + kLateFramesBeforeRestart);
        if (now <= latest) {
            ++schedule.frame;
            return due > now ? due : now;
        }
    }
    schedule = FrameSchedule{true, now, 0};
    return now;
}
