// game: the program entry, the engine callbacks and timers, the logic tick and the draw callback.
// The screen is the set of visible GUI windows; every visible window runs its handler from the
// GUI pass inside the 10 ms tick, recording what it draws into the batch that draw() replays.
// A failure inside a tick saves the level and the profile and ends the program.
// Depends on: the engine, the framework, the level engine and the rest of the shell.
// Main thread only.
#pragma once
#include <string>

#include "game/framework/player.h"     // cheat, solver and the options
#include "game/framework/tickstate.h"  // cstate, salpha, catch_click, ps_top, tar, ctrl_block

extern bool suc;              // start-up finished
extern std::string title;     // window title (string "title")
extern bool shitmouse;        // the focus came back: the next tick starts with a clean mouse
extern float amp, amp2;       // phases of the pulsing cursors
extern int sptime, spa1, spa2;  // splash tick counter and its two fade alphas

// Puts every module of the game back to its start value (the catalogues must have been cleared
// while the engine ran): the GUI, the player's record, the tick's state, the level, the mini-games,
// the menus, the diary, the shell's hooks, the INI store and the missing-name notes. Several runs
// of the game share one process in tests.
void game_reset();
// Test seam: the folder holding "data/" (default: found beside the executable).
void game_setdatadir(const std::string& dir);
// Finds the data folder and makes the folder holding it the working directory.
bool game_finddata();
// Start-up up to the engine's loop: strings, profiles, timers, callbacks, display mode.
// False (after a message box) when the data or the texts are missing.
bool game_setup();
// The whole program: game_setup, then the engine's loop; returns the process exit code.
int game_main();
// The window's size when not full screen: the one the player left (fitted to the desktop), else the
// largest of a few steps of 800x600 that fits the desktop with room to spare.
void window_size(int& width, int& height);

// Engine load callback: fills the catalogues, builds the window tree, checks the profile.
void init();
// The 10 ms logic tick.
void proc();
// The 100 ms music check.
void calc();
// Music by screen: the menu theme loops; scenes play random tracks of their area.
void bgmselect();
// Engine draw callback: replays the batch.
void draw();
// Records the cursor of this tick (end of every tick).
void cursor_proc();
// Engine focus callback (reads the pause state from the engine).
void activate(bool gained);
// Engine exit callback: saves.
void quit();
// Saves the open level or hidden-object screen and the profile.
void save_all();
// Applies the display and cursor options.
void opt_update();

// Screen handlers (onproc of "wnd_splash", "wnd_game", "wnd_ho").
void insplash();
void ingame();
void inho();
