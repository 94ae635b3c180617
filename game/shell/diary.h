// diary: the book of collected pages. Each page is a picture plus a text in a character's hand; a
// new page writes itself letter by letter with a pen gliding along the text and a scribbling sound;
// the arrows leaf through the pages with a cross-fade. The saved diary state (pages, count, page
// shown, length written) lives in the player record. Depends on: gui, batch, audio, locfile, helpers,
// player, tickstate, level. Main thread only.
#pragma once
#include <cstdint>
#include <string>

extern int diary_plast;     // page shown before the last turn (cross-fade source)
extern float diary_palpha;  // alpha of the current page during a turn, 0..255
extern float pen_x, pen_y;  // the writing pen's position

// The page turn and the pen back to their start values.
void diary_reset();
// Opens the diary at the current page ("btn_diary", "btn_diary2").
void idiary_on();
// Turns a page back / forward ("btn_pleft", "btn_pright").
void idiary_left();
void idiary_right();
// Adds a collected page by name; it will write itself the next time the diary opens.
void diary_addpage(const std::string& name);
// The diary screen (onproc of "wnd_diary").
void indiary();
// Text colour of a page by the beginning of its name (black when no author matches).
uint32_t diary_color(const std::string& page);
