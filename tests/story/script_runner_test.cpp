// The script runner on small scripts: what each step types, where a run waits,
// what it hands back, and that no script makes it read or write past its store.
#include "story/script_runner.h"

#include "allocation_count.h"
#include "platform/key_codes.h"
#include "story/script_fixture.h"

#include <string>
#include <vector>

namespace {

// One expected pause in a run. "click-ends" stands for the Space press after a wait that returned
// 1 with the page emptied.
struct Stop {
    std::string state;  // "wait", "choose", "end", or "click-ends" (the click that ended the run)
    std::vector<std::string> rows;
};

// The name becomes the test's name, so it may hold only letters, digits and underscores.
// resultBefore is put into the result variable before the run, and resultAfter is checked after
// it.
struct RunCase {
    const char* name;
    std::vector<std::string> lines;
    int kind;
    int resultBefore;
    std::vector<Stop> stops;
    int resultAfter;
};

// Joins piece to itself times times; a count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A full message row: the wrap case turns 45 x's into rows of 40 and 5.
const std::string k40 = Repeat("x", 40);

// Every script opens with "*s", and the test starts each run on label "s".
const RunCase kRunCases[] = {
    {"marks_l_then_e_on_one_row", {"*s", "abc@lde@e"}, kRunnerMessage, 0,
     {{"wait", {"abc"}}, {"wait", {"abcde"}}, {"click-ends", {}}}, 0},
    {"lines_run_on_in_one_row", {"*s", "ab", "cd@e"}, kRunnerMessage, 0, {{"wait", {"abcd"}}, {"click-ends", {}}}, 0},
    {"r_breaks_the_row", {"*s", "ab@rcd@e"}, kRunnerMessage, 0, {{"wait", {"ab", "cd"}}, {"click-ends", {}}}, 0},
    {"a_row_wraps_at_40_bytes", {"*s", Repeat("x", 45) + "@e"}, kRunnerMessage, 0,
     {{"wait", {k40, "xxxxx"}}, {"click-ends", {}}}, 0},
    {"a_double_byte_character_ends_a_row_at_41", {"*s", Repeat("a", 39) + kA + "b@e"}, kRunnerMessage, 0,
     {{"wait", {Repeat("a", 39) + kA, "b"}}, {"click-ends", {}}}, 0},
    {"a_full_third_row_waits_and_the_click_clears", {"*s", Repeat("x", 125) + "@e"}, kRunnerMessage, 0,
     {{"wait", {k40, k40, k40}}, {"wait", {"xxxxx"}}, {"click-ends", {}}}, 0},
    {"p_clears_the_page_after_the_click", {"*s", "ab@pcd@e"}, kRunnerMessage, 0,
     {{"wait", {"ab"}}, {"wait", {"cd"}}, {"click-ends", {}}}, 0},
    {"c_ends_at_once", {"*s", "ab@c", "never@e"}, kRunnerMessage, 0, {{"end", {}}}, 0},
    {"a_star_hides_the_rest_of_its_line", {"*s", "ab*cd@e", "ef@e"}, kRunnerMessage, 0,
     {{"wait", {"abef"}}, {"click-ends", {}}}, 0},
    {"a_run_goes_on_over_the_next_label_line", {"*s", "ab", "*t", "cd@e"}, kRunnerMessage, 0,
     {{"wait", {"abcd"}}, {"click-ends", {}}}, 0},
    {"a_jump_types_over_the_old_row", {"*s", "abcd[jump]t", "never@e", "*t", "xy@e"}, kRunnerMessage, 0,
     {{"wait", {"xycd"}}, {"click-ends", {}}}, 0},
    // A one-byte character typed over the first byte of an old two-byte one
    // blanks the second, which alone would draw as a stray "?".
    {"a_jump_blanks_half_an_old_character", {"*s", kA + "cd[jump]t", "never@e", "*t", "x@e"}, kRunnerMessage, 0,
     {{"wait", {"x cd"}}, {"click-ends", {}}}, 0},
    {"labels_are_exact_an_unknown_one_restarts_at_line_0", {"first@e", "*s", "[jump]T", "*t", "no@e"},
     kRunnerMessage, 0, {{"wait", {"first"}}, {"click-ends", {}}}, 0},
    {"an_unknown_mark_is_skipped", {"*s", "a@xb@hc@e"}, kRunnerMessage, 0, {{"wait", {"abc"}}, {"click-ends", {}}}, 0},
    {"an_unknown_tag_skips_its_line", {"*s", "[wait]12 abc", "de@e"}, kRunnerMessage, 0,
     {{"wait", {"de"}}, {"click-ends", {}}}, 0},
    {"exp_sets_the_result_and_if_takes_its_branch",
     {"*s", "[exp]2", "[if exp]2", "two@e", "[else]", "other@e", "[endif]"}, kRunnerMessage, 0,
     {{"wait", {"two"}}, {"click-ends", {}}}, 2},
    {"if_takes_the_matching_elseif", {"*s", "[if exp]2", "two@e", "[elseif exp]3", "three@e", "[else]", "other@e"},
     kRunnerMessage, 3, {{"wait", {"three"}}, {"click-ends", {}}}, 3},
    {"if_without_a_match_takes_else", {"*s", "[if exp]2", "two@e", "[elseif exp]3", "three@e", "[else]", "other@e"},
     kRunnerMessage, 4, {{"wait", {"other"}}, {"click-ends", {}}}, 4},
    {"if_takes_the_first_of_else_or_endif", {"*s", "[if exp]2", "two@e", "[endif]", "after@e", "[else]", "else@e"},
     kRunnerMessage, 3, {{"wait", {"after"}}, {"click-ends", {}}}, 3},
    {"branches_are_not_skipped_in_sequence", {"*s", "[if exp]2", "two", "[else]", "other@e"}, kRunnerMessage, 2,
     {{"wait", {"twoother"}}, {"click-ends", {}}}, 2},
    {"an_if_search_with_no_match_restarts_at_line_0", {"top@e", "*s", "[if exp]1", "one@e"}, kRunnerMessage, 5,
     {{"wait", {"top"}}, {"click-ends", {}}}, 5},
    {"click_exp_hands_its_number_back_on_the_click", {"*s", "ok[click exp]7"}, kRunnerMessage, 0,
     {{"wait", {"ok"}}, {"click-ends", {}}}, 7},
    {"a_choice_jumps_to_the_first_option", {"*s", "[select]", "yes@y", "no@n", "[endselect]", "*y", "Y@e", "*n", "N@e"},
     kRunnerMessage, 0, {{"choose", {}}, {"wait", {"Y"}}, {"click-ends", {}}}, 0},
    // The ending roll wraps at 60 bytes, more than its 50-byte rows hold: a row
    // takes 49 bytes and the zero, and the next character starts a new row.
    {"an_ending_roll_row_stops_at_49_bytes", {"*s", Repeat("x", 55) + "@e"}, kRunnerEndRoll, 0,
     {{"wait", {Repeat("x", 49), "xxxxxx"}}, {"click-ends", {}}}, 0},
    {"an_ending_roll_row_never_splits_a_character", {"*s", Repeat("a", 48) + kA + "@e"}, kRunnerEndRoll, 0,
     {{"wait", {Repeat("a", 48), kA}}, {"click-ends", {}}}, 0},
    {"ending_roll_rows_end_at_r", {"*s", "ab@rcd@e"}, kRunnerEndRoll, 0, {{"wait", {"ab", "cd"}}, {"click-ends", {}}}, 0},
    {"ending_roll_click_exp_hands_its_number_back", {"*s", "fin[click exp]9"}, kRunnerEndRoll, 0,
     {{"wait", {"fin"}}, {"click-ends", {}}}, 9},
    {"ending_roll_c_ends_at_once", {"*s", "ab@c", "never@e"}, kRunnerEndRoll, 0, {{"end", {}}}, 0},
    {"ending_roll_a_full_page_waits_then_clears", {"*s", "a@rb@rc@rd@re@rf@rg@rh@ri@rj@rk@e"}, kRunnerEndRoll, 0,
     {{"wait", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}, {"wait", {"k"}}, {"click-ends", {}}}, 0},
    // Decided here: a run that reads past its last line keeps its text up until a
    // click, as at @e; with nothing on the page it ends at once.
    {"text_without_an_ending_waits_then_ends", {"*s", "abc"}, kRunnerMessage, 0,
     {{"wait", {"abc"}}, {"click-ends", {}}}, 0},
    {"a_section_with_nothing_ends_at_once", {"*s"}, kRunnerMessage, 0, {{"end", {}}}, 0},
    // A jump to a label that ends the text resets the row but not the page: the
    // text showing still waits for its click.
    {"a_jump_to_a_label_at_the_end_keeps_the_page_for_a_click", {"*s", "abc[jump]t", "*t"}, kRunnerMessage, 0,
     {{"wait", {"abc"}}, {"click-ends", {}}}, 0},
    {"a_lead_byte_that_ends_its_line_is_dropped", {"*s", "a\x82", "b@e"}, kRunnerMessage, 0,
     {{"wait", {"ab"}}, {"click-ends", {}}}, 0},
    {"an_at_sign_that_ends_its_line_is_skipped", {"*s", "a@", "b@e"}, kRunnerMessage, 0,
     {{"wait", {"ab"}}, {"click-ends", {}}}, 0},
    // Decided here: a block with no option offers no choice and reading goes on below it.
    {"a_choice_block_with_no_option_is_passed", {"*s", "[select]", "[endselect]", "after@e"}, kRunnerMessage, 0,
     {{"wait", {"after"}}, {"click-ends", {}}}, 0},
    // Decided here: an option line with no "@" has no label, so choosing it
    // restarts at line 0 like any unknown label.
    {"an_option_without_a_label_restarts_at_line_0", {"top@e", "*s", "[select]", "only", "[endselect]"},
     kRunnerMessage, 0, {{"choose", {}}, {"wait", {"top"}}, {"click-ends", {}}}, 0},
};

// Joins the script fixture to gtest's parameter, so each RunCase gets a fresh runner and result.
class ScriptRunCases : public ScriptRunTest, public ::testing::WithParamInterface<RunCase> {};

// RunToStop runs to each pause, and the state and rows are checked against the next expected stop.
// Space is then pressed, and a press that returns 1 must match a "click-ends" stop with an empty
// page. For "c_ends_at_once", the first stop is "end", the loop breaks, and next equals 1, the
// number of stops.
TEST_P(ScriptRunCases, StopsWithThesePages) {
    const RunCase& run = GetParam();
    // Set before Start because Start leaves result alone and resultTarget points at it, so [if
    // exp] cases read this value.
    result = run.resultBefore;
    Start(run.lines, "s", run.kind);
    std::size_t next = 0;
    while (next < run.stops.size()) {
        const std::string state = RunToStop();
        SCOPED_TRACE("stop " + std::to_string(next));
        EXPECT_EQ(state, run.stops[next].state);
        EXPECT_EQ(Rows(), run.stops[next].rows);
        ++next;
        // Only a wait or a choice takes a click; after "end" or "stuck" there is nothing left to
        // press.
        if (state != "wait" && state != "choose") break;
        // Space passes a wait or picks the option under the cursor.
        if (Step({kKeySpace}) == 1) {
            ASSERT_LT(next, run.stops.size()) << "the click ended the run";
            EXPECT_EQ(run.stops[next].state, "click-ends");
            EXPECT_TRUE(Rows().empty());
            ++next;
            break;
        }
    }
    // Every expected stop must have been met, the runner must be idle and the result must hold the
    // value the script left.
    EXPECT_EQ(next, run.stops.size());
    EXPECT_EQ(runner.active, 0);
    EXPECT_EQ(result, run.resultAfter);
}

// Uses each case's own name in place of gtest's running number, so a failure names its script.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptRunCases, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// ---- The one-step rules --------------------------------------------------

TEST_F(ScriptRunTest, TypesOneCharacterPerStepAndTheEndingClickReturnsOne) {
    // Each step types one character, and the two bytes of kA are one character: the steps give a,
    // kA, b and then @e, which waits. A step with no key keeps waiting, and Enter ends the run as
    // Space does.
    Start({"*s", "a" + kA + "b@e"}, "s");
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"a"});
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"a" + kA});
    EXPECT_EQ(runner.active, 1);
    Step();
    Step();  // @e
    EXPECT_EQ(runner.waiting, 1);
    EXPECT_EQ(Step(), 0) << "no key: still waiting";
    EXPECT_EQ(Step({kKeyEnter}), 1);
    EXPECT_EQ(runner.active, 0);
}

