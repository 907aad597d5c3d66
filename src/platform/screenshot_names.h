// Where F12 screenshots go and what they are called. Pure text work, no SDL.
#pragma once

#include <ctime>

// The pictures folder named by the XDG_PICTURES_DIR line of a user-dirs.dirs
// text ("$HOME/..." or an absolute path, in double quotes), with "$HOME"
// replaced by home. False when the text has no such line, the line names the
// home folder itself (the desktop's way of saying there is none), or the
// result does not fit in size bytes.
bool PicturesFolderFromUserDirs(const char* userDirs, const char* home, char* folder, int size);

// "velmora-YYYY-MM-DD-HHMMSS.png" for the local time given; from the second
// attempt on, "-2", "-3" ... before ".png", for several shots in one second.
// The count of bytes written, or -1 when it does not fit.
int ScreenshotFileName(const std::tm& time, int attempt, char* name, int size);
