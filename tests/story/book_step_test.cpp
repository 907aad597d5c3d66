// The book reader: a whole page per step, paging forward, back and closing.
#include "story/book_reader.h"

#include "platform/key_codes.h"
#include "story/script_fixture.h"

#include <string>
#include <vector>

namespace {

class BookTest : public ScriptRunTest {
protected:
    void Open(const std::vector<std::string>& lines, const char* label) {
        firstLabel = label;
        Start(lines, label, kRunnerBook);
    }
    int Book(std::initializer_list<int> keys = {}) {
        HoldKeys(keys);
        return BookStep(runner, firstLabel.c_str());
    }
    // Types the page and returns its rows.
    std::vector<std::string> Page() {
        EXPECT_EQ(Book(), 0);
        EXPECT_EQ(runner.waiting, 1);
        return Rows();
    }
    std::string firstLabel;
};

const std::vector<std::string> kDiary = {
    "*board", "notice@e",
    "*diary", "one@rtwo@p",
    "*diary2", "[three]@h@p",
    "*anything", "four@e",
};

using Rows_ = std::vector<std::string>;

TEST_F(BookTest, TypesAWholePagePerStepAndTurnsOnSpace) {
    Open(kDiary, "diary");
    EXPECT_EQ(Page(), (Rows_{"one", "two"}));
    EXPECT_EQ(Book({kKeySpace}), 0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Page(), Rows_{"[three]"}) << "tags are typed in books";
    EXPECT_EQ(runner.showHint, 1);
    Book({kKeySpace});
    EXPECT_EQ(Page(), Rows_{"four"});
    EXPECT_EQ(Book({kKeySpace}), 1) << "the key after @e closes the book";
    EXPECT_EQ(runner.active, 0);
    EXPECT_EQ(runner.showHint, 0);
}

TEST_F(BookTest, LeftShowsThePreviousPageOrTheFirstAgain) {
    Open(kDiary, "diary");
    EXPECT_EQ(Page(), (Rows_{"one", "two"}));
    Book({kKeyLeft});
    EXPECT_EQ(Page(), (Rows_{"one", "two"})) << "the first page again";
    Book({kKeySpace});
    Page();
    Book({kKeySpace});
    EXPECT_EQ(Page(), Rows_{"four"});
    Book({kKeyLeft});
    EXPECT_EQ(Page(), Rows_{"[three]"}) << "from page 3 to page 2";
    EXPECT_EQ(runner.showHint, 1) << "the hint stays through paging back";
    Book({kKeyLeft});
    EXPECT_EQ(Page(), (Rows_{"one", "two"}));
    // The first label is compared without regard to case when paging back.
    firstLabel = "DIARY";
    Book({kKeyLeft});
    EXPECT_EQ(Page(), (Rows_{"one", "two"}));
}

TEST_F(BookTest, TabOrEscapeClosesOnAnyPageAndSpaceClosesOnlyAfterE) {
    for (int key : {kKeyTab, kKeyEscape}) {
        Open(kDiary, "diary");
        Page();
        EXPECT_EQ(Book({key}), 1);
        EXPECT_EQ(runner.active, 0);
        EXPECT_TRUE(Rows().empty());
    }
    Open(kDiary, "diary");
    Page();
    EXPECT_EQ(Book({kKeySpace}), 0);
    EXPECT_EQ(Book(), 0) << "the next page types";
    EXPECT_EQ(Book({kKeyLeftShift}), 0) << "Shift does nothing in books";
    EXPECT_EQ(runner.waiting, 1);
}

// Either confirm key does what Space does: @l waits on the same page and the
// next key types on after it, @p turns the page, the key after @e closes.
TEST_F(BookTest, EnterConfirmsAsSpaceDoesAndLWaitsOnTheSamePage) {
    for (int confirm : {kKeySpace, kKeyEnter}) {
        SCOPED_TRACE(confirm);
        Open({"*b", "one@ltwo@rthree@p", "*b2", "four@e"}, "b");
        EXPECT_EQ(Page(), Rows_{"one"});
        EXPECT_EQ(runner.clearAfterClick, 0);
        EXPECT_EQ(Book({confirm}), 0);
        EXPECT_EQ(Page(), (Rows_{"onetwo", "three"})) << "the page was kept";
        EXPECT_EQ(Book({confirm}), 0);
        EXPECT_EQ(Page(), Rows_{"four"});
        EXPECT_EQ(Book(), 0) << "a held key is not a new press";
        EXPECT_EQ(Book({confirm}), 1);
        EXPECT_EQ(runner.active, 0);
    }
}

TEST_F(BookTest, AFullTenthRowWaitsAsIfAPageEnded) {
    Open({"*b", std::string(410, 'x') + "y@e"}, "b");
    const Rows_ full = Page();
    ASSERT_EQ(full.size(), 10u);
    EXPECT_EQ(full[9], std::string(40, 'x'));
    EXPECT_EQ(runner.clearAfterClick, 1);
    Book({kKeySpace});
    EXPECT_EQ(Page(), Rows_{std::string(10, 'x') + "y"}) << "typing goes on with the next character";
}

TEST_F(BookTest, ABookWithoutAnEndingOrAPageMarkStaysWithinItsText) {
    // Text that runs out without @e shows its last page and closes on the key.
    Open({"*b", "only"}, "b");
    EXPECT_EQ(Page(), Rows_{"only"});
    EXPECT_EQ(Book({kKeySpace}), 1);
    // A book whose label is missing starts at line 0, with no page mark above it:
    // paging back starts it over.
    Open({"first@p", "second@e"}, "missing");
    EXPECT_EQ(Page(), Rows_{"first"});
    Book({kKeySpace});
    EXPECT_EQ(Page(), Rows_{"second"});
    Book({kKeyLeft});
    EXPECT_EQ(Page(), Rows_{"first"});
    // A missing file closes at once.
    InitScriptRunner(runner, kRunnerBook);
    runner.lineCount = LoadScriptText(ScriptPath("no_such_book.txt").c_str());
    FindLabel(runner, "b");
    EXPECT_EQ(Book(), 1);
}

}  // namespace
