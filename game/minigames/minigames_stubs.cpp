// Window handlers of the mini-games; they come with their own units and do nothing until then.
#include "game/minigames/minigames.h"

void minigames_reset() {}  // no script holds state yet
void inzoomin() {}  // close-up: input, picture, frame, script
void inpuzzle() {}  // puzzle: frame, skip and help, the puzzle's rules
void inscroll() {}  // spell scroll: tracing and casting