// Left Shift, held without a release, still passes one wait per frame; the 100-frame cap stops a
// runner that never reaches the choice.
TEST_F(ScriptRunTest, LeftShiftHeldPassesOneWaitPerFrameButNotAChoice) {
    Start({"*s", "a@lb@lc@l", "[select]", "x@x", "y@y", "[endselect]"}, "s");
    int frames = 0;
    while (runner.choosing == 0 && frames < 100) {
        Step({kKeyLeftShift});
        ++frames;
    }
    // a, wait, pass, b, wait, pass, c, wait, pass, the end of the line, [select]:
    // one frame each.
    EXPECT_EQ(frames, 11);
    // Five more frames with Shift held leave the choice open with the cursor still on the first
    // option.
    for (int i = 0; i < 5; ++i) Step({kKeyLeftShift});
    EXPECT_EQ(runner.choosing, 1) << "Shift does not choose";
    EXPECT_EQ(runner.choiceCursor, 0);
}

// The empty Step between presses releases the key, so each press is fresh rather than a held key.
TEST_F(ScriptRunTest, TheChoiceCursorWrapsBothWays) {
    Start({"*s", "[select]", "a@a", "b@b", "c@c", "[endselect]", "*a", "A@e", "*b", "B@e", "*c", "C@e"}, "s");
    ASSERT_EQ(RunToStop(), "choose");
    EXPECT_EQ(runner.choiceCount, 3);
    Step({kKeyUp});
    EXPECT_EQ(runner.choiceCursor, 2) << "Up on the first selects the last";
    Step();
    Step({kKeyDown});
    EXPECT_EQ(runner.choiceCursor, 0) << "Down on the last selects the first";
    Step();
    // Up and Down in one frame move the cursor -1 and +1, leaving it at 0.
    Step({kKeyUp, kKeyDown});
    EXPECT_EQ(runner.choiceCursor, 0) << "both in one frame cancel out";
    Step();
    // Down moves to option 1, "b". Space then takes it: the run leaves the choice, the cursor goes
    // back to 0, and "b" becomes the label to run.
    Step({kKeyDown});
    Step();
    Step({kKeySpace});
    EXPECT_EQ(runner.choosing, 0);
    EXPECT_EQ(runner.choiceCursor, 0);
    EXPECT_STREQ(runner.labelName, "b");
    EXPECT_EQ(RunToStop(), "wait");
    EXPECT_EQ(Rows(), std::vector<std::string>{"B"});
}

