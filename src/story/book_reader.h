// The book reader: a runner of kind Book shows a whole page of ten rows at once
// over a dimmed picture; Space turns to the next page, Left pages back, Tab or
// Escape closes the book.
//
// Opening a book (done by its owner):
//   bookRunner.lineCount = LoadScriptText("data/text/book.txt");
//   bookRunner.bookPicture = kLetterImage ("letter", "board") or kBookImage ("diary");
//   FindLabel(bookRunner, firstLabel);  EventRunning = 1;
//   ... then once per frame: if (BookStep(bookRunner, firstLabel) == 1) EventRunning = 0;
//
// A book is a run of pages: the first starts after its label line, every further
// one after a line beginning with "*" (any name). Each page ends with @p, the last
// with @e; @r breaks a row, @l waits on the same page, @h shows the key hint from
// then on. Everything else, "[" included, is typed.
#pragma once

#include "screen/fonts.h"
#include "story/script_runner.h"

// One frame of an open book. Returns 1 in the step in which the book closes.
int BookStep(ScriptRunner& runner, const char* firstLabel);

// Every frame; draws only while the book is open.
void DrawBook(const int* interfaceImages, const FontSlot* fonts, const ScriptRunner& runner);
