// Two small fixture locations for the scene tests, with pictures painted here (they take the
// names of two story locations for those locations' music and ambience, not their art): the field
// "sroom" holds a static tree, items (two on one spot, one over a walkway, one under a
// walkway), a close-up spot, a puzzle, a hidden-object entrance (its search: one block of round
// things) and three walkways to the pier (the one at the right edge opaque only in its right
// half); the pier "camp" holds a walkway back, two seals and a ghost that a rule of
// fixtures/scene/rules.cfg lets the player photograph. The data root holds the shared test
// data as well, so every other location and picture stays available, and a copy of the string
// table that knows the story items' names.
#pragma once
#include <string>

#include "harness.h"

namespace scenefix {

// The data root with the fixture locations (made once per process; ends in "/").
std::string dataroot();
// Run options over that data root, with a user folder (empty: a fresh one).
harness::options options(const std::string& userdir = "");
// Ticks until the fade from black and the cross-fade are over, so the scene takes clicks.
bool settle();

}  // namespace scenefix