// The split is byte by byte: the first 0x40 byte ends the text, even when it is the second byte of
// a two-byte character.
TEST_F(ScriptRunTest, AnOptionsTextEndsAtTheFirstByte0x40EvenInsideACharacter) {
    // "あ　い@x": the full-width space's second byte is "@", so the text is "あ"
    // and the lead byte of the space, and the label is what follows: "い@x".
    Start({"*s", "[select]", kA + kWideSpace + kI + "@x", "@at@first", "[endselect]"}, "s");
    ASSERT_EQ(RunToStop(), "choose");
    ASSERT_EQ(runner.choiceCount, 2);
    // The text keeps kA and the lead byte 0x81 of the wide space, half a character.
    EXPECT_EQ(std::string(runner.choiceText[0]), kA + "\x81");
    EXPECT_EQ(std::string(runner.choiceLabel[0]), kI + "@x");
    // The first byte of an option line always belongs to its text.
    EXPECT_STREQ(runner.choiceText[1], "@at");
    // The search for "@" starts after the first byte, so "@at@first" splits into text "@at" and
    // label "first".
    EXPECT_STREQ(runner.choiceLabel[1], "first");
}

// Face names are matched without regard to case, so "p_male" and "P_MALE" both give kFaceMale, and
// an unknown name gives kFaceNone. The ending click clears the face and the speaker that [NAME]
// set.
TEST_F(ScriptRunTest, FaceAndSpeakerAreSetAndGoWhenTheRunEnds) {
    struct FaceCase {
        const char* tag;
        int face;
    };
    const FaceCase faces[] = {{"[face]p_male", kFaceMale}, {"[FACE]P_MALE", kFaceMale},
                              {"[Face]p_Female", kFaceFemale}, {"[face]Carabosse", kFaceCarabosse},
                              {"[face]stranger", kFaceNone}};
    for (const FaceCase& face : faces) {
        SCOPED_TRACE(face.tag);
        Start({"*s", face.tag, "[NAME]Gaugau", "hi@e"}, "s");
        ASSERT_EQ(RunToStop(), "wait");
        EXPECT_EQ(runner.face, face.face);
        EXPECT_STREQ(runner.speakerName, "Gaugau");
        EXPECT_EQ(Step({kKeySpace}), 1);
        EXPECT_EQ(runner.face, kFaceNone);
        EXPECT_TRUE(IsNoSpeaker(runner.speakerName));
    }
}

