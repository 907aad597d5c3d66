// The ways out of the program other than the frame loop's own: a quit asked by
// a signal, and an exit() that a library makes while the game runs (the X
// library does so when the display or the window goes away).
#pragma once

// Before SDL starts: SIGTERM and SIGINT become a request to quit, which the
// next PumpMessages reports as a closed window. A second signal ends the
// process at once, so that a quit that cannot finish never needs SIGKILL.
// Registers, once, what runs at exit (see NoteKitRunning).
void InstallExitPaths();
// True once SIGTERM or SIGINT has asked the game to quit.
bool QuitSignalled();
// From the start of SDL in InitKit to EndKit: an exit() taken in that time did
// not come from the game, and is told on stderr as the display's loss.
void NoteKitRunning(bool running);
