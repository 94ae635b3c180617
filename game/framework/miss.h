// miss: names the game asked for that do not exist: a GUI element, picture, font, sound effect,
// track or text. The catalogues answer such a name with an empty result (nothing drawn or played,
// the text "NULL"); this module also notes it, logging each name once, so a typo in a name shows
// up in the log and every game test fails on it. Look-ups that only ask whether a name exists
// (probes) do not note anything.
// Depends on: log. Main thread only.
#pragma once
#include <string>

// Notes a missing name of a kind ("picture", "text", ...): counted, logged the first time.
void miss_note(const char* kind, const std::string& name);
// Misses noted since the last reset.
int miss_count();
// The distinct misses, one "kind name" per line (at most the first 64).
std::string miss_list();
// Forgets every miss.
void miss_reset();