// Only the whole word "null", in any mix of case, counts; an empty name and a longer one do not.
TEST_F(ScriptRunTest, NullInAnyCaseMeansNoSpeaker) {
    EXPECT_TRUE(IsNoSpeaker("null"));
    EXPECT_TRUE(IsNoSpeaker("NuLL"));
    EXPECT_FALSE(IsNoSpeaker(""));
    EXPECT_FALSE(IsNoSpeaker("nullx"));
}

// With autoWait 5 an ending roll wait starts a countdown of 5: four steps keep it waiting and the
// fifth passes it. The page cleared by @p also takes the heading away.
TEST_F(ScriptRunTest, EndingRollWaitsRunOutByThemselvesAndKeepTheHeadingAtTheEnd) {
    Start({"*s", "[name]Staff", "ab@pcd@e"}, "s", kRunnerEndRoll);
    runner.autoWait = 5;
    ASSERT_EQ(RunToStop(), "wait");
    EXPECT_EQ(runner.countdown, 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Step(), 0);
    EXPECT_EQ(runner.waiting, 1) << "four frames of five";
    Step();
    EXPECT_EQ(runner.waiting, 0);
    EXPECT_TRUE(IsNoSpeaker(runner.speakerName)) << "a page cleared by a wait takes the heading away";
    // The heading and face are set by hand to show that the ending click of an ending roll leaves
    // them in place.
    std::strcpy(runner.speakerName, "Cast");
    runner.face = kFaceCarabosse;
    ASSERT_EQ(RunToStop(), "wait");
    EXPECT_EQ(Step({kKeySpace}), 1);
    EXPECT_STREQ(runner.speakerName, "Cast") << "the end keeps heading and face";
    EXPECT_EQ(runner.face, kFaceCarabosse);
}

