#include "platform/kit_music.h"

#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/lasting.h"

#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

constexpr int kQueueLength = 64;

enum class Ask { kPlay, kHalt, kVolume };

struct Request {
    Ask ask = Ask::kHalt;
    int track = 0;
    int loops = 0;
    int volume = 0;
};

struct Track {
    char path[kMaxKitPath] = "";
    bool opened = false;  // opening was tried (by the thread)
    Mix_Music* music = nullptr;
};

// The paths are written by the main thread before a play of the track is
// queued; the thread alone opens, plays and (at its end) frees.
Track Tracks[kMaxMusicTracks];

Lasting<std::mutex> LockStore;
Lasting<std::condition_variable> WakeStore;
Lasting<std::condition_variable> DoneStore;
std::mutex& Lock = LockStore.value;
std::condition_variable& Wake = WakeStore.value;  // the thread: something queued, or stop
std::condition_variable& Done = DoneStore.value;  // WaitForMusicQueue: the queue ran dry
Request Queue[kQueueLength];
int QueueHead = 0;  // the next to carry out
int QueueSize = 0;
bool Busy = false;  // the thread is carrying one out
bool Stopping = false;
SDL_Thread* Worker = nullptr;
std::atomic<int> PlaysCarriedOut{0};

void OpenTrack(Track& track) {
    track.opened = true;
    track.music = Mix_LoadMUS(track.path);
    if (track.music == nullptr) {
        char reason[320];
        std::snprintf(reason, sizeof reason, "the music cannot be played (%s)", Mix_GetError());
        ReportBrokenFile(track.path, reason);
    }
}

void CarryOut(const Request& request) {
    switch (request.ask) {
        case Ask::kPlay: {
            Track& track = Tracks[request.track];
            if (!track.opened) OpenTrack(track);
            Mix_VolumeMusic(request.volume);
            if (track.music != nullptr && Mix_PlayMusic(track.music, request.loops) == 0) ++PlaysCarriedOut;
            break;
        }
        case Ask::kHalt:
            Mix_HaltMusic();
            break;
        case Ask::kVolume:
            Mix_VolumeMusic(request.volume);
            break;
    }
}

int RunMusic(void*) {
    std::unique_lock<std::mutex> held(Lock);
    for (;;) {
        Wake.wait(held, [] { return QueueSize > 0 || Stopping; });
        if (QueueSize == 0) return 0;  // stopping, and nothing left to do
        const Request request = Queue[QueueHead];
        QueueHead = (QueueHead + 1) % kQueueLength;
        --QueueSize;
        Busy = true;
        held.unlock();
        CarryOut(request);
        held.lock();
        Busy = false;
        if (QueueSize == 0) Done.notify_all();
    }
}

void Enqueue(const Request& request) {
    {
        std::lock_guard<std::mutex> held(Lock);
        if (Worker != nullptr && QueueSize < kQueueLength) {
            Queue[(QueueHead + QueueSize) % kQueueLength] = request;
            ++QueueSize;
            Wake.notify_one();
            return;
        }
    }
    // No thread (it could not start), or a queue run over: done here, in order
    // after what is queued.
    WaitForMusicQueue();
    CarryOut(request);
}

}  // namespace

void StartMusicThread() {
    if (Worker != nullptr) return;
    Stopping = false;
    Worker = SDL_CreateThread(RunMusic, "music", nullptr);
}

void StopMusicThread() {
    if (Worker != nullptr) {
        {
            std::lock_guard<std::mutex> held(Lock);
            Stopping = true;
            Wake.notify_one();
        }
        SDL_WaitThread(Worker, nullptr);
        Worker = nullptr;
    }
    QueueHead = 0;
    QueueSize = 0;
    Stopping = false;
    Mix_HaltMusic();
    for (Track& track : Tracks) {
        if (track.music != nullptr) Mix_FreeMusic(track.music);
        track = Track{};
    }
}

bool NameMusicTrack(int track, const char* path) {
    if (track < 0 || track >= kMaxMusicTracks || std::strlen(path) >= sizeof Tracks[track].path) return false;
    WaitForMusicQueue();  // the thread may be opening the track's last holder
    if (Tracks[track].music != nullptr) Mix_FreeMusic(Tracks[track].music);
    Tracks[track] = Track{};
    std::snprintf(Tracks[track].path, sizeof Tracks[track].path, "%s", path);
    return true;
}

void QueueMusicPlay(int track, int loops, int volume) {
    if (track < 0 || track >= kMaxMusicTracks) return;
    Enqueue(Request{Ask::kPlay, track, loops, volume});
}

void QueueMusicHalt() { Enqueue(Request{Ask::kHalt, 0, 0, 0}); }

void QueueMusicVolume(int volume) { Enqueue(Request{Ask::kVolume, 0, 0, volume}); }

int MusicPlaysCarriedOut() { return PlaysCarriedOut.load(); }

void WaitForMusicQueue() {
    std::unique_lock<std::mutex> held(Lock);
    Done.wait(held, [] { return QueueSize == 0 && !Busy; });
}
