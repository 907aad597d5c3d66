/*
 * Holds the tables that tie each caller to a script section. They give the five file paths and the
 * scene and talk-room labels. kScriptCalls names, for each entry, a file and a label, and for
 * every run in that section the contract its result variable must keep. FormatTalkSection and
 * ScriptCallLabel turn an entry into the label text the runner searches for. The constexpr helpers
 * in the unnamed namespace build the contracts that the table repeats.
 */
#include "story/script_callers.h"

#include <cstdio>

// Laid out in ScriptFile order (event 0 through end roll 4), so a call's file value indexes its
// path here.
const char* const kScriptFilePaths[kScriptFileCount] = {
    kEventScriptPath, kNpcScriptPath, kGimmickScriptPath, kBookScriptPath, kEndRollScriptPath,
};

// Indexed by scene number, and kScriptCalls reads its event labels from here by that index. A null
// scene gets no event-file entry of its own.
const char* const kSceneLabels[kSceneCount] = {
    "op",            // 0 opening: the character is chosen, the letter is read
    "fall",          // 1 Carabosse meets the player in the great hall
    nullptr,         // 2 Carabosse leaves Gaugau's room
    nullptr,         // 3 Gaugau's fight begins
    nullptr,         // 4 Gaugau is friendly again
    "garden",        // 5 Kanabun flies into the garden
    nullptr,         // 6 Carabosse turns into the butterfly
    nullptr,         // 7 the garden's reward appears
    "garden_check",  // 8 the butterfly speaks
    "garden_warp",   // 9 Kanabun carries the player away
    "fall_last",     // 10 the last fight begins
    "fall_clear",    // 11 Carabosse is defeated
    "princess",      // 12 at the princess's bed
    nullptr,         // 13 the ending roll (reads the ending-roll file from its first line)
    "ep",            // 14 the epilogue
    nullptr,         // 15 game over
};

// Indexed by MapId. Only maps 2 to 7 have a room name, so a talk in any other map formats to
// nothing.
const char* const kTalkRoomNames[kMapCount] = {
    nullptr, nullptr, "dining", "chess", "library", "sweet", "gaugau", "garden", nullptr, nullptr, nullptr,
};

// Returns -1 without writing when out is null or has no room. Once out exists it is emptied first,
// so each later failure leaves "".
int FormatTalkSection(char* out, int size, int mapId, const char* character) {
    if (out == nullptr || size < 1) return -1;
    out[0] = '\0';
    if (mapId < 0 || mapId >= kMapCount || kTalkRoomNames[mapId] == nullptr || character == nullptr) return -1;
    // Joins room and character with a hyphen: map 6 with "gaugau2" gives "gaugau-gaugau2".
    // snprintf cuts a longer result to size - 1 bytes and this still returns 0, so size 8 yields
    // "gaugau-".
    std::snprintf(out, static_cast<std::size_t>(size), "%s-%s", kTalkRoomNames[mapId], character);
    return 0;
}

// Builds the label the runner searches for. A talk adds its room prefix, so map 4 with
// "carabosse2" gives "library-carabosse2"; calls from other files copy the label unchanged.
void ScriptCallLabel(const ScriptCall& call, char* out, int size) {
    if (out == nullptr || size < 1) return;
    out[0] = '\0';
    if (call.label == nullptr) return;
    if (call.talkRoom >= 0) {
        FormatTalkSection(out, size, call.talkRoom, call.label);
        return;
    }
    // Printed through "%s", so the label's bytes are copied as plain text, cut to size - 1 bytes.
    std::snprintf(out, static_cast<std::size_t>(size), "%s", call.label);
}

namespace {

// Each ResultValues lists count values. kNone, with count 0, allows or requires nothing; kZero is
// the start value that most contracts assume.
constexpr ResultValues kNone = {0, {}};
constexpr ResultValues kZero = {1, {0}};
constexpr ResultValues kOne = {1, {1}};
constexpr ResultValues kTwo = {1, {2}};
constexpr ResultValues kFacings = {8, {0, 4, 8, 12, 16, 20, 24, 28}};

// A run that gets no result variable: nothing is allowed, required or assumed at its start.
constexpr ScriptRunContract kPlain = {nullptr, kNone, kNone, 0, 0, kNone};

// A result variable that one value acts on, which the run may also leave alone.
constexpr ScriptRunContract Offers(const char* variable, ResultValues value) {
    // The one value is both the only value allowed and one that some way through the run must
    // write. everyWay 0 lets other ways leave the variable at its start value 0.
    return {variable, value, value, 0, 0, kZero};
}

// A value that starts an event scene, which then takes over the characters: the
// run must end as it writes it.
constexpr ScriptRunContract StartsScene(const char* variable, ResultValues value) {
    // Same as Offers, but writeEndsRun is 1, so writing the value must be the run's last step, as
    // [click exp] makes it.
    return {variable, value, value, 0, 1, kZero};
}

// Any of the eight facings (0 to 28 in steps of 4) may be written, and none is required. The
// variable starts at startFacing, so scene 12's Facing(..., 8) starts at 8.
constexpr ScriptRunContract Facing(const char* variable, int startFacing) {
    return {variable, kFacings, kNone, 0, 0, {1, {startFacing}}};
}

}  // namespace

