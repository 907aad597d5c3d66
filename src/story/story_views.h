// The message window and the ending roll: what the message and ending-roll
// runners hold, drawn every frame while their run is active.
#pragma once

#include "combat/player.h"
#include "screen/fonts.h"
#include "story/script_runner.h"

// Font slots the story's views draw with.
constexpr int kStoryTextFont = 6;     // message rows, options, book rows
constexpr int kSpeakerFont = 7;       // the speaker line, ending-roll rows
constexpr int kBookHintFont = 9;      // the book's key hint
constexpr int kEndRollHeadingFont = 10;

// The window at the bottom of the screen: face, speaker line and rows, or while
// a choice is open the player's face and the options, the highlighted one lit.
void DrawMessageWindow(const ScriptRunner& runner, const Player& player, const FontSlot* fonts);

// The ending roll: a heading that ends at x = 490 and ten rows from x = 150.
void DrawEndRoll(const ScriptRunner& runner, const FontSlot* fonts);

// The speaker line as the window shows it: "◆" and the name, cut at a character
// boundary to fit its 40-byte buffer.
constexpr int kSpeakerLineBytes = 40;
void BuildSpeakerLine(const char* name, char (&line)[kSpeakerLineBytes]);

// Start-up: the message window's faces by face number, 0 none, 1 and 2 the
// player's own faces, 3 Carabosse (loaded here under her colour key).
void LoadMessageFaces(ScriptRunner& runner, const Player& player);
