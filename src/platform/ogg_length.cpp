// An Ogg stream is a chain of pages; the first carries the Vorbis identification
// header (channels and sample rate), and the granule position of the last page
// is the number of samples in the stream.
#include "platform/ogg_length.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kPageHeaderSize = 27;
constexpr long kTailBytes = 65536;  // an Ogg page is at most 65307 bytes

// Builds the value from the last byte down, so the first byte ends lowest: bytes 44 AC 00 00 give
// 0xAC44, 44100.
std::int64_t ReadLittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return static_cast<std::int64_t>(value);
}

}  // namespace

bool ReadOggLength(const char* path, OggLength* length) {
    if (path == nullptr || length == nullptr) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    // Room for a page header with its largest segment table of 255 entries and the 30-byte Vorbis
    // identification packet that follows it.
    unsigned char head[kPageHeaderSize + 255 + 30];
    const std::size_t headSize = std::fread(head, 1, sizeof head, file);
    bool valid = headSize >= kPageHeaderSize && std::memcmp(head, "OggS", 4) == 0;
    if (valid) {
        // Byte 26 is the page's segment count, so the first packet starts right after the segment
        // table.
        const int segments = head[26];
        const std::size_t packet = kPageHeaderSize + static_cast<std::size_t>(segments);
        // Packet type 1 then "vorbis"; packet + 16 bytes covers the sample rate at packet +
        // 12..15.
        valid = packet + 16 <= headSize && head[packet] == 1 && std::memcmp(head + packet + 1, "vorbis", 6) == 0;
        if (valid) {
            length->channels = head[packet + 11];
            length->sampleRate = static_cast<int>(ReadLittleEndian(head + packet + 12, 4));
            valid = length->channels > 0 && length->sampleRate > 0;
        }
    }
    if (valid) {
        static unsigned char tail[kTailBytes];
        std::fseek(file, 0, SEEK_END);
        const long fileSize = std::ftell(file);
        const long start = fileSize > kTailBytes ? fileSize - kTailBytes : 0;
        std::fseek(file, start, SEEK_SET);
        const auto tailSize = static_cast<long>(std::fread(tail, 1, sizeof tail, file));
        length->samples = -1;
        // Scans backward byte by byte, so the first capture pattern found belongs to the last
        // page; a granule of -1 marks a page on which no packet ends, and the scan goes on.
        for (long at = tailSize - kPageHeaderSize; at >= 0 && length->samples < 0; --at) {
            if (std::memcmp(tail + at, "OggS", 4) != 0) continue;
            const std::int64_t granule = ReadLittleEndian(tail + at + 6, 8);
            if (granule >= 0) length->samples = granule;
        }
        valid = length->samples >= 0;
    }
    std::fclose(file);
    return valid;
}

int OggLengthInFrames(const OggLength& length) {
    if (length.sampleRate <= 0) return 0;
    // Rounds up: 88200 samples at 44100 Hz give 120 frames, one sample more gives 121.
    return static_cast<int>((length.samples * 60 + length.sampleRate - 1) / length.sampleRate);
}
