// The spell scroll's window handler; it comes with its own unit and does nothing until then.
#include "game/minigames/minigames.h"

void inscroll() {}  // spell scroll: tracing and casting
