// profile: player profiles, options and progress under the per-user folder.
// Depends on: ini, file, locfile. Main thread only.
#pragma once
#include <string>

extern std::string appdata;       // the game's per-user folder, ending in "/"
extern std::string opt_player;    // current profile, empty when there is none
extern int opt_mvolume, opt_svolume, opt_evolume, opt_inum;
extern bool opt_fullscreen, opt_ccursor, opt_tut;
extern std::string lev_current;

// Finds (and creates) the per-user folder of the game.
void profile_init();
// Reads the player list and the current player from "data.ini".
void profile_read_header();
// Reads the current player's options and progress.
void profile_read();
// Writes the current player's options and progress to "data.ini".
void profile_save();
// Checks the current player's files and repairs what is missing.
void profile_check();
