// The length of an Ogg Vorbis file read from its pages, without decoding it.
#pragma once

#include <cstdint>

struct OggLength {
    std::int64_t samples = 0;  // per channel
    int sampleRate = 0;
    int channels = 0;
};

// False when the file is missing or is not an Ogg Vorbis stream.
bool ReadOggLength(const char* path, OggLength* length);

// Whole frames at 60 a second, rounded up so a sound is never cut short.
int OggLengthInFrames(const OggLength& length);
