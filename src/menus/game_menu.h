// The in-game menu: Tab or Escape opens its main page over the frozen world,
// and closes it again from any page; the step lays out, fills and outlines the
// page's boxes, shows the key hints, runs the page and draws its list.
#pragma once

#include "frame/game_state.h"

// Opens or closes pages on a press of Tab or Escape: the main page closes on
// its own; any other open page closes, and the whole menu with it; with none
// open, the main page opens. Then MenuOpen says whether any page is open.
void MenuToggle();

// The box sizes and corners of the first open page (page 0 when none is).
void LayoutGameMenu(MenuState& menu);

// The key hint band near the bottom of the screen, with the first open page's
// hints, or the save page's failure line while it shows.
void DrawMenuFooter(const FontSlot (&fonts)[kFontCount]);

// One frame of the menu, in the world drawing: nothing while an event runs;
// otherwise the toggle and, while open, the first open page.
void GameMenuStep(GameState& game);

// The playing screen's panels: health and magic at the top left, the hot keys
// and the potion below them; hidden while the menu is open or an event runs.
void DrawPlayingPanels(const GameState& game);