// One entry per section a caller runs, in ScriptCall's field order; runs past runCount are
// zero-filled. The library flag entry may start at 0 or 1, and dragon3 starts at the 2 that
// dragon2 writes.
const ScriptCall kScriptCalls[] = {
    // Event scenes.
    {kScriptEvent, -1, kSceneLabels[0], "scene 0 (opening)", 1,
     {{"the player's character: 1 male, 2 female", {2, {1, 2}}, {2, {1, 2}}, 1, 0, kZero}}},
    {kScriptEvent, -1, kSceneLabels[1], "scene 1 (Carabosse meets the player)", 4,
     {kPlain, Facing("Carabosse's facing", 0),
      {"scene 1's result: 1 hands the potion over", kOne, kOne, 1, 0, kZero}, kPlain}},
    {kScriptEvent, -1, kSceneLabels[5], "scene 5 (Kanabun arrives)", 2, {kPlain, kPlain}},
    {kScriptEvent, -1, kSceneLabels[8], "scene 8 (the butterfly speaks)", 1, {kPlain}},
    {kScriptEvent, -1, kSceneLabels[9], "scene 9 (Kanabun carries the player)", 1, {kPlain}},
    {kScriptEvent, -1, kSceneLabels[10], "scene 10 (the last fight begins)", 1, {Facing("Carabosse's facing", 0)}},
    {kScriptEvent, -1, kSceneLabels[11], "scene 11 (Carabosse defeated)", 4, {kPlain, kPlain, kPlain, kPlain}},
    {kScriptEvent, -1, kSceneLabels[12], "scene 12 (the princess)", 4,
     {kPlain, kPlain, Facing("Carabosse's facing", 8), kPlain}},
    {kScriptEvent, -1, kSceneLabels[14], "scene 14 (epilogue)", 2,
     {{"1 turns Kanabun left, 2 turns Carabosse right", {2, {1, 2}}, kNone, 0, 0, kZero}, kPlain}},
    {kScriptEndRoll, -1, nullptr, "scene 13 (the ending roll)", 1, {kPlain}},

    // Talks.
    {kScriptNpc, 2, kTalkCarabosse, "Carabosse in the dining room", 1, {kPlain}},
    {kScriptNpc, 3, kTalkCarabosse, "Carabosse in the chess room", 1, {kPlain}},
    {kScriptNpc, 4, kTalkCarabosse, "Carabosse in the library before three buttons are down", 1,
     {{"gimmick 12's flag: 1 lets three pressed buttons bring her second hint", kOne, kOne, 1, 0, {2, {0, 1}}}}},
    {kScriptNpc, 4, kTalkCarabosse2, "Carabosse in the library after three buttons were down", 1, {kPlain}},
    {kScriptNpc, 5, kTalkCarabosse, "Carabosse in the suite before the dragon asked for a book", 1, {kPlain}},
    {kScriptNpc, 5, kTalkCarabosse2, "Carabosse in the suite after the dragon spoke", 1, {kPlain}},
    {kScriptNpc, 6, kTalkCarabosse, "Carabosse in Gaugau's room", 1,
     {StartsScene("scene 2's state: 2 sends Carabosse on to the garden", kTwo)}},
    {kScriptNpc, 6, kTalkGaugau, "Gaugau while Carabosse is still in his room", 1, {kPlain}},
    {kScriptNpc, 6, kTalkGaugau2, "Gaugau once Carabosse has left", 1,
     {StartsScene("scene 3's state: 2 starts Gaugau's fight", kTwo)}},
    {kScriptNpc, 6, kTalkGaugau3, "Gaugau after his fight", 1, {kPlain}},
    {kScriptNpc, 7, kTalkCarabosse, "Carabosse in the garden before the flowers are gone", 1,
     {StartsScene("scene 6's state: 2 turns Carabosse into the butterfly", kTwo)}},
    {kScriptNpc, 7, kTalkCarabosse2, "Carabosse in the garden after the flowers are gone", 1,
     {StartsScene("scene 8's result: 1 calls Kanabun (scene 9)", kOne)}},
    {kScriptNpc, 7, kTalkKanabun, "Kanabun in the garden", 1, {kPlain},
     "scene 6 takes Kanabun away before free play returns to the garden, and he is never back there"},

    // Room objects.
    {kScriptGimmick, -1, kSectionCask, "the cask (gimmick 0)", 1,
     {{"gimmick 0's result: 1 refills the potion, 2 restores health, 3 opens the save page",
       {3, {1, 2, 3}}, {3, {1, 2, 3}}, 0, 0, kZero}}},
    {kScriptGimmick, -1, kSectionSealGreen, "the green seal (gimmick 1)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionSeal, "seals 2 to 7 (gimmicks 2..7)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionHook1, "the hook without the candle item (gimmick 9)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionHook2, "the hook with the candle item (gimmick 9)", 1,
     {Offers("gimmick 9's result: 1 hangs the candle up", kOne)}},
    {kScriptGimmick, -1, kSectionStorm, "the storm tome (gimmick 10)", 1,
     {Offers("gimmick 10's result: 1 teaches the storm", kOne)}},
    {kScriptGimmick, -1, kSectionDragon1, "a dragon that breathes no fire (gimmick 13)", 1,
     {{"gimmick 13's flag: must stay as it is", kNone, kNone, 0, 0, kZero}}},
    {kScriptGimmick, -1, kSectionDragon2, "a dragon breathing fire (gimmick 13); its plates vanish", 1,
     {{"gimmick 13's flag: 2 makes the dragon ask for a book", kTwo, kTwo, 1, 0, kZero}}},
    {kScriptGimmick, -1, kSectionDragon3, "the dragon when the book is brought; the book is taken", 1,
     {{"gimmick 13's flag: 3 breaks seal 5", {1, {3}}, {1, {3}}, 1, 0, kTwo}}},
    {kScriptGimmick, -1, kSectionDragon4, "a dragon after seal 5 broke", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionDragon2End, "the dragon waiting for a book", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionToybox, "the toy box in Gaugau's room (gimmick 17)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionBed, "the bed in the fairy's room (gimmick 17)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionWindow, "the windows in the fairy's room (gimmick 17)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionCastle, "the model castle in the fairy's room (gimmick 17)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionDark, "the dark tome (gimmick 18)", 1,
     {Offers("gimmick 18's result: 1 teaches the darkness", kOne)}},
    {kScriptGimmick, -1, kSectionBottle, "the bottle (gimmick 19)", 1,
     {Offers("gimmick 19's result: 1 makes the potion 5 of 5", kOne)}},
    {kScriptGimmick, -1, kSectionCandle1, "the candle stand while its candle burns (gimmick 20)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionCandle2, "the candle stand once its candle is out (gimmick 20)", 1,
     {Offers("gimmick 11's result: 1 gives the candle item", kOne)}},
    {kScriptGimmick, -1, kSectionIce, "the ice tome (gimmick 24)", 1,
     {Offers("gimmick 24's result: 1 teaches the ice blocks", kOne)}},
    {kScriptGimmick, -1, kSectionLock, "the lock (gimmick 25)", 1,
     {Offers("gimmick 25's result: 1 opens the lock", kOne)}},
    {kScriptGimmick, -1, kSectionStaff, "the staff (gimmick 26)", 1, {kPlain}},
    {kScriptGimmick, -1, kSectionBook, "the book (gimmick 27)", 1,
     {Offers("gimmick 27's result: 1 gives the book item", kOne)}},

    // Books.
    {kScriptBook, -1, kBookLetter, "scene 0 (the letter)", 1, {kPlain}},
    {kScriptBook, -1, kBookDiary, "the diary (gimmick 16)", 1, {kPlain}},
    {kScriptBook, -1, kBookBoard, "the notice board (gimmick 29)", 1, {kPlain}},
};

// Counted from the array itself, so adding or removing an entry keeps the count right.
const int kScriptCallCount = static_cast<int>(sizeof kScriptCalls / sizeof kScriptCalls[0]);
