// Breaking descriptions into centred rows, and the width of the panels' bars.
#include "menus/wrap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/status_panels.h"

namespace {

// n full-width characters "あ".
std::string Wide(int n) {
    // Appends the same two-byte pair n times, so Wide(n) is 2n bytes and counts as n characters in
    // the cases below.
    std::string text;
    for (int i = 0; i < n; ++i) text += "\x82\xA0";
    return text;
}

const std::string kFullStop = "\x81\x42";  // 。
const std::string kComma = "\x81\x41";     // 、

// Copies only the first wrapped.count rows into strings, so a whole result can be compared with
// one EXPECT_EQ; rows past count are never read.
std::vector<std::string> Rows(const std::string& text, int charsPerRow, int maxRows) {
    WrappedRows wrapped;
    BreakIntoRows(text.c_str(), charsPerRow, maxRows, wrapped);
    std::vector<std::string> rows;
    for (int i = 0; i < wrapped.count; ++i) rows.emplace_back(wrapped.rows[i]);
    return rows;
}

TEST(WrapTextTest, RowsBreakAtTheirWidthAtMarksAndNeverInsideACharacter) {
    struct Case {
        const char* name;
        std::string text;
        int charsPerRow;
        int maxRows;
        std::vector<std::string> rows;
    };
    // As the cases show, a row holds charsPerRow × 2 bytes: 12 wide characters or 24 single bytes,
    // so 25 'x' at 12 a row gives rows of 24 and 1.
    const Case cases[] = {
        {"one short row", Wide(3), 12, 5, {Wide(3)}},
        {"a full row starts the next", Wide(14), 12, 5, {Wide(12), Wide(2)}},
        {"a full stop stays on the row it follows", Wide(12) + kFullStop + Wide(1), 12, 5,
         {Wide(12) + kFullStop, Wide(1)}},
        {"so does a comma", Wide(12) + kComma, 12, 5, {Wide(12) + kComma}},
        {"@ ends a row", Wide(2) + "@" + Wide(1), 12, 5, {Wide(2), Wide(1)}},
        {"single bytes count one each", std::string(25, 'x'), 12, 5, {std::string(24, 'x'), "x"}},
        {"a full row at the end of the text leaves no empty row", Wide(12), 12, 5, {Wide(12)}},
        {"one row only: the rest is dropped", Wide(25), 20, 1, {Wide(20), ""}},
        // (length + 2) x row reaching 12 x 5 = 60 ends the text: the fourth row
        // (row 3) stops at 18 bytes, 9 characters.
        {"later rows end the text early", Wide(60), 12, 5, {Wide(12), Wide(12), Wide(12), Wide(9)}},
        {"a lead byte without its second byte is not shown", Wide(1) + "\x82", 12, 5, {Wide(1)}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the report, because all cases share one EXPECT.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rows(c.text, c.charsPerRow, c.maxRows), c.rows);
    }
}

// Asserts that the long description takes exactly three rows at 12 a row, and that joining them
// gives back every byte, so nothing is dropped or doubled at a break.
TEST(WrapTextTest, TheGamesLongestDescriptionsFitTheirBoxes) {
    // 敵を拘束する竜巻を設置する。ダメージを与えることはできない。 (the storm skill)
    const std::string storm =
        "\x93\x47\x82\xF0\x8D\x53\x91\xA9\x82\xB7\x82\xE9\x97\xB3\x8A\xAA\x82\xF0\x90\xDD\x92\x75\x82\xB7\x82\xE9"
        "\x81\x42\x83\x5F\x83\x81\x81\x5B\x83\x57\x82\xF0\x97\x5E\x82\xA6\x82\xE9\x82\xB1\x82\xC6\x82\xCD\x82\xC5"
        "\x82\xAB\x82\xC8\x82\xA2\x81\x42";
    const std::vector<std::string> rows = Rows(storm, 12, 5);
    // ASSERT, not EXPECT, so a wrong count stops the test before the join is checked.
    ASSERT_EQ(rows.size(), 3u);
    std::string joined;
    for (const std::string& row : rows) joined += row;
    EXPECT_EQ(joined, storm);
}

TEST(StatusPanelTest, BarsAreScaledToTheMaximumAndStayInsideTheirFrame) {
    struct Case {
        int value;
        int maximum;
        int width;
    };
    // The cases fit value × 140 / maximum, rounded down: 33 gives 46.2, shown as 46, and 40 of 120
    // gives 46.67, shown as 46. A negative value gives 0, and a maximum of 0 gives 0 rather than
    // dividing by it.
    const Case cases[] = {
        {0, 100, 0}, {100, 100, 140}, {33, 100, 46}, {1, 100, 1}, {40, 120, 46},
        {150, 100, 140},  // more than the maximum (a foreign slot) fills the frame, no more
        {-5, 100, 0}, {50, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BarFill(c.value, c.maximum), c.width) << c.value << " of " << c.maximum;
    }
}

}  // namespace
