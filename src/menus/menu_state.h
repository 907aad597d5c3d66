// The record every menu page is laid out and drawn from, and the page table of
// the in-game menu. The game keeps two: gameMenu for the in-game menu and
// titleMenu for the title screen.
#pragma once

constexpr int kMenuPageCount = 5;
constexpr int kMenuTitleSize = 30;
constexpr int kMenuEntryCount = 50;
constexpr int kMenuEntrySize = 50;

// The in-game menu's pages: their index in MenuPageOpen and in cursors.
constexpr int kMainPage = 0;
constexpr int kSkillPage = 1;
constexpr int kItemPage = 2;
constexpr int kLoadPage = 3;
constexpr int kSavePage = 4;

// The title menu's pages.
constexpr int kTitleMainPage = 0;
constexpr int kTitleLoadPage = 1;

struct MenuState {
    int leftWidth;   // the left box (the list)
    int leftHeight;
    int leftX;
    int leftY;
    int leftPadX;    // inner margin of the list; every layout sets it to 20
    int leftPadY;
    int rightWidth;  // the right box (the details)
    int rightHeight;
    int rightX;
    int rightY;
    int rightPadX;
    int rightPadY;
    int cursors[kMenuPageCount];  // each page's highlighted entry, kept while other pages show
    int currentPage;              // the page whose function runs this frame
    char title[kMenuTitleSize];   // the page heading, Shift-JIS
    char entries[kMenuEntryCount][kMenuEntrySize];
    int entryCount;
};

// MenuPageOpen[p] is 1 while in-game page p is open; MenuOpen is 1 exactly while
// some entry is. Not touched by a reset and never saved.
extern int MenuPageOpen[kMenuPageCount];

// Every field 0 and every text empty: the cursors return to the first entry.
// Run for both menus at start-up and at every reset.
void InitMenu(MenuState& menu);

// The first open page in the order the menu lays them out (main, skill, item,
// then load or save), or -1 while the menu is closed.
int FirstOpenMenuPage();
