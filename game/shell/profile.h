// profile: player profiles, options and progress under the per-user folder
// ($XDG_DATA_HOME/Orvanta/<title>/): "data.ini" for all profiles and one folder per profile with
// copies of the level and scene files. Profile names read from "data.ini" are outside input and are
// never used as paths unless they pass the same check as typed names (profile_name_ok).
// The globals live in the framework's player record (player.h), below the level engine.
// Depends on: ini, file, helpers, locfile, player, level (progress fields). Main thread only.
#pragma once
#include <string>

#include "game/framework/helpers.h"
#include "game/framework/player.h"  // the globals read and written here

// Finds (and creates) the per-user folder of the game; sets appdata.
void profile_init();
// Loads "data.ini" and reads the player list and the current player.
void profile_read_header();
// Reads the current player's options and progress (defaults when there is no "data.ini").
void profile_read();
// Writes the player list and the current player, then saves "data.ini".
void profile_save_header();
// Writes the current player's options and progress and saves "data.ini" (deletes it with no player).
void profile_save();
// Every option and progress default of a new profile.
void profile_default();
// Deletes the selected profile's sections and resets its progress (options kept).
void profile_default_data();
// Creates the current player's folders and copies every level and scene file into them.
void profile_init_data();
// Checks the current player's files at start-up; repairs through err on the first problem.
void profile_check();
// Shows the "crash" message and restores the current player's files and progress.
void err();
// Deletes a folder and everything below it.
void removefiletree(const std::string& path);
// True if name may name a profile: a player's name (name_player: letters, digits, underscore and
// single inner spaces, at most 64 bytes) that is none of the file's other sections.
bool profile_name_ok(const std::string& name);

enum tprofile_result { profile_created, profile_exists, profile_full, profile_badname };
// Creates a profile from a typed name (the creation steps: duplicate and count checks, defaults,
// save, folders and copies); on success it becomes opt_player.
tprofile_result profile_create(const std::string& name);
// Deletes a profile's sections and folder and removes it from opt_plist; opt_player := the first
// remaining profile (empty when none).
void profile_delete(const std::string& name);
