// The game's own text files, read once at start-up.
#pragma once

// Has the kit read and keep the eleven rooms' maps and the five scripts, so
// that a room's first visit or a scene's first script reads no file (and
// allocates nothing) in the middle of play.
void KeepGameFiles();
