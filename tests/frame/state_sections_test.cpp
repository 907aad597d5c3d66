// The section names of replays: which label of the loaded text a runner reads.
#include <gtest/gtest.h>

#include "frame/state_dump.h"
#include "story/script_text.h"
#include "story/script_fixture.h"

#include <fstream>
#include <memory>
#include <string>

TEST(StateSectionsTest, ARunnerIsInTheSectionOfTheLabelAboveTheLineItLastRead) {
    LoadScriptText(WriteScript({"*talk", "hello@p", "*talk-yes", "yes@e", "*other", "x@e"}, "sections.txt").c_str());
    auto game = std::make_unique<GameState>();
    ScriptRunner& runner = game->messageRunner;
    struct Case {
        int line;
        const char* name;
        int value;
    } cases[] = {
        {1, "message.section.talk", 1},      // right after the label
        {2, "message.section.talk", 1},      // its last line read, pointing at the next label
        {2, "message.section.talk-yes", 0},
        {3, "message.section.talk-yes", 1},  // a choice's jump
        {3, "message.section.talk", 0},      // no prefix match
        {0, "message.section.talk", 0},      // before every label
    };
    runner.active = 1;
    for (const Case& c : cases) {
        runner.line = c.line;
        int value = -1;
        EXPECT_TRUE(ReadStateValue(*game, c.name, &value)) << c.name;
        EXPECT_EQ(value, c.value) << c.line << " " << c.name;
    }
    // An idle runner stands in no section; the book runner is asked separately.
    runner.line = 1;
    runner.active = 0;
    int value = -1;
    ReadStateValue(*game, "message.section.talk", &value);
    EXPECT_EQ(value, 0);
    game->bookRunner.active = 1;
    game->bookRunner.line = 5;
    ReadStateValue(*game, "book.section.other", &value);
    EXPECT_EQ(value, 1);

    // A dump ends with the active runners' sections.
    const std::string path = ScriptPath("sections_dump.txt");
    ASSERT_EQ(WriteStateDump(*game, path.c_str()), 0);
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line)) last = line;
    EXPECT_EQ(last, "book.section.other 1");
}

TEST(StateSectionsTest, OnlyTheTwoRunnersWithANameAreSectionNames) {
    for (const char* name : {"message.section.cask", "book.section.diary-3"}) EXPECT_TRUE(IsStateName(name)) << name;
    for (const char* name : {"message.section.", "book.section", "message.sections.cask", "menu.section.x"}) {
        EXPECT_FALSE(IsStateName(name)) << name;
    }
}