// Each pass first dirties fields that init must reset, and some that it must keep. Init must
// restore the kind's row width and rows per page and clear the run's state, while it keeps the
// face pictures and the book picture.
TEST_F(ScriptRunTest, InitKeepsTheFacePicturesAndBookPictureAndSetsTheGeometry) {
    struct Geometry {
        int kind, rowWidth, rowsPerPage;
    };
    const Geometry kinds[] = {{kRunnerMessage, 20, 3}, {kRunnerBook, 20, 10}, {kRunnerEndRoll, 30, 10}};
    for (const Geometry& geometry : kinds) {
        ScriptRunner& r = runner;
        r.faceImages[3] = 77;
        r.bookPicture = 1;
        r.active = 1;
        r.autoWait = 240;
        r.resultTarget = &result;
        std::strcpy(r.page[9], "old");
        InitScriptRunner(r, geometry.kind);
        EXPECT_EQ(r.kind, geometry.kind);
        EXPECT_EQ(r.rowWidth, geometry.rowWidth);
        EXPECT_EQ(r.rowsPerPage, geometry.rowsPerPage);
        EXPECT_EQ(r.faceImages[3], 77);
        EXPECT_EQ(r.bookPicture, 1);
        EXPECT_EQ(r.active, 0);
        EXPECT_EQ(r.autoWait, 0);
        EXPECT_EQ(r.resultTarget, nullptr);
        EXPECT_STREQ(r.page[9], "");
    }
}

// ---- Bounds: no script reads or writes past the store or the runner ------

TEST_F(ScriptRunTest, AFileOfMoreThan512LinesKeepsItsFirst512) {
    // 600 lines load as the first 512. ScriptLine gives an empty string for any index outside
    // 0..511, here 512 and -1.
    std::vector<std::string> lines;
    for (int i = 0; i < 600; ++i) lines.push_back("line" + std::to_string(i));
    EXPECT_EQ(LoadScriptText(WriteScript(lines).c_str()), 512);
    EXPECT_EQ(GameScriptText.lineCount, 512);
    EXPECT_STREQ(ScriptLine(511), "line511");
    EXPECT_STREQ(ScriptLine(512), "");
    EXPECT_STREQ(ScriptLine(-1), "");
}

TEST_F(ScriptRunTest, ALongLineArrivesInPiecesAndAMissingFileLoadsNothing) {
    // A 1500-byte line arrives as pieces of 1023 and 477 bytes, and with "next" that makes 3
    // lines. A missing file loads 0 lines and leaves no earlier text behind.
    EXPECT_EQ(LoadScriptText(WriteScript({Repeat("y", 1500), "next"}).c_str()), 3);
    EXPECT_EQ(std::string(ScriptLine(0)).size(), 1023u);
    EXPECT_EQ(std::string(ScriptLine(1)).size(), 477u);
    EXPECT_EQ(LoadScriptText(ScriptPath("no_such_script.txt").c_str()), 0);
    EXPECT_STREQ(ScriptLine(0), "") << "the old text is gone";
}

