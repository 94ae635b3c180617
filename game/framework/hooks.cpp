// The shell's services for the level engine and the mini-games. See hooks.h.
#include "game/framework/hooks.h"

// Module state.
tgame_hooks game_hooks;

void hooks_reset() { game_hooks = tgame_hooks{}; }
