// menus: the handlers wired to the window tree: the animated main menu with its player greeting,
// play/credits/back-to-menu, help pages, the profile window (create, select, delete), the options
// window with live volumes, the pause window, the message box, the first-play instructions, the
// hint window, the item pop-up, puzzle help and skip, spell-scroll buttons and the editor dialogs.
// Every handler is a procedure without arguments that finds elements by name and switches screens
// by showing and hiding windows. Depends on: gui, batch, resources, audio, locfile, profile, game,
// level. Main thread only.
#pragma once
#include <string>

#include "engine/media/draw2d.h"

// Main-menu animation: phase, fog scroll offset, title alpha, cloth and title grids, greeting camera.
extern float tm, fx;
extern int gta;
extern zglTGrid2D gsilk, gtitle;
extern zglTCamera2D menu_cam;
// Current help page (1..5).
extern int tutp;

// The menu animation and the help page back to their start values.
void menus_reset();
// Shows "wnd_msg" with the text of a string-table key.
void show_msg(const std::string& key);

// Room for the greeting's line between the sign's nails (pixels).
constexpr float greeting_room = 150;
// Fits "Hello, " and the name between the nails: returns the scale to draw them at and, when even
// the smallest scale is too wide, cuts the name to end in an ellipsis.
float greeting_fit(const std::string& hello, std::string& name);
// Desktop keys, once per tick after the GUI pass: Escape closes or cancels the topmost dialog (on
// the main menu it asks to exit; in a scene it pauses), Return and keypad Enter confirm it, and
// Alt+Enter or F11 switch between window and full screen.
void menus_keys();

// Main menu (onproc of "wnd_menu").
void inmenu();
void iplay();
void icredits();
void igomenu();
// Help pages.
void itutorial();
void itutorial_left();
void itutorial_right();
void itutorial_off();
void itutorial_proc();
// Exit confirmation.
void iexit_conf();
void iexit_close();
void iexit();
// Profile window.
void iprof();
void iprof_proc();
void iprof_off();
bool iadd_prof();
void idelete_conf();
void idelete_close();
void idelete_prof();
// Options window.
void iopt();
void iopt_proc();
void ionbar2();
void ionbar3();
void icheckres();
void iopt_off();
// Switches between window and full screen, as the check box would, and stores it at once.
void ifullscreen();
void imenu();
// Pause window and message box.
void ipause_on();
void ipause_off();
void imsgok();
// Scene panel buttons and small in-game dialogs.
void itask();
void iq_hint();
void inqhint();
void iho_hint();
void inpopup();
// Closes the item pop-up as its click does.
void popup_close();
void inhelp();
void ipuz_help();
void ipuz_skip();
void iskip();
void ireset();
// First-play instructions.
void ininstr();
void instr_yes();
void instr_no();
// Editor file dialogs.
void iedit_save();
void iedit_load();
void iedit_add();