TEST_F(ScriptRunTest, ARunOnAMissingFileEndsInItsFirstStep) {
    InitScriptRunner(runner, kRunnerMessage);
    runner.lineCount = LoadScriptText(ScriptPath("no_such_script.txt").c_str());
    EXPECT_EQ(FindLabel(runner, "s"), 0);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(runner.active, 0);
}

TEST_F(ScriptRunTest, AChoiceBlockKeepsWithinItsFortyOptions) {
    std::vector<std::string> lines = {"*s", "[select]"};
    for (int i = 0; i < 45; ++i) lines.push_back("o" + std::to_string(i) + "@t" + std::to_string(i));
    lines.push_back(Repeat("w", 300) + "@" + Repeat("l", 300));  // dropped: past the 40th
    lines.push_back("[endselect]");
    Start(lines, "s");
    ASSERT_EQ(RunToStop(), "choose");
    EXPECT_EQ(runner.choiceCount, 40);
    EXPECT_STREQ(runner.choiceText[39], "o39");
    EXPECT_STREQ(runner.choiceLabel[39], "t39");
    EXPECT_EQ(runner.line, 48) << "left on the [endselect] line";

    // On its own, the 300-byte text and the 300-byte label are each cut to 255 bytes.
    Start({"*s", "[select]", Repeat("w", 300) + "@" + Repeat("l", 300), "[endselect]"}, "s");
    ASSERT_EQ(RunToStop(), "choose");
    EXPECT_EQ(std::string(runner.choiceText[0]), Repeat("w", 255));
    EXPECT_EQ(std::string(runner.choiceLabel[0]), Repeat("l", 255));
}

// With no [endselect], "a@x", "b@y", "*x" and "X@e" are all options, four in all. Choosing the
// first goes to label x.
TEST_F(ScriptRunTest, AChoiceBlockWithoutEndselectOffersTheOptionsToTheLastLine) {
    Start({"*s", "[select]", "a@x", "b@y", "*x", "X@e"}, "s");
    ASSERT_EQ(RunToStop(), "choose");
    EXPECT_EQ(runner.choiceCount, 4) << "every line to the end of the text is an option";
    Step({kKeySpace});
    EXPECT_EQ(RunToStop(), "wait");
    EXPECT_EQ(Rows(), std::vector<std::string>{"X"});
}

// With no result variable, [exp]0 stores nothing and [if exp]0 cannot match, so the [else] branch
// is read.
TEST_F(ScriptRunTest, IfWithoutAResultVariableTakesItsElse) {
    resultTarget = nullptr;
    Start({"*s", "[exp]0", "[if exp]0", "zero@e", "[else]", "else@e"}, "s");
    EXPECT_EQ(RunToStop(), "wait");
    EXPECT_EQ(Rows(), std::vector<std::string>{"else"});
}

TEST_F(ScriptRunTest, TokensAndNamesStayWithinTheirBuffers) {
    Start({"*s", "[name]" + Repeat("n", 600), "[jump]" + Repeat("j", 600), "x@e"}, "s");
    Step();
    EXPECT_EQ(std::string(runner.speakerName).size(), 254u);
    Step();
    EXPECT_EQ(std::string(runner.labelName).size(), 254u);
    EXPECT_EQ(runner.line, 0) << "no such label";
    // A token of double-byte characters stops at a character boundary.
    char token[kNameLength];
    Start({"*s", "[name]" + Repeat(kA, 200)}, "s");
    ReadToken(6, token, 1);
    EXPECT_EQ(std::string(token), Repeat(kA, 127));
}

// The script is loaded by Start before the count is taken, so only stepping is measured. The run
// goes through the name, face, mark, exp, if and choice tags and text that wraps.
TEST_F(ScriptRunTest, ATypingStepAllocatesNothing) {
    Start({"*s", "[name]n", "[face]p_male", "ab" + kA + "@r[exp]3", "[if exp]3", "[select]", "a@t", "b@t",
           "[endselect]", "*t", Repeat("x", 130) + "@e"},
          "s");
    const long before = AllocationCount();
    int steps = 0;
    int ended = 0;
    // Each round steps with no key held, and with Space too if the run is waiting or choosing; the
    // cap of 1000 rounds stops a run that never ends.
    while (ended == 0 && steps < 1000) {
        HoldKeys({});
        ended = StepScript(runner, &result);
        if (ended == 0 && (runner.waiting == 1 || runner.choosing == 1)) {
            HoldKeys({kKeySpace});
            ended = StepScript(runner, &result);
        }
        ++steps;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
