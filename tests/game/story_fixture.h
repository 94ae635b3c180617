// A data root for game tests that play the story's own locations: the built data (pictures, fonts,
// sounds, texts, rules, location list, and the level and scene files the data ships), plus the
// island's and the sea's locations as the story starts them, for as long as the data does not ship
// their level files. No test fixture replaces a story location here.
#pragma once
#include <string>

#include "game/level/level.h"
#include "harness.h"

namespace storyfix {

// The data root (made once per process; ends in "/").
std::string dataroot();
// Run options over that data root, with a user folder (empty: a fresh one).
harness::options options(const std::string& userdir = "");
// From a fresh start: start_location(name), then the fade over so that the scene takes clicks.
bool start(const std::string& name);

// Where a screenshot for looking at by eye goes: $GHOSTLIGHT_SHOTS/<name>, or "" (none) when unset.
std::string shot(const std::string& name);
// The player's "_data" section: a key's text, a key written as text, any key with that prefix.
std::string data_key(const std::string& key);
void set_key(const std::string& key, const std::string& value);
bool any_key(const std::string& prefix);
// The scene object of that name in the current location, or null.
const titem* item(const std::string& name);

}  // namespace storyfix
