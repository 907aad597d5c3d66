// Keyboard scan codes of the keys the game reads, in the numbering of the
// 256-byte keyboard snapshot.
#pragma once

constexpr int kKeyEscape = 1;
constexpr int kKeyTab = 15;
constexpr int kKeyQ = 16;
constexpr int kKeyEnter = 28;
constexpr int kKeyA = 30;
constexpr int kKeyS = 31;
constexpr int kKeyD = 32;
constexpr int kKeyF = 33;
constexpr int kKeyG = 34;
constexpr int kKeyLeftShift = 42;
constexpr int kKeySpace = 57;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
