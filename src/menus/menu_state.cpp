/*
 * Holds the in-game menu's page table, resets a menu record to all zeros, and finds the open page
 * with the lowest index.
 */
#include "menus/menu_state.h"

int MenuPageOpen[kMenuPageCount] = {};

void InitMenu(MenuState& menu) { menu = MenuState{}; }

int FirstOpenMenuPage() {
    for (int page = 0; page < kMenuPageCount; ++page) {
        if (MenuPageOpen[page] == 1) return page;
    }
    return -1;
}
