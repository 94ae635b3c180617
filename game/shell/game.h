// game: the program entry, the engine callbacks and timers, the logic tick and the draw callback.
// The screen is the set of visible GUI windows; every visible window runs its handler from the
// GUI pass inside the 10 ms tick, recording what it draws into the batch that draw() replays.
// Depends on: the engine, the framework and the rest of the shell.
#pragma once
#include <string>

#include "game/framework/helpers.h"  // ctrl_block

enum tcstate { normal = 0, hand = 1, action = 2, walk_left = 3, walk_right = 4, walk_up = 5, walk_down = 6 };

extern bool suc;
extern std::string title;
extern std::string cheat;
extern bool catch_click, shitmouse;
extern tcstate cstate;
extern int salpha;

// Start-up up to the engine's loop; returns the process exit code.
int game_main();
// Finds the data folder beside the executable and makes its parent the working directory.
bool game_finddata();
// Engine load callback: fills the catalogues and builds the window tree.
void init();
// The 10 ms logic tick.
void proc();
// The 100 ms music check.
void calc();
// Engine draw callback: replays the batch.
void draw();
// Engine focus callback.
void activate(bool gained);
// Engine exit callback: saves.
void quit();
// Saves the open level and the profile.
void save_all();
// Applies the display and cursor options.
void opt_update();
