#include "platform/kit_exit.h"

#include "platform/kit_glyphs.h"
#include "platform/kit_internal.h"
#include "platform/kit_preparing.h"
#include "platform/start_heap.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t QuitSignal = 0;
bool KitRunning = false;
bool Installed = false;

void OnQuitSignal(int signal) {
    if (QuitSignal != 0) {
        // Asked twice: the first request has not ended the game; end it now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    QuitSignal = 1;
}

// Runs inside exit(), before the program's static objects are destroyed.
void AtExit() {
    if (KitRunning) {
        std::fputs("velmora: the display or the game's window went away; the game has ended\n", stderr);
    }
    // The picture-preparing thread waits on objects that exit() is about to
    // destroy: stop it and join it first.
    StopPreparingThread();
    StopGlyphThreadAtExit();
    JoinSoundDecoder();
    // An end during start-up: the thread paging in its heap is joined too.
    EndStartUpHeap();
}

}  // namespace

void InstallExitPaths() {
    if (Installed) return;
    Installed = true;
    // SDL's own handlers would turn the signals into a quit event as well, but
    // cannot end a game that no longer reads its events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::atexit(AtExit);
}

bool QuitSignalled() { return QuitSignal != 0; }

void NoteKitRunning(bool running) { KitRunning = running; }
