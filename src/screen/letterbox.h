// The letterbox bars shown while an event scene plays in FadeMode 1.
#pragma once

constexpr int kLetterboxBottomY = 380;  // the bar image is 100 pixels high

void DrawLetterbox(int letterboxImage);
