// How the 640 x 480 picture fills a window or a screen: scaled by the largest
// whole factor that fits, centred, the rest black. Pure arithmetic, no SDL.
#pragma once

struct PresentRect {
    int x;
    int y;
    int width;
    int height;
};

// The largest whole factor by which a width x height picture fits into an
// available area; at least 1, however small the area.
int WholeScaleFactor(int availableWidth, int availableHeight, int width, int height);

// Where a width x height picture goes in an output of outputWidth x
// outputHeight: scaled by WholeScaleFactor and centred (an output smaller than
// the picture shows its middle).
PresentRect CentredPicture(int outputWidth, int outputHeight, int width, int height);

// The window scale and fullscreen choice kept between runs, and the soundfont
// a user may name by hand.
struct DisplaySettings {
    int scale = 0;       // whole factor of the window; 0 = not chosen, the largest that fits
    int fullscreen = 0;  // 1 = fullscreen on the current display
    char soundFont[512] = "";  // a General MIDI soundfont file; "" = look in the usual places
};

// Reads "scale N", "fullscreen 0|1" and "soundfont PATH" lines; other lines and
// values out of range are ignored, leaving what settings held.
void ParseDisplaySettings(const char* text, DisplaySettings* settings);
// The text ParseDisplaySettings reads back; the count of bytes written, or -1
// when it does not fit.
int FormatDisplaySettings(const DisplaySettings& settings, char* text, int size);
