// hooks: what the level engine and the mini-games ask of the shell above them, as a table of
// procedures the shell fills at start. Until then every entry does nothing, so the level engine
// and the mini-games run (and are tested) without a shell, and never include a shell header.
// Depends on: nothing. Main thread only.
#pragma once
#include <string>

struct tgame_hooks {
  // Writes the player's profile ("data.ini"); the level saves it with every level file.
  void (*profile_save)() = [] {};
  // Replaces the player's level and scene copies with the master copies (editor keys); may throw.
  void (*profile_init_data)() = [] {};
  // Forgets the player's progress: a new game from the intro (options and the profile stay).
  void (*profile_default_data)() = [] {};
  // The repair path of damaged player files: the "crash" message, fresh copies, a new game.
  void (*err)() = [] {};
  // Adds a collected diary page that writes itself the next time the diary opens.
  void (*diary_addpage)(const std::string& name) = [](const std::string&) {};
  // Opens the diary at its current page.
  void (*diary_open)() = [] {};
  // Shows the first-play instructions over the scene.
  void (*instructions_open)() = [] {};
};

extern tgame_hooks game_hooks;

// Every entry back to doing nothing.
void hooks_reset();
