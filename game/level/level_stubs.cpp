// The scene engine's operations that come with their own units (spell scrolls). Until
// then each does nothing, so the shell runs without them.
#include "game/level/level.h"

void tlevel::scroll_init(const std::string&, int) {}  // opens a spell scroll
