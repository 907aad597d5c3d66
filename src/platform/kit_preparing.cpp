#include "platform/kit_preparing.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

enum class JobState : std::uint8_t { kFree, kQueued, kDecoding, kDone, kCancelled };

// What the thread needs to decode a picture, copied when it is queued, and what
// it hands back.
struct Job {
    JobState state = JobState::kFree;
    std::uint64_t order = 0;  // jobs are decoded in the order they were queued
    char path[256] = "";
    std::uint32_t key = 0;
    int width = 0;
    int height = 0;
    DecodedPicture result;
};

std::mutex Lock;
std::condition_variable WorkQueued;    // a job queued, or the thread asked to stop
std::condition_variable WorkFinished;  // a job decoded
Job Jobs[kMaxPreparedPictures];
std::uint64_t NextOrder = 0;
bool Stopping = false;
// Only the main thread starts and joins it. An SDL thread, so that what SDL keeps
// for the thread (its error message) is freed when it ends.
SDL_Thread* Worker = nullptr;

// The queued job to decode next, or null; the lock is held.
Job* NextQueued() {
    Job* next = nullptr;
    for (Job& job : Jobs) {
        if (job.state == JobState::kQueued && (next == nullptr || job.order < next->order)) next = &job;
    }
    return next;
}

int Work(void*) {
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        Job* job = nullptr;
        while (!Stopping && (job = NextQueued()) == nullptr) WorkQueued.wait(hold);
        if (Stopping) return 0;
        job->state = JobState::kDecoding;
        char path[sizeof job->path];
        std::memcpy(path, job->path, sizeof path);
        const std::uint32_t key = job->key;
        const int width = job->width;
        const int height = job->height;
        hold.unlock();
        DecodedPicture picture;
        DecodePicture(path, key, width, height, &picture);
        hold.lock();
        if (job->state == JobState::kCancelled) {
            FreeDecodedPicture(&picture);
            job->state = JobState::kFree;
        } else {
            job->result = picture;
            job->state = JobState::kDone;
        }
        WorkFinished.notify_all();
    }
}

bool ValidJob(int job) { return job >= 0 && job < kMaxPreparedPictures; }

}  // namespace

int QueuePicture(const char* path, std::uint32_t key, int width, int height) {
    if (path == nullptr || std::strlen(path) >= sizeof Jobs[0].path) return -1;
    if (Worker == nullptr) {
        Worker = SDL_CreateThread(Work, "velmora-prepare", nullptr);
        if (Worker == nullptr) return -1;
    }
    std::lock_guard<std::mutex> hold(Lock);
    for (int i = 0; i < kMaxPreparedPictures; ++i) {
        Job& job = Jobs[i];
        if (job.state != JobState::kFree) continue;
        job.state = JobState::kQueued;
        job.order = NextOrder++;
        std::snprintf(job.path, sizeof job.path, "%s", path);
        job.key = key;
        job.width = width;
        job.height = height;
        job.result = DecodedPicture{};
        WorkQueued.notify_one();
        return i;
    }
    return -1;
}

bool TakePicture(int job, DecodedPicture* picture) {
    if (!ValidJob(job)) return false;
    std::unique_lock<std::mutex> hold(Lock);
    Job& taken = Jobs[job];
    if (taken.state == JobState::kQueued) {
        taken.state = JobState::kFree;
        return false;
    }
    while (taken.state == JobState::kDecoding) WorkFinished.wait(hold);
    if (taken.state != JobState::kDone) return false;
    *picture = taken.result;
    taken.result = DecodedPicture{};
    taken.state = JobState::kFree;
    return true;
}

bool PictureReady(int job) {
    if (!ValidJob(job)) return false;
    std::lock_guard<std::mutex> hold(Lock);
    return Jobs[job].state == JobState::kDone;
}

void CancelPicture(int job) {
    if (!ValidJob(job)) return;
    std::lock_guard<std::mutex> hold(Lock);
    Job& cancelled = Jobs[job];
    switch (cancelled.state) {
        case JobState::kQueued:
            cancelled.state = JobState::kFree;
            break;
        case JobState::kDecoding:
            cancelled.state = JobState::kCancelled;  // the thread throws the result away
            break;
        case JobState::kDone:
            FreeDecodedPicture(&cancelled.result);
            cancelled.state = JobState::kFree;
            break;
        case JobState::kFree:
        case JobState::kCancelled:
            break;
    }
}

int PicturesInQueue() {
    std::lock_guard<std::mutex> hold(Lock);
    int count = 0;
    for (const Job& job : Jobs) {
        count += job.state == JobState::kQueued || job.state == JobState::kDecoding ? 1 : 0;
    }
    return count;
}

void StopPreparing() {
    if (Worker != nullptr) {
        {
            std::lock_guard<std::mutex> hold(Lock);
            Stopping = true;
        }
        WorkQueued.notify_all();
        SDL_WaitThread(Worker, nullptr);  // after the picture under way, if any
        Worker = nullptr;
    }
    std::lock_guard<std::mutex> hold(Lock);
    for (Job& job : Jobs) {
        if (job.state == JobState::kDone) FreeDecodedPicture(&job.result);
        job = Job{};
    }
    Stopping = false;
}
