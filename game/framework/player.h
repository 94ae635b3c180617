// player: the current player's progress record and options, shared by the shell (which reads and
// writes them with the profile), the level engine and the mini-games: the per-user folder, the
// profile names, the volumes and display options, the first-play instructions' step, the location
// to resume, the diary's pages and the two reserved player names. The player's "_data" section of
// the INI store holds the close-ups' and puzzles' saved variables.
// Depends on: helpers (TF_list), ini. Main thread only.
#pragma once
#include <string>

#include "game/framework/helpers.h"

constexpr int diary_pagesmax = 32;  // highest diary page index (diary_pages holds 0..32)

extern std::string appdata;     // the game's per-user folder, ending in "/"
extern std::string opt_player;  // current profile, empty when there is none
extern TF_list opt_plist;       // every profile name in creation order
extern int opt_mvolume, opt_svolume, opt_evolume;  // volumes in per cent
extern int opt_inum;            // step of the first-play instructions
extern bool opt_fullscreen, opt_ccursor, opt_tut;
extern int opt_winw, opt_winh;  // the window's size when not full screen, as last left (0: not known)
extern std::string lev_current;  // location to open when play starts

// Diary progress.
extern bool diary_enabled, diary_hl;
extern int diary_max, diary_page;
extern float diary_length;
extern std::string diary_pages[diary_pagesmax + 1];

// The reserved player names: developer mode (setting "developer_name") and the S key that solves
// the open puzzle (setting "solver_name").
extern std::string cheat;
extern std::string solver;
extern const char* const cheat_default;   // "_brightwater"
extern const char* const solver_default;  // "copperlance"

// Puts every field back to its start value (no profile, default options, a new game).
void player_reset();
// The INI section of the current player's close-up and puzzle variables: opt_player + "_data".
std::string player_datasection();
// Deletes every key of the current player's "_data" section whose name begins with k.
void ini_delpart(const std::string& k);
// Index of the first collected diary page named p (0 .. diary_max), -1 if none.
int is_page(const std::string& p);
