// The mixer's music stream, driven from a thread of the kit's own. Opening a
// track and starting it set up its decoder (some hundreds of allocations, and
// the MIDI synthesizer reads its soundfont), and the mixer waits for a fading
// track to end before it starts another: the main thread only queues what it
// wants, in order, and goes on with its frame.
#pragma once

constexpr int kMaxMusicTracks = 260;

void StartMusicThread();
// Carries out what is queued, joins the thread and frees every opened track.
void StopMusicThread();

// Track n (0 .. kMaxMusicTracks - 1) is the file at path; opened at its first play.
bool NameMusicTrack(int track, const char* path);
// loops: -1 for ever, else the number of times; volume 0 .. 128.
void QueueMusicPlay(int track, int loops, int volume);
void QueueMusicHalt();
void QueueMusicVolume(int volume);
// How many plays the thread has started in the mixer since the kit started.
int MusicPlaysCarriedOut();
// Blocks until everything queued so far has been carried out (tests, and the
// end of the kit).
void WaitForMusicQueue();
