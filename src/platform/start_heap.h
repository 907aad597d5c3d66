// The main thread's heap during start-up, paged in ahead by a helper thread.
//
// Fresh memory is slow to touch the first time: here each 4 KiB page faults in
// at about 10 us, and start-up touches some thousands of them (the game's
// state, the back buffer, the fonts, the first room, the glyph atlas). Until
// the first frame is shown the C library serves the main thread's allocations,
// large ones included, from the top of its heap, which a helper thread pages
// in beforehand; afterwards large blocks are separate mappings again (see
// InitKit) and what start-up left unused goes back to the system.
#pragma once

// Sets the start-up allocation rules and starts the helper; on the main thread,
// before the kit allocates much.
void BeginStartUpHeap();
// Restores the usual rules and joins the helper; when the first frame is shown
// (and when the kit ends). Harmless when there is nothing to end.
void EndStartUpHeap();
