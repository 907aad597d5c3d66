// The six images of the interface, loaded once at start-up and kept for the run.
#pragma once

constexpr int kInterfaceImageCount = 6;
constexpr int kLetterImage = 0;        // the book reader's letter or notice board
constexpr int kBookImage = 1;          // the book reader's diary
constexpr int kScreenImage = 2;        // full-screen: fades, darkness veil, book background
constexpr int kMovieImage = 3;         // the letterbox bars
constexpr int kEndCaptionImage = 4;    // the caption of the final scene
constexpr int kGameOverCaptionImage = 5;

// Loads image n (0..5) into handle, under the colour key that image is drawn
// with, and leaves the key at white. A missing file leaves handle at -1.
void LoadInterfaceImage(int n, int& handle);
